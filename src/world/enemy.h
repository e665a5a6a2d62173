#pragma once

#include <array>
#include <optional>
#include <vector>

#include "world/enemy_kind.h"
#include "world/figure.h"

class Partner;
class Player;
struct Muzzle;

enum class EnemyStage {
    None = 0,
    Idle = 1,
    Attack = 3,
    Dead = 4,
    Patrol = 5,
    Chase = 6,
    Daze = 7,
    Strike = 8,
    Gone = 9,
    Waking = 10,
    Encourage = 11,
    Flee = 12,
    Summon = 13,
    Scare = 14,
    SummonEnd = 15,
    RunOut = 16,
    JumpOn = 17,
    Launched = 18,
    MoveToPoint = 19,
    LauncherReady = 20,
    Wait = 22,
    WhirlStart = 23,
    Whirl = 24,
    WhirlEnd = 25,
    AttackWait = 26,
    Stunned = 27,
};

// What rescue items and skills show on an enemy.
enum class EnemyEffect { Dust = 0, Ufo = 1, Ice = 2, Anger = 3, Attention = 4 };

// An enemy of any of the ten kinds: a state machine that patrols, chases and strikes, with the ways of single kinds
// (summoning, launching, whirling) as further states.
class Enemy : public Figure {
public:
    Enemy(const std::shared_ptr<engine::Node>& layer, EnemyKind enemyKind, float scale);
    ~Enemy() override;
    static std::shared_ptr<Enemy> create(const std::shared_ptr<engine::Node>& layer, EnemyKind kind,
                                         float scale = kBattleScale);

    // Places the enemy, inactive, and makes that place its patrol point.
    void setContent(engine::Vec2 at, int mapId = kNoMapId, int zoneId = kNoMapId);
    // In a battle the enemy then wakes, with the hero as its target; elsewhere it idles.
    void loadRes();
    // An active enemy patrols and an inactive one idles, once it is awake.
    void setActive(bool active);
    void setPatrolPoint(engine::Vec2 point) { patrolPoint = point; }

    void update(float dt) override;
    // Takes this frame's step from `from`, stopped by walls and its zone's fence, and makes the screen test.
    void updatePosition(engine::Vec2 from);
    // In a battle, the skeletons of an attached enemy move only through this.
    void updateSpine(float dt);
    // Attaches an enemy that a cut-scene's camera has come to.
    void attachIfOnScreen();
    using MapObject::attach;
    // Adds the hurt box, and the attack box during a strike or a whirl, where they are missing.
    void createPhysicsBody();
    void changeDirection(Direction facing);

    EnemyStage getStage() const { return enemyStage; }
    // Ignored while the enemy wakes. The dead go on only to `Gone`, so that nothing late, such as a mark that ends or a
    // stun, brings a dying enemy back to its feet.
    void setStage(EnemyStage next);
    const EnemyStats& stats() const { return enemyStats(kind); }
    bool isAlive() const { return enemyStage != EnemyStage::Dead && enemyStage != EnemyStage::Gone; }
    // Alive, active and on screen: what items and skills act on.
    bool isFighting() const { return isAlive() && isActive && parent(); }
    bool isBomber() const { return kind == EnemyKind::CherryBomb || kind == EnemyKind::MelonBomb; }
    bool isBoss() const { return kind == EnemyKind::Overlord || kind == EnemyKind::WhirlingOverlord; }

    // One hit of a strike. A strike has one charge for all; an area strike allows one hit on each target.
    void attackPlayer(Player& hero, int hitDamage);
    void attackPartner(Partner& partner, int hitDamage);
    void attackEnemy(Enemy& other, int hitDamage);
    // What a strike takes from a partner; next to nothing while taunted.
    int damageToPartners() const;

    void updateHp(int hitDamage);
    // Turns the enemy to dust, whatever its hit points; the hero gains its experience.
    void vaporize();
    void knockBack();
    void slowDown();
    void stun();
    // `laser` counts the three laser weapons from 0.
    void showLaserMark(int laser);
    // Ices the enemy over until `isFrozen` is cleared.
    void freeze();
    // Shows an effect on the enemy or, without `attached`, on the ground where it stands.
    void addEffect(EnemyEffect effect, std::string_view animation, bool attached, bool loop);
    void removeEffect(EnemyEffect effect);
    // Throws one long-bouncing crumb.
    void addHurtSplitEffect();
    // Shows the pointer of a key enemy.
    void markAsKey();

    const EnemyKind kind;
    int hp = 0;
    int damage = 0;
    int exp = 0;
    // The spawn zone, summoner or launcher that made this enemy.
    int spawnZoneId = kNoMapId;
    // The size of the map's object, by which cut-scenes place the enemy.
    engine::Size mapSize{};
    std::weak_ptr<MapObject> target;
    // The summoner or launcher that made this enemy, and those of its own making that are still in the battle.
    std::weak_ptr<Enemy> holder;
    std::vector<std::weak_ptr<Enemy>> children;

    bool isTaunted = false;
    bool isFrozen = false;
    bool isSkillHit = false;
    // From the jump onto a launcher on: it can be neither hurt nor bumped into.
    bool isOnLauncher = false;

private:
    // The skeletons beside the body, in the order in which they advance. Each is made when it is first shown.
    enum class Mark {
        Stun,
        Slow,
        Laser30,
        Laser31,
        Laser32,
        HurtFlash,
        LauncherHurtFlash,
        Landing,
        Spawn,
        Dust,
        Ufo,
        Ice,
        Anger,
        Attention,
        Portal,
        Count,
    };
    enum class WhirlPhase { Aim, Dash, Pause, Dizzy, Recovered };

