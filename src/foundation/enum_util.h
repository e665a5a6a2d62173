#pragma once

#include <type_traits>

// The established number of an id, a stage or a command, for asset names, saved texts and table rows.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}
