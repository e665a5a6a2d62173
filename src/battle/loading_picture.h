#pragma once

#include <memory>

#include "engine/scene/node.h"

// What the player sees while a map loads: a backdrop, and a trail of paw prints that grows with the progress.
class LoadingPicture {
public:
    explicit LoadingPicture(engine::Node& cover);

    void showProgress(int loadingStep);
    void remove() { backdrop->removeFromParent(); }

private:
    std::shared_ptr<engine::Node> backdrop;
    int pawPrints = 0;
};
