#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "foundation/spine_utils.h"

// Loading and playing the skeletons of a battle.

constexpr std::string_view kElementFolder = "gameScene/elements/";
constexpr std::string_view kEnemyFolder = "gameScene/enemy/";
constexpr std::string_view kPartnerFolder = "gameScene/partner/";
constexpr std::string_view kBulletFolder = "gameScene/effect/weapon/bullet/";
constexpr std::string_view kMuzzleFlashFolder = "gameScene/effect/weapon/qianghuo/";
constexpr std::string_view kItemFolder = "gameScene/effect/useitem/";
constexpr std::string_view kSkillFolder = "gameScene/effect/partner/skill/";

std::shared_ptr<SpineUtils> loadSkeleton(std::string_view folder, std::string_view name, float scale = 1);
// In a battle this one stands still until its owner advances it.
std::shared_ptr<SpineUtils> loadDrivenSkeleton(std::string_view folder, std::string_view name, float scale = 1);

// Plays an animation from the setup pose.
void replay(SpineUtils& skeleton, std::string_view animation, bool loop);

// Where a shot leaves a skeleton, in its coordinates, and the node rotation that points along the barrel.
struct Muzzle {
    engine::Vec2 position;
    float rotation = 0;
};
std::optional<Muzzle> muzzleOf(SpineUtils& skeleton);
