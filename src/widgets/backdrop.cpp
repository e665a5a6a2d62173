/*
 * Stacks the background, a transparent dimming and a bar parked just below the screen, then fades
 * or slides them on request.
 */
#include "widgets/backdrop.h"

using namespace engine;

namespace {
// The dimming is drawn at twice its size, so a room added to it is scaled by 1 / 2 to come out at
// its own: 2 * 0.5 = 1.
constexpr float DIMMING_SCALE = 2;
}

Backdrop::Backdrop() {
    constexpr int rearmost = BEHIND_BAR - 1;
    add(picture(art::BACKGROUND), {.z = rearmost, .anchor = BottomLeft});
    subBgSprite = add(picture("weaponScene/030_pic_black.png"),
                      {.z = rearmost, .anchor = BottomLeft, .scale = DIMMING_SCALE, .opacity = 0});
    bottomBar = add(picture(art::BOTTOM_BAR), {.anchor = BottomLeft});
    bottomBar->setY(-barHeight());
}

void Backdrop::setRoom(const std::string& file) {
    subBgSprite->add(picture(file), {.anchor = BottomLeft, .scale = 1 / DIMMING_SCALE});
}

void Backdrop::showDetails(float seconds) {
    for (const auto& detail : details) detail->run(fadeIn(seconds));
}

void Backdrop::hideDetails(float seconds) {
    for (const auto& detail : details) {
        // Ends a fade-in still under way, which would otherwise run alongside the fade-out.
        detail->stopActions();
        detail->run(fadeOut(seconds));
    }
}

Condition Backdrop::raiseBar(float seconds) {
    return finish(*bottomBar, sineOut(moveTo(seconds, {0, 0})));
}

Condition Backdrop::lowerBar(float seconds) {
    return finish(*bottomBar, sineOut(moveTo(seconds, {0, -barHeight()})));
}
