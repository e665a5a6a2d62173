#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/sprite.h"

namespace engine {

class RenderTarget;

// A sprite whose picture is made by drawing other nodes into it. Without a display it stays empty.
class RenderTexture : public Sprite {
public:
    static std::shared_ptr<RenderTexture> create(int width, int height);

    RenderTexture(int width, int height);
    ~RenderTexture() override;

    // Replaces the picture by the node as it looks now, with the lower left corner in the place of its parent's origin.
    void capture(Node& node, Color background = colors::Clear);
    Image toImage() const;

private:
    std::unique_ptr<RenderTarget> target_;
};

}  // namespace engine
