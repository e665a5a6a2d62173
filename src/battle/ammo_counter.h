#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/scene/sprite.h"

// What is left in the current weapon's clip: rows of full and spent bullets, or a flamethrower's fuel gauge.
class AmmoCounter {
public:
    explicit AmmoCounter(engine::Node& uiLayer);

    // Builds the counter for a weapon. One that is not in the weapon table has none.
    void initBulletNum(int bullets, WeaponId weapon);
    // The same, with the sound of a weapon switch.
    void exchangeBulletNum(int bullets, WeaponId weapon);
    void showBulletNum(int bullets);

    // Empty for a gauge.
    std::vector<std::shared_ptr<engine::Sprite>> bulletIcons;
    // Null unless it is a gauge.
    std::shared_ptr<engine::Sprite> fill;

private:
    void buildRows(int clip, WeaponFamily family);
    void buildGauge(int clip);

    std::shared_ptr<engine::Node> root;
    std::shared_ptr<engine::Sprite> fillEnd;
    std::string fullPicture;
    std::string spentPicture;
};
