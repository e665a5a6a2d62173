/*
 * Keeps one icon for each of the two weapon slots on the UI layer and swaps their place, size and
 * depth. `initWeaponUI` sets them without animation from the carried ids, while `weaponChange`
 * animates the swap in two halves of 0.1 s.
 */
#include "battle/weapon_slots.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "world/battle_state.h"

using namespace engine;

namespace {

constexpr Vec2 kFrontPlace{95, 545};
constexpr Vec2 deltaPoint{-28, -10};  // from the front icon to the one behind
constexpr int kFrontZ = 12;
constexpr float kBackScale = 0.7f;
constexpr float kPassingScale = 0.85f;
constexpr float kHalfChangeSeconds = 0.1f;

ActionPtr stepAside(Vec2 offset) {
    return together(moveBy(kHalfChangeSeconds, offset), scaleTo(kHalfChangeSeconds, kPassingScale));
}

ActionPtr settle(Vec2 place, float scale) {
    return together(moveTo(kHalfChangeSeconds, place), scaleTo(kHalfChangeSeconds, scale));
}

}  // namespace

WeaponSlots::WeaponSlots(Node& uiLayer) {
    for (auto& icon : changeVector) icon = uiLayer.add(Sprite::create(), {.anchor = BottomLeft});
    initWeaponUI();
}

void WeaponSlots::initWeaponUI() {
    const auto& carried = DataManager::weaponIdInGame;
    const int frontSlot = carried[0] == WeaponId::None ? 1 : 0;
    for (int slot = 0; slot < std::ssize(changeVector); ++slot) {
        Sprite& icon = *changeVector[slot];
        // Ends a swap under way, whose remaining moves would shift the icons from the places set
        // here.
        icon.stopActions();
        icon.setTexture(concat("gameScene/ui/weapon/battleui_wuqitubiao", toInt(carried[slot]), ".png"));
        icon.setScale(slot == 0 ? 1 : kBackScale);
        icon.setPosition(slot == frontSlot ? kFrontPlace : kFrontPlace + deltaPoint);
    }
    changeZorder(0);
    // One slot whose weapon has no index is enough to forbid the exchange.
    BattleState::canExchange =
        std::ranges::all_of(carried, [](WeaponId weapon) { return DataManager::getWeaponIndex(weapon) >= 0; });
}

void WeaponSlots::weaponChange(int slot) {
    Sprite& coming = *changeVector.at(slot);
    Sprite& going = *changeVector.at(1 - slot);
    // The icons first move apart by a quarter of `deltaPoint`, (-7, -2.5) and (7, 2.5), then the
    // depth flips and they settle in each other's places. Those places are read as the actions are
    // built, so a change begun during another would take in-between points as its ends.
    coming.run(
        sequence(stepAside(deltaPoint / 4), call([this, slot] { changeZorder(slot); }), settle(going.position(), 1)));
    going.run(sequence(stepAside(-deltaPoint / 4), settle(coming.position(), kBackScale)));
}

bool WeaponSlots::isChanging() const {
    return std::ranges::any_of(changeVector, &Node::hasActions);
}

void WeaponSlots::changeZorder(int frontSlot) {
    changeVector.at(frontSlot)->setZ(kFrontZ);
    changeVector.at(1 - frontSlot)->setZ(kFrontZ - 1);
}
