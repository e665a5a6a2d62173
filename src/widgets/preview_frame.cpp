/*
 * Lays a clipped, zoomed stage over a skeleton frame and keeps it hidden until the unfolding
 * animation completes; then the stage is shown and the caller's callback runs.
 */
#include "widgets/preview_frame.h"

#include "engine/scene/clipping_node.h"
#include "widgets/motions.h"

using namespace engine;

namespace {
constexpr const char* UNFOLD = "040_ani_mnqy_1zhankai";
constexpr const char* STAY_OPEN = "040_ani_mnqy_2chixu";
}  // namespace

PreviewFrame::PreviewFrame(Vec2 center, const char* skin, float zoom) {
    setCascadeOpacity(true);
    frame = add(skeleton("partnerScene/040_ani_mnqy"), {.at = center});
    frame->setSkin(skin);
    const auto stencil = Sprite::create();
    // The clip is scaled by `zoom`, so the stencil is divided by it to keep the opening at SIZE:
    // at zoom 2 it is 260 by 162.5, which comes out as 520 by 325.
    stencil->setTextureRect({0, 0, SIZE.width / zoom, SIZE.height / zoom});
    previewClip = add(ClippingNode::create(stencil), {.at = center, .scale = zoom});
    previewClip->setCascadeOpacity(true);
    previewClip->setVisible(false);
}

void PreviewFrame::unfold(const std::function<void()>& onOpened) {
    const auto open = [this, onOpened] {
        previewClip->setVisible(true);
        onOpened();
    };
    playThenLoop(*frame, UNFOLD, STAY_OPEN);
    frame->onComplete([open](int, const std::string& animation) {
        // The loop that follows completes as well, and without this check each round would call
        // onOpened again.
        if (animation == UNFOLD) open();
    });
    // A frame whose skeleton is missing would never finish unfolding.
    if (!frame->isPlaying()) open();
}
