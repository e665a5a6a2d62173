/*
 * Builds four attribute rows once and refills them for whichever weapon it is given, reading
 * values, levels and limits from DataManager's tables. The order of ROWS ties it together: an
 * attribute's place there is also its place in the array of rows and on the screen. The weapon's
 * skill stands beneath, greyed and marked until it is unlocked.
 */
#include "equipment/weapon_panel.h"

#include <algorithm>

#include "data/ownership.h"
#include "equipment/weapon_texts.h"
#include "foundation/string_util.h"

using namespace engine;

namespace {

struct RowInfo {
    WeaponAttribute attribute;
    const char* title;
};

constexpr std::array<RowInfo, 4> ROWS = {{
    {WeaponAttribute::Power, "partnerScene/040_icon_xx_3weili.png"},
    {WeaponAttribute::ShootSpeed, "weaponScene/030_icon_xx_2shesu.png"},
    {WeaponAttribute::BulletNum, "weaponScene/030_icon_xx_3shuliang.png"},
    {WeaponAttribute::AddBulletSpeed, "weaponScene/030_icon_xx_4sudu.png"},
}};

constexpr int ROW_PITCH = 56;
constexpr Color LOCKED_SKILL_COLOR{128, 128, 128};
constexpr float SKILL_ROOM = 258;

// A weapon that fires without a pause has an interval of 0.
std::string valueText(float value) {
    return value == 0 ? "持续" : StringUtil::float2Str(value);
}

}  // namespace

std::string weaponValueText(int weaponIndex, WeaponAttribute attribute, int level) {
    // Levels count from 1 and table entries from 0, so level 3 reads entry 2, and level 0 is out
    // of range.
    return valueText(DataManager::levelTable(attribute).at(weaponIndex).at(level - 1).value);
}

WeaponPanel::WeaponPanel() {
    setCascadeOpacity(true);
    for (int index = 0; index < std::ssize(ROWS); ++index) {
        // Rows run downwards from the panel's origin: the third stands at 0, -112.
        rows[index] = add(std::make_shared<AttributeRow>(ROWS[index].title), {.at = {0, -ROW_PITCH * index}});
        rows[index]->addLevelBar(MAX_WEAPON_LEVEL);
    }
    add(picture("weaponScene/030_icon_xx_5miaoshu.png"), {.anchor = TopLeft, .at = {0, -226}});
    skillLabel = add(label(), {.anchor = CenterLeft, .at = {12, -272}});
}

void WeaponPanel::show(int weaponIndex, const WeaponLevels& preview) {
    const WeaponLevels& levels = DataManager::weaponAttributeLv.at(weaponIndex);
    for (int index = 0; index < std::ssize(ROWS); ++index) {
        const WeaponAttribute attribute = ROWS[index].attribute;
        // The interval between shots is not shown as something to raise, so its bar is given the
        // full level whatever the weapon.
        const bool isFixed = attribute == WeaponAttribute::ShootSpeed;
        rows[index]->show(valueText(DataManager::weaponInfo[weaponIndex][attribute]),
                          isFixed ? MAX_WEAPON_LEVEL : levels[attribute],
                          DataManager::weaponAttributeMaxLv[weaponIndex][attribute]);
        if (preview[attribute] > levels[attribute]) {
            rows[index]->showPreview("=> " + weaponValueText(weaponIndex, attribute, preview[attribute]),
                                     preview[attribute]);
        } else {
            // The rows are reused, so without this the preview of an earlier weapon or button
            // would stay on show.
            rows[index]->hidePreview();
        }
    }

    const bool hasSkill = WeaponOwnership::isExtremeUnlock[weaponIndex];
    skillLabel->setText(std::string(WEAPON_TEXTS[weaponIndex].skillDescriptionString) + (hasSkill ? "" : "(满级解锁)"));
    skillLabel->setColor(hasSkill ? colors::White : LOCKED_SKILL_COLOR);
    // The fit depends on the text, so it follows every change of it, the added unlock note
    // included.
    shrinkToFit(*skillLabel, SKILL_ROOM);
}

const AttributeRow& WeaponPanel::row(WeaponAttribute attribute) const {
    // An attribute without a row gives index 4, which at refuses by throwing.
    return *rows.at(std::ranges::find(ROWS, attribute, &RowInfo::attribute) - ROWS.begin());
}
