/*
 * Keeps the scene tree and carries time and drawing through it. Adding and removing children
 * passes through adopt and removeFromParent, which keep the parent pointer, the child list and the
 * in-scene flag in step. Actions and timers are advanced over copies of their lists, because a
 * callback may start, stop or remove anything, and the `over` flag tells such a copy what has been
 * stopped. Drawing walks down from render, which combines transform and opacity, to
 * drawWithChildren, which sorts the children only when their order may have changed.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/contacts/body.h"
#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"

namespace engine {

struct Node::RunningAction {
    ActionPtr action;
    int tag = NoTag;
    double elapsed = 0;
    bool started = false;
    bool over = false;
};

struct Node::Timer {
    std::function<void()> callback;
    float interval = 0;
    bool repeats = false;
    double elapsed = 0;
    bool over = false;
};

namespace {

// Marks the entries first, because the frame may be walking over a copy of the list.
template <typename Entry, typename Which>
void stopWhere(std::vector<std::shared_ptr<Entry>>& entries, Which which) {
    for (const auto& entry : entries) entry->over = entry->over || which(*entry);
    std::erase_if(entries, [](const auto& entry) { return entry->over; });
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children may outlive their parent through other owners, and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const std::shared_ptr<Node>& child, const Placement& placement) {
    // One count for all parents: a child that is added again gets a higher number and goes behind
    // its equals in the list, so it is drawn over them.
    static std::uint64_t arrivals = 0;
    child->removeFromParent(Cleanup::Keep);
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    children_.push_back(child);
    childrenSorted_ = false;

    if (placement.z) child->setZ(*placement.z);
    if (placement.anchor) child->setAnchor(*placement.anchor);
    if (placement.scale) child->setScale(*placement.scale);
    if (placement.opacity) child->setOpacity(*placement.opacity);
    if (placement.at) child->setPosition(*placement.at);
    // Comes after the placement, so that onEnter already sees the final position and z.
    if (inScene_) child->enterScene();
}

void Node::removeFromParent(Cleanup cleanup) {
    if (!parent_) {
        // Away, the node still acts, so its clean-up has something to stop.
        if (cleanup == Cleanup::Stop && !std::exchange(home_, {}).expired()) stopSubtree();
        return;
    }
    // Holds the node while its parent lets go of it, also outside a frame, when the director keeps
    // nothing.
    const auto self = shared_from_this();
    director().keepThroughFrame(self);
    // Runs while the parent is still set, so onExit can reach it. onExit may itself remove the
    // node, hence the check for a parent below.
    leaveScene();
    if (cleanup == Cleanup::Stop) {
        home_.reset();
        stopSubtree();
    }
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, self);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent(cleanup);
    }
}

void Node::enterScene() {
    if (std::exchange(inScene_, true)) return;
    onEnter();
    for (const auto& child : std::vector(children_)) {
        // An onEnter may have moved this child or taken this node out of the scene; then the child
        // must not enter from here.
        if (inScene_ && child->parent_ == this) child->enterScene();
    }
}

void Node::leaveScene() {
    if (!std::exchange(inScene_, false)) return;
    onExit();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->leaveScene();
    }
}

void Node::stopSubtree() {
    stopActions();
    stopTimers();
    updating_ = false;
    for (const auto& child : children_) child->stopSubtree();
}

std::shared_ptr<Node> Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

std::shared_ptr<Node> Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : *found;
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() {
    if (std::exchange(childrenSorted_, true)) return;
    // Arrival numbers are unique, so no two children tie and the sort need not be stable.
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
}

Transform Node::localTransform() const {
    Transform transform = Transform::from(position_, rotation_, scale_);
    if (rotationX_ != 0) transform.yAxis = Transform::from({}, rotation_ + rotationX_, scale_).yAxis;
    // Moves the origin back so that the anchor point lands on the position: with size 100 by 40
    // and anchor (0.5, 0.5), by (50, 20), turned and scaled with the node.
    transform.origin -= transform.turn({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Rect Node::bounds() const {
    return boundsOf(cornersOf({0, 0, size_.width, size_.height}, localTransform()));
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, Opaque);
}

void Node::run(ActionPtr action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag}));
}

void Node::actWhileAway(const std::shared_ptr<Node>& home) {
    home_ = home;
    const auto isThis = [this](const std::weak_ptr<Node>& away) { return away.lock().get() == this; };
    // Asking twice for the same home must not list the node twice.
    if (home && std::ranges::none_of(home->awayNodes_, isThis)) home->awayNodes_.push_back(weak_from_this());
}

bool Node::isActingAway() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // A tree in the running scene does not count as away, and a freeze on the node, an ancestor or
    // the home holds it still.
    if (root->inScene_ || isFrozen()) return false;
    const auto home = root->home_.lock();
    return home && home->inScene_ && !home->isFrozen();
}

bool Node::hasActions() const {
    return !actions_.empty();
}

void Node::stopActions() {
    stopWhere(actions_, [](const RunningAction&) { return true; });
}

void Node::stopActions(int tag) {
    stopWhere(actions_, [tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::advanceActions(float dt) {
    // Actions started during this pass are not in the copy and first move in the next one.
    for (const auto& running : std::vector(actions_)) {
        if (running->over) continue;
        Action& action = *running->action;
        // An action starts at its first advance, not in run, so it sees the node as it is by then.
        if (!std::exchange(running->started, true)) action.start(*this);
        running->elapsed += dt;
        const bool ends = hasReached(running->elapsed, action.duration());
        // The last seek is at the exact duration, however far the frame overshoots. The action
        // leaves the list only afterwards, so hasActions is still true during that seek.
        action.seek(*this, ends ? action.duration() : static_cast<float>(running->elapsed));
        if (ends) std::erase(actions_, running);
    }
}

void Node::after(float seconds, std::function<void()> callback) {
    timers_.push_back(std::make_shared<Timer>(Timer{std::move(callback), seconds, false}));
}

void Node::every(float seconds, std::function<void()> callback) {
    timers_.push_back(std::make_shared<Timer>(Timer{std::move(callback), seconds, true}));
}

void Node::stopTimers() {
    stopWhere(timers_, [](const Timer&) { return true; });
}

void Node::advanceTimers(float dt) {
    for (const auto& timer : std::vector(timers_)) {
        timer->elapsed += dt;
        if (timer->over || !hasReached(timer->elapsed, timer->interval)) continue;
        // Keeps the remainder so that repeats do not drift: an interval of 0.1 reached at 0.12
        // starts the next round at 0.02. A timer fires at most once in a pass.
        timer->elapsed -= timer->interval;
        if (!timer->repeats) std::erase(timers_, timer);
        timer->callback();
    }
}

bool Node::isFrozen() const {
    return frozen_ || (parent_ && parent_->isFrozen());
}

Body& Node::createBody() {
    body_ = std::make_unique<Body>(*this);
    return *body_;
}

void Node::render(Renderer& renderer, const Transform& parentTransform, int inheritedOpacity) {
    if (!visible_) return;
    Color tint = color_;
    // Opacities multiply: half of Opaque under an inherited half gives a quarter.
    tint.a = static_cast<std::uint8_t>(opacity_ * inheritedOpacity / Opaque);
    drawWithChildren(renderer, {parentTransform * localTransform(), tint});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    sortChildren();
    const int passedOn = cascadeOpacity_ ? state.tint.a : Opaque;
    // Sorting has put negative z first, so one iterator serves both loops. It points into the live
    // list, so drawing must not add or remove children here.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, state.transform, passedOn);
    // Only the node's own drawing is skipped at zero alpha; children that do not inherit opacity
    // may still show.
    if (state.tint.a > 0) draw(renderer, state);
    for (; child != children_.end(); ++child) (*child)->render(renderer, state.transform, passedOn);
}

}  // namespace engine
