#pragma once

#include <array>

#include "widgets/motions.h"

// The sign that drops in at the top left of a screen and shows the player's biscuits and cheese. It keeps them up to
// date by itself, also under an overlay.
class TopBar : public engine::Node {
public:
    static constexpr engine::Vec2 PLACE{295, 590};

    TopBar();

    // The counts fade in when the sign has landed.
    void dropIn(float countFadeTime);
    void riseOut();
    Condition risen() const { return animationEnd(*topBarSkeleton); }
    void update(float dt) override;

    std::array<LabelPtr, 2> topInfoLabelVector;  // biscuits, cheese

private:
    SkeletonPtr topBarSkeleton;
};

// The pictures of the two keys at the top right.
NodePtr keyHints(bool backOpensMenu = false);
