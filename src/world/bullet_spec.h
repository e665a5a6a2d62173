#pragma once

#include <optional>
#include <string_view>

#include "foundation/sound.h"
#include "world/bullet.h"

// What is fixed for a kind of bullet.
struct BulletSpec {
    BulletKind kind;
    BulletFlight flight;
    std::string_view skeleton;
    std::string_view flyAnimation;
    // Its end finishes the bullet.
    std::string_view endAnimation;
    std::optional<Sound> fireSound{};
    std::optional<Sound> burstSound{};
};

const BulletSpec& bulletSpec(BulletKind kind);
