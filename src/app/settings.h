#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/display_options.h"

// What a launch can be told, by options or by TAMO_ variables.
struct Settings {
    std::string serverUrl{};  // empty: the host runs a server of its own
    std::string gameKey{};
    std::string account = "player";
    std::filesystem::path dataDir{};
    std::filesystem::path assets{};
    std::optional<bool> intro{};  // unset: at an account's first launch
    bool fullscreen = false;
    bool verbose = false;
    engine::DisplayMode display = engine::DisplayMode::Window;

    // An option wins over its variable. The assets are by default beside the folder of `programFile`. Gives an exit
    // code when there is nothing to launch, having printed the help, the version or what is wrong.
    std::optional<int> parse(int argc, const char* const* argv, const std::filesystem::path& programFile);
};
