#pragma once

#include <string>

namespace engine {

enum class DisplayMode {
    Window,     // with keys, gamepads and sound
    OffScreen,  // real GL that nobody sees, and no sound
    None,       // no GL and no sound, as fast as the CPU goes
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    std::string title{};
    std::string icon{};  // an asset; optional
    bool fullscreen = false;
};

}  // namespace engine
