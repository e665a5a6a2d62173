/*
 * Turns quads into batches of vertices and sends each batch to GL with one indexed draw call.
 * `begin` sets up projection, buffers, blending and a cleared framebuffer; `drawQuad` then
 * collects vertices until another texture, another shader, a stencil change, a full batch or `end`
 * forces a flush. Colors are premultiplied throughout, so normal and additive quads share one
 * blend function. Clipping works by counting levels in the stencil buffer, and whatever changes
 * that state flushes first, since waiting quads belong to the old one.
 */
#include "engine/graphics/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_float4x4.hpp>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr std::size_t MostQuads = 16384;  // what 16-bit indices reach

// Shader finds `position`, `uv`, `tint` and `projection` by these names, so they have to change
// together.
constexpr const char* VertexSource = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform mat4 projection;
varying vec2 pictureAt;
varying vec4 filterColor;
void main() {
    pictureAt = uv;
    filterColor = tint;
    gl_Position = projection * vec4(position, 0.0, 1.0);
})";

// A page of 2048 pixels needs more precise coordinates than "mediump" promises.
constexpr const char* FragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pictureAt;
varying vec4 filterColor;
void main() {
    gl_FragColor = texture2D(picture, pictureAt) * filterColor;
})";

// Two triangles for each quad: quad 1 gives 4, 5, 6, 4, 6, 7. The last vertex is 4 * 16383 + 3 =
// 65535, the highest a GLushort holds.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MostQuads; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

template <typename T>
void fillBuffer(GLenum kind, const std::vector<T>& content, GLenum usage) {
    glBufferData(kind, static_cast<GLsizeiptr>(content.size() * sizeof(T)), content.data(), usage);
}

}  // namespace

// Adds the transformed sides to the transformed origin, so rotated and skewed rectangles come out
// right as well.
Corners cornersOf(const Rect& rect, const Transform& transform) {
    const Vec2 origin = transform * rect.origin();
    const Vec2 across = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    return {origin, origin + across, origin + across + up, origin + up};
}

