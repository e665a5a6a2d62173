#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Node;

inline constexpr std::uint32_t AllBits = 0xFFFFFFFF;

// Two shapes report a contact only when each one's category meets the other's contact-test mask.
// Nothing is ever pushed: the collision mask only says whether a contact counts as solid.
struct ShapeFilter {
    int tag = 0;
    std::uint32_t category = AllBits;
    std::uint32_t collision = AllBits;
    std::uint32_t contactTest = 0;
};

// The convex hull of some points, given relative to a node's position.
class Shape {
public:
    static std::shared_ptr<Shape> polygon(std::vector<Vec2> points, const ShapeFilter& filter = {});
    static std::shared_ptr<Shape> box(const Rect& rect, const ShapeFilter& filter = {});

    Shape(std::vector<Vec2> points, const ShapeFilter& filter);

    const std::vector<Vec2>& points() const { return points_; }
    // Reshapes it without ending its contacts.
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    // The centroid, relative to the node's position.
    Vec2 center() const;
    // Null unless the shape is part of a body.
    Node* node() const { return node_; }
    std::uint64_t serial() const { return serial_; }

    ShapeFilter filter;

private:
    friend class Body;

    std::vector<Vec2> points_;
    Node* node_ = nullptr;
    std::uint64_t serial_;
};

// The shapes of one node, made by Node::createBody. They follow the node's position and rotation, but not its scale,
// and take part in contacts while it is in the scene, visible or not.
class Body {
public:
    explicit Body(Node& node);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    std::shared_ptr<Shape> add(std::shared_ptr<Shape> shape);
    void remove(const std::shared_ptr<Shape>& shape);
    void removeTagged(int tag);
    void removeAll();

    const std::vector<std::shared_ptr<Shape>>& shapes() const { return shapes_; }
    // The first shape with that tag, or null.
    std::shared_ptr<Shape> find(int tag) const;

    // From the shapes' coordinates to the scene's.
    Transform transform() const;
    // Older bodies have lower numbers.
    std::uint64_t serial() const { return serial_; }

    // Bodies of the same group, other than 0, are never tested against each other. It keeps a crowd cheap.
    int group = 0;

private:
    Node& node_;
    std::vector<std::shared_ptr<Shape>> shapes_;
    std::uint64_t serial_;
};

}  // namespace engine
