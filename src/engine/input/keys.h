#pragma once

#include <deque>
#include <set>
#include <vector>

namespace engine {

// The keys of a TV remote. Keyboards and gamepads are translated to these.
enum class KeyCode {
    Back = 6,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    Enter = 35,
    Menu = 48,
    Digit0 = 76,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DpadCenter = 163,
    Play = 165,
};

struct KeyEvent {
    KeyCode key;
    bool pressed;

    bool operator==(const KeyEvent&) const = default;
};

// Collects presses and releases between frames. A press of a key that is already down is dropped, and a key changes
// at most once a frame, so a game that polls sees even the shortest tap.
class KeyQueue {
public:
    void press(KeyCode key);
    void release(KeyCode key);
    void releaseAll();
    bool isDown(KeyCode key) const { return down_.contains(key); }
    // Some presses or releases wait for a later frame.
    bool isBehind() const { return !waiting_.empty(); }

    // The events that are due in this frame, in order.
    std::vector<KeyEvent> takeFrame();

private:
    std::set<KeyCode> down_;
    std::deque<KeyEvent> waiting_;
};

}  // namespace engine
