#pragma once

#include "widgets/motions.h"

// One of the faces of the pop-up panel, as its three animations.
struct PanelLook {
    const char* dropIn;
    const char* hold;
    const char* riseOut;
};

// What an overlay is made of: a shade over the screen beneath, and a panel that drops in from above with its content.
class DropInPanel : public engine::Node {
public:
    DropInPanel();

    // Something to show on the panel, whose origin is the middle of its lower edge. It is transparent until it is
    // dropped in.
    NodePtr addContent();

    Condition darken(float seconds);
    Condition brighten(float seconds);
    // The content fades in when the panel has landed, and out before it rises.
    Routine dropIn(PanelLook face, NodePtr content, float contentFadeTime = FADE_TIME);
    Routine riseOut();
    // Rises while the shade lifts, with its look's animation or with this one.
    Routine close(const char* riseAnimation = nullptr);

private:
    Condition hideContent();

    NodePtr dimLayer;
    SkeletonPtr popupSkeleton;
    PanelLook look{};
    NodePtr shown;
    float fadeTime = FADE_TIME;
};
