/*
 * Runs a small shooting loop inside a preview frame, apart from any battle. Opening creates the
 * dummies and the hero, and choosing a weapon clears the old bullets and flash, dresses the hero,
 * places the dummies and resets the counters. After that updateShowAni is called once a frame: it
 * counts towards the next shot, fires, and moves the bullets, while contacts from the physics
 * world end in hit. The muzzle flash doubles as the running switch, since nothing is updated while
 * it is null.
 */
#include "equipment/weapon_demo.h"

#include <array>
#include <utility>

#include "characters/player.h"
#include "data/data_manager.h"
#include "engine/contacts/contact_world.h"
#include "foundation/globe.h"
#include "foundation/spine_utils.h"
#include "world/bullet.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int DUMMY_COUNT = 3;
constexpr EnemyKind DUMMY_KIND = EnemyKind::Jelly;
constexpr float BULLET_STEP = 0.033f;  // seconds

// Places count from the frame's lower left corner.
constexpr Vec2 CORNER{-PreviewFrame::SIZE.width / 2, -PreviewFrame::SIZE.height / 2};
constexpr Vec2 HERO_PLACE{100, 120};
// By weapon family.
const std::array<std::vector<Vec2>, WEAPON_FAMILY_COUNT> DUMMY_PLACES = {{
    {{420, 120}},
    {{300, 230}, {200, 130}, {300, 30}},
    {{250, 120}, {350, 120}, {450, 120}},
    {{250, 90}, {330, 150}, {410, 90}},
    {{350, 90}, {400, 150}, {450, 90}},
}};

template <typename Object>
std::shared_ptr<Object> partyTo(const Contact& contact) {
    // Either node of a contact may be the one sought, so both are tried; the result is null when
    // neither is.
    const auto first = std::dynamic_pointer_cast<Object>(contact.nodeA);
    return first ? first : std::dynamic_pointer_cast<Object>(contact.nodeB);
}

}  // namespace

void WeaponDemo::preloadHero() {
    const auto nowhere = Layer::create();
    Player::create(nowhere)->loadRes();
}

void WeaponDemo::preloadDummy() {
    const auto nowhere = Layer::create();
    Enemy::create(nowhere, DUMMY_KIND)->loadRes();
}

void WeaponDemo::onWeaponDemoOpened() {
    for (int count = 0; count < DUMMY_COUNT; ++count) {
        const auto dummy = Enemy::create(previewClip, DUMMY_KIND);
        dummy->setContent({});
        dummy->loadRes();
        dummy->createPhysicsBody();
        dummy->setCascadeOpacity(true);
        demoEnemies.push_back(dummy);
    }
    player = Player::create(previewClip);
    player->loadRes();
    player->setPosition(CORNER + HERO_PLACE);
    player->changeDirection(Direction::Right);
    player->setAction(HeroAction::Shot, true);
    // Repeats the choice noted while there was no hero. It must come last, because it needs the
    // hero to dress and the dummies to place.
    changeShowAni(weapon);
}

void WeaponDemo::changeShowAni(int weaponIndex) {
    const WeaponInfo& info = DataManager::weaponInfo.at(weaponIndex);
    weapon = weaponIndex;
    family = info.family;
    if (!player) return;

    // Must run before the new flash is stored, or the old one would stay on the hero with nothing
    // left to remove it.
    ceaseFire();
    player->wear(DataManager::suitIdInGame, info.id);
    demoMuzzleFlash = player->add(Player::createMuzzleFlash(info.id), {.z = 1});
    demoMuzzleFlash->setVisible(false);
    placeDummies();
    // Starting at a full interval spares the wait before the first shot. An interval of 7.5 frames
    // starts the timer at 7, one update brings it to 8, and the next may fire.
    shotTimer = static_cast<int>(shotInterval());
    shots = hits = 0;
}

void WeaponDemo::ceaseFire() {
    // The lists and pointers are emptied as they are worked through, so a second call finds
    // nothing to retire.
    for (const auto& bullet : std::exchange(demoBullets, {})) bullet->retire();
    if (demoMuzzleFlash) std::exchange(demoMuzzleFlash, nullptr)->removeFromParent();
    if (player) player->ceaseFire();
}

