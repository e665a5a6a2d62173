/*
 * Draws a node and its children into an off-screen target whose texture is the sprite's own
 * picture, so each capture shows at once. The target is made only if the director has a renderer
 * at construction; capture does nothing without it.
 */
#include "engine/scene/render_texture.h"

#include "engine/graphics/render_target.h"
#include "engine/scene/director.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

RenderTexture::RenderTexture(int width, int height) {
    if (director().renderer()) target_ = std::make_unique<RenderTarget>(width, height);
    // The blank texture still gives the sprite its width and height.
    setTexture(target_ ? target_->texture() : std::make_shared<Texture>(width, height));
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::capture(Node& node, Color background) {
    if (!target_) return;
    Renderer& renderer = *director().renderer();
    target_->paint(renderer, background, [&] { node.render(renderer, {}); });
}

Image RenderTexture::toImage() const {
    return target_ ? target_->read() : Image{};
}

}  // namespace engine
