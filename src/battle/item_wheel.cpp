/*
 * Runs the rescue item wheel as a state machine that advances by one call a frame: updateUseItem
 * while OK is held, endSelectItem while it is not. A short press goes through WaitingToUse
 * straight to useSelected; a long one opens the wheel, which turns until OK is let go and then
 * plays two closing animations before useSelected. Both ways end in putAway, which resets the
 * phase and the frame count.
 */
#include "battle/item_wheel.h"

#include <optional>

#include "characters/player.h"
#include "data/data_manager.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/scene/clipping_node.h"
#include "engine/text/label.h"
#include "foundation/layout.h"
#include "foundation/spine_utils.h"
#include "services/http_utils.h"
#include "world/battle_state.h"

using namespace engine;

namespace {

// The order on the wheel. An index into this list also picks the picture, the count label and the
// entry in DataManager::rescueItem.
constexpr std::array kItems = {ItemId::UfoSupport, ItemId::StormRemote, ItemId::HellChili};

constexpr int kFramesPerStep = 30;
// Just past a multiple of kFramesPerStep, so the first timed turn comes at frame 60, 28 frames
// after the wheel opens.
constexpr int kFramesToOpen = 32;
constexpr float kIconGap = 20;
constexpr float kSideScale = 0.8f;
// Has to end within kFramesPerStep frames, because startSelectItem skips a step that falls due
// during a turn.
constexpr float kTurnSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;

// Returns a reference, so that useSelected can take an item out of the stock through it.
int& stockOf(int item) {
    return DataManager::itemCount(kItems.at(item));
}

std::optional<int> firstInStock() {
    for (int item = 0; item < RESCUE_ITEM_COUNT; ++item) {
        if (stockOf(item) > 0) return item;
    }
    return std::nullopt;
}

std::string iconPicture(int item) {
    return "gameScene/ui/useitem/xzwq_icon_xz" + std::to_string(item + 1) + (stockOf(item) > 0 ? ".png" : "_h.png");
}

std::string countText(int item) {
    return "x" + std::to_string(stockOf(item));
}

std::shared_ptr<Sprite> createIcon(int item) {
    auto icon = Sprite::create(iconPicture(item));
    // Lets the count label fade together with its icon.
    icon->setCascadeOpacity(true);
    const auto label =
        icon->add(Label::create(TEXT_FONT, countText(item)), {.anchor = BottomLeft, .at = {icon->width() - 30, 0}});
    label->setKerning(1.75f);
    label->setName("itemNum");
    return icon;
}

bool isHeroReady() {
    return !BattleState::player->weapon->isEmpty() && !BattleState::player->isUsingItem;
}

}  // namespace

// GameScene builds the wheel before it creates the player, so neither this constructor nor what it
// calls may rely on BattleState::player.
ItemWheel::ItemWheel(Node& uiLayer) {
    itemButton = uiLayer.add(Sprite::create(), {.z = 10, .anchor = BottomLeft, .at = {50, 471}});
    background = uiLayer.add(SpineUtils::create("gameScene/ui/useitem/xzwq_bg"), {.z = 10, .at = {640, 360}});
    background->setName("useItemBg");
    frame = background->add(SpineUtils::create("gameScene/ui/useitem/xzwq_kuang"), {.z = 10});
    frame->play("images/xzwq_kuang", true);

    const auto stencil = Sprite::create();
    stencil->setTextureRect({0, 0, 460, 300});
    window = background->add(ClippingNode::create(stencil), {.z = 100});
    window->setName("useItemBgClip");
    for (int item = 0; item < RESCUE_ITEM_COUNT; ++item) {
        icons[item] = window->add(createIcon(item));
        countLabels[item] = icons[item]->child<Label>("itemNum");
    }
    putAway();
}

ItemId ItemWheel::selectedItem() const {
    return kItems.at(selected);
}

void ItemWheel::updateUseItem() {
    const RescueKind lasting = BattleState::player->rescueKind;
    if (!firstInStock() || lasting == RescueKind::Ufo || lasting == RescueKind::Storm) return;

    // Reset only by putAway. A second press during WaitingToUse therefore goes on counting from
    // the first, and the two together can open the wheel.
    ++heldFrames;
    switch (phase_) {
        case Phase::AtRest: phase_ = Phase::ShortPress; break;
        case Phase::ShortPress:
        case Phase::WaitingToUse:
            if (heldFrames >= kFramesToOpen) startUseItem();
            break;
        case Phase::Open: startSelectItem(); break;
        case Phase::Confirming:
        case Phase::Vanishing: break;
    }
}

void ItemWheel::endSelectItem() {
    switch (phase_) {
        case Phase::AtRest: break;
        case Phase::ShortPress: phase_ = Phase::WaitingToUse; break;
        case Phase::WaitingToUse:
            if (isHeroReady()) useSelected();
            break;
        case Phase::Open:
            // Letting go during the opening or a turn takes effect when that has ended, so the
            // wheel does not close on an icon that is still moving.
            if (background->isPlaying() || isTurning()) break;
            background->play("xzwq_bg_2chixu", false);
            phase_ = Phase::Confirming;
            break;
        case Phase::Confirming:
            if (!background->isPlaying()) vanish();
            break;
        case Phase::Vanishing:
            if (!background->isPlaying()) useSelected();
            break;
    }
}

