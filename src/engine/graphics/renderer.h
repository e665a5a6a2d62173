#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Shader;
class Texture;

// Four points, anticlockwise from the lower left.
using Corners = std::array<Vec2, 4>;

Corners cornersOf(const Rect& rect, const Transform& transform = {});
// The texture coordinates of an area given in pixels from the texture's top left.
Corners uvsOf(const Rect& area, Size texture);
Rect boundsOf(std::span<const Vec2> points);
// Puts an unscaled, upright picture on whole pixels, where it stays sharp.
Transform snapped(Transform transform);

enum class Blend { Normal, Additive };

// What a quad is drawn with. Null stands for plain white and for the standard shader.
struct Paint {
    const Texture* texture = nullptr;
    Color tint{};
    const Shader* shader = nullptr;
    Blend blend = Blend::Normal;
};

// Collects quads and hands them to GL in one call for as long as texture, shader and stencil stay the same.
// Additive quads are premultiplied ones with an alpha of 0, so they do not end a batch.
class Renderer {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color tint;
    };

    struct Frame {
        Size view;  // in the scene's units
        int pixelWidth = 0;
        int pixelHeight = 0;
        Color background = colors::Black;
        bool topRowFirst = false;  // as textures are stored
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts drawing into the framebuffer that is bound.
    void begin(const Frame& frame);
    void end() { flush(); }
    int drawCalls() const { return drawCalls_; }
    // What `begin` and the draw calls have taken since the renderer was made; for benchmarks.
    std::chrono::nanoseconds timeInGl() const { return timeInGl_; }
    const Rect& view() const { return view_; }

    // Quads outside the view are dropped.
    void drawQuad(const Corners& corners, const Corners& uvs, const Paint& paint);
    // A convex one.
    void drawPolygon(std::span<const Vec2> corners, const Transform& transform, Color color);

    // What is drawn next only marks pixels as one clipping level deeper, or takes that mark back.
    void markStencil(int level);
    void unmarkStencil(int level);
    // What is drawn next shows on the pixels of that level; 0 outside all clipping.
    void drawAtStencil(int level, bool clipping);
    int stencilLevel() const { return stencilLevel_; }
    bool isClipping() const { return clipping_; }

private:
    void changeStencil(int level, unsigned operation);
    void flush();

    std::unique_ptr<Shader> standardShader_;
    std::unique_ptr<Texture> white_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::array<float, 16> projection_{};
    Rect view_;

    std::vector<Vertex> vertices_;
    const Texture* texture_ = nullptr;
    const Shader* shader_ = nullptr;
    bool needsBlending_ = false;
    int stencilLevel_ = 0;
    bool clipping_ = false;
    int drawCalls_ = 0;
    std::chrono::nanoseconds timeInGl_{};
};

}  // namespace engine
