#pragma once

#include "engine/scene/node.h"

namespace engine {

class Texture;

// A picture, or a rectangle of one. Its size is that of the rectangle.
class Sprite : public Node {
public:
    // Without a picture it has no size; given a texture rectangle it is a white one.
    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> create(const std::string& file);

    Sprite() { setAnchor(Center); }

    // Shows the whole of another picture. Cheap when it is the one already shown.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The file last asked for.
    const std::string& file() const { return file_; }

    // In the picture's pixels, from its top left corner.
    const Rect& textureRect() const { return textureRect_; }
    void setTextureRect(const Rect& rect);

    // Mirrors the picture in place; children are not affected.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawLeftPart(Renderer& renderer, const DrawState& state, float share) const;

private:
    std::shared_ptr<Texture> texture_;
    std::string file_;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