void WeaponDemo::placeDummies() {
    const auto& places = DUMMY_PLACES.at(toInt(family));
    for (std::size_t index = 0; index < demoEnemies.size(); ++index) {
        if (index < places.size()) {
            demoEnemies[index]->setPosition(CORNER + places[index]);
            demoEnemies[index]->attach();
        } else {
            // A family with one place leaves two dummies over. They are kept for a later family
            // with three places, where attach brings them back.
            demoEnemies[index]->removeFromParent(Cleanup::Keep);
        }
    }
}

float WeaponDemo::shotInterval() const {
    // Seconds times frames a second: 0.2 gives 6 frames. With 0 the timer never holds a shot back,
    // only flashTimer does.
    return DataManager::weaponInfo[weapon].shootSpeed * Globe::currentFrame;
}

void WeaponDemo::updateShowAni() {
    if (!demoMuzzleFlash) return;
    const Vec2 muzzleOffset = player->muzzlePoint() - player->position();
    demoMuzzleFlash->setPosition(muzzleOffset);
    if (static_cast<float>(shotTimer) < shotInterval()) {
        ++shotTimer;
    } else if (player->flashTimer == 0) {
        fire();
    }
    if (family == WeaponFamily::Laser) updateLaser();
    updateBullets();
}

void WeaponDemo::fire() {
    const bool isBeam = family == WeaponFamily::Laser || family == WeaponFamily::Flamethrower;
    // Beams are held back by flashTimer. updateLaser counts the laser's down, but not the
    // flamethrower's 1, and while that stands no second flame is fired.
    if (isBeam) player->flashTimer = family == WeaponFamily::Laser ? Player::flashDuration : 1;
    player->gunfireStage = GunfireStage::Firing;
    demoMuzzleFlash->setVisible(true);
    demoMuzzleFlash->play(Player::firingAnimation(family), isBeam);
    shotTimer = 0;
    ++shots;

    // Each family has at least one place, so the first dummy is in the frame for every weapon.
    const auto& target = demoEnemies.front();
    Shot shot{
        .kind = static_cast<BulletKind>(weapon), .muzzle = player->muzzlePoint(), .target = target, .owner = player};
    if (!isBeam) shot.angle = (shot.muzzle - target->position()).angle();
    demoBullets.push_back(Bullet::fire(previewClip, shot));
}

void WeaponDemo::updateLaser() {
    // The stage is tested first, so the countdown stops once the beam does. From 3, two calls only
    // lower the timer, and the third reaches 0 and plays the stopping animation.
    if (player->gunfireStage != GunfireStage::Firing || --player->flashTimer > 0) return;
    demoMuzzleFlash->play(Player::stoppingAnimation(family), false);
    player->gunfireStage = GunfireStage::Stopping;
}

void WeaponDemo::updateBullets() {
    // Finished bullets go before the others move, so one that finishes in this frame's update
    // stays listed until the next frame.
    std::erase_if(demoBullets, [](const auto& bullet) {
        if (bullet->getStage() != BulletStage::Finished) return false;
        bullet->retire();
        return true;
    });
    for (const auto& bullet : demoBullets) bullet->update(BULLET_STEP);
}

bool WeaponDemo::onContactBegin(const Contact& contact) {
    hit(contact, false);
    return true;
}

bool WeaponDemo::onContactPreSolve(const Contact& contact) {
    hit(contact, true);
    return false;
}

// Only a flame goes on hitting for as long as it touches, the chili's as well as the chocolate's, as in battle: the
// demo shows each sprayer burning as the player will see it burn.
void WeaponDemo::hit(const Contact& contact, bool isLasting) {
    const auto bullet = partyTo<Bullet>(contact);
    const auto dummy = partyTo<Enemy>(contact);
    if (!bullet || !dummy || (isLasting && bullet->flight() != BulletFlight::Flame)) return;
    bullet->shootEnemy(*dummy, bullet->damage);
    // A flame is counted at every report of its touch, so hits can outnumber shots.
    ++hits;
}
