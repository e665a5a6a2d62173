#pragma once

#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

// The ready-made actions. Durations are in seconds and come first. An action takes its starting values from the node
// when its turn comes, and movements add to whatever else moves the node meanwhile.
namespace engine {

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);

// A cubic curve from wherever the node is.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
// With points in the parent's coordinates.
ActionPtr bezierTo(float duration, const Bezier& curve);
// With points relative to the start.
ActionPtr bezierBy(float duration, const Bezier& curve);

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
// Takes the shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
// See Node::setRotationX.
ActionPtr rotateXTo(float duration, float degrees);

ActionPtr fadeTo(float duration, int opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color color);
// Hides and shows the node `times` times, and leaves it as it found it.
ActionPtr blink(float duration, int times);

ActionPtr delay(float duration);
// Calls `step` every frame with a progress from 0 to 1.
ActionPtr tween(float duration, std::function<void(Node&, float)> step);

// These take no time.
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// One after another.
ActionPtr sequence(std::vector<ActionPtr> actions);
// All at once, for as long as the longest.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <typename... Actions>
std::vector<ActionPtr> actionList(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <typename... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}

template <typename... More>
ActionPtr together(ActionPtr first, More... more) {
    return together(actionList(std::move(first), std::move(more)...));
}

// Runs an action, also a sequence, along a curve that takes 0 to 0 and 1 to 1.
ActionPtr ease(ActionPtr action, std::function<float(float)> curve);
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr sineIn(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr sineInOut(ActionPtr action);

}  // namespace engine
