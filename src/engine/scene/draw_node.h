#pragma once

#include "engine/scene/node.h"

namespace engine {

// Flat lines and convex polygons, for stencils and debug overlays. Shapes stay until `clear`.
class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create() { return std::make_shared<DrawNode>(); }

    void addLine(Vec2 from, Vec2 to, float thickness, Color color);
    void addPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth = 0, Color border = colors::Clear);
    void addRect(const Rect& rect, Color fill, float borderWidth = 0, Color border = colors::Clear);
    void clear() { polygons_.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color color;
    };
    std::vector<Polygon> polygons_;
};

}  // namespace engine
