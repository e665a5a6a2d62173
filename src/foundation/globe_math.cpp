/*
 * Supplies random numbers, angles, distances and an ordering of points around their centre.
 */
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "foundation/globe.h"

using engine::Vec2;

int Globe::getRandom(int n) {
    return n == 0 ? 0 : static_cast<int>(lrand48() % n);
}

// atan covers only half a circle, so 180 is added when b lies to the right of a: a (0, 0) and b
// (10, 10) give 45 + 180 = 225.
float Globe::getAngle(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float angle = engine::toDegrees(std::atan(d.y / d.x));
    return d.x > 0 ? angle + 180 : angle;
}

float Globe::getDistance(Vec2 a, Vec2 b) {
    return engine::distance(a, b);
}

bool Globe::pointCmp(Vec2 a, Vec2 b, Vec2 centre) {
    a -= centre;
    b -= centre;
    return a.x * b.y - b.x * a.y < 0;
}

// A bubble sort, because an order around a circle is not one that std::sort accepts.
std::vector<Vec2> Globe::clockwiseSortPoints(std::vector<Vec2> points) {
    if (points.empty()) return points;
    const Vec2 centre = std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<float>(points.size());
    // The number of passes depends on the size alone, so the loop ends even where pointCmp gives
    // no consistent order.
    for (std::size_t unsorted = points.size(); unsorted > 1; --unsorted) {
        for (std::size_t k = 0; k + 1 < unsorted; ++k) {
            if (pointCmp(points[k], points[k + 1], centre)) std::swap(points[k], points[k + 1]);
        }
    }
    return points;
}
