#pragma once

#include <optional>
#include <vector>

#include "engine/scene/sprite.h"
#include "world/map_object.h"

class AnimationObject;
class Enemy;
class Partner;
class Player;

// A hero's bullet has its weapon's index, an enemy's 100 plus the enemy's kind, a partner's 200 plus its index.
enum class BulletKind {
    Popcorn = 0,
    Egg,
    Meat,
    Peanut,
    Cornet,
    Toast,
    Butter,
    Burst,
    Soda,
    Magnet,
    Rainbow,
    Chocolate,
    Chili,
    Coconut,
    Dandelion,
    Spell = 102,
    Arrow = 106,
    Pie = 200,
    Bubble = 202,
    WoolBall = 203,
    Missile = 204,
    SkillMissile = 205,
    Impact = 206,
};

enum class BulletOwnerType { Hero = 0, Enemy = 1, Partner = 2 };
enum class BulletStage { Opening = 0, Flying = 1, Hitting = 2, Finished = 3, Standing = 4 };
enum class BulletFlight { Straight, Blast, Laser, Flame, Grenade, Missile, Impact };

struct BulletSpec;

// The weapon that fires this kind has all its levels, and with them its skill.
bool hasWeaponSkill(BulletKind heroKind);

// What a shooter knows of a shot.
struct Shot {
    BulletKind kind = BulletKind::Popcorn;
    int damage = 0;
    // In layer coordinates.
    engine::Vec2 muzzle{};
    std::weak_ptr<MapObject> target{};
    // The hero, for a hero's shot.
    std::weak_ptr<Player> owner{};
    // Left out, it aims at the target's hurt box; a laser or a flame goes along the hero's facing.
    std::optional<float> angle{};
};

// Every projectile of the hero, the partners and the enemies. Its kind chooses its look, its flight and what it
// does to whatever it touches. Beside bullet.cpp, its code is in bullet_beams.cpp (lasers and flames),
// bullet_missile.cpp and bullet_hits.cpp.
class Bullet : public MapObject {
public:
    // Makes a bullet, aims it and, in a battle, enters it there. Outside a battle the caller keeps and updates it.
    static std::shared_ptr<Bullet> fire(const std::shared_ptr<engine::Node>& layer, const Shot& shot);

    Bullet(const std::shared_ptr<engine::Node>& layer, const Shot& shot);

    // Turns the bullet to fly against `radians`.
    void aim(float radians);
    // Sends a missile that has just been fired on its way, after its target or else to burst at a point.
    void launchMissile(std::optional<engine::Vec2> burstPoint = {});
    // Takes a burning flame out of the battle and lets it die down where it is.
    void cutFlame();
    // Takes the bullet out of the battle, its list included.
    void discard();

    // Moves the bullet; most kinds end when that takes them off the screen.
    void updatePosition(engine::Vec2 point);
    void update(float dt) override;
    // In a battle, the skeleton moves only through this.
    void updateSpine(float dt);

    BulletStage getStage() const { return static_cast<BulletStage>(stage); }
    void setStage(BulletStage next);
    bool isFlying() const { return getStage() != BulletStage::Hitting && getStage() != BulletStage::Finished; }
    BulletFlight flight() const;
    bool isHostile() const { return ownerType == BulletOwnerType::Enemy; }

    void shootEnemy(Enemy& enemy, int hitDamage);
    void shootAnimationObject(AnimationObject& scenery, int hitDamage);
    void shootPlayer(Player& hero, int hitDamage);
    void shootPartner(Partner& partner, int hitDamage);

    static constexpr int kFullLaserLength = 1280;

    const BulletKind kind;
    const BulletOwnerType ownerType;
    int damage = 0;
    std::weak_ptr<Player> owner;
    std::weak_ptr<MapObject> target;
    // Points from the aim back to the bullet, in radians.
    float angle = 0;
    float speed = 20;  // pixels a frame
    bool isCritical = false;
    // How far a laser shows and hurts.
    int laserLength = kFullLaserLength;

private:
    enum class Homing { Undecided, TurningDown, TurningUp, Locked };

    int depth() const override;
    void leaveMap() override;

    void loadRes();
    void playFireSound();
    float naturalAngle() const;
    void onBulletAnimationComplete(std::string_view animation);
    void createPhysicsBody();
    void fly(float dt);
    engine::Vec2 pointAhead(float length) const;
    bool isOutsideMap() const;

    void buildLaser();
    bool isTriggerHeld() const;
    void followHero();
    void updateLaser();
    void cutLaserAtWall(bool passesWalls);
    void updateFlame();
    void putOutFlame();

    void aimMissile();
    void shootMissle();
    void puffSmoke();
    void steerMissile();
    void homeIn();

    // The first touch gives an object this bullet's allowance of hits.
    void touch(MapObject& object);
    // Starts the hit animation; false when it has started before.
    bool burst();
    // Books a touch, and says whether it does damage.
    bool lands(MapObject& object);
    bool landsOnEnemy(Enemy& enemy);

    const BulletSpec& spec;
    std::vector<std::weak_ptr<engine::Node>> hitList;
    int pierceCount = 1;
    // Of an impact.
    int lifeFrames = framesOf(4);

    std::shared_ptr<engine::Sprite> laserStencil;
    std::shared_ptr<SpineUtils> laserSpark;

    std::optional<engine::Vec2> waypoint;
    float targetAngle = 0;
    int frameCounter = 0;
    // 1 or -1: the side of a missile's opening curve.
    float curveSide = 1;
    Homing homingState = Homing::Undecided;
};
