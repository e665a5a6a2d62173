#pragma once

#include <functional>

#include "engine/actions/actions.h"
#include "widgets/pieces.h"
#include "widgets/routine.h"

// The small movements that all screens share, and what routines wait for.

// Seconds.
constexpr float FADE_TIME = 0.5f;
constexpr float TEXT_SWAP_TIME = 0.1f;
constexpr float PICTURE_SWAP_TIME = 0.25f;

// Swells and dims for ever, but never so far that the player loses sight of it.
engine::ActionPtr pulse();
// Fades in and right out again for ever.
engine::ActionPtr blink();
// Fades out, makes the change unseen, and fades in again. It replaces a swap that is under way.
void swapUnseen(engine::Node& node, float secondsEachWay, std::function<void()> change);
void swapPicture(engine::Sprite& sprite, std::string file);
// Shows the skeleton and plays one animation, then loops another.
void playThenLoop(engine::Skeleton& figure, const std::string& once, const std::string& loop);

// The node runs no action any more.
Condition still(const engine::Node& node);
// The one-shot animation that the skeleton is playing now has ended.
Condition animationEnd(const engine::Skeleton& figure);
// Runs an action on a node to its end.
Condition finish(engine::Node& node, engine::ActionPtr action);
