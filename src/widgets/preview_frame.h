#pragma once

#include <functional>

#include "widgets/pieces.h"

// A little stage that unfolds, on which a weapon, a partner or a costume is shown at work.
class PreviewFrame : public engine::Node {
public:
    static constexpr engine::Size SIZE{520, 325};

    void unfold(const std::function<void()>& onOpened);
    bool isOpen() const { return previewClip->isVisible(); }

protected:
    // The skin of the frame is the scenery; `zoom` enlarges whatever stands in it.
    PreviewFrame(engine::Vec2 center, const char* skin, float zoom = 1);

    // Shows its children only within the frame, and only once that has unfolded. Its origin is the centre.
    NodePtr previewClip;

private:
    SkeletonPtr frame;
};
