/*
 * Turns errands into key presses and reads the screen in view to learn where each press has led.
 * Every press settles before and after its key, and steering repeats presses until a focus reads
 * the wanted value. The longer errands are chains of these: open a screen, move the focus, open a
 * sub-menu, then purchase or fill a slot. Apart from the game itself, the only state kept between
 * calls is the text of the last tip.
 */
#include "pilot/screen_walk.h"

#include <algorithm>

#include "battle/game_scene.h"
#include "engine/scene/director.h"
#include "equipment/shop_scene.h"
#include "equipment/suit_scene.h"
#include "frontend/achievement_scene.h"
#include "frontend/index_scene.h"
#include "frontend/map_scene.h"
#include "frontend/recommend_scene.h"

using enum engine::KeyCode;
using Mode = LoadoutScreen::Mode;

namespace {

constexpr int MOST_KEYS_TO_THE_HUB = 8;

template <typename Screen>
bool shows() {
    return GameRun::screen<Screen>() != nullptr;
}

bool isIn(Mode mode) {
    const auto screen = GameRun::screen<LoadoutScreen>();
    return screen && screen->getMode() == mode;
}

bool showsScreenOf(HubButton button) {
    switch (button) {
        case HubButton::Shop: return shows<ShopScene>();
        case HubButton::StageMap: return shows<MapScene>();
        case HubButton::Weapons: return shows<WeaponScene>();
        case HubButton::Partners: return shows<PartnerScene>();
        case HubButton::Costumes: return shows<SuitScene>();
        case HubButton::Achievements: return shows<AchievementScene>();
    }
    return false;
}

// The order of the tests matters. The end of the game or a popup counts even under a cover, while
// a cover otherwise rules out whatever screen lies below it. The title and the staged screens say
// for themselves whether they take keys; the battle counts as soon as it is in view.
bool isSettled() {
    if (GameRun::hasEnded() || !GameRun::popupText().empty()) return true;
    if (engine::director().cover()) return false;
    if (const auto title = GameRun::screen<IndexScene>()) return title->takesKeys();
    if (const auto screen = GameRun::screen<StagedScreen>()) return screen->takesKeys();
    return shows<GameScene>();
}

}  // namespace

void ScreenWalk::settle() {
    if (!game.runUntil(isSettled)) throw std::runtime_error("no screen takes keys");
}

void ScreenWalk::press(engine::KeyCode key) {
    settle();
    game.tap(key);
    settle();
}

bool ScreenWalk::closeTip() {
    if (GameRun::popupText().empty()) return false;
    // Taken before the key, because the popup that holds the text is gone once Enter has closed
    // it.
    tip = GameRun::popupText();
    press(Enter);
    return true;
}

void ScreenWalk::steer(const std::function<int()>& place, int wanted, engine::KeyCode back, engine::KeyCode forth) {
    settle();
    // The place is read again after each key, so going from 1 to 3 takes two presses of the
    // forward key. A press that leaves the place unchanged throws, instead of being repeated for
    // ever at the end of a row or on a locked focus.
    for (int now = place(); now != wanted; now = place()) {
        press(now < wanted ? forth : back);
        if (place() == now) throw std::runtime_error("the focus does not move to " + std::to_string(wanted));
    }
}

void ScreenWalk::goToHub() {
    settle();
    closeTip();
    // Enter leads on from the title and out of a celebration, and Back leaves the other screens.
    // The limit stops a walk that gets nowhere, and the check after the loop then throws.
    for (int keys = 0; keys < MOST_KEYS_TO_THE_HUB && !shows<MainScene>(); ++keys) {
        press(shows<IndexScene>() || isIn(Mode::Celebrating) ? Enter : Back);
    }
    in<MainScene>();
}

void ScreenWalk::open(HubButton button) {
    settle();
    closeTip();
    // The test below looks only at the class of the screen, so an open sub-menu would pass it and
    // then receive the keys meant for the cards.
    if (isIn(Mode::SubMenu)) press(Back);
    if (showsScreenOf(button)) return;
    goToHub();
    focusCard(toInt(button));
    press(Enter);
    if (!showsScreenOf(button)) throw std::runtime_error("hub button " + std::to_string(toInt(button)) + " is locked");
}

void ScreenWalk::focusCard(int index) {
    steer([] { return in<RowScreen>().index(); }, index, Left, Right);
}

void ScreenWalk::focusSubButton(int index) {
    steer([] { return in<LoadoutScreen>().subIndex(); }, index, Left, Right);
}

void ScreenWalk::watchVideo() {
    goToHub();
    // A bare tap, because the wait that follows is for the tip at the end of the video and not
    // just for a screen that takes keys.
    game.tap(Up);
    if (!game.runUntil([] { return !GameRun::popupText().empty(); })) throw std::runtime_error("the video has no end");
    closeTip();
}

void ScreenWalk::openSubMenu(int button) {
    if (!isIn(Mode::SubMenu)) press(Enter);
    if (!isIn(Mode::SubMenu)) throw std::runtime_error("only what is owned has a sub-menu");
    focusSubButton(button);
}

