/*
 * Builds the bordered rectangles and coloured text labels used as debug drawings; the caller adds
 * the returned nodes to a scene.
 */
#include "world/debug_overlay.h"

#include "engine/scene/draw_node.h"
#include "engine/text/true_type_label.h"

using namespace engine;

std::shared_ptr<Node> createDebugRect(const Rect& rect, Color fill, Color border) {
    constexpr int kFillAlpha = 180;
    // Replaces the alpha that was passed in, while the border keeps its own.
    fill.a = kFillAlpha;
    auto node = DrawNode::create();
    node->addRect(rect, fill, 1, border);
    return node;
}

std::shared_ptr<Node> createDebugLabel(const std::string& text, int pixelSize, Color color) {
    auto label = TrueTypeLabel::create("fonts/Marker Felt.ttf", pixelSize, text);
    label->setColor(color);
    return label;
}
