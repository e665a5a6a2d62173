/*
 * Runs a pop-up as routines over two layers: a shade whose opacity is faded, and a skeleton that
 * carries the content as its child. A caller adds content, drops it in, and later lets the panel
 * rise or closes it. dropIn() stores the look, the content and the fade time that both ways out
 * read, so it has to come first.
 */
#include "widgets/drop_in_panel.h"

using namespace engine;

namespace {
constexpr int SHADE_OPACITY = 150;
constexpr float CLOSING_TIME = 1;
}  // namespace

DropInPanel::DropInPanel() {
    dimLayer = add(shade());
    popupSkeleton = add(skeleton("mainScene/000_ani_tanchuang1"), {.at = {640, 125}});
    popupSkeleton->setVisible(false);
}

NodePtr DropInPanel::addContent() {
    return popupSkeleton->add(group(), {.opacity = 0});
}

Condition DropInPanel::darken(float seconds) {
    return finish(*dimLayer, fadeTo(seconds, SHADE_OPACITY));
}

Condition DropInPanel::brighten(float seconds) {
    return finish(*dimLayer, fadeOut(seconds));
}

Routine DropInPanel::dropIn(PanelLook face, NodePtr content, float contentFadeTime) {
    look = face;
    shown = std::move(content);
    fadeTime = contentFadeTime;
    playThenLoop(*popupSkeleton, look.dropIn, look.hold);
    co_await animationEnd(*popupSkeleton);
    co_await finish(*shown, fadeIn(fadeTime));
}

Condition DropInPanel::hideContent() {
    return finish(*shown, fadeOut(fadeTime));
}

Routine DropInPanel::riseOut() {
    co_await hideContent();
    popupSkeleton->play(look.riseOut, false);
    co_await animationEnd(*popupSkeleton);
}

Routine DropInPanel::close(const char* riseAnimation) {
    co_await hideContent();
    popupSkeleton->play(riseAnimation ? riseAnimation : look.riseOut, false);
    // The rise is started but not awaited: the routine ends with the shade's fade of one second,
    // whatever the length of the animation.
    co_await brighten(CLOSING_TIME);
}