// The first two corners are the lower ones and get the larger v, as v grows downwards from the top
// row. In a 256 by 128 texture the area at (64, 0) of 64 by 32 spans u from 0.25 to 0.5 and v from
// 0 to 0.25.
Corners uvsOf(const Rect& area, Size texture) {
    const float left = area.x / texture.width;
    const float right = (area.x + area.width) / texture.width;
    const float top = area.y / texture.height;
    const float bottom = (area.y + area.height) / texture.height;
    return {Vec2{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

Rect boundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starts from a real point; starting from zero would stretch the box to the origin.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Transform snapped(Transform transform) {
    if (transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1}) {
        // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so pictures a whole number
        // apart keep their distance.
        transform.origin = {std::floor(transform.origin.x + 0.5f), std::floor(transform.origin.y + 0.5f)};
    }
    return transform;
}

Renderer::Renderer()
    : standardShader_(std::make_unique<Shader>(Shader::Source{"standard vertex shader", VertexSource},
                                               Shader::Source{"standard fragment shader", FragmentSource})),
      white_(std::make_unique<Texture>(Image{1, 1, {colors::White}})) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Every batch uses the same index pattern, so it is uploaded just once.
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices(), GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::begin(const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    view_ = {0, 0, frame.view.width, frame.view.height};
    // With the top row first, y = height lands on the framebuffer's lowest row, which is the first
    // one in memory.
    const glm::mat4 projection = frame.topRowFirst ? glm::ortho(0.0f, view_.width, view_.height, 0.0f)
                                                   : glm::ortho(0.0f, view_.width, 0.0f, view_.height);
    std::copy_n(&projection[0][0], projection_.size(), projection_.begin());

    // `flush` relies on these bindings and attribute pointers and does not set them again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto describe = [](Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
        const void* const start = reinterpret_cast<void*>(offset);
        // The tint's bytes are normalized, so 0 to 255 reaches the shader as 0 to 1; floats pass
        // unchanged.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), start);
    };
    describe(Shader::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(Shader::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Has to come before the clear, because glClear obeys the color mask that marking the stencil
    // turns off.
    drawAtStencil(0, false);

    const Color background = premultiplied(frame.background);
    const auto share = [](int channel) { return static_cast<float>(channel) / Opaque; };
    glViewport(0, 0, frame.pixelWidth, frame.pixelHeight);
    glClearColor(share(background.r), share(background.g), share(background.b), share(background.a));
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawCalls_ = 0;
    timeInGl_ += std::chrono::steady_clock::now() - start;
}

void Renderer::drawQuad(const Corners& corners, const Corners& uvs, const Paint& paint) {
    // The test uses the bounding box, so a rotated quad just outside a corner of the view may
    // still be drawn.
    if (paint.tint.a == 0 || !boundsOf(corners).intersects(view_)) return;
    const Texture* texture = paint.texture ? paint.texture : white_.get();
    const Shader* shader = paint.shader ? paint.shader : standardShader_.get();
    // Flushes before the members change, as the waiting quads need the old ones. Texture and
    // shader are kept as plain pointers and must live until their batch is flushed.
    if (texture != texture_ || shader != shader_ || vertices_.size() == 4 * MostQuads) flush();
    texture_ = texture;
    shader_ = shader;

    Color tint = premultiplied(paint.tint);
    // With a source alpha of 0 the blend function keeps all of the destination and adds the color.
    // The real alpha is already multiplied in by then, so the order matters.
    if (paint.blend == Blend::Additive) tint.a = 0;
    // One such quad turns blending on for the whole batch, which leaves opaque quads looking the
    // same. A custom shader may put out any alpha. `isOpaque` waits for a texture that is still
    // being decoded.
    needsBlending_ = needsBlending_ || tint.a != Opaque || !texture->isOpaque() || paint.shader;
    for (std::size_t i = 0; i < corners.size(); ++i) vertices_.push_back({corners[i], uvs[i], tint});
}

// A fan around corner 0, two triangles to a quad. Five corners give the quads 0, 1, 2, 3 and 0, 3,
// 4, 4, the latter with one empty triangle. Fewer than three corners draw nothing.
void Renderer::drawPolygon(std::span<const Vec2> corners, const Transform& transform, Color color) {
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        const std::size_t last = std::min(i + 2, corners.size() - 1);
        drawQuad(
            {transform * corners[0], transform * corners[i], transform * corners[i + 1], transform * corners[last]}, {},
            {.tint = color});
    }
}

// Raises pixels from `level` to `level + 1`. A raised pixel no longer passes the test, so
// overlapping quads count once.
void Renderer::markStencil(int level) {
    changeStencil(level, GL_INCR);
}

// Lowers pixels from `level + 1`, so the shapes that were marked must be drawn again.
void Renderer::unmarkStencil(int level) {
    changeStencil(level + 1, GL_DECR);
}

void Renderer::changeStencil(int level, unsigned operation) {
    // Comes first because it flushes and then resets the mask and operation set below. The test
    // must be on, or GL would leave the stencil unchanged.
    drawAtStencil(level, true);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
}

void Renderer::drawAtStencil(int level, bool clipping) {
    flush();
    stencilLevel_ = level;
    clipping_ = clipping;
    (clipping ? glEnable : glDisable)(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, level, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::flush() {
    // Also covers the time before the first quad, when there is no shader or texture yet.
    if (vertices_.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    shader_->use(projection_.data());
    glBindTexture(GL_TEXTURE_2D, texture_->glName());
    (needsBlending_ ? glEnable : glDisable)(GL_BLEND);
    fillBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    // Four vertices take six indices: 3 quads make 12 / 4 * 6 = 18. The null is an offset into the
    // bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
    needsBlending_ = false;
    ++drawCalls_;
    timeInGl_ += std::chrono::steady_clock::now() - start;
}

}  // namespace engine
