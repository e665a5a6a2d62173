#pragma once

#include <cstdint>
#include <functional>

// The one source of wall time, replaceable so that a run can be repeated exactly.
namespace engine {

// Seconds since 1970.
std::int64_t wallTime();

// An empty function puts the system's clock back.
void setClock(std::function<std::int64_t()> clock);

}  // namespace engine
