#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/graphics/renderer.h"

namespace engine {

// A value that each particle draws for itself, from `base - spread` to `base + spread`.
struct Varied {
    float base = 0;
    float spread = 0;
};

// What a particle file says. Angles are in degrees, colours from 0 to 1.
struct EmitterSettings {
    // Shared while anybody holds them. Throws AssetError.
    static std::shared_ptr<const EmitterSettings> load(const std::string& plistFile);

    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Normal;
    std::size_t mostParticles = 0;
    float perSecond = 0;
    float duration = 0;

    Varied life, angle, x, y;
    Varied startSize, endSize;  // an end size below 0 keeps the start size
    Varied startSpin, endSpin;
    std::array<Varied, 4> startColor, endColor;

    // A particle either flies under forces or circles the emitter.
    bool circles = false;
    Vec2 gravity;
    Varied speed, outwardPull, sidewaysPull;
    Varied startRadius, endRadius, turnPerSecond;
};

}  // namespace engine
