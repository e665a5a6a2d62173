#pragma once

#include <string>

namespace engine {

// A native dialog for when no window of ours is open. It waits to be closed; without a desktop it does nothing.
void showErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
