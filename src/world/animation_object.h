#pragma once

#include "world/figure.h"

enum class SceneryKind { Unknown = -1, Bin = 0, Camera = 1, Door = 2, Shelf = 3, Spring = 4 };
enum class SceneryStage { Idle = -100, Hit = 1, Exploding = 2, Finished = 3 };

// Scenery that takes part in the fight: bins that burst into coins, a camera that watches the hero, a door that
// opens for him, shelves that shake, a fountain.
class AnimationObject : public FacingObject {
public:
    using FacingObject::FacingObject;
    static std::shared_ptr<AnimationObject> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content, int coins, int hp);
    // False for an unknown name, which is logged; such an object is left out of the battle.
    bool loadRes(const std::string& name);
    void updatePosition();
    void update(float dt) override;

    SceneryStage getStage() const { return static_cast<SceneryStage>(stage); }
    void setStage(SceneryStage next);
    bool isBroken() const { return getStage() == SceneryStage::Exploding || getStage() == SceneryStage::Finished; }
    // Plays the hit reaction, unless it is broken.
    void flinch();
    // Only bins take damage.
    void updateHp(int damage);

    SceneryKind sceneryKind = SceneryKind::Unknown;
    int dropCount = 0;
    int hitPoints = 0;
    bool isSkillHit = false;

private:
    void play(std::string_view animation, bool loop);
    void onAnimationComplete(std::string_view animation);
    void createPhysicsBody();
    void updateDoor();
    void updateFountain();
    void startFountain(engine::Node& holder, int z);

    bool canReplayHurt = true;
    bool isOpen = false;
    std::shared_ptr<engine::Node> particles;
    int particleTimer = 0;
};
