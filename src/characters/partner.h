#pragma once

#include <functional>
#include <optional>
#include <string>

#include "characters/skill_icon.h"
#include "data/ids.h"
#include "foundation/sound.h"
#include "world/figure.h"

class Enemy;
class Player;

enum class PartnerStage { None = 0, Standing = 1, Walking = 2, Striking = 3, Dying = 4, Dead = 5 };

// A melee partner has no `RunShot` or `HurtShot`. Those from `Dead` on are drawn only in the front view, but for the
// skills of Tikk and Gorm.
enum class PartnerAction { None = -1, Idle, Run, Shot, RunShot, HurtIdle, HurtMove, HurtShot, Dead, Skill, Victory };

// A skill's icon slides in, the partner acts, the effect lands, the icon leaves.
enum class SkillStep { Idle = -1, Entrance = 0, Act = 1, Effect = 2, Exit = 3 };

struct PartnerAttributes {
    float attackRange;   // pixels
    float fireInterval;  // seconds
    float skillChargeSeconds;
};

// A friend who follows the hero, fights by itself, and uses its one skill whenever that is charged and called for.
// This class holds what all six share: partner.cpp the body and its walk, partner_skill.cpp the frame of a skill.
// `ShooterPartner` and `MeleePartner` add the two ways of fighting, and each of the six its numbers and its skill.
class Partner : public Figure {
public:
    // The partner of that id, or null. `loadRes` and then `setContent` complete it.
    static std::shared_ptr<Partner> create(const std::shared_ptr<engine::Node>& layer, PartnerId id,
                                           float scale = kBattleScale);
    // For example "partner_3_2_4_run_shot" for Velna's view 1.
    static std::string animationNameData(PartnerId id, int view, PartnerAction action);

    void loadRes();
    // Puts the partner on its layer. The size is in skeleton units.
    void setContent(float x, float y, float width, float height, int contentState);
    void update(float dt) override;

    // Charges the skill and takes its next step. While a skill holds the battle, the battle calls this alone.
    void updateSkill();
    // Ends a running skill at once, with all that it gave the hero or did to enemies.
    void abortSkill();
    bool isSkillCharged() const { return skillCharge == skillChargeMax; }

    // The caller tests `isInvulnerable`.
    void updateHp(int hitDamage);
    PartnerStage getStage() const { return partnerStage; }
    bool isAlive() const { return hp > 0; }
    virtual bool isMelee() const { return false; }
    // Of one shot or strike, times a factor, rounded up.
    int roundedDamage(float factor = 1) const;

    const PartnerId partnerId;
    // Its place in the battle's list and in the HUD.
    int slotIndex = 0;
    int level = 1;
    int hp = 0;
    int maxHp = 0;
    float damage = 0;
    std::weak_ptr<Enemy> lockTarget;
    PartnerAction currentAction = PartnerAction::None;

    bool isHurt = false;
    bool isInvulnerable = false;
    // Hits that the running area strike of an enemy may still deal.
    int hitAllowance = 1;
    // The battle now takes the partner out of play.
    bool isDeathFinished = false;

    int skillCharge = 0;  // frames
    int skillChargeMax = 0;
    SkillStep skillStep = SkillStep::Idle;
    // Also through the effect that outlasts the icon.
    bool isSkillRunning = false;

protected:
    static constexpr float kWalkSpeed = 8;  // pixels a frame
    // The z order of what a skill throws or drops.
    static constexpr int kSkillEffectZ = 10000;

    Partner(const std::shared_ptr<engine::Node>& layer, PartnerId id, float scale, const PartnerAttributes& attributes);

    // The way of fighting.
    virtual void steer() = 0;
    virtual void updateAttack(const Enemy& target) = 0;
    virtual void onNoTarget() {}
    virtual float lockRange() const { return parAtt.attackRange; }
    virtual bool looksForTargets() const { return true; }
    // A dash goes through walls and enemies.
    virtual bool isDashing() const { return false; }
    virtual void playGait(bool walking);
    virtual void createPhysicsBody() { keepHurtBox(); }
    virtual void onActionComplete(PartnerAction /*action*/) {}
    // The visible view has reached the moment of its shot or blow.
    virtual void onAttackEvent() {}

    // The skill. `initSkill` begins it, `advanceSkill` takes its steps, `updateSkillInfo` sees to what lasts after
    // them.
    virtual bool isSkillCalledFor(const Player& hero) const = 0;
    virtual void initSkill(Player& hero) = 0;
    virtual void advanceSkill(Player& hero) = 0;
    virtual void updateSkillInfo(Player& hero);
    // Undoes whatever the skill has put into the battle.
    virtual void clearSkill() {}
    virtual bool fightsDuringSkill() const { return false; }
    // The skill action is drawn in every view.
    virtual bool aimsSkill() const { return false; }

    void setStage(PartnerStage next) { partnerStage = next; }
    // An action cannot start again before another has come between.
    void setAction(PartnerAction action, bool loop);
    bool hasCompleted(PartnerAction action) const { return currentAction != action || isActionComplete; }
    void changeDirection(Direction facing) { face(facing); }
    void updateDirection(float radians);
    // Faces a target from which the partner lies at that offset.
    void faceAwayFrom(engine::Vec2 offset);
    // Heads for a point at walking speed, facing it.
    void headFor(engine::Vec2 point);
    // Walks to the formation slot, or stands there.
    void follow();
    bool isAtFollowPoint() const;
    void updateMove();
    void updateIdle();
    void playAttackSound() const { playOwnSound(Sound::Partner1Attack); }

    // Faces the player, idle.
    void standInFront();
    // The front view's skill animation, once, after which the present action goes on.
    void playSkillPose();
    // The hero cannot be hurt until the skill has ended.
    void shieldHero(Player& hero);
    // Play resumes, although the skill may go on.
    void onPartnerSkillEnd();
    // Hurts the fighting enemies that stand in an area, with the partner's damage times a factor.
    void blastEnemies(float factor, const std::function<bool(engine::Vec2)>& isInArea) const;
    void startIconExit();
    // Ends the steps, and returns true, once the icon's exit has played.
    bool leaveAfterIcon(std::optional<Sound> sound = {});
    // The icon goes, and play resumes.
    void endSkillSteps();
    // Nothing of the skill lasts any more.
    void endSkill();

    const PartnerAttributes parAtt;
    const int fireIntervalFrames;
    // A target was locked in this frame.
    bool isShooting = false;
    engine::Vec2 followPoint{};
    engine::Vec2 velocity{};
    SkillIcon skillIcon;

private:
    void initPartnerInfo();
    bool isDrawnInAllViews(PartnerAction action) const;
    void onBodyAnimationComplete(int view, const std::string& animation);
    void playOwnSound(Sound firstPartnersSound) const;

    void protectHurting();
    void updatePosition();
    void updateFollowPoint();
    void stopAtObstacles();
    void updateFollow(engine::Vec2 step) { setPosition(position() + step); }
    std::shared_ptr<Enemy> getLockTarget();
    void die();
    void skillTrigger(Player& hero);
    // The battle stands still until `onPartnerSkillEnd`.
    void onPartnerSkillStart();
    void unshieldHero();

    PartnerStage partnerStage = PartnerStage::None;
    bool isActionComplete = true;
    HurtBlink protection;
    bool holdsBattle = false;
    bool shieldsHero = false;
};
