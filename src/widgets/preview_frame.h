#pragma once

#include <functional>

#include "widgets/pieces.h"

// A little stage that unfolds, on which a weapon, a partner or a costume is shown at work. Its origin is its centre.
class PreviewFrame : public engine::Node {
public:
    static constexpr engine::Size SIZE{520, 325};

    PreviewFrame();

    void unfold();
    bool isOpen() const { return window->isVisible(); }

protected:
    virtual void onOpened() {}

    // Shows its children only within the frame, and only once that has unfolded.
    NodePtr window;

private:
    SkeletonPtr frame;
};
