#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/use_item.h"
#include "characters/weapon.h"
#include "world/figure.h"

class Bullet;

namespace engine {
class ParticleSystem;
}

// The result overlay's type is the stage minus `Victory`.
enum class PlayerStage {
    None = 0,
    Idle = 1,
    Move = 2,
    ItemStart = 10,
    ItemLoop = 11,
    ItemEnd = 12,
    Victory = 13,
    Dead = 14,
};

// Those from `Dead` on are drawn only in the front view.
enum class HeroAction {
    None = -1,
    Idle,
    Run,
    Shot,
    RunShot,
    HurtIdle,
    HurtMove,
    HurtShot,
    Dead,
    UseItemStart,
    UseItemProgress,
    UseItemEnd,
    Victory,
};

// The muzzle flash. `StopRequested` never lasts: it becomes `Stopping` for a laser and `Stopped` for a flame.
enum class GunfireStage { Hidden = 0, Firing = 1, Stopped = 2, Stopping = 3, StopRequested = 4 };

// The cat whom the player steers. The battle moves him; he aims, fires and reloads by himself. The weapon and costume
// screens show him as a model, without ever updating him.
//
// His code is spread by concern: player.cpp (body, actions, costume, partner slots), player_weapon.cpp,
// player_health.cpp and player_rescue.cpp.
class Player : public Figure {
public:
    // By `SuitSlot`.
    using Outfit = std::array<SuitId, SUIT_SLOT_COUNT>;

    // Frames for which a laser burns after each shot.
    static constexpr int flashDuration = 45;
    static constexpr float expToLevel = 1000;
    // The muzzle flash's animations, two for each weapon family: firing and stopping.
    static const std::array<const char*, 2 * WEAPON_FAMILY_COUNT> gunFireAnimationName;

    // For example "p1_3_3_shot" for view 2; empty where that view lacks the action.
    static const std::string& animationNameData(int view, HeroAction action);
    static const char* firingAnimation(WeaponFamily family);
    static const char* stoppingAnimation(WeaponFamily family);
    static std::shared_ptr<SpineUtils> createMuzzleFlash(WeaponId weaponId);

    // Makes the hero as a child of the layer. `loadRes` and then `setContent` complete him.
    static std::shared_ptr<Player> create(const std::shared_ptr<engine::Node>& layer, int role = 0,
                                          float scale = kBattleScale);
    Player(const std::shared_ptr<engine::Node>& layer, int heroRole, float scale);
    ~Player() override;

    void loadRes();
    // The size is in skeleton units.
    void setContent(float x, float y, float width, float height, int contentState);
    // His scale is the one he was made with.
    void setContentScale(float /*scale*/) {}
    void update(float dt) override;

    PlayerStage getStage() const { return playerStage; }
    // Nothing follows victory or death.
    void setStage(PlayerStage next);
    // Refused while a shot holds the facing.
    void changeDirection(Direction facing);
    // The action that is playing does not start again.
    void setAction(HeroAction action, bool loop);
    void updateIdle();
    void updateMoveContorl(Direction facing);
    // One cheer in the front view, after which the present action goes on.
    void cheer();
    void createPhysicsBody() { keepHurtBox(); }

    // Puts on what the data model says he wears. Cheap unless that or his weapon has changed.
    void changeSuit();
    void wear(const Outfit& outfit, WeaponId gun);

    // Where the partner of a formation slot belongs, in layer coordinates.
    engine::Vec2 partnerSlotPoint(int slot) const { return position() + partnerSlotOffsets.at(slot); }
    void updatePartnerPos();

    // Makes carried slot 0 or 1 current, unless it is empty.
    void exchangeWeapon(int slot);
    // Takes the other carried weapon, unless the clip is empty.
    void existExchange();
    void setGunfireStage(GunfireStage next);
    // Puts out the muzzle flash, a laser or flame, and its sound.
    void ceaseFire();
    void pauseFireSounds();

    // The caller tests `isInvincible` and sets `isHurt`.
    void updateHp(int damage);
    void addHp(int amount);
    void addExp(float amount);
    void updateRoleInfo();

    void useRescueItem(RescueKind kind);
    // Ends the item's full-screen show; its after-effect begins.
    void removeRescueItem();

    const int role;
    HeroAction currentAction = HeroAction::None;

