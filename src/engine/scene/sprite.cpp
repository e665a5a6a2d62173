/*
 * Keeps a texture, the rectangle shown of it and the node's size in step, and draws the rectangle
 * as one quad. Both ways to set a texture end in setTextureRect, so a rectangle chosen earlier is
 * lost and has to be set after the texture.
 */
#include "engine/scene/sprite.h"

#include "engine/files/asset_error.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = create();
    sprite->setTexture(file);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(file == file_ ? texture_ : loadOrReport([&] { return Texture::load(file); }));
    // Has to follow the call above, which clears the name when the texture changes.
    file_ = file;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    if (texture != texture_) file_.clear();
    texture_ = std::move(texture);
    setTextureRect(texture_ ? texture_->bounds() : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    drawLeftPart(renderer, state, 1);
}

void Sprite::drawLeftPart(Renderer& renderer, const DrawState& state, float share) const {
    if (width() * share <= 0 || height() <= 0) return;
    Rect area = textureRect_;
    if (flippedX_) area = {area.right(), area.y, -area.width, area.height};
    if (flippedY_) area = {area.x, area.top(), area.width, -area.height};
    // Cut after mirroring, so it is the left part as seen that stays: x 10 with width 30 flips to
    // x 40 with width -30, and a share of 0.5 then covers 40 down to 25.
    area.width *= share;
    renderer.drawQuad(cornersOf({0, 0, width() * share, height()}, snapped(state.transform)),
                      texture_ ? uvsOf(area, texture_->size()) : Corners{},
                      {texture_.get(), state.tint, shader().get()});
}

}  // namespace engine
