/*
 * Builds one card per achievement, focuses the first one that can be claimed, and hands out its
 * reward on OK. init lays out an empty row; updateLoading then asks for the saved states and some
 * steps later has addCards fill the row and pick the focus. Records, cards and saved states are
 * matched by position, so achievementVector, the row and Achievement::updateInfo have to keep the
 * same order. Hidden records go through the same helpers, which put question marks in place of the
 * reward, condition and progress texts.
 */
#include "frontend/achievement_scene.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/ui/progress_bar.h"
#include "equipment/buy_scene.h"
#include "equipment/purchases.h"
#include "foundation/my_time.h"
#include "foundation/string_util.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

constexpr RowLayout CARD_LAYOUT{.focusPlace = {439, 48}, .pitch = 265};
constexpr Vec2 CARD_CENTER{439, 317};
constexpr float ARROW_SPREAD = 1.35f;
// Seconds from one card to the next: fifty cards start within 49 x 0.008, about 0.4 s.
constexpr float CARD_STAGGER = 0.008f;
constexpr float REWARD_PITCH = 70;
// Counted from 0, so this is the second card.
constexpr int FOCUS_WITHOUT_CLAIM = 1;
constexpr Color HIGHLIGHT{255, 214, 64};
constexpr const char* SECRET = "???";

std::string rewardIcon(ItemId item) {
    using enum ItemId;
    static const std::map<ItemId, const char*> names = {
        {Biscuits, "2binggan"}, {Cheese, "1nailao"},   {UfoSupport, "3ufo"},     {StormRemote, "4yaokongqi"},
        {HellChili, "5lajiao"}, {Feather, "6yumao"},   {Jewel, "7zhubao"},       {Leather, "8pige"},
        {Silver, "9suiyin"},    {IronWire, "10tiesi"}, {CopperWire, "11tongsi"},
    };
    // An item without an entry gets the biscuits picture; that key is in the map, so at() finds a
    // name whatever the item.
    return concat("achievementScene/070_icon_chengjiujp_", names.at(names.contains(item) ? item : Biscuits), ".png");
}

SpritePtr cardPart(const std::string& name) {
    return picture("achievementScene/070_icon_chengjiu_" + name + ".png");
}

bool isClaimable(const AchievementState& state) {
    return state.completed && !state.claimed;
}

void addHeading(Node& card, const Achievement& record) {
    card.add(cardPart(std::to_string(record.id)), {.anchor = BottomLeft, .at = {23, 405}});
    const auto badge = card.add(cardPart("iconbg"), {.anchor = BottomLeft, .at = {-20, 450}});
    badge->add(label(std::to_string(record.id)), {.anchor = Center, .at = {badge->width() / 2, badge->height() / 2}});
}

void addRewards(Node& card, const Achievement& record) {
    // Rewards are listed downwards, the first at y 330, the second at 260. A hidden record still
    // shows the icons and conceals only the names and amounts.
    Vec2 place{40, 330};
    for (const ItemAmount& reward : record.rewards) {
        const auto icon = card.add(picture(rewardIcon(reward.item)), {.anchor = BottomLeft, .at = place});
        icon->add(label(record.hidden ? SECRET : concat(itemName(reward.item), " x ", reward.count)),
                  {.anchor = BottomLeft, .at = {60, 15}});
        place.y -= REWARD_PITCH;
    }
}

void addCondition(Node& card, const Achievement& record) {
    const auto text = card.add(label(record.hidden ? SECRET : StringUtil::GBKToUTF(record.text)),
                               {.anchor = TopLeft, .at = {40, 240}});
    text->setBox({200, 0});  // a number stays whole on its line
    // The highlight positions count letters of the real text, so they mean nothing on the question
    // marks.
    if (record.hidden) return;
    for (int letter = record.firstHighlight; letter <= record.lastHighlight; ++letter) {
        text->setLetterColor(letter, HIGHLIGHT);
    }
}

void addProgress(Node& card, const Achievement& record) {
    // A progress of 30 towards a target of 50 gives 60. The target has to be above zero, and the
    // bar shows the true share even for a hidden record.
    const float percent = 100.0f * static_cast<float>(record.progress) / static_cast<float>(record.target);
    card.add(ProgressBar::create("achievementScene/070_icon_chengjiu_jindu.png", percent),
             {.anchor = BottomLeft, .at = {87, 33}});
    card.add(label(record.hidden ? SECRET : concat(record.progress, "/", record.target)),
             {.anchor = BottomCenter, .at = {170, 37}});
}

void stampAsClaimed(Node& card) {
    card.add(cardPart("yiwancheng"), {.anchor = BottomLeft, .at = {130, 50}});
}

}  // namespace

bool AchievementScene::init() {
    tempo.leaving = MyTime::getInstance()->achievements;
    timing = {.bar = 0.3f,
              .flyInStagger = CARD_STAGGER,
              .fadeIn = 0.3f,
              .fadeOut = 0.3f,
              .tilt = {.seconds = 0.3f, .stagger = CARD_STAGGER},
              .tiltsAfterTopBar = true};
    rebuildAchievements();
    open(Usage::AchievementsOpened);
    cards = background->add(std::make_shared<CardRow>(CARD_LAYOUT), {.z = Backdrop::CARDS});
    return true;
}

void AchievementScene::updateLoading() {
    // Counted before the test, so the first call is step 1. The saved states are asked for there,
    // well ahead of step 20, where addCards reads them for the stamps and the focus.
    switch (++loadingStep) {
        case 1: HttpUtils::getInstance()->getGameData(SaveType::Achievements); break;
        case 20: addCards(); break;
        case 30: isEntered = true; break;
        default: break;
    }
}

void AchievementScene::addCards() {
    for (const auto& record : achievementVector) {
        const auto card = cards->addCard(cardPart("bg"));
        addHeading(*card, *record);
        addRewards(*card, *record);
        addCondition(*card, *record);
        addProgress(*card, *record);
        if (record->savedState().claimed) stampAsClaimed(*card);
    }
    const auto& states = Achievement::updateInfo;
    const auto due = std::ranges::find_if(states, isClaimable);
    // The place in updateInfo serves as the card number: if the first claimable state is the
    // eighth, card 7 gets the focus.
    cards->setFocus(due == states.end() ? FOCUS_WITHOUT_CLAIM : static_cast<int>(due - states.begin()));

    addFocusFrame(CARD_CENTER, Backdrop::OVER_CARDS);
    focusFrame->setTexture("achievementScene/070_icon_chengjiu_bg_r.png");
    arrowSkeleton->setScale(ARROW_SPREAD);
}

void AchievementScene::handleKeys() {
    if (const int step = sidewaysKey()) {
        cards->slide(step);
    } else if (isKeyPressed(KEYBIT_OK)) {
        claim();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        leave(leaveFor(SceneId::Hub));
    }
}

void AchievementScene::claim() {
    const Achievement& record = *achievementVector.at(index());
    if (!isClaimable(record.savedState())) return;
    // Marked before anything else happens, so a second OK on this card stops at the check above.
    record.savedState().claimed = true;
    stampAsClaimed(*cards->cards()[index()]);
    // The dialog saves the rewards at once, and the claim is saved only once they are kept: a claim kept without its
    // rewards would lose them for good, while rewards kept without the claim leave it to be made again.
    const auto dialog = BuyScene::create();
    dialog->setContent(record.rewards);
    HttpUtils::getInstance()->saveGameDataOnceKept(SaveType::Achievements);
    openOverlay(dialog);
}