void ItemWheel::updateItemNum() {
    const std::optional<int> fallback = firstInStock();
    // Moves on to an item in stock, but not while the wheel is in use, where the choice belongs to
    // the player. With nothing in stock the old choice stays.
    if (!isInUse() && stockOf(selected) <= 0) selected = fallback.value_or(selected);

    for (int item = 0; item < RESCUE_ITEM_COUNT; ++item) {
        icons[item]->setTexture(iconPicture(item));
        countLabels[item]->setText(countText(item));
    }
    // Picture 0 stands for an empty stock; otherwise item 0 shows picture 1, item 1 picture 2 and
    // so on.
    itemButton->setTexture("gameScene/ui/useitem/wqxs_icon_" + std::to_string(fallback ? selected + 1 : 0) + ".png");
}

void ItemWheel::putAway() {
    // Has to come before updateItemNum, which replaces a used-up choice only when the wheel is at
    // rest.
    phase_ = Phase::AtRest;
    heldFrames = 0;
    background->setVisible(false);
    updateItemNum();
}

void ItemWheel::startUseItem() {
    phase_ = Phase::Open;
    background->setVisible(true);
    background->play("xzwq_bg_1chuxian", false);
    frame->setVisible(true);
    // Comes before the fades, because it stops the icons' running actions and would end them too.
    updateItemPos();
    for (const auto& icon : icons) {
        icon->setOpacity(0);
        icon->run(fadeIn(kFadeSeconds));
    }
}

void ItemWheel::startSelectItem() {
    if (isTurning()) return;
    // An item out of stock is passed without waiting for the next step. This comes to an end
    // because updateUseItem returns early when nothing is in stock.
    if (stockOf(selected) <= 0 || heldFrames % kFramesPerStep == 0) updateItemMove();
}

void ItemWheel::updateItemMove() {
    for (int item = 0; item < RESCUE_ITEM_COUNT; ++item) {
        Sprite& icon = *icons[item];
        const int place = placeOf(item);
        if (place < 0) {
            slideCopyOut(item);
            // Jumps from place -1 to place 2, so that the common move by one pitch to the left
            // brings it to place 1.
            icon.setPosition(pitch() * 2);
        }
        icon.run(sineOut(together(moveBy(kTurnSeconds, -pitch()), scaleTo(kTurnSeconds, place > 0 ? 1 : kSideScale))));
    }
    // Changed after the loop, since placeOf reads centred and all icons must be placed by the same
    // centre.
    selected = centred = (centred + 1) % RESCUE_ITEM_COUNT;
}

void ItemWheel::updateItemPos() {
    for (int item = 0; item < RESCUE_ITEM_COUNT; ++item) {
        icons[item]->stopActions();
        icons[item]->setPosition(pitch() * static_cast<float>(placeOf(item)));
        icons[item]->setScale(restingScale(item));
    }
}

// The leftmost icon comes back in from the right, so a copy of it has to be seen leaving.
void ItemWheel::slideCopyOut(int item) {
    const auto copy = window->add(createIcon(item), {.at = -pitch(), .scale = kSideScale});
    copy->setName(concat("tempItemIcon", item));
    copy->run(sequence(sineOut(moveBy(kTurnSeconds, -pitch())), removeSelf()));
}

void ItemWheel::vanish() {
    phase_ = Phase::Vanishing;
    background->play("xzwq_bg_3xiaoshi", false);
    frame->setVisible(false);
    for (const auto& icon : icons) icon->run(together(scaleTo(kFadeSeconds, 1.2f), fadeOut(kFadeSeconds)));
}

void ItemWheel::useSelected() {
    const int item = selected;
    // Checked again because the hero may have become busy or run out of bullets while the wheel
    // was closing. In that case the wheel is put away and the item stays in stock.
    if (isHeroReady() && stockOf(item) > 0) {
        --stockOf(item);
        // Saved at once: otherwise an item spent in a battle that is lost or left comes back with the next start.
        HttpUtils::getInstance()->saveGameData(SaveType::Items);
        BattleState::player->useRescueItem(static_cast<RescueKind>(DataManager::rescueItem.at(item)));
    }
    putAway();
}

int ItemWheel::placeOf(int item) const {
    // Wraps the distance from the centre into -1 to 1. With item 2 centred, item 0 gives (0 - 2 +
    // 1 + 3) % 3 - 1 = 1, so it is on the right. Adding the count keeps the left side of % from
    // going negative.
    return (item - centred + 1 + RESCUE_ITEM_COUNT) % RESCUE_ITEM_COUNT - 1;
}

Vec2 ItemWheel::pitch() const {
    return {icons.front()->width() + kIconGap, 0};
}

float ItemWheel::restingScale(int item) const {
    // An icon out of stock stays small even in the centre.
    return item == centred && stockOf(item) > 0 ? 1 : kSideScale;
}
