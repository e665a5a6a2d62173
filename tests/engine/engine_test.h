/*
 * Gives engine tests a fixture with a scene and temporary assets, and ways to print and compare
 * points and colours. Tests of logic build on EngineTest and tests of pixels on DrawingTest; both
 * drive frames with step(), and pixelAt() reads a colour from a screenshot.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/scene/director.h"
#include "pilot/temp_folder.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Color color) {
    // The plus turns a channel into an int, since a byte would be written as a character.
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

// A running scene with contacts, and an asset folder of its own that holds a few tiny assets.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(DisplayMode mode = DisplayMode::None);
    // Runs before the members are destroyed, so the director closes before the asset folder goes.
    ~EngineTest() override { director().close(); }

    void write(const std::string& name, std::string_view content) const {
        std::ofstream(folder.path() / name, std::ios::binary) << content;
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().advance();
    }

    TempFolder folder;
    // Borrowed from the director: the pointer does not keep the scene alive.
    Scene* scene = nullptr;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest(DisplayMode::OffScreen) {}
};

// The pixel at a point of the scene, whose y points up.
inline Color pixelAt(const Image& image, int x, int y) {
    return image.at(x, image.height - 1 - y);
}

inline auto isAt(float x, float y) {
    return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(x, 0.05f)),
                          testing::Field(&Vec2::y, testing::FloatNear(y, 0.05f)));
}

MATCHER_P(LooksLike, wanted, "") {
    // Blending rounds, so a channel may be off by 2.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

}  // namespace engine
