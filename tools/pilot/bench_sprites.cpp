/*
 * Compares the engine's cost of drawing many moving sprites with that of bare GL calls for the
 * same picture. In each frame the engine first steps and draws a scene with a backdrop and a
 * Swarm; then BareQuads copies the places the sprites have reached and draws them again. The order
 * is fixed, since the bare drawing reuses the GL state that the renderer leaves behind. The result
 * is the median of both times and their ratio.
 */
#include <GLES2/gl2.h>

#include <random>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/sprite.h"
#include "pilot/commands.h"
#include "pilot/off_screen.h"
#include "pilot/timings.h"

using namespace engine;

namespace {

constexpr int Frames = 300;
constexpr int SpriteSide = 32;

std::shared_ptr<Sprite> patch(Size size, std::uint8_t alpha) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    for (int i = 0; i < image.width * image.height; ++i) {
        // The casts keep the low 8 bits, so red climbs by 8 per pixel and starts again after 32:
        // pixel 33 has red 264 - 256 = 8 and green 33 / 4 = 8.
        image.pixels.push_back({static_cast<std::uint8_t>(i * 8), static_cast<std::uint8_t>(i / 4), 160, alpha});
    }
    auto sprite = Sprite::create();
    sprite->setTexture(std::make_shared<Texture>(std::move(image)));
    return sprite;
}

// Sprites that drift and bounce off the edges of the screen.
class Swarm : public Node {
public:
    // The generator keeps its default seed, so sprites start at the same places and in the same
    // directions on each run. The sprites share one half-transparent texture, which makes them
    // blend and lets BareQuads draw them with a single binding.
    Swarm(int count, Size screen)
        : room{SpriteSide, SpriteSide, screen.width - 2 * SpriteSide, screen.height - 2 * SpriteSide} {
        std::mt19937 random;
        std::uniform_real_distribution<float> share(0, 1);
        const auto texture = patch({SpriteSide, SpriteSide}, Opaque / 2)->texture();
        for (int i = 0; i < count; ++i) {
            const Vec2 place{room.width * share(random), room.height * share(random)};
            add(Sprite::create(), {.at = room.origin() + place})->setTexture(texture);
            // steps[i] belongs to child i, so children must not be added, removed or reordered
            // without doing the same here.
            steps.push_back(Vec2::fromAngle(2 * Pi * share(random)) * 3);
        }
        setUpdating(true);
    }

    void update(float /*dt*/) override {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Node& sprite = *children()[i];
            // Tests the next place, not the current one, so the sprite turns before it crosses the
            // edge. Both parts are reversed, (3, 0) to (-3, 0), and it goes back the way it came.
            if (!room.contains(sprite.position() + steps[i])) steps[i] = -steps[i];
            sprite.setPosition(sprite.position() + steps[i]);
        }
    }

private:
    Rect room;
    std::vector<Vec2> steps;
};

// The yardstick: ready-made vertices and nothing but the GL calls that draw them. It relies on the program and the
// attribute layout that the renderer has left current.
class BareQuads {
public:
    // Needs at least one sprite, and all of them with the texture of the first, because its bounds
    // and uvs are used for the whole list.
    explicit BareQuads(const std::vector<std::shared_ptr<Node>>& sprites)
        : texture(static_cast<Sprite&>(*sprites.front()).texture()) {
        const Corners uvs = uvsOf(texture->bounds(), texture->size());
        for (const auto& sprite : sprites) {
            // Goes through the same snapping and corner helpers on the current world transforms,
            // so each quad becomes two triangles, 0 1 2 and 0 2 3, where its sprite stands now.
            const Corners corners = cornersOf(texture->bounds(), snapped(sprite->worldTransform()));
            for (const int corner : {0, 1, 2, 0, 2, 3})
                vertices.push_back({corners[corner], uvs[corner], colors::White});
        }
    }

    void draw() const {
        (texture->isOpaque() ? glDisable : glEnable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, texture->glName());
        // The vertices are uploaded anew in each draw, so the yardstick includes the cost of the
        // transfer.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }

private:
    std::shared_ptr<Texture> texture;
    std::vector<Renderer::Vertex> vertices;
};

}  // namespace

Report benchSprites(int count) {
    // Declared first, so that it outlives the scene and the textures made below.
    const OffScreen display;
    const auto scene = Scene::create();
    const auto backdrop = scene->add(patch(director().designSize(), Opaque), {.anchor = BottomLeft});
    const auto swarm = scene->add(std::make_shared<Swarm>(count, director().designSize()));
    director().replaceScene(scene);

    // The two take turns, so that whatever else the machine does weighs on both alike.
    Timings ours;
    Timings bare;
    for (int frame = 0; frame < Frames; ++frame) {
        ours.time([] {
            director().step();
            director().finishDrawing();
        });
        // Built after the engine's step, to catch the new places, and outside the timed part, so
        // that preparing vertices does not count as drawing.
        const BareQuads picture({backdrop});
        const BareQuads sprites(swarm->children());
        bare.time([&] {
            glClear(GL_COLOR_BUFFER_BIT);
            picture.draw();
            sprites.draw();
            // Waits until GL has carried out the calls; without it the time would cover little
            // more than handing them over.
            glFinish();
        });
    }

    Report report;
    report.figures["frame_ms_p50"] = ours.percentile(50);
    report.figures["bare_gl_ms_p50"] = bare.percentile(50);
    // 6 ms against 4 ms gives 1.5: the engine takes half as long again as the bare calls.
    report.figures["ratio"] = ours.percentile(50) / bare.percentile(50);
    report.figures["draw_calls"] = director().drawCalls();  // one of them is the picture
    return report;
}
