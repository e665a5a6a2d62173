/*
 * Finds the pairs of shapes that touch in each frame and tells the listener which have begun, go
 * on or have ended. A step places the shapes in the scene, narrows the candidates with Box2D's
 * trees, confirms them by distance and compares the sorted result with the previous frame's. Pairs
 * that vanished are separated or, if frozen, kept; the others go through `report`. The state of a
 * pair is carried from list to list by its serials, and both lists must stay sorted because they
 * are searched by halving.
 */
#include "engine/contacts/contact_world.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {

struct ContactWorld::Pair {
    // The older body comes first, so the same two shapes give the same key in every frame.
    std::array<std::uint64_t, 4> order;  // the serials of the two bodies, then of the two shapes
    // Weak, so that a remembered pair does not keep a removed shape alive.
    std::weak_ptr<Shape> a;
    std::weak_ptr<Shape> b;
    bool begun = false;  // not yet, when an earlier handler of its first frame froze or removed a node
    // Set when `begin` returns false. It does not hold back `separate`.
    bool muted = false;

    // Nothing once a shape is gone or belongs to no node.
    std::optional<Contact> contact() const {
        const auto shapeA = a.lock();
        const auto shapeB = b.lock();
        if (!shapeA || !shapeB || !shapeA->node() || !shapeB->node()) return std::nullopt;
        // The contact shares ownership, so nodes and shapes outlive whatever a handler removes.
        return Contact{shapeA->node()->shared_from_this(), shapeB->node()->shared_from_this(), shapeA, shapeB};
    }
};

namespace {

// A shape as it lies in the scene in this frame.
struct Placed {
    std::shared_ptr<Shape> shape;
    const Body* body = nullptr;
    std::vector<b2Vec2> points;
    b2AABB bounds{};
};

Placed place(const std::shared_ptr<Shape>& shape, const Body& body, const Transform& transform) {
    // The bounds start inside out, so the first point sets both corners. A shape without points
    // keeps them that way and is dropped by placeAll.
    Placed placed{shape, &body, {}, {{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}}};
    placed.points.reserve(shape->points().size());
    for (const Vec2 local : shape->points()) {
        const Vec2 world = transform * local;
        const b2Vec2 point = placed.points.emplace_back(world.x, world.y);
        placed.bounds = {b2Min(placed.bounds.lowerBound, point), b2Max(placed.bounds.upperBound, point)};
    }
    return placed;
}

bool mayTouch(const Placed& a, const Placed& b) {
    const ShapeFilter& first = a.shape->filter;
    const ShapeFilter& second = b.shape->filter;
    // One willing side is not enough: category 1 testing for 2 does not meet category 2 testing
    // for 0.
    return a.body != b.body && (first.category & second.contactTest) != 0 && (second.category & first.contactTest) != 0;
}

bool overlap(const Placed& a, const Placed& b) {
    constexpr float Touching = 0.01f;  // pixels
    b2DistanceInput input;
    input.proxyA.Set(a.points.data(), static_cast<int32>(a.points.size()), 0);
    input.proxyB.Set(b.points.data(), static_cast<int32>(b.points.size()), 0);
    // The points are already in the scene's coordinates.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    // b2Distance reads the cache as a first guess, so it must start out empty.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // The distance between overlapping hulls is 0.
    return output.distance < Touching;
}

// The shapes of one group in a tree of their bounds.
class ShapeTree {
public:
    // The tree keeps the address, so `placed` must stay where it is as long as the tree is used.
    void add(Placed& placed) { tree_.CreateProxy(placed.bounds, &placed); }

    // Those near `placed`; valid until the next call.
    const std::vector<const Placed*>& near(const Placed& placed) {
        found_.clear();
        // Box2D widens the stored bounds by a margin, so some of those found do not touch;
        // `overlap` decides.
        tree_.Query(this, placed.bounds);
        return found_;
    }

    // Box2D calls this by name.
    bool QueryCallback(int32 proxy) {  // NOLINT(readability-identifier-naming)
        found_.push_back(static_cast<const Placed*>(tree_.GetUserData(proxy)));
        // False would end the search at this shape.
        return true;
    }

private:
    b2DynamicTree tree_;
    std::vector<const Placed*> found_;
};

std::vector<Placed> placeAll(const std::vector<std::shared_ptr<Node>>& nodes) {
    std::vector<Placed> all;
    all.reserve(2 * nodes.size());
    for (const auto& node : nodes) {
        const Transform transform = node->body()->transform();
        for (const auto& shape : node->body()->shapes()) {
            // With an empty mask it could never pass mayTouch.
            if (shape->filter.contactTest == 0) continue;
            Placed placed = place(shape, *node->body(), transform);
            if (placed.bounds.IsValid()) all.push_back(std::move(placed));
        }
    }
    return all;
}

bool isFrozen(const Contact& contact) {
    return contact.nodeA->isFrozen() || contact.nodeB->isFrozen();
}

bool isInScene(const Contact& contact) {
    return contact.nodeA->isInScene() && contact.nodeB->isInScene();
}

}  // namespace

