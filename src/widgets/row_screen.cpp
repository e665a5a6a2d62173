/*
 * Assembles the background, the bars and the focus frame, and writes entry and exit as routines
 * that wait for one movement before they start the next. A derived screen supplies the row. open()
 * has to run before addFocusFrame() and addTipBar(), because both hang their nodes on the
 * background it creates, and the focus frame must exist by the first refresh().
 */
#include "widgets/row_screen.h"

#include "foundation/spine_utils.h"

using namespace engine;

namespace {
constexpr float SETTLING_TIME = 0.2f;
}

RowScreen::~RowScreen() {
    RowScreen::clear();
}

void RowScreen::clear() {
    SpineUtils::clear();
}

void RowScreen::open(Usage counter) {
    background = add(std::make_shared<Backdrop>());
    topBar = background->add(std::make_shared<TopBar>(), {.z = Backdrop::TIPS});
    background->addDetail(keyHints(backOpensMenu), {.z = Backdrop::PANELS});
    StagedScreen::init();
    countUsage(counter);
}

void RowScreen::addFocusFrame(Vec2 center, int z) {
    focusFrame = background->add(picture("mainScene/000_icon_xb_bg_r.png"), {.z = z, .at = center});
    focusFrame->run(pulse());
    focusFrame->setVisible(false);
    arrowSkeleton = background->add(focusArrows(), {.z = Backdrop::OVER_CARDS, .at = center});
    arrowSkeleton->setVisible(false);
}

void RowScreen::addTipBar(std::string text) {
    tipBar = background->addDetail(std::make_shared<TipBar>(), {.z = Backdrop::TIPS});
    tipBar->setText(std::move(text));
}

Routine RowScreen::enter() {
    if (dimsBackground) background->dim(timing.bar);
    co_await background->raiseBar(timing.bar);
    row().flyIn(timing.flyInStagger);
    topBar->dropIn(timing.fadeIn);
    co_await row().atRest();
    background->showDetails(timing.fadeIn);
    onCardsLanded();
    // The wait lasts until the background has no action left, so the 0.2 seconds are the least it
    // takes.
    co_await finish(*background, delay(SETTLING_TIME));
}

Routine RowScreen::leaveFor(SceneId next) {
    topBar->riseOut();
    background->undim(timing.fadeOut);
    if (timing.tiltsAfterTopBar) co_await topBar->risen();
    row().tilt(timing.tilt);
    background->hideDetails(timing.fadeOut);
    co_await row().atRest();
    // Not awaited, so that the row sinks by the bar's height and fades during the same time in
    // which the bar goes down.
    row().run(together(sineOut(moveBy(timing.bar, {0, -background->barHeight()})), fadeOut(timing.bar)));
    co_await background->lowerBar(timing.bar);
    goTo(next);
}

void RowScreen::refresh() {
    focusFrame->setVisible(showsFocus());
    arrowSkeleton->setVisible(showsFocus());
}
