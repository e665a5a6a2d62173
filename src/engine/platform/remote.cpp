/*
 * Turns SDL events into presses and releases on one KeyQueue. Each physical control that stands
 * for a key has an entry in held_, and every change to a single control passes through hold, which
 * compares the old key with the new one. Keys and buttons reach hold directly, sticks through
 * tilt, and an unplugged gamepad through unplug. Loss of focus drops all entries at once.
 */
#include "engine/platform/remote.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// By place on the keyboard, so that WASD is a cross on every layout.
std::optional<KeyCode> keyOfKeyboard(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return KeyCode::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return KeyCode::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE: return KeyCode::Enter;
        case SDL_SCANCODE_SELECT: return KeyCode::DpadCenter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Back;
        case SDL_SCANCODE_TAB:
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION: return KeyCode::Menu;
        case SDL_SCANCODE_AUDIOPLAY: return KeyCode::Play;
        case SDL_SCANCODE_0: return KeyCode::Digit0;
        default: break;
    }
    // SDL numbers the keys 1 to 9 in a row but puts 0 after 9, so 0 has its own case above. Key 3
    // gives Digit1 + 2, which needs the digits in KeyCode to be in a row too.
    if (key < SDL_SCANCODE_1 || key > SDL_SCANCODE_9) return std::nullopt;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (key - SDL_SCANCODE_1));
}

std::optional<KeyCode> keyOfGamepad(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::Right;
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::DpadCenter;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::Back;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::Menu;
        default: return std::nullopt;
    }
}

}  // namespace

void Remote::handle(const SDL_Event& event, KeyQueue& keys) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) break;
            hold({Kind::Key, 0, event.key.keysym.scancode}, keyOfKeyboard(event.key.keysym.scancode), keys);
            break;
        // A release needs no lookup, since held_ remembers which key the control stood for. A
        // control without an entry releases nothing.
        case SDL_KEYUP: hold({Kind::Key, 0, event.key.keysym.scancode}, std::nullopt, keys); break;
        case SDL_CONTROLLERBUTTONDOWN:
            hold({Kind::Button, event.cbutton.which, event.cbutton.button}, keyOfGamepad(event.cbutton.button), keys);
            break;
        case SDL_CONTROLLERBUTTONUP:
            hold({Kind::Button, event.cbutton.which, event.cbutton.button}, std::nullopt, keys);
            break;
        case SDL_CONTROLLERAXISMOTION: tilt(event.caxis.which, event.caxis.axis, event.caxis.value, keys); break;
        // SDL sends a gamepad's events only once it is open. Here `which` is a device index, while
        // in all the other events it is the instance id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which, keys); break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            // With the entries gone, a key-up that arrives later finds nothing to release a second
            // time.
            held_.clear();
            keys.releaseAll();
            break;
        default: break;
    }
}

// The control now holds `key`, or nothing.
void Remote::hold(const Control& control, std::optional<KeyCode> key, KeyQueue& keys) {
    // The old entry is taken out first, so that the search below sees only what is held now. With
    // W and the up arrow both down, letting go of W still finds Up under the arrow, and Up stays
    // pressed.
    const auto before = held_.extract(control);
    if (key) held_[control] = *key;
    if (before && std::ranges::none_of(held_, [&](const auto& other) { return other.second == before.mapped(); })) {
        keys.release(before.mapped());
    }
    if (key) keys.press(*key);
}

void Remote::tilt(int gamepad, int axis, int amount, KeyQueue& keys) {
    // A stick lets go nearer the middle than it takes hold, so that it does not flutter at the edge.
    constexpr int TakeHold = 14000;
    constexpr int LetGo = 10000;
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const Control control{Kind::Axis, gamepad, axis};
    // At 12000 a resting stick stays at rest, but one that already holds a key keeps it.
    if (std::abs(amount) < (held_.contains(control) ? LetGo : TakeHold)) return hold(control, std::nullopt, keys);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return hold(control, amount < 0 ? KeyCode::Left : KeyCode::Right, keys);
    // SDL's vertical axis grows downwards, so a negative amount is Up.
    hold(control, amount < 0 ? KeyCode::Up : KeyCode::Down, keys);
}

void Remote::unplug(int gamepad, KeyQueue& keys) {
    // A copy, because hold erases from held_ during the loop.
    for (const auto& [control, key] : std::map(held_)) {
        // Keyboard entries carry 0 as their gamepad, which is also a valid instance id, so the
        // kind must be checked too.
        if (std::get<Kind>(control) != Kind::Key && std::get<1>(control) == gamepad) hold(control, std::nullopt, keys);
    }
    if (SDL_GameController* device = SDL_GameControllerFromInstanceID(gamepad)) SDL_GameControllerClose(device);
}

}  // namespace engine
