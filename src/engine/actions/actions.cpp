/*
 * Builds the actions that move, scale, turn, fade or otherwise change a node over time, and those
 * that combine other actions. The simple ones are a Change, which at its start reads the node's
 * current values and makes a step function that later calls drive with the progress. Series,
 * Together and Eased own their inner actions and pass the start and the time on to them. An action
 * must be started before it is sought, because the start sets up the state that seeking uses.
 * Starting it again makes it run afresh from the node's state at that moment.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Step = std::function<void(Node&, float)>;

// Asks `prepare` at every start for the step to take, which can so remember the node's starting values.
class Change : public TimedAction {
public:
    // `prepare` is only stored here. An action in a sequence is made long before its turn, when
    // the node's values may still be different.
    Change(float duration, std::function<Step(Node&)> prepare) : TimedAction(duration), prepare_(std::move(prepare)) {}

    void start(Node& target) override { step_ = prepare_(target); }

private:
    // `step_` is empty until start has run, and calling an empty std::function throws.
    void apply(Node& target, float progress) override { step_(target, progress); }

    std::function<Step(Node&)> prepare_;
    Step step_;
};

ActionPtr change(float duration, std::function<Step(Node&)> prepare) {
    return std::make_unique<Change>(duration, std::move(prepare));
}

// Unlike `mix`, it arrives at exactly `to`.
template <typename T>
T between(T from, T to, float progress) {
    // The exact comparison works because the last seek passes the duration itself, and the
    // duration divided by itself is 1.
    return progress == 1 ? to : mix(from, to, progress);
}

// Rounds to the nearest whole number: halfway from 0 to 255 is 127.5, which gives 128.
int between(int from, int to, float progress) {
    return static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

// Moves along `path`, which gives the position for a starting point and a progress. What else has moved the node since
// the last step is carried along.
ActionPtr travel(float duration, const std::function<Vec2(Vec2 from, float progress)>& path) {
    return change(duration, [path](Node& node) -> Step {
        return [path, from = node.position(), last = node.position(), drift = Vec2{}](Node& target, float t) mutable {
            // The difference between where the node is and where this action last put it is
            // movement from elsewhere. If something pushes the node 5 to the right, all later
            // steps lie 5 further right. This lets two travels run together and add up.
            drift += target.position() - last;
            target.setPosition(path(from, t) + drift);
            // Reads the position back from the node, so that only changes made after this step
            // count as drift.
            last = target.position();
        };
    });
}

// A parabola for each jump, zero at both ends and `height` in the middle. With height 40 and 2
// jumps, progress 0.25 gives phase 0.5 and so 40. At progress 1 the phase is 0 and the node is
// down again.
Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// A cubic Bezier curve that starts at `from` for t = 0 and ends at exactly `curve.end` for t = 1,
// where `s` is 0.
Vec2 pointOn(Vec2 from, const Bezier& curve, float t) {
    const float s = 1 - t;
    return from * (s * s * s) + curve.control1 * (3 * s * s * t) + curve.control2 * (3 * s * t * t) +
           curve.end * (t * t * t);
}

Step scaling(const Node& node, Vec2 to) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, to](Node& target, float t) {
        const Vec2 scale = between(from, to, t);
        target.setScale(scale.x, scale.y);
    };
}

// The remainder lies between -180 and 180, so the turn takes the shorter way. From 350 to 10 the
// result is 370, a turn of 20 instead of 340 backwards.
float nearestTurn(float from, float to) {
    return from + std::remainder(to - from, 360.0f);
}

float totalDuration(const std::vector<ActionPtr>& actions) {
    float total = 0;
    for (const ActionPtr& action : actions) total += action->duration();
    return total;
}

float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const ActionPtr& action : actions) longest = std::max(longest, action->duration());
    return longest;
}

// Runs through its actions in turn, `rounds` times. Time left over from one goes to the next.
class Series : public Action {
public:
    static constexpr float Forever = std::numeric_limits<float>::infinity();

    // The base class is initialised first, so the durations are added up before `actions` is moved
    // away. Forever is a case of its own because a total of 0 times infinity would not be a
    // number.
    Series(std::vector<ActionPtr> actions, float rounds)
        : Action(rounds == Forever ? Forever : totalDuration(actions) * rounds),
          actions_(std::move(actions)),
          rounds_(rounds) {}

    // The inner actions are not started here but in seek, when their turn comes.
    void start(Node& /*target*/) override { place_ = {}; }

    void seek(Node& target, float seconds) override {
        // On the last call whatever remains is run to its end, even if rounding makes the summed
        // durations come out slightly longer. An endless series has an infinite duration and never
        // gets there.
        const bool isLastCall = seconds >= duration();
        // One call may finish several actions. With durations of 0.5 and 1, a seek to 0.7 ends the
        // first and takes the second to about 0.2.
        while (!actions_.empty() && place_.round < rounds_) {
            Action& action = *actions_[place_.index];
            // Starting it just before its first seek lets the action read the node as the previous
            // one left it.
            if (!std::exchange(place_.started, true)) action.start(target);
            const auto inside = static_cast<float>(seconds - place_.startedAt);
            // The lower bound keeps an action from being sought to a time before its own start.
            if (!isLastCall && !hasReached(inside, action.duration()))
                return action.seek(target, std::max(inside, 0.0f));

            // Each action gets its closing call at exactly its duration, which steps rely on to
            // land on their end value.
            action.seek(target, action.duration());
            place_.startedAt += action.duration();
            place_.started = false;
            place_.index = (place_.index + 1) % actions_.size();
            // Index 0 after the step means that the round is complete.
            if (place_.index != 0) continue;
            ++place_.round;
            // An endless series that takes no time goes round once a frame.
            if (rounds_ == Forever && place_.startedAt == 0) return;
        }
    }

