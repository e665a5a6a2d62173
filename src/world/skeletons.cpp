/*
 * Builds battle skeletons from a folder and a name, restarts their animations and finds the muzzle
 * from a slot's bone.
 */
#include "world/skeletons.h"

#include <string>

#include "world/battle_state.h"

std::shared_ptr<SpineUtils> loadSkeleton(std::string_view folder, std::string_view name, float scale) {
    return SpineUtils::create(std::string(folder).append(name), scale);
}

std::shared_ptr<SpineUtils> loadDrivenSkeleton(std::string_view folder, std::string_view name, float scale) {
    auto skeleton = loadSkeleton(folder, name, scale);
    // Decided once, at loading: without a game scene the skeleton advances itself, and a scene
    // created later does not change that.
    skeleton->setSelfAdvancing(!BattleState::m_pInstanceGameScene);
    return skeleton;
}

void replay(SpineUtils& skeleton, std::string_view animation, bool loop) {
    skeleton.setToSetupPose();
    skeleton.play(animation, loop);
}

std::optional<Muzzle> muzzleOf(SpineUtils& skeleton) {
    const auto bone = skeleton.slotTransform("qianghuo");
    if (!bone) return std::nullopt;
    // The sign flips between bone and node: an x axis at 0.5 radians gives a rotation of about
    // -28.6 degrees.
    return Muzzle{bone->origin, -bone->xAxis.angle() * kDegreesPerRadian};
}