void ScreenWalk::fillSlot(int slot) {
    // The first OK on something that is in a slot may take it out.
    press(Enter);
    if (!isIn(Mode::ChoosingSlot)) press(Enter);
    steer([] { return in<LoadoutScreen>().battleIndex(); }, slot, Up, Down);
    press(Enter);
}

// Success means that no tip came up. The second Enter confirms the dialog or ends the celebration.
// After a tip, Back also leaves a dialog that is still open, so that the next errand does not
// start inside it.
bool ScreenWalk::purchase() {
    press(Enter);
    if (shows<BuyScene>() || isIn(Mode::Celebrating)) press(Enter);
    if (!closeTip()) return true;
    if (shows<BuyScene>()) press(Back);
    return false;
}

void ScreenWalk::focusWeapon(WeaponId weapon) {
    open(HubButton::Weapons);
    steer([] { return toInt(in<WeaponScene>().family()); }, toInt(DataManager::getTypeByWeaponId(weapon)), Up, Down);
    // Right is pressed while the index is too low, so this relies on indices that grow to the
    // right.
    steer([] { return in<WeaponScene>().calcuIndexWeapon(); }, DataManager::getWeaponIndex(weapon), Left, Right);
}

void ScreenWalk::openWeaponMenu(WeaponId weapon, WeaponButton button) {
    const auto screen = GameRun::screen<WeaponScene>();
    // Saves closing and reopening the menu when it already belongs to this weapon, as between two
    // upgrades in a row. On any other weapon the focus has to move first, which closes the menu.
    const bool isOpen =
        screen && isIn(Mode::SubMenu) && screen->calcuIndexWeapon() == DataManager::getWeaponIndex(weapon);
    if (!isOpen) focusWeapon(weapon);
    openSubMenu(toInt(button));
}

bool ScreenWalk::buyWeapon(WeaponId weapon) {
    focusWeapon(weapon);
    return purchase();
}

void ScreenWalk::carryWeapon(WeaponId weapon, int slot) {
    openWeaponMenu(weapon, WeaponButton::Equip);
    fillSlot(slot);
}

bool ScreenWalk::upgradeWeapon(WeaponId weapon, WeaponAttribute attribute) {
    // The attributes and the buttons from Power onwards must keep the same order, since the
    // position in one list is the offset in the other: the first attribute gives Power itself, the
    // second the button after it.
    const auto step = std::ranges::find(UPGRADE_ATTRIBUTES, attribute) - UPGRADE_ATTRIBUTES.begin();
    openWeaponMenu(weapon, static_cast<WeaponButton>(toInt(WeaponButton::Power) + step));
    return purchase();
}

bool ScreenWalk::maxOutWeapon(WeaponId weapon) {
    openWeaponMenu(weapon, WeaponButton::OneKeyUpgrade);
    return purchase();
}

void ScreenWalk::focusPartner(PartnerId partner) {
    open(HubButton::Partners);
    focusCard(partnerIndex(partner));
}

bool ScreenWalk::buyPartner(PartnerId partner) {
    focusPartner(partner);
    return purchase();
}

void ScreenWalk::openPartnerMenu(PartnerId partner, PartnerButton button) {
    const auto screen = GameRun::screen<PartnerScene>();
    if (!screen || !isIn(Mode::SubMenu) || screen->focusedPartner() != partner) focusPartner(partner);
    openSubMenu(toInt(button));
}

void ScreenWalk::deployPartner(PartnerId partner, int slot) {
    openPartnerMenu(partner, PartnerButton::Deploy);
    fillSlot(slot);
}

bool ScreenWalk::levelUpPartner(PartnerId partner) {
    openPartnerMenu(partner, PartnerButton::LevelUp);
    return purchase();
}

void ScreenWalk::focusCostume(SuitId costume) {
    const int row = DataManager::getSuitIndexById(costume);
    open(HubButton::Costumes);
    steer([] { return in<SuitScene>().tab(); }, SuitScene::tabOf(row), Up, Down);
    steer([] { return in<SuitScene>().focusedCostume(); }, row, Left, Right);
}

bool ScreenWalk::useCostume(SuitId costume) {
    focusCostume(costume);
    return purchase();
}

bool ScreenWalk::buyRescueItems(ItemId item) {
    open(HubButton::Shop);
    // The cards follow the order of the item ids from UfoSupport, which is card 0; the item two
    // ids later is on card 2.
    focusCard(toInt(item) - toInt(ItemId::UfoSupport));
    return purchase();
}

void ScreenWalk::claimAchievement(int id) {
    open(HubButton::Achievements);
    // Achievement ids count from 1 and cards from 0.
    focusCard(id - 1);
    press(Enter);
}

void ScreenWalk::selectStage(StageRow row, int index) {
    open(HubButton::StageMap);
    steer([] { return toInt(MapScene::typeIndex); }, toInt(row), Up, Down);
    steer([] { return MapScene::index; }, index, Left, Right);
}

void ScreenWalk::startStage(StageRow row, int index, Offer answer) {
    selectStage(row, index);
    press(Enter);
    if (shows<RecommendScene>() && answer == Offer::Take) purchase();
    // Reached with the offer still open when it was declined or could not be paid. The last line
    // throws if the battle is not in view after that.
    if (shows<RecommendScene>()) press(Right);
    in<GameScene>();
}
