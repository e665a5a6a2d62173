#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"

// The arrow at the edge of the screen that points to where the story goes on, until that place is in view.
class GuideArrow {
public:
    explicit GuideArrow(engine::Node& uiLayer);

    void updateGuideArrow();

    // In map coordinates; without one there is no arrow.
    std::optional<engine::Vec2> target;
    std::shared_ptr<engine::Node> arrow;
};
