#pragma once

#include <vector>

#include "widgets/motions.h"

// What the hub and every screen that it leads to stand on: the background picture, a dimming over it, the bar that
// rises along the bottom, and the details that fade in and out together.
class Backdrop : public engine::Node {
public:
    Backdrop();

    // Adds a node that stays transparent until the details are shown.
    template <typename T>
    std::shared_ptr<T> addDetail(std::shared_ptr<T> detail, const engine::Placement& placement) {
        details.push_back(add(detail, placement));
        detail->setOpacity(0);
        return detail;
    }
    void showDetails(float seconds);
    void hideDetails(float seconds);

    // A full-screen picture that comes and goes with the dimming, and makes the screen a place of its own.
    void setRoom(const std::string& file);
    void dim(float seconds) { subBgSprite->run(engine::fadeIn(seconds)); }
    void undim(float seconds) { subBgSprite->run(engine::fadeOut(seconds)); }

    // Both hold once the bar has stopped.
    Condition raiseBar(float seconds);
    Condition lowerBar(float seconds);
    float barHeight() const { return bottomBar->height(); }

    // The z orders of what lies on it.
    static constexpr int BEHIND_BAR = -1;
    static constexpr int PANELS = 1;
    static constexpr int CARDS = 2;
    static constexpr int OVER_CARDS = 3;
    static constexpr int TIPS = 10;
    static constexpr int EFFECTS = 999;

private:
    SpritePtr subBgSprite;
    SpritePtr bottomBar;
    std::vector<NodePtr> details;
};
