/*
 * Shows an animated backdrop and lays a trail of paw prints across it as the loading step rises.
 */
#include "battle/loading_picture.h"

#include "engine/scene/sprite.h"
#include "widgets/pieces.h"

using namespace engine;

namespace {

constexpr int kStepsPerPawPrint = 5;

}  // namespace

LoadingPicture::LoadingPicture(Node& cover) {
    const auto picture = cover.add(loopingSkeleton("loadingScene/100_ani_bg", "2_chixu"), {.z = 1, .at = {640, 360}});
    picture->add(loopingSkeleton("loadingScene/100_ani_xiong", "1_chixu"), {.z = 1, .at = {540, -310}});
    lastShown = picture->data();
    backdrop = picture;
}

void LoadingPicture::showProgress(int loadingStep) {
    // Catches up when steps were skipped: step 29 gives 5, so prints 0 to 5 are there afterwards.
    // Print 0 lies at (-540, -230), print 1 at (-460, -310).
    for (; pawPrints <= loadingStep / kStepsPerPawPrint; ++pawPrints) {
        backdrop->add(Sprite::create("loadingScene/100_pic_jiaoyin.png"),
                      {.z = 1, .anchor = BottomLeft, .at = {pawPrints * 80 - 540, pawPrints % 2 == 0 ? -230 : -310}});
    }
}
