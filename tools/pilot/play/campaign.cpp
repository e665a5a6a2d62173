/*
 * Plays the story from a new account, stage by stage, and sums up the career in a report. After
 * two defeats in a row a battle on a free map is put in, and the hero shops after each battle. On
 * request, a finished story is followed by the rest of the achievements.
 */
#include <algorithm>

#include "data/achievement.h"
#include "pilot/play/career.h"
#include "pilot/play/completion.h"

namespace {

constexpr unsigned MOST_BATTLES = 40;
constexpr int SECONDS_BETWEEN_PICTURES = 20;
// After so many defeats in a row, he earns something on a free map before he tries again.
constexpr int DEFEATS_BEFORE_FARMING = 2;

int freeMapFor(int stage) {
    // Spreads the free maps evenly over the story by whole-number division. With 12 stages and 4
    // maps, stage 7 would give 6 * 4 / 12 = 2, the third map.
    return FIRST_FREE_MAP + (stage - 1) * FREE_STAGE_COUNT / STORY_STAGE_COUNT;
}

// Returns how many stages were cleared.
int playStory(Career& career) {
    int stage = 1;
    int defeats = 0;
    while (stage <= STORY_STAGE_COUNT && career.log.size() < MOST_BATTLES) {
        const bool farms = defeats == DEFEATS_BEFORE_FARMING;
        const Outcome outcome = career.play(farms ? freeMapFor(stage) : stage).outcome;
        if (outcome == Outcome::Stuck) break;
        if (outcome == Outcome::Won) ++stage;
        // A farming visit clears the count whatever its outcome, so the stage gets two more tries.
        defeats = outcome == Outcome::Lost && !farms ? defeats + 1 : 0;
        career.shop();
    }
    return stage - 1;
}

}  // namespace

Report playCampaign(const PilotOptions& options, bool everything) {
    Career career(options, {});
    career.orders.secondsBetweenPictures = SECONDS_BETWEEN_PICTURES;
    const int cleared = playStory(career);
    if (everything && cleared == STORY_STAGE_COUNT) earnEverything(career);

    // Counts achievements whose reward has been claimed; being completed is not enough.
    const auto achievements =
        static_cast<int>(std::ranges::count(Achievement::updateInfo, true, &AchievementState::claimed));
    Report report{.succeeded = cleared == STORY_STAGE_COUNT && (!everything || achievements == ACHIEVEMENT_COUNT)};
    const auto isDefeat = [](const Json::Value& battle) { return battle["result"] == nameOf(Outcome::Lost); };
    report.figures["cleared"] = cleared;
    report.figures["battles"] = career.log.size();
    report.figures["deaths"] = static_cast<int>(std::count_if(career.log.begin(), career.log.end(), isDefeat));
    report.figures["videos"] = career.game.videosRequested();
    report.figures["achievements"] = achievements;
    report.figures["costumes"] = static_cast<int>(std::ranges::count(SuitOwnership::isBought, true));
    report.figures["frames"] = career.game.frames();
    report.figures["digest"] = career.digest();
    report.figures["log"] = career.log;
    return report;
}
