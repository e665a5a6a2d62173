/*
 * Carries out the sub-menu of an owned weapon: putting it into one of two slots or taking it out,
 * raising it to the maximum through a dialog, or raising one attribute by a level. The focused
 * button's index drives everything, picking the description, the step, its price and the levels
 * previewed in the panel. Changes to the carried weapons and single upgrades are made in
 * DataManager's tables and saved at once, and a single upgrade ends with a celebration of the old
 * and new values.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "equipment/pictures.h"
#include "equipment/purchases.h"
#include "equipment/weapon_scene.h"
#include "foundation/globe.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

struct ButtonInfo {
    const char* icon;
    const char* subButtonDescriptionString;
};

// By WeaponButton.
constexpr std::array<ButtonInfo, 5> BUTTONS = {{
    {"weaponScene/030_icon_xb_1zhuangbei.png", "更换武器装备，最多可以携带2把武器"},
    {"weaponScene/030_icon_xb_2yjsj.png", "一键将武器升级到最高等级"},
    {"weaponScene/030_icon_xb_3wlsj.png", "提升武器的威力等级，可以对敌人造成更大的伤害"},
    {"weaponScene/030_icon_xb_5zdsl.png", "提升武器的子弹数量等级，可以更持久的攻击"},
    {"weaponScene/030_icon_xb_6hdsd.png", "提升武器的换弹速度等级，可以更快的更换子弹"},
}};

// What the last three buttons raise.
struct Step {
    WeaponAttribute attribute;
    Usage counter;
    const char* name;
};

// Must keep the order of Power, BulletNum and Reload in WeaponButton, because stepOf finds an
// entry by its distance from Power.
constexpr std::array<Step, 3> STEPS = {{
    {WeaponAttribute::Power, Usage::PowerUpgraded, "威力"},
    {WeaponAttribute::BulletNum, Usage::BulletNumUpgraded, "子弹数量"},
    {WeaponAttribute::AddBulletSpeed, Usage::ReloadUpgraded, "装填速度"},
}};

// Null for the other buttons.
const Step* stepOf(int button) {
    // Power is button 2, so button 4 gives place 2, the last step, and button 1 gives -1 and so
    // null. A number past the last button makes at throw.
    const int place = button - toInt(WeaponButton::Power);
    return place < 0 ? nullptr : &STEPS.at(place);
}

bool canRaise(int weapon, const Step& step) {
    return DataManager::weaponAttributeLv[weapon][step.attribute] <
           DataManager::weaponAttributeMaxLv[weapon][step.attribute];
}

ItemAmount priceOf(int weapon, const Step& step) {
    return {ItemId::Biscuits, DataManager::upgradeCost(weapon, step.attribute)};
}

void saveWeapons() {
    HttpUtils::getInstance()->saveGameData(SaveType::Weapons);
}

}  // namespace

void WeaponScene::addSubButtons() {
    for (const ButtonInfo& button : BUTTONS) addSubButton(button.icon);
    subButtons->setFocus(toInt(WeaponButton::OneKeyUpgrade));
    // Made without a parent; refreshStepPrice hangs it on a button when there is first a price to
    // show.
    stepPrice = std::make_shared<PriceTag>();
}

void WeaponScene::gotoPropScene() {
    perform(openSubMenu(subIndex()));
}

std::string WeaponScene::subButtonDescription() const {
    return BUTTONS[subIndex()].subButtonDescriptionString;
}

WeaponLevels WeaponScene::previewedLevels() const {
    const int weapon = calcuIndexWeapon();
    WeaponLevels levels = DataManager::weaponAttributeLv[weapon];
    // Outside the sub-menu the preview equals the present levels, so the panel shows no arrows.
    if (mode != Mode::SubMenu) return levels;
    if (subIndex() == toInt(WeaponButton::OneKeyUpgrade)) return DataManager::weaponAttributeMaxLv[weapon];
    // One level more and no further than the maximum: 3 of 5 previews 4, while 5 of 5 stays 5 and
    // shows no arrow.
    if (const Step* step = stepOf(subIndex()); step && canRaise(weapon, *step)) ++levels[step->attribute];
    return levels;
}

void WeaponScene::refreshStepPrice() {
    const Step* step = stepOf(subIndex());
    // A null step hides the tag, so past the return below the step can be used without another
    // test.
    stepPrice->setVisible(step && canRaise(calcuIndexWeapon(), *step));
    if (!stepPrice->isVisible()) return;
    stepPrice->setPrice(priceOf(calcuIndexWeapon(), *step));
    const auto& button = subButtons->cards()[subIndex()];
    // One tag serves all three buttons. It moves only when the focus has gone to another of them,
    // not at every refresh.
    if (stepPrice->parent() != button.get()) button->add(stepPrice);
}

void WeaponScene::pressSubButton() {
    switch (static_cast<WeaponButton>(subIndex())) {
        case WeaponButton::Equip: equip(); break;
        case WeaponButton::OneKeyUpgrade:
            // At the maximum there is nothing left to sell, so the press does nothing.
            if (!DataManager::isWeaponMaxed(calcuIndexWeapon())) updateHotUpgrade(focusedId());
            break;
        case WeaponButton::Power:
        case WeaponButton::BulletNum:
        case WeaponButton::Reload: upgradeOneStep(); break;
    }
}

// A carried weapon is put down, unless it is the only one.
void WeaponScene::equip() {
    countUsage(Usage::WeaponCarried);
    auto& carried = DataManager::weaponIdInGame;
    // An empty slot means that at most one weapon is carried. The only one therefore always gets
    // here, where it can change slots but not be put down.
    if (std::ranges::count(carried, WeaponId::None) > 0 || std::ranges::count(carried, focusedId()) == 0) {
        chooseSlot();
        return;
    }
    // Both slots are full here and one holds the focused weapon. The other moves to the first
    // slot, whichever it was in, and the second is left empty.
    carried = {carried[0] == focusedId() ? carried[1] : carried[0], WeaponId::None};
    saveWeapons();
}

std::string WeaponScene::slotPicture(int slot) const {
    return carriedWeaponPicture(slot);
}

void WeaponScene::putIntoSlot(int slot) {
    // Emptying the weapon's old slot first keeps it from being carried twice: moved from slot 0 to
    // slot 1, it leaves slot 0 empty. Another weapon in the chosen slot is replaced.
    std::ranges::replace(DataManager::weaponIdInGame, focusedId(), WeaponId::None);
    DataManager::weaponIdInGame.at(slot) = focusedId();
    saveWeapons();
}

void WeaponScene::updateHotUpgrade(WeaponId weaponId) {
    perform(offerDeal(
        {.action = UnlockHint::Action::RaiseToMax, .weaponId = weaponId, .isPrerequisite = weaponId != focusedId()}));
}

void WeaponScene::upgradeOneStep() {
    const int weapon = calcuIndexWeapon();
    // Never null, because pressSubButton comes here only for the three buttons that have a step.
    const Step& step = *stepOf(subIndex());
    // Counted before the checks, so presses at the maximum level or without enough biscuits count
    // too.
    countUsage(step.counter);
    if (!canRaise(weapon, step) || !canPay({priceOf(weapon, step)})) return;

    // The price is saved after the level that it buys, so that it is never kept without it.
    const ItemAmount price = priceOf(weapon, step);
    // The price was read before this, so what is charged is the sum that canPay was asked about,
    // whatever the new level costs.
    raiseWeaponLevel(weapon, step.attribute);
    saveWeapons();
    charge({price});
    perform(showWeaponUpgradeAni(step.attribute, step.name));
}

Routine WeaponScene::showWeaponUpgradeAni(WeaponAttribute raised, const char* attributeName) {
    const int weapon = calcuIndexWeapon();
    // The level has already gone up, so the old value is found one below it: after a step from 2
    // to 3 the text shows the values of 2 and 3.
    const int level = DataManager::weaponAttributeLv[weapon][raised];
    return celebrate(weaponIcon(focusedId()),
                     concat("升级成功!\n", attributeName, ":", weaponValueText(weapon, raised, level - 1), "->",
                            weaponValueText(weapon, raised, level)));
}

void WeaponScene::decorateCelebration(Node& icon) {
    Globe::playEffect(Sound::Upgrade);
    // Placed at half the icon's width and height, so it stays centred on an icon of any size.
    const auto glow =
        icon.add(skeleton("weaponScene/105_ani_shengji"), {.z = 2, .at = {icon.width() / 2, icon.height() / 2}});
    playThenLoop(*glow, "1_kaishi", "2_open");
}
