/*
 * Starts actions and animations on nodes and hands back conditions that poll them, so that a
 * routine can wait for them. The conditions hold plain references, so the node has to outlive the
 * wait.
 */
#include "widgets/motions.h"

using namespace engine;

namespace {
constexpr int DIMMEST_PULSE = 205;
constexpr int SWAP_TAG = 1;
}  // namespace

ActionPtr pulse() {
    return repeatForever(sequence(fadeIn(FADE_TIME), fadeTo(FADE_TIME, DIMMEST_PULSE)));
}

ActionPtr blink() {
    return repeatForever(sequence(fadeIn(FADE_TIME), fadeOut(FADE_TIME)));
}

void swapUnseen(Node& node, float secondsEachWay, std::function<void()> change) {
    // Only an earlier swap is stopped, and its change is dropped if its fade-out had not ended.
    node.stopActions(SWAP_TAG);
    node.run(sequence(fadeOut(secondsEachWay), call(std::move(change)), fadeIn(secondsEachWay)), SWAP_TAG);
}

void swapPicture(Sprite& sprite, std::string file) {
    swapUnseen(sprite, PICTURE_SWAP_TIME, [&sprite, file = std::move(file)] { sprite.setTexture(file); });
}

void playThenLoop(Skeleton& figure, const std::string& once, const std::string& loop) {
    figure.setVisible(true);
    figure.play(once, false);
    figure.queue(loop, true);
}

Condition still(const Node& node) {
    // Asks about all actions, so a node that pulses for ever never counts as still.
    return [&node] { return !node.hasActions(); };
}

Condition animationEnd(const Skeleton& figure) {
    // The name is taken now, so the one-shot must already be playing. A queued loop that takes
    // over has another name, which ends the wait too.
    return [&figure, name = figure.animationName()] { return !figure.isPlaying() || figure.animationName() != name; };
}

Condition finish(Node& node, ActionPtr action) {
    node.run(std::move(action));
    return still(node);
}
