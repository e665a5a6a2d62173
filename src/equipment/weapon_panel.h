#pragma once

#include <array>
#include <memory>

#include "data/data_manager.h"
#include "equipment/attribute_row.h"

// The weapon screen's panel of attributes, with the weapon's skill beneath.
class WeaponPanel : public engine::Node {
public:
    WeaponPanel();

    // Every attribute whose level is higher in `preview` also shows what it would become.
    void show(int weaponIndex, const WeaponLevels& preview);

    const AttributeRow& row(WeaponAttribute attribute) const;
    const std::string& skillText() const { return skillLabel->text(); }

private:
    std::array<std::shared_ptr<AttributeRow>, 4> rows;
    LabelPtr skillLabel;
};

// An attribute of a weapon at one of its levels, as the screen writes it.
std::string weaponValueText(int weaponIndex, WeaponAttribute attribute, int level);
