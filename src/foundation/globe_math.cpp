#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numeric>

#include "foundation/globe.h"

int Globe::getRandom(int n) {
    return n == 0 ? 0 : static_cast<int>(lrand48() % n);
}

float Globe::getAngle(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float angle = glm::degrees(std::atan(d.y / d.x));
    return d.x > 0 ? angle + 180 : angle;
}

float Globe::getDistance(glm::vec2 a, glm::vec2 b) {
    return glm::distance(a, b);
}

bool Globe::pointCmp(glm::vec2 a, glm::vec2 b, glm::vec2 centre) {
    a -= centre;
    b -= centre;
    return a.x * b.y - b.x * a.y < 0;
}

// A bubble sort, because an order around a circle is not one that std::sort accepts.
std::vector<glm::vec2> Globe::clockwiseSortPoints(std::vector<glm::vec2> points) {
    if (points.empty()) return points;
    const glm::vec2 centre =
        std::accumulate(points.begin(), points.end(), glm::vec2(0)) / static_cast<float>(points.size());
    for (std::size_t unsorted = points.size(); unsorted > 1; --unsorted) {
        for (std::size_t k = 0; k + 1 < unsorted; ++k) {
            if (pointCmp(points[k], points[k + 1], centre)) std::swap(points[k], points[k + 1]);
        }
    }
    return points;
}
