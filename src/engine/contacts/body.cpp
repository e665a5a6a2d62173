/*
 * Makes shapes from points and attaches them to a node through its body. A shape knows its node
 * only while it is in a body: adding sets the pointer and every removal clears it, which tells
 * other holders of the shape that it is gone. Bodies and shapes draw their serials from one
 * counter.
 */
#include "engine/contacts/body.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

std::shared_ptr<Shape> Shape::polygon(std::vector<Vec2> points, const ShapeFilter& filter) {
    return std::make_shared<Shape>(std::move(points), filter);
}

std::shared_ptr<Shape> Shape::box(const Rect& rect, const ShapeFilter& filter) {
    const Corners corners = cornersOf(rect);
    return polygon({corners.begin(), corners.end()}, filter);
}

Shape::Shape(std::vector<Vec2> points, const ShapeFilter& filter)
    : filter(filter), points_(std::move(points)), serial_(nextSerial()) {}

Vec2 Shape::center() const {
    // The mean of a fan of triangles, weighted by area.
    Vec2 sum;
    // Each `part` is twice a triangle's area, which cancels out in the division. A box of 4 by 2
    // at the origin has parts 8 and 8 and a sum of (32, 16), so its center is (2, 1).
    float area = 0;
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        const Vec2 a = points_[i] - points_[0];
        const Vec2 b = points_[i + 1] - points_[0];
        const float part = std::abs(a.x * b.y - a.y * b.x);
        sum += (a + b) * (part / 3);
        area += part;
    }
    // Fewer than three points, or points on one line, have no area.
    return area > 0 ? points_[0] + sum / area : boundsOf(points_).center();
}

Body::Body(Node& node) : node_(node), serial_(nextSerial()) {}

Body::~Body() {
    removeAll();
}

std::shared_ptr<Shape> Body::add(std::shared_ptr<Shape> shape) {
    shape->node_ = &node_;
    shapes_.push_back(shape);
    return shape;
}

void Body::remove(const std::shared_ptr<Shape>& shape) {
    const auto found = std::ranges::find(shapes_, shape);
    if (found == shapes_.end()) return;
    shape->node_ = nullptr;
    shapes_.erase(found);
}

void Body::removeTagged(int tag) {
    while (const auto shape = find(tag)) remove(shape);
}

void Body::removeAll() {
    // Others may still hold these shapes, and the node may be about to go.
    for (const auto& shape : shapes_) shape->node_ = nullptr;
    shapes_.clear();
}

std::shared_ptr<Shape> Body::find(int tag) const {
    const auto found = std::ranges::find(shapes_, tag, [](const auto& shape) { return shape->filter.tag; });
    return found == shapes_.end() ? nullptr : *found;
}

Transform Body::transform() const {
    // The node's own scale is left out here, but the parent's transform applies in full.
    const Transform own = Transform::from(node_.position(), node_.rotation());
    return node_.parent() ? node_.parent()->worldTransform() * own : own;
}

}  // namespace engine