private:
    struct Place {
        float round = 0;
        std::size_t index = 0;
        // A double, because in an endless series this sum keeps growing and a float would lose the
        // fractions of a second.
        double startedAt = 0;
        bool started = false;
    };

    std::vector<ActionPtr> actions_;
    float rounds_;
    Place place_;
};

// Runs its actions side by side on one node and lasts as long as the longest of them.
class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions)
        : Action(longestDuration(actions)), actions_(std::move(actions)) {}

    // All actions are started before one is sought, so their starting values are not affected by
    // each other's steps. Clearing `finished_` lets the whole be repeated.
    void start(Node& target) override {
        finished_.assign(actions_.size(), false);
        for (const ActionPtr& action : actions_) action->start(target);
    }

    void seek(Node& target, float seconds) override {
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            // Seeking a finished action again would run a `call` callback on each frame and would
            // keep overwriting what others set.
            if (finished_[i]) continue;
            finished_[i] = hasReached(seconds, actions_[i]->duration());
            actions_[i]->seek(target, finished_[i] ? actions_[i]->duration() : seconds);
        }
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<bool> finished_;
};

// Bends the time of another action: the curve turns real progress into the progress that the
// action sees. Series and Together do not go back over actions they have finished, so a curve that
// falls does not rewind them.
class Eased : public TimedAction {
public:
    Eased(ActionPtr action, std::function<float(float)> curve)
        : TimedAction(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

    void start(Node& target) override { action_->start(target); }

private:
    void apply(Node& target, float progress) override {
        // The end is passed on directly because a curve may miss 1 by a rounding error, and the
        // inner action needs its exact duration to finish.
        action_->seek(target, progress == 1 ? duration() : curve_(progress) * duration());
    }

    ActionPtr action_;
    std::function<float(float)> curve_;
};

}  // namespace

// `position` is where the node ends if nothing else moves it; travel adds outside movement on top.
ActionPtr moveTo(float duration, Vec2 position) {
    return travel(duration, [=](Vec2 from, float t) { return between(from, position, t); });
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return travel(duration, [=](Vec2 from, float t) { return from + offset * t; });
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return travel(duration, [=](Vec2 from, float t) { return between(from, position, t) + hop(height, jumps, t); });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](Vec2 from, float t) { return from + offset * t + hop(height, jumps, t); });
}

ActionPtr bezierTo(float duration, const Bezier& curve) {
    return travel(duration, [=](Vec2 from, float t) { return pointOn(from, curve, t); });
}

