#pragma once

#include <memory>

#include "data/ids.h"
#include "engine/scene/node.h"

class SpineUtils;

enum class SkillIconPhase { Appear = 0, Hold = 1, Finish = 2 };

// The portrait that slides in while a partner's skill plays. Its three animations set the pace of every skill.
class SkillIcon {
public:
    // Starts sliding and appearing.
    void show(engine::Node& layer, PartnerId partner);
    void play(SkillIconPhase next);
    void remove();
    void setName(const char* name);

    bool hasArrived() const;
    // It has arrived, and that animation has played to its end.
    bool hasPlayed(SkillIconPhase wanted) const;

private:
    std::shared_ptr<SpineUtils> skeleton;
    SkillIconPhase phase = SkillIconPhase::Appear;
};
