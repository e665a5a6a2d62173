#pragma once

#include <memory>

#include "engine/scene/node.h"

// The pictures that explain the controls. One slides in, waits for OK and slides out; some are followed by the next.
class TutorialPictures {
public:
    // Replaces any that is still there.
    void show(int number);
    // One frame. True once the last picture of the chain has left.
    bool update();

    bool isWaitingForOk() const { return phase == Phase::Waiting; }
    void dismiss();

    int introSpriteIndex = -1;

private:
    enum class Phase { Arriving, Waiting, Leaving };

    std::shared_ptr<engine::Node> introSprite;
    Phase phase = Phase::Arriving;
};
