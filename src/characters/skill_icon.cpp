#include "characters/skill_icon.h"

#include <array>

#include "characters/effect_nodes.h"
#include "engine/actions/actions.h"
#include "world/skeletons.h"

namespace {

constexpr std::array iconAnimation = {"1_chuxian", "2_chixu", "3_jieshu"};

// On the screen.
constexpr engine::Vec2 kStart{-300, 200};
constexpr engine::Vec2 kRest{250, 200};
constexpr float kSlideSeconds = 1;
// Every partner's portrait alike: things on the map stand at depths up to 10000, and a portrait below them would
// slide in behind whatever stands low on the screen.
constexpr int kAboveTheMap = 100000;

}  // namespace

void SkillIcon::show(engine::Node& layer, PartnerId partner) {
    skeleton = layer.add(loadSkeleton(kSkillFolder, "yuanhu_" + std::to_string(toInt(partner))),
                         {.z = kAboveTheMap, .at = kStart - layer.position()});
    skeleton->run(engine::moveTo(kSlideSeconds, kRest - layer.position()));
    play(SkillIconPhase::Appear);
}

void SkillIcon::play(SkillIconPhase next) {
    phase = next;
    skeleton->play(iconAnimation.at(toInt(next)), false);
}

void SkillIcon::remove() {
    discardNode(skeleton);
}

void SkillIcon::setName(const char* name) {
    skeleton->setName(name);
}

bool SkillIcon::hasArrived() const {
    return !skeleton->hasActions();
}

bool SkillIcon::hasPlayed(SkillIconPhase wanted) const {
    return phase == wanted && hasArrived() && !skeleton->isPlaying();
}
