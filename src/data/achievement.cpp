/*
 * Joins fixed definitions to saved state. setContent must run first, because the other methods
 * find the saved state through the id it copies. updateState writes progress to the shared table
 * and leaves the record's own completed and progress as they were built.
 */
#include "data/achievement.h"

namespace {

bool isHidden(const AchievementState& state) {
    return state.prerequisite != 0 && !Achievement::updateInfo.at(state.prerequisite - 1).completed;
}

}  // namespace

void Achievement::setContent(int achievementId) {
    static_cast<AchievementInfo&>(*this) = info.at(achievementId - 1);
}

void Achievement::updateInitState() {
    const AchievementState& state = savedState();
    hidden = isHidden(state);
    completed = state.completed;
    progress = state.progress;
}

void Achievement::updateState(int amount, bool absolute) {
    AchievementState& state = savedState();
    hidden = isHidden(state);
    if (hidden || state.completed) return;
    state.progress = absolute ? amount : state.progress + amount;
    // Past this point once at most, since a completed state returns above.
    if (state.progress < target) return;
    state.completed = true;
    // Cuts an overshoot: 105 toward 100 is kept as 100.
    state.progress = target;
    addAchievementTip();
}

void AchievementRecords::rebuildAchievements() {
    achievementVector.clear();
    for (int id = 1; id <= ACHIEVEMENT_COUNT; ++id) {
        const auto& record = achievementVector.emplace_back(Achievement::create());
        record->setContent(id);
        record->updateInitState();
    }
}
