/*
 * Runs one dialog along two paths. Rewards are credited as soon as setContent() receives them, and
 * opening the dialog only displays them; a deal is merely stored, then shown with its price, and
 * takes effect when OK reaches acceptDeal(). Both paths end in announce(), which shows the result
 * and closes the overlay, while cancel() closes it with nothing changed. The mode chosen by
 * setContent() steers both buy() and enter(), so content has to be set before the dialog opens.
 */
#include "equipment/buy_scene.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "equipment/pictures.h"
#include "equipment/purchases.h"
#include "foundation/globe.h"
#include "services/http_utils.h"
#include "widgets/price_tag.h"

using namespace engine;

namespace {

constexpr PanelLook DEAL_LOOK{"40_060shangdian_luoxia", "41_060shangdian_chixu", "42_060shangdian_shangsheng"};
constexpr float DEAL_FADE_TIME = 0.2f;
constexpr float RESULT_TIME = 3;

constexpr int REWARDS_IN_A_ROW = 7;
constexpr float REWARD_GAP = 10;
constexpr float FIRST_REWARD_ROW = 100;
constexpr float JUMP_HEIGHT = 100;

constexpr const char* BANNER = "shopScene/result_banner.png";
constexpr float BANNER_ROOM = 520;
constexpr Vec2 TITLE_PLACE{0, 135};
constexpr float TITLE_BANNER_SCALE = 0.62f;

void playFanfare() {
    Globe::playEffect(Sound::Shopping);
    Globe::playEffect(Sound::Get);
}

// Every action other than Buy is treated as raising the weapon to its maximum. The unlock state is
// refreshed last, so that it is worked out from the changed weapon.
void carryOut(const WeaponDeal& deal) {
    const int weapon = deal.weaponIndex();
    if (deal.action == UnlockHint::Action::Buy) {
        WeaponOwnership::isBought[weapon] = WeaponOwnership::isUnLock[weapon] = true;
    } else {
        raiseWeaponToMax(weapon);
    }
    WeaponOwnership::updateUnlock();
}

}  // namespace

int WeaponDeal::weaponIndex() const {
    return DataManager::getWeaponIndex(weaponId);
}

int WeaponDeal::upgradeCost() const {
    return DataManager::remainingCost(weaponIndex());
}

ItemAmount WeaponDeal::price() const {
    // A purchase looks up its cheese price with at(), which throws for an index outside the table.
    // The biscuit price is asked for afresh on each call, so it can differ before and after an
    // upgrade.
    if (action == UnlockHint::Action::Buy) return {ItemId::Cheese, WeaponOwnership::price.at(weaponIndex())};
    return {ItemId::Biscuits, upgradeCost()};
}

const char* WeaponDeal::title() const {
    // A plain purchase has no title, so the Buy text below is reached only for a prerequisite
    // weapon.
    if (!showTitle()) return "";
    if (action == UnlockHint::Action::Buy) return "购买前置武器";
    return isPrerequisite ? "前置武器一键升级" : "武器一键升级";
}

bool BuyScene::init() {
    isOverlay = true;
    return StagedScreen::init();
}

void BuyScene::setContent(std::vector<ItemAmount> rewards) {
    // The mode and the list must both be in place before buy(), which reads them. Each call hands
    // out its list, so calling this twice gives two lots of rewards.
    mode = BuyDialogMode::Reward;
    rewardItemInfo = std::move(rewards);
    buy();
}

void BuyScene::setContent(const WeaponDeal& proposal) {
    mode = BuyDialogMode::WeaponAction;
    deal = proposal;
}

void BuyScene::buy() {
    if (mode == BuyDialogMode::Reward) {
        for (const ItemAmount& reward : rewardItemInfo) DataManager::addItem(reward.item, reward.count);
        HttpUtils::getInstance()->saveGameData(SaveType::Items);
    } else {
        carryOut(deal);
        HttpUtils::getInstance()->saveGameData(SaveType::Weapons);
    }
    // Tells the opener that something was handed over; a cancelled deal leaves NotCarriedOut.
    buyResult = BuyResult::CarriedOut;
}

void BuyScene::updateLoading() {
    // The switch sees the step before it is increased. The panel has to be made before isEntered
    // is set, because enter() begins by darkening it.
    switch (loadingStep++) {
        case 2: panel = add(std::make_shared<DropInPanel>()); break;
        case 8: isEntered = true; break;
        default: break;
    }
}

Routine BuyScene::enter() {
    co_await panel->darken(FADE_TIME);
    if (mode == BuyDialogMode::Reward) {
        co_await showRewards();
    } else {
        co_await askAboutDeal();
    }
}

