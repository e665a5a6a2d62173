#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

// What the player sees while a map loads: a backdrop, and a trail of paw prints that grows with the progress.
class LoadingPicture {
public:
    explicit LoadingPicture(engine::Node& cover);

    void showProgress(int loadingStep);
    void remove() { backdrop->removeFromParent(); }

private:
    // Every map switch shows the picture, and the skeleton cache is emptied after each battle. Holding on to it keeps
    // its large page decoded for the next switch, whose first frame would otherwise wait for that.
    static inline std::shared_ptr<const engine::SkeletonData> lastShown;

    std::shared_ptr<engine::Node> backdrop;
    int pawPrints = 0;
};
