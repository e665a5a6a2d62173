#pragma once

#include "foundation/scene_utils.h"

// A screen with nothing on it, which counts its frames and the presses of OK.
class BlankScreen : public SceneUtils {
public:
    static std::shared_ptr<BlankScreen> create() { return make<BlankScreen>(); }

    // Makes one the screen in view, with its cover off.
    static std::shared_ptr<BlankScreen> show() {
        auto screen = create();
        screen->startScene(false);
        Screens::present(screen);
        return screen;
    }

    void update(float /*dt*/) override {
        ++frameCount;
        if (isKeyPressed(KEYBIT_OK)) ++okPresses;
        keyReset();
    }

    int okPresses = 0;
};
