/*
 * Shows one line of text on a strip and fits it to 684 units each time it is set, also when the
 * change is made in the middle of a fade.
 */
#include "widgets/tip_bar.h"

#include "widgets/motions.h"

using namespace engine;

namespace {
constexpr float TEXT_ROOM = 684;
}

TipBar::TipBar() {
    setCascadeOpacity(true);
    setPosition({540, 220});
    add(picture("mainScene/000_pic_xb_tishi.png"), AT_CORNER);
    descriptionLabel = add(label(), {.anchor = CenterLeft, .at = {38, 19}});
}

void TipBar::setText(std::string text) {
    descriptionLabel->setText(std::move(text));
    shrinkToFit(*descriptionLabel, TEXT_ROOM);
}

void TipBar::swapText(std::string text) {
    // text() returns the old line until the fade-out has ended, since the label is changed only
    // then.
    swapUnseen(*descriptionLabel, TEXT_SWAP_TIME, [this, text = std::move(text)] { setText(text); });
}
