#include <algorithm>

#include "data/achievement.h"
#include "pilot/play/career.h"
#include "pilot/profiles.h"
#include "services/http_utils.h"

namespace {

// What the pilot's own campaigns bring in.
constexpr float LEVELS_PER_STAGE = 1.05f;
constexpr int BISCUITS_PER_STAGE = 160;
// The story stage by which a player is ready for each free map.
constexpr std::array<int, FREE_STAGE_COUNT> FREE_MAP_STANDING = {4, 8, 12, 16};

// A player who has come as far as a story stage, and has yet to claim and spend what that has earned him.
Profile arrivingAt(int stage) {
    return profileWith([stage] {
        const int cleared = stage - 1;
        StageSelection::chapterIndex = cleared;
        HttpUtils::introStage = std::min(2 * cleared, HttpUtils::TUTORIAL_DONE);
        DataManager::playerInfo.level = std::floor(1 + LEVELS_PER_STAGE * static_cast<float>(cleared));
        DataManager::itemCount(ItemId::Biscuits) = BISCUITS_PER_STAGE * cleared;
        if (cleared >= 2) DataManager::weaponIdInGame[1] = WeaponId::CornConeGun;
        for (const AchievementInfo& deed : Achievement::info) {
            if (deed.category != AchievementCategory::Stage || deed.parameter > cleared) continue;
            Achievement::updateInfo.at(deed.id - 1) = {.completed = true, .progress = deed.target};
        }
    });
}

Profile savesFor(const PilotOptions& options, int stage) {
    if (!options.profile.empty()) return readProfile(options.profile);
    if (stage == 1) return {};
    return arrivingAt(stage < FIRST_FREE_MAP ? stage : FREE_MAP_STANDING.at(stage - FIRST_FREE_MAP));
}

}  // namespace

Report playStage(const PilotOptions& options, const StageOptions& stage) {
    const Profile saves = savesFor(options, stage.number);
    Career career(options, saves);
    if (!saves.empty()) career.walk.goToHub();
    if (!saves.empty() && options.profile.empty() && !stage.startingGear) career.shop();

    const int biscuitsBefore = DataManager::itemCount(ItemId::Biscuits);
    const BattleRecord record = career.play(stage.number);
    Report report{.figures = career.log[0], .succeeded = record.outcome != Outcome::Stuck};
    if (!report.succeeded) return report;

    report.figures["digest"] = career.digest();
    // A new launch knows only what the server has kept.
    career.game.restart(std::nullopt);
    report.figures["saved"]["biscuits_gained"] = DataManager::itemCount(ItemId::Biscuits) - biscuitsBefore;
    report.figures["saved"]["next_stage"] = StageSelection::chapterIndex + 1;
    report.figures["saved"]["level"] = static_cast<int>(DataManager::playerInfo.level);
    report.figures["saved"]["tutorial"] = HttpUtils::introStage;
    return report;
}
