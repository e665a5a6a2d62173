/*
 * Draws one quad from the node's origin. Its extent is kept apart from the node's size, the only
 * thing an anchor shifts by.
 */
#include "engine/scene/color_layer.h"

#include "engine/graphics/renderer.h"

namespace engine {

std::shared_ptr<ColorLayer> ColorLayer::create(Color color, Size extent) {
    return std::make_shared<ColorLayer>(color, extent);
}

ColorLayer::ColorLayer(Color color, Size extent) : extent_(extent) {
    setColor(color);
    // Node::render replaces the colour's alpha with the opacity.
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad(cornersOf({0, 0, extent_.width, extent_.height}, state.transform), {}, {.tint = state.tint});
}

}  // namespace engine
