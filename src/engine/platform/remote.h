#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/input/keys.h"

union SDL_Event;

namespace engine {

// Makes the keyboard and every gamepad act as one TV remote. A key is down while anything that stands for it is held.
class Remote {
public:
    void handle(const SDL_Event& event, KeyQueue& keys);

private:
    enum class Kind { Key, Button, Axis };
    using Control = std::tuple<Kind, int, int>;  // with the gamepad, and which of its controls

    void hold(const Control& control, std::optional<KeyCode> key, KeyQueue& keys);
    void tilt(int gamepad, int axis, int amount, KeyQueue& keys);
    void unplug(int gamepad, KeyQueue& keys);

    std::map<Control, KeyCode> held_;
};

}  // namespace engine
