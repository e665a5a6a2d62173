#pragma once

#include <memory>

namespace engine {

class Node;

// A change of a node over time. Make one with the functions of actions.h and hand it to Node::run.
class Action {
public:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~Action() = default;

    float duration() const { return duration_; }

    // Called when the action's turn comes, and again at each repetition.
    virtual void start(Node& /*target*/) {}
    // Brings the target to where it is `seconds` after the start. The last call is for exactly the duration.
    virtual void seek(Node& target, float seconds) = 0;

private:
    float duration_;
};

using ActionPtr = std::unique_ptr<Action>;

// The base of an action that only needs to know how far along it is.
class TimedAction : public Action {
public:
    using Action::Action;

    void seek(Node& target, float seconds) final { apply(target, duration() > 0 ? seconds / duration() : 1); }

protected:
    // `progress` runs from 0 to exactly 1.
    virtual void apply(Node& target, float progress) = 0;
};

}  // namespace engine
