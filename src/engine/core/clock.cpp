/*
 * Wall time comes from the installed function while there is one, and otherwise from the system in
 * whole seconds.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {
namespace {

std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t wallTime() {
    return replacement ? replacement() : std::time(nullptr);
}

void setClock(std::function<std::int64_t()> clock) {
    replacement = std::move(clock);
}

}  // namespace engine