Routine BuyScene::showRewards() {
    playFanfare();
    const auto resultNode = add(rewardGrid(), {.at = DESIGN_CENTER, .scale = 0});
    resultNode->run(sineOut(together(scaleTo(FADE_TIME, 1), jumpTo(FADE_TIME, DESIGN_CENTER, JUMP_HEIGHT, 1))));
    std::string resultText = "获得了";
    for (const ItemAmount& reward : rewardItemInfo) {
        resultText += concat(itemName(reward.item), "x", reward.count, "   ");
    }
    co_await announce(resultText, resultNode);
}

NodePtr BuyScene::rewardGrid() const {
    auto grid = group();
    const int count = static_cast<int>(rewardItemInfo.size());
    for (int cell = 0; cell < count; ++cell) {
        const int row = cell / REWARDS_IN_A_ROW;
        // The last row may be shorter: with 9 rewards, row 1 holds min(7, 9 - 7) = 2 cells.
        const int cellsInRow = std::min(REWARDS_IN_A_ROW, count - row * REWARDS_IN_A_ROW);
        const auto frame = grid->add(picture(art::SMALL_ITEM_FRAME));
        // Centres each row on x = 0, in steps of one frame and its gap. A full row runs from -3 to
        // 3; a row of two gets -0.5 and 0.5, which is why the division is by 2.0 and not by a
        // whole number.
        const Vec2 steps{cell % REWARDS_IN_A_ROW - (cellsInRow - 1) / 2.0, row};
        frame->setPosition(
            {steps.x * (frame->width() + REWARD_GAP), FIRST_REWARD_ROW - steps.y * (frame->height() + REWARD_GAP)});
        grid->add(picture(smallItemIcon(rewardItemInfo[cell].item)), {.at = frame->position()});
    }
    return grid;
}

Routine BuyScene::askAboutDeal() {
    const auto content = panel->addContent();
    const auto iconFrame = content->add(framed(art::SHOP_CARD_FRAME, weaponIcon(deal.weaponId)), {.at = {0, 260}});
    iconFrame->add(std::make_shared<PriceTag>(deal.price()));
    if (deal.showTitle()) {
        content->add(picture(BANNER), {.at = TITLE_PLACE, .scale = TITLE_BANNER_SCALE});
        content->add(label(deal.title()), {.anchor = Center, .at = TITLE_PLACE});
    }
    co_await panel->dropIn(DEAL_LOOK, content, DEAL_FADE_TIME);
}

void BuyScene::handleKeys() {
    if (isKeyPressed(KEYBIT_OK)) {
        acceptDeal();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        leave(cancel());
    }
}

void BuyScene::acceptDeal() {
    // Taken once, before buy() changes the weapon, so that the sum checked is also the sum
    // charged.
    const ItemAmount price = deal.price();
    // If the player cannot pay, nothing has changed yet and the dialog stays open.
    if (!canPay({price})) return;
    // The weapon is saved before its price, so that the price is never kept without it.
    buy();
    charge({price});
    if (deal.action == UnlockHint::Action::Buy) Globe::playEffect(Sound::Friends);
    playFanfare();
    leave(showDealDone());
}

Routine BuyScene::showDealDone() {
    // The panel leaves before the icon is added, so the two never share the screen.
    co_await panel->riseOut();
    const auto icon = add(framed(art::SHOP_CARD_FRAME, weaponIcon(deal.weaponId)), {.at = {640, 385}, .opacity = 0});
    icon->run(fadeIn(FADE_TIME));
    const std::string resultText = deal.action == UnlockHint::Action::Buy ? "购买成功" : "升级成功";
    co_await announce(resultText, icon);
}

// Text and exhibit are taken by value because a coroutine keeps its parameters in its own frame; a
// reference to a caller's temporary could dangle after the first co_await.
Routine BuyScene::announce(std::string text, NodePtr exhibit) {
    // Rewards come here straight from enter(), without the leave() that a deal passes through, so
    // the stage is set here.
    stage = SceneStage::Leaving;
    const auto banner = add(picture(BANNER), {.at = {640, 230}, .opacity = 0});
    const auto resultLabel =
        banner->add(label(std::move(text)), {.anchor = Center, .at = {banner->width() / 2, banner->height() / 2}});
    shrinkToFit(*resultLabel, BANNER_ROOM);
    co_await finish(*banner, sequence(fadeIn(FADE_TIME), delay(RESULT_TIME)));
    // Not awaited: it runs alongside the banner's fade of equal length, and waiting for the banner
    // covers both.
    exhibit->run(fadeOut(FADE_TIME));
    co_await finish(*banner, fadeOut(FADE_TIME));
    co_await panel->brighten(FADE_TIME);
    closeOverlay();
}

Routine BuyScene::cancel() {
    co_await panel->close();
    closeOverlay();
}
