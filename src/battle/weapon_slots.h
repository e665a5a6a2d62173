#pragma once

#include <array>
#include <memory>

#include "engine/scene/sprite.h"

// The icons of the two carried weapons, stacked with the current one in front.
class WeaponSlots {
public:
    explicit WeaponSlots(engine::Node& uiLayer);

    // Shows the weapons now carried, the first in front, and sets `canExchange`.
    void initWeaponUI();
    // The two icons trade places, so that this slot's comes to the front.
    void weaponChange(int slot);
    bool isChanging() const;

    // By slot.
    std::array<std::shared_ptr<engine::Sprite>, 2> changeVector;

private:
    void changeZorder(int frontSlot);
};
