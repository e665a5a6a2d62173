/*
 * Declares a timed action that shakes a node: start records the position, and each apply sets a
 * new one from it. Other movement of the node during the shake is therefore overwritten.
 */
#pragma once

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

// An action that jitters a node about its position and puts it back at the end.
class Shake : public engine::TimedAction {
public:
    static std::unique_ptr<Shake> create(float duration, float strengthX, float strengthY) {
        return std::make_unique<Shake>(duration, engine::Vec2{strengthX, strengthY});
    }
    static std::unique_ptr<Shake> create(float duration, float strength) {
        return create(duration, strength, strength);
    }

    Shake(float duration, engine::Vec2 strength) : TimedAction(duration), strength(strength) {}

    // The resting place is not copied, since start records it anew.
    std::unique_ptr<Shake> clone() const { return create(duration(), strength.x, strength.y); }
    // Random jitter has no direction, so the reverse is another shake.
    std::unique_ptr<Shake> reverse() const { return clone(); }

    void start(engine::Node& target) override;

protected:
    void apply(engine::Node& target, float progress) override;

private:
    engine::Vec2 restingPlace;
    engine::Vec2 strength;
};