    static constexpr int kSlowFrames = 90;
    // After so many frames of chasing and attacking, a boss makes its special attack.
    static constexpr int kBossPatienceFrames = 500;

    int depth() const override;
    void leaveMap() override;

    // enemy.cpp
    void loadBody();
    void play(EnemyAction action, bool loop);
    void playFacingDown(EnemyAction action, bool loop);
    bool isAnimation(std::string_view name, EnemyAction action) const;
    void faceToward(engine::Vec2 point);
    static float slowedSpeedFactor();
    void keepInsideZone(Mover& mover);
    void cull(engine::Vec2 from);
    std::shared_ptr<Enemy> makeChild(EnemyKind childKind, engine::Vec2 at);
    void leaveHolder();

    // enemy_marks.cpp
    SpineUtils& showMark(Mark which, std::string_view animation, bool loop);
    void hideMark(Mark which);
    bool showsMark(Mark which) const;
    void putOnGround(SpineUtils& mark, engine::Vec2 at, int z);
    void onMarkComplete(Mark which, std::string_view animation);
    static Mark markOf(EnemyEffect effect);
    void showMuzzleFlash(const Muzzle& muzzle);

    // enemy_stages.cpp
    void leaveStage(EnemyStage next);
    void enterStage();
    void startWaking();
    void runToPoint();
    void onBodyComplete(std::string_view animation);

    // enemy_ai.cpp
    void countFrame();
    void updateStage(float dt);
    void changeAttackObject();
    engine::Vec2 targetPosition() const;
    engine::Vec2 targetCentre() const;
    void moveAlong(engine::Vec2 way, float pixelsPerFrame, float dt);
    void approachTarget(float dt);
    bool isNewSecond() const;
    bool fallsDazed();
    void updateWaking(float dt);
    void updatePatrol(float dt);
    bool staysInPatrolArea() const;
    void drawPatrolDirection(float dt);
    void updateTrace(float dt);
    void chaseAsWalker(float gap, float dt);
    void chaseAsSummoner(float gap, float dt);
    void chaseAsArcher(float gap, float dt);
    void chaseAsBoss(float gap, float dt);
    void startAttack();
    void updateAttackWait();
    void updateDaze();
    void updateStunned();
    void updateEncourage();
    void updateFlee(float dt);

    // enemy_attacks.cpp
    void updateAttack(float dt);
    void walkIn(float dt);
    void attackAsArcher();
    void attackAsBoss(float dt);
    void strike(EnemyAction action);
    void startStrike();
    void openAreaStrike();
    void updateAttacking();
    void onStrikeComplete(std::string_view animation);
    void onBodyEvent(std::string_view event);
    void playAttackSound();
    void attackShoot();
    void hitPlayer(Player& hero, int hitDamage);
    void hitPartner(Partner& partner, int hitDamage);

    // enemy_whirl.cpp
    bool startsWhirl();
    void startWhirl();
    void updateRotate(float dt);
    void endWhirlDash();
    void stopWhirlSound();

    // enemy_launcher.cpp: the launcher, then its bears
    void initCatapultPoint();
    engine::Vec2 catapultPoint(int number) const;
    void updateProduce();
    void updateIdle();
    void updateReadyLaunch();
    void launchRiders();
    bool isAmmunition() const { return isLinked && kind == EnemyKind::Gummy; }
    std::optional<float> gapFromLauncher(engine::Vec2 point);
    void chaseAsAmmunition();
    void attackAsAmmunition(float dt);
    void updateMoveTo();
    void updateWait();
    void rejoinChase();
    void jumpOntoLauncher();
    void updateJumpTo();
    void startFlight();
    void updateShootTo();
    void onLandingEvent(SpineUtils& marker, std::string_view event);
    void onLandingComplete(std::string_view animation);

    // enemy_summoner.cpp
    void startSummon();
    void updateSummon();
    void summonMinion();
    void endSummon();

    // enemy_damage.cpp
    void showHit();
    void die();
    void startDying();
    void finishDying();
    void itemControlSpeed();
    void thaw();

    EnemyStage enemyStage = EnemyStage::None;
    int stageFrames = 0;
    float wakeTime = 0;

    std::array<std::shared_ptr<SpineUtils>, static_cast<int>(Mark::Count)> marks;
    std::array<std::shared_ptr<SpineUtils>, kViewCount> muzzleFlashes;
    float bodyTimeScale = 1;
    bool isKeyMarked = false;

    // This frame's step, before `speedFactor`.
    engine::Vec2 speed{};
    float speedFactor = 1;
    engine::Vec2 patrolPoint{};
    engine::Vec2 patrolStep{};
    engine::Vec2 fleePoint{};
    engine::Vec2 moveToPoint{};
    int knockBackFrames = 0;
    // A new enemy starts slowed.
    int slowFrames = kSlowFrames;
    int stunFrames = 0;
    bool isItemHeld = false;
    bool showsIce = false;

    engine::Vec2 attackPoint{};
    int attackCharges = 1;
    int attackCooldown = 0;
    bool attackSoundPlayed = false;
    int chargeCounter = 0;
    int attack2Repeats = 0;
    int chaseFrames = 0;

    WhirlPhase whirlPhase = WhirlPhase::Aim;
    engine::Vec2 whirlTarget{};
    int whirlCounter = 0;
    int whirlRounds = 0;
    int whirlFrames = 0;
    unsigned whirlSoundId = 0;

    bool isLinked = false;
    bool hasLanded = false;
    bool isLauncherReady = true;
    int produceFrames = 0;
    std::vector<engine::Vec2> catapultPoints;

    int summonCooldown = 0;
    int summonTimer = 0;
    int summonsLeft = 0;
};