    // Written by the battle.
    float speedX = 0;
    float speedY = 0;
    bool isMoving = false;
    int knockBackFrames = 0;
    float knockBackAngle = 0;  // radians
    bool inBattleZone = false;
    int coinTotal = 0;
    bool isCutsceneFlippedX = false;
    bool isCutsceneFlippedY = false;

    std::unique_ptr<Weapon> weapon;
    std::weak_ptr<MapObject> lockTarget;
    std::weak_ptr<Bullet> lastBullet;
    bool isShooting = false;
    GunfireStage gunfireStage = GunfireStage::Hidden;
    // A laser's frames left, or 1 while a flame burns. Both go out at 0.
    int flashTimer = 0;
    // The facing is held by a laser while `canTurn` is clear, and by a shotgun for `facingHold` frames.
    bool canTurn = true;
    int facingHold = 0;
    // The looping sounds of the two flame weapons.
    std::array<std::uint32_t, 2> fireSoundIds{};
    std::shared_ptr<SpineUtils> reloadTip;

    int level = 1;
    int hp = 0;
    int maxHp = 0;
    float baseHp = 0;  // of level 1
    float exp = 0;
    bool isHurt = false;
    bool isInvincible = false;
    // Hits that the running area strike of an enemy may still deal.
    int hitWindow = 0;

    // From the start of an item to the end of its after-effect.
    RescueKind rescueKind = RescueKind::None;
    // During the item's full-screen show.
    bool isUsingItem = false;
    // The chili's damage and speed.
    bool isPowered = false;
    std::shared_ptr<engine::Node> itemLayer;
    std::shared_ptr<UseItem> useItem;

private:
    // The show directs the hero's part in it.
    friend class UseItem;

    enum class Cover { Ignored, Counts };

    bool isFinished() const { return playerStage == PlayerStage::Victory || playerStage == PlayerStage::Dead; }
    void faceFront();
    void finish(HeroAction lastAction);
    void onBodyComplete(const std::string& animation);

    void createWeapon();
    void updateFiring();
    std::shared_ptr<MapObject> getLockTarget();
    std::shared_ptr<MapObject> findEnemy(Cover cover = Cover::Ignored) const;
    std::shared_ptr<MapObject> findBin() const;
    bool canReach(const MapObject& object) const;
    bool isBehindWall(const MapObject& object) const;
    void updateAttack(const MapObject& target);
    void fire();
    void createBullet();
    void releaseTrigger();
    void cutTurnedFlame();
    void reloadBullet();
    void bulletReloadTip();
    void bulletReloadAnimation(int frame);
    void updateBulletReloadPosition();
    void exchangeGunFire(WeaponId weaponId);
    void addGunFire(WeaponId weaponId);
    void showFlashes(bool visible);
    void startFlashes();
    void updateGunFirePos();
    void updateGunFire();
    void onFlashComplete(const std::string& animation);

    void protectSelf();
    void levelUp();

    void addItemLayer();
    void addPepperEffects();
    void removePepperShow();
    void updateItemInfo();
    void updateUfo();
    void updateStorm();
    void endStorm();
    void updatePepper();
    void setPowered(bool powered);
    void endRescue();
    void updateTrail();
    void addShadow(SpineUtils& view);

    PlayerStage playerStage = PlayerStage::None;
    std::optional<std::pair<Outfit, WeaponId>> worn;
    std::array<engine::Vec2, 2> partnerSlotOffsets{};

    std::vector<std::shared_ptr<SpineUtils>> muzzleFlashes;
    int weaponSlot = 0;
    int fireCounter = 0;  // frames since the last shot, up to the weapon's interval
    int reloadCounter = 0;
    Direction shotDirection = Direction::Down;

    HurtBlink blink;
    float expRate = 1;
    std::shared_ptr<SpineUtils> levelUpSkeleton;

    int itemFrame = 0;
    std::optional<std::uint32_t> stormSoundId;
    std::shared_ptr<SpineUtils> itemHeadSkeleton;
    std::shared_ptr<SpineUtils> pepperSkeleton;
    std::shared_ptr<engine::ParticleSystem> pepperLight;
    std::shared_ptr<engine::ParticleSystem> pepperStars;
    std::vector<std::shared_ptr<engine::Node>> trailSprites;
    bool isEvenTrailFrame = false;
    // An afterimage is left on every second frame, the first time the hero may turn in it.
    bool isShadowDue = false;
};