// Starts the curve at the origin and adds the node's position, so the control points and the end
// are offsets here, while bezierTo takes them as positions.
ActionPtr bezierBy(float duration, const Bezier& curve) {
    return travel(duration, [=](Vec2 from, float t) { return from + pointOn({}, curve, t); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

// The factor applies to the scale at each start, so repeating a factor of 2 twice makes the node
// four times as large.
ActionPtr scaleBy(float duration, float factor) {
    return change(duration, [=](Node& node) { return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor); });
}

ActionPtr rotateTo(float duration, float degrees) {
    return change(duration, [=](Node& node) -> Step {
        return [degrees, from = node.rotation()](Node& target, float t) {
            // The last step sets `degrees` itself, as nearestTurn may have led to an equal angle
            // such as 370 for 10.
            target.setRotation(t == 1 ? degrees : mix(from, nearestTurn(from, degrees), t));
        };
    });
}

// Turns by the full amount without looking for a shorter way, so 720 makes two whole turns.
ActionPtr rotateBy(float duration, float degrees) {
    return change(duration, [=](Node& node) -> Step {
        return [degrees, from = node.rotation()](Node& target, float t) { target.setRotation(from + degrees * t); };
    });
}

ActionPtr rotateXTo(float duration, float degrees) {
    return change(duration, [=](Node& node) -> Step {
        return [degrees, from = node.rotationX()](Node& target, float t) {
            target.setRotationX(between(from, degrees, t));
        };
    });
}

ActionPtr fadeTo(float duration, int opacity) {
    return change(duration, [=](Node& node) -> Step {
        return
            [opacity, from = node.opacity()](Node& target, float t) { target.setOpacity(between(from, opacity, t)); };
    });
}

ActionPtr fadeIn(float duration) {
    return fadeTo(duration, Opaque);
}

ActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

ActionPtr tintTo(float duration, Color color) {
    return change(duration, [=](Node& node) -> Step {
        return [color, from = node.color()](Node& target, float t) { target.setColor(mix(from, color, t)); };
    });
}

// Each blink hides the node for its first half and shows it for the second. The last step restores
// the visibility from the start, so a hidden node ends hidden.
ActionPtr blink(float duration, int times) {
    return change(duration, [=](Node& node) -> Step {
        return [times, wasVisible = node.isVisible()](Node& target, float t) {
            target.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

ActionPtr delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

// Each start hands out a fresh copy of `step`, so state that it holds by value begins anew at
// every repetition.
ActionPtr tween(float duration, std::function<void(Node&, float)> step) {
    return change(duration, [step = std::move(step)](Node&) { return step; });
}

// An action without duration is sought with progress 1, and in a sequence or a group this happens
// once per round.
ActionPtr call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

ActionPtr show() {
    return tween(0, [](Node& target, float) { target.setVisible(true); });
}

ActionPtr hide() {
    return tween(0, [](Node& target, float) { target.setVisible(false); });
}

ActionPtr removeSelf() {
    return tween(0, [](Node& target, float) { target.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Series>(std::move(actions), 1);
}

ActionPtr together(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

// With `times` 0 the series has no duration and no rounds, so the action is not even started.
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Series>(actionList(std::move(action)), static_cast<float>(times));
}

// Its duration is infinite, so an action placed after it in a sequence does not get its turn.
ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Series>(actionList(std::move(action)), Series::Forever);
}

ActionPtr ease(ActionPtr action, std::function<float(float)> curve) {
    return std::make_unique<Eased>(std::move(action), std::move(curve));
}

// With rate 2, half the time gives a progress of 0.25: a slow start and a fast end.
ActionPtr easeIn(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

// With rate 2, half the time gives about 0.71: a fast start and a slow end. The rate must not be
// 0, as it is a divisor.
ActionPtr easeOut(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(t, 1 / rate); });
}

ActionPtr sineIn(ActionPtr action) {
    return ease(std::move(action), [](float t) { return 1 - std::cos(t * Pi / 2); });
}

ActionPtr sineOut(ActionPtr action) {
    return ease(std::move(action), [](float t) { return std::sin(t * Pi / 2); });
}

// Slow at both ends: a quarter of the time gives about 0.15, and half of it gives 0.5.
ActionPtr sineInOut(ActionPtr action) {
    return ease(std::move(action), [](float t) { return (1 - std::cos(t * Pi)) / 2; });
}

}  // namespace engine
