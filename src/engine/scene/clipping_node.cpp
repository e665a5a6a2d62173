/*
 * Clips by levels in the stencil buffer: the stencil marks its shape, the children draw where the
 * level fits, and a second pass unmarks the shape. Level and clipping state are read first and put
 * back last, so that clipping nodes can nest.
 */
#include "engine/scene/clipping_node.h"

#include "engine/graphics/renderer.h"

namespace engine {

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil) {
    return std::make_shared<ClippingNode>(std::move(stencil));
}

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const int level = renderer.stencilLevel();
    const bool wasClipping = renderer.isClipping();

    renderer.markStencil(level);
    stencil_->render(renderer, state.transform);

    renderer.drawAtStencil(inverted_ ? level : level + 1, true);
    Node::drawWithChildren(renderer, state);

    renderer.unmarkStencil(level);
    stencil_->render(renderer, state.transform);
    renderer.drawAtStencil(level, wasClipping);
}

}  // namespace engine
