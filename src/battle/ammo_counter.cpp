/*
 * Draws the clip of the current weapon. `initBulletNum` throws the old pictures away and builds
 * rows or a gauge from the weapon table; after that `showBulletNum` only swaps textures or
 * stretches the fuel, so it is the one to call for each shot.
 */
#include "battle/ammo_counter.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "foundation/globe.h"

using namespace engine;

namespace {

constexpr Vec2 kFirstBullet{160, 590};
constexpr Vec2 kGaugeOrigin{178, 578};
constexpr float kGaugePixelsPerBullet = 0.6f;

// Indexed by the number of the `WeaponFamily`, so the order must follow that enum.
constexpr std::array<const char*, WEAPON_FAMILY_COUNT> kFamilyNames = {
    "1jiqiang", "2xiandanqiang", "3jiguangqiang", "4penhuoqiang", "5liudanqiang",
};

std::string picture(WeaponFamily family, const char* part = "") {
    return concat("gameScene/ui/bullet/ui_zidan_", kFamilyNames.at(toInt(family)), part, ".png");
}

// The scale is measured against the picture's own width: a length of 60 on a picture 20 wide gives
// 3. A picture without width is left alone, as it would divide by zero.
void stretch(Sprite& sprite, float length) {
    if (sprite.width() > 0) sprite.setScaleX(length / sprite.width());
}

}  // namespace

AmmoCounter::AmmoCounter(Node& uiLayer) : root(uiLayer.add(Layer::create(), {.z = 10})) {}

void AmmoCounter::initBulletNum(int bullets, WeaponId weapon) {
    root->removeAllChildren();
    bulletIcons.clear();
    // The members share ownership of the sprites, so without this `showBulletNum` would go on
    // changing pictures that are no longer on the screen.
    fill = fillEnd = nullptr;

    const int index = DataManager::getWeaponIndex(weapon);
    // Leaves no icons and a null `fill`, so later calls of `showBulletNum` find nothing to change.
    if (index < 0) return;
    const WeaponInfo& info = DataManager::weaponInfo[index];
    const int clip = static_cast<int>(info.bulletNum);
    if (info.family == WeaponFamily::Flamethrower) {
        buildGauge(clip);
    } else {
        buildRows(clip, info.family);
    }
    showBulletNum(bullets);
}

void AmmoCounter::exchangeBulletNum(int bullets, WeaponId weapon) {
    Globe::playEffect(Sound::WeaponSwitch);
    initBulletNum(bullets, weapon);
}

void AmmoCounter::showBulletNum(int bullets) {
    // With 3 bullets in a clip of 5, icons 0 to 2 are full and 3 and 4 spent. A count above the
    // clip shows all full, a negative one all spent.
    for (int i = 0; i < std::ssize(bulletIcons); ++i) {
        bulletIcons[i]->setTexture(i < bullets ? fullPicture : spentPicture);
    }
    if (fill) {
        stretch(*fill, static_cast<float>(std::max(bullets, 0)) * kGaugePixelsPerBullet);
        fillEnd->setVisible(bullets > 0);
    }
}

void AmmoCounter::buildRows(int clip, WeaponFamily family) {
    fullPicture = picture(family);
    spentPicture = picture(family, "_h");
    const int perRow = DataManager::bulletInfo.at(toInt(family)).iconsPerRow;
    for (int i = 0; i < clip; ++i) {
        const auto icon = Sprite::create(fullPicture);
        // Whole-number division gives the row: at 10 icons a row, bullet 13 stands in column 3 of
        // row 1. The y offset is negative, so rows grow downward.
        const Vec2 cell{i % perRow, i / perRow};
        const Vec2 offset{cell.x * icon->width(), -cell.y * icon->height()};
        bulletIcons.push_back(root->add(icon, {.anchor = TopLeft, .at = kFirstBullet + offset}));
    }
}

void AmmoCounter::buildGauge(int clip) {
    const float length = static_cast<float>(clip) * kGaugePixelsPerBullet;
    const auto addPart = [this](const char* part, Vec2 anchor, Vec2 at = kGaugeOrigin) {
        return root->add(Sprite::create(picture(WeaponFamily::Flamethrower, part)), {.anchor = anchor, .at = at});
    };
    stretch(*addPart("_xc_k2", CenterLeft), length);
    addPart("_xc_k1", CenterRight);
    fill = addPart("_xc2", CenterLeft);
    fillEnd = addPart("_xc1", CenterRight);
    // The right end is the left cap mirrored, set where the frame stops: a clip of 100 is 60
    // pixels long, which puts it at x = 238.
    addPart("_xc_k1", CenterLeft, kGaugeOrigin + Vec2{length, 0})->setFlippedX(true);
}
