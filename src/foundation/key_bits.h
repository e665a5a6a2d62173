/*
 * Maps key codes to single bits, so that the keys held down fit in one int and a combination can
 * be tested with one mask, such as KEYBIT_UP | KEYBIT_OK = 0x1100000.
 */
#pragma once

#include "engine/input/keys.h"

// The remote's keys as bits of a screen's key mask. The digit 1 is a second menu key.
constexpr int KEYBIT_UP = 0x1000000;
constexpr int KEYBIT_DOWN = 0x800000;
constexpr int KEYBIT_LEFT = 0x400000;
constexpr int KEYBIT_RIGHT = 0x200000;
constexpr int KEYBIT_OK = 0x100000;
constexpr int KEYBIT_BACK = 0x80000;
constexpr int KEYBIT_MENU = 0x40000;
// The digit 1 has no bit of its own, which is why 0x8000 is skipped between the digits 0 and 2.
constexpr int KEYBIT_DIGIT0 = 0x10000;
constexpr int KEYBIT_DIGIT2 = 0x4000;
constexpr int KEYBIT_DIGIT3 = 0x2000;
constexpr int KEYBIT_DIGIT4 = 0x1000;
constexpr int KEYBIT_DIGIT5 = 0x800;
constexpr int KEYBIT_DIGIT6 = 0x400;
constexpr int KEYBIT_DIGIT7 = 0x200;
constexpr int KEYBIT_DIGIT8 = 0x100;
constexpr int KEYBIT_DIGIT9 = 0x80;

// 0 for a key that the game does not use.
constexpr int keyBitOf(engine::KeyCode key) {
    using enum engine::KeyCode;
    // Keys that share a bit cannot be told apart: with Enter and DpadCenter both down, letting go
    // of one clears KEYBIT_OK for both.
    switch (key) {
        case Up: return KEYBIT_UP;
        case Down: return KEYBIT_DOWN;
        case Left: return KEYBIT_LEFT;
        case Right: return KEYBIT_RIGHT;
        case Enter:
        case DpadCenter: return KEYBIT_OK;
        case Back: return KEYBIT_BACK;
        case Menu:
        case Digit1: return KEYBIT_MENU;
        case Digit0: return KEYBIT_DIGIT0;
        case Digit2: return KEYBIT_DIGIT2;
        case Digit3: return KEYBIT_DIGIT3;
        case Digit4: return KEYBIT_DIGIT4;
        case Digit5: return KEYBIT_DIGIT5;
        case Digit6: return KEYBIT_DIGIT6;
        case Digit7: return KEYBIT_DIGIT7;
        case Digit8: return KEYBIT_DIGIT8;
        case Digit9: return KEYBIT_DIGIT9;
        default: return 0;
    }
}
