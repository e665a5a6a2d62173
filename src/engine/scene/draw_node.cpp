/*
 * Stores each shape as a filled polygon in the node's coordinates and draws them in the order they
 * were added, so later ones cover earlier ones.
 */
#include "engine/scene/draw_node.h"

#include "engine/graphics/renderer.h"

namespace engine {

void DrawNode::addLine(Vec2 from, Vec2 to, float thickness, Color color) {
    // From (0, 0) to (10, 0) with thickness 2, `along` is (1, 0) and `side` is (0, 1), so the
    // corners lie at y -1 and 1.
    const Vec2 along = (to - from).normalized() * (thickness / 2);
    const Vec2 side{-along.y, along.x};
    polygons_.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::addPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth, Color border) {
    polygons_.push_back({corners, fill});
    if (borderWidth <= 0) return;
    // The border is centred on the edges, half of it outside the fill; the modulo closes the
    // outline.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        addLine(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
    }
}

void DrawNode::addRect(const Rect& rect, Color fill, float borderWidth, Color border) {
    const Corners corners = cornersOf(rect);
    addPolygon({corners.begin(), corners.end()}, fill, borderWidth, border);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Polygon& polygon : polygons_) {
        renderer.drawPolygon(polygon.corners, state.transform, polygon.color * state.tint);
    }
}

}  // namespace engine
