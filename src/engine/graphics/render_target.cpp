/*
 * Draws into a texture through a framebuffer and reads the result back as an ordinary picture.
 * `paint` surrounds the caller's drawing with the renderer's `begin` and `end`; `read` fetches the
 * pixels and takes the alpha out of their colors again. Each of them binds the framebuffer itself
 * and leaves framebuffer 0 bound.
 */
#include "engine/graphics/render_target.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/graphics/gl_context.h"

namespace engine {
namespace {

// Divides by alpha with rounding: with Opaque at 255, a channel of 64 at alpha 128 gives (16320 +
// 64) / 128 = 128. Additive quads can leave a channel above its alpha, so the result is capped
// before it is narrowed.
Color unmultiplied(Color color) {
    if (color.a == 0 || color.a == Opaque) return color;
    const auto restore = [&](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * Opaque + color.a / 2) / color.a, Opaque));
    };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

}  // namespace

RenderTarget::RenderTarget(int width, int height)
    : width_(width), height_(height), context_(gl::currentContext), texture_(std::make_shared<Texture>(width, height)) {
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    // In a later context the same numbers may name other objects.
    if (!gl::isAlive(context_)) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

void RenderTarget::paint(Renderer& renderer, Color background, const std::function<void()>& draw) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // View and viewport have the same size, which makes one unit one pixel. The stencil is cleared
    // here too.
    renderer.begin({texture_->size(), width_, height_, background, true});
    draw();
    // Waiting quads must be flushed while this framebuffer is still bound. `draw` must not paint
    // or read another target, as that would unbind it.
    renderer.end();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::read() const {
    Image image{width_, height_, std::vector<Color>(static_cast<std::size_t>(width_) * height_)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // GL starts with the lowest row, which holds the picture's top because `paint` draws with the
    // top row first.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::ranges::transform(image.pixels, image.pixels.begin(), unmultiplied);
    return image;
}

}  // namespace engine
