#pragma once

#include "engine/files/value.h"

// XML property lists whose root is a dictionary.
namespace engine {

// Throws AssetError.
ValueMap readPlist(const std::string& name);

// Writes atomically; false on failure.
[[nodiscard]] bool writePlist(const std::string& path, const ValueMap& entries);

}  // namespace engine
