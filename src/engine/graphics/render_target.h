#pragma once

#include <functional>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

// A texture that can be drawn into and read back. Needs a GL context.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Clears it and lets `draw` fill it, one unit to a pixel.
    void paint(Renderer& renderer, Color background, const std::function<void()>& draw);
    Image read() const;

private:
    int width_;
    int height_;
    int context_;
    std::shared_ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
};

}  // namespace engine
