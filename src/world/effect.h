#pragma once

#include "world/map_object.h"

class AnimationObject;
class Enemy;

enum class EffectStage { Opening = -100, Second = 1, Third = 2, Finished = 3 };

// A skill's three-part impact at a point of the map. It hurts each enemy and each piece of scenery that it touches
// once. Whoever makes one moves it through its stages; the end of the third finishes it.
class Effect : public MapObject {
public:
    using MapObject::MapObject;
    // The effect is on its layer from the start.
    static std::shared_ptr<Effect> create(const std::shared_ptr<engine::Node>& layer);

    void loadRes(int damage);
    void setContent(const MapContent& content);
    engine::Rect getRect() const override;
    void updatePosition();
    void update(float dt) override;

    EffectStage getStage() const { return static_cast<EffectStage>(stage); }
    void setStage(EffectStage next);

    void attackEnemy(Enemy& enemy, int damage);
    void attackAnimationObject(AnimationObject& scenery, int damage);

    int skillDamage = 0;

private:
    static void resetSkillHurt();
};
