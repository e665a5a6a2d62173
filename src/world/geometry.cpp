/*
 * Converts between angles, facings and steps by table lookup. Two of the tables are indexed by the
 * value of Direction, so their order must match that of the enum.
 */
#include "world/geometry.h"

#include <array>

using engine::Pi;
using engine::Vec2;

Direction directionOfAngle(float degrees) {
    struct Sector {
        float upTo;
        Direction facing;
    };
    // Upper bounds are inclusive and must ascend, since the first match wins: 90 passes 68 and
    // stops at 112, giving Up. Angles above 157 fall through to Left, which closes the circle.
    static constexpr std::array<Sector, 8> sectors{{
        {-158, Direction::Left},
        {-113, Direction::DownLeft},
        {-68, Direction::Down},
        {-23, Direction::DownRight},
        {22, Direction::Right},
        {68, Direction::UpRight},
        {112, Direction::Up},
        {157, Direction::UpLeft},
    }};
    for (const Sector& sector : sectors) {
        if (degrees <= sector.upTo) return sector.facing;
    }
    return Direction::Left;
}

Direction directionToward(Vec2 from, Vec2 to) {
    return directionOfAngle((to - from).angle() * kDegreesPerRadian);
}

Vec2 unitStep(Direction facing) {
    // Diagonal steps are longer than 1.
    static constexpr std::array<Vec2, kDirectionCount> steps{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    return steps.at(static_cast<int>(facing));
}

float facingAngle(Direction facing) {
    // Right, for example, has Pi, which points left.
    static constexpr std::array<float, kDirectionCount> angles{Pi / 2,  3 * Pi / 4, Pi, -3 * Pi / 4,
                                                               -Pi / 2, -Pi / 4,    0,  Pi / 4};
    return angles.at(static_cast<int>(facing));
}
