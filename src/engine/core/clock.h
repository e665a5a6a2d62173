#pragma once

#include <cstdint>
#include <functional>

// The one source of wall time, replaceable so that a run can be repeated exactly.
namespace engine {

// Whether a sum of frame times has come to `end`; such a sum misses a round number by a hair.
constexpr bool hasReached(double seconds, double end) {
    constexpr double Tolerance = 1e-4;
    return seconds >= end - Tolerance;
}

// Seconds since 1970.
std::int64_t wallTime();

// An empty function puts the system's clock back.
void setClock(std::function<std::int64_t()> clock);

}  // namespace engine