bool Contact::isSolid() const {
    return (shapeA->filter.category & shapeB->filter.collision) != 0 &&
           (shapeB->filter.category & shapeA->filter.collision) != 0;
}

ContactWorld::ContactWorld() = default;
ContactWorld::~ContactWorld() = default;

// Nearly everything moves in every frame, if only with the camera, so the trees are made anew. Each shape looks among
// those entered before it, which finds every pair once.
std::vector<ContactWorld::Pair> ContactWorld::findPairs(const std::vector<std::shared_ptr<Node>>& nodes) {
    // Complete before the first tree is filled, since the trees point into it.
    std::vector<Placed> all = placeAll(nodes);
    std::map<int, ShapeTree> treesByGroup;
    std::vector<Pair> pairs;
    for (Placed& placed : all) {
        for (auto& [group, tree] : treesByGroup) {
            // A whole tree is skipped at once, which is what makes a large group cheap. Bodies of
            // group 0 are still tested against each other.
            if (group != 0 && group == placed.body->group) continue;
            for (const Placed* other : tree.near(placed)) {
                if (!mayTouch(placed, *other) || !overlap(placed, *other)) continue;
                const bool isOlder = placed.body->serial() < other->body->serial();
                const Placed& a = isOlder ? placed : *other;
                const Placed& b = isOlder ? *other : placed;
                pairs.push_back(
                    {{a.body->serial(), b.body->serial(), a.shape->serial(), b.shape->serial()}, a.shape, b.shape});
            }
        }
        // Entered after its own search, so it does not find itself.
        treesByGroup[placed.body->group].add(placed);
    }
    std::ranges::sort(pairs, {}, &Pair::order);
    return pairs;
}

void ContactWorld::step(const std::vector<std::shared_ptr<Node>>& nodes) {
    // All pairs are known before the first handler runs, so what handlers change shows up in the
    // next step.
    std::vector<Pair> before = std::exchange(touching_, findPairs(nodes));
    std::vector<Pair> frozen;
    for (const Pair& pair : before) {
        if (std::ranges::binary_search(touching_, pair.order, {}, &Pair::order)) continue;
        const auto contact = pair.contact();
        // Frozen nodes are not among `nodes`, so their pairs are missing from the new list without
        // having separated.
        if (contact && isInScene(*contact) && isFrozen(*contact)) {
            frozen.push_back(pair);
        } else if (const auto listener = listener_; contact && pair.begun && listener->separate) {
            listener->separate(*contact);
        }
    }
    for (Pair& pair : touching_) {
        const auto earlier = std::ranges::lower_bound(before, pair.order, {}, &Pair::order);
        // A pair that was found earlier but never got as far as `begin` still counts as new.
        const bool isNew = earlier == before.end() || earlier->order != pair.order || !earlier->begun;
        pair.begun = !isNew;
        pair.muted = !isNew && earlier->muted;
        report(pair, isNew);
    }
    if (frozen.empty()) return;
    // Put back after the reports, so they stay silent in this step. They were absent from the
    // list, so none is there twice, and sorting restores the order that the next step's searches
    // need.
    touching_.insert(touching_.end(), frozen.begin(), frozen.end());
    std::ranges::sort(touching_, {}, &Pair::order);
}

void ContactWorld::report(Pair& pair, bool isNew) {
    const auto contact = pair.contact();
    // Each handler may have taken a shape or a node away, or frozen it.
    const auto lasts = [&] {
        return !pair.muted && contact->shapeA->node() && contact->shapeB->node() && isInScene(*contact) &&
               !isFrozen(*contact);
    };
    if (!contact || !lasts()) return;
    // A pair that was turned away above stays unbegun, and so gets its `begin` in a later frame.
    pair.begun = true;
    // Each handler runs on a listener of its own, which stays alive while it runs.
    if (const auto listener = listener_; isNew && listener->begin) pair.muted = !listener->begin(*contact);
    // Also ends the report when `begin` has just muted the pair.
    if (!lasts()) return;
    if (const auto listener = listener_; listener->preSolve && !listener->preSolve(*contact)) return;
    if (const auto listener = listener_; lasts() && contact->isSolid() && listener->postSolve) {
        listener->postSolve(*contact);
    }
}

void ContactWorld::drawShapes(Renderer& renderer, const std::vector<std::shared_ptr<Node>>& nodes) {
    constexpr Color PlainShape{0, 255, 0, 90};
    constexpr Color TaggedShape{255, 0, 0, 90};
    for (const auto& node : nodes) {
        // Draws shapes with an empty contact-test mask too, though they are never tested.
        for (const auto& shape : node->body()->shapes()) {
            renderer.drawPolygon(shape->points(), node->body()->transform(),
                                 shape->filter.tag == 0 ? PlainShape : TaggedShape);
        }
    }
}

}  // namespace engine
