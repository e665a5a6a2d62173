/*
 * Claims achievement rewards through the real screen and restarts the game to see what was saved.
 * The main concern is that claim and reward are stored by separate saves: a failure between them
 * may lose the claim but must never keep it without the biscuits. Card ids count from 1 here,
 * while the underlying table is indexed from 0.
 */
#include "frontend/achievement_scene.h"
#include "support/test_screens.h"

namespace {

// Collects label texts depth first, a node's own text before those of its children, so hidden or
// nested labels are found as well.
std::vector<std::string> textsOn(const engine::Node& node) {
    std::vector<std::string> texts;
    if (const auto* text = dynamic_cast<const engine::Label*>(&node)) texts.push_back(text->text());
    for (const auto& child : node.children()) std::ranges::move(textsOn(*child), std::back_inserter(texts));
    return texts;
}

}  // namespace

TEST(AchievementScreen, PaysEachRewardOnceAndOpensOnTheNextToClaim) {
    TestScreens screens([] { Achievement::updateInfo[2].completed = Achievement::updateInfo[7].completed = true; });
    const auto focusOnOpening = [&] {
        // Restarting first makes the focus depend on saved state, not on what the last visit left
        // in memory.
        screens.restart();
        screens.open(HubButton::Achievements);
        return screens.in<AchievementScene>().index() + 1;
    };
    EXPECT_EQ(focusOnOpening(), 3);
    // The second claim of 3 and the claim of the unfinished 4 must pay nothing; the item counts at
    // the end would reveal either.
    for (const int id : {3, 3, 4}) screens.claimAchievement(id);
    EXPECT_EQ(focusOnOpening(), 8);
    for (const int id : {3, 8}) screens.claimAchievement(id);
    EXPECT_EQ(focusOnOpening(), 2);
    EXPECT_THAT(DataManager::itemNumInGame, testing::ElementsAre(1000, 4, 2, 0, 2, 0, 0, 0, 0, 0, 0));
}

TEST(AchievementScreen, AClaimedRewardSurvivesQuittingUnderItsDialog) {
    TestScreens screens([] { Achievement::updateInfo[0].completed = true; });
    screens.open(HubButton::Achievements);
    screens.game.tap(Enter);
    // Restarts right after the tap, with the dialog not yet dismissed, so the reward has to be
    // saved at the claim and not on closing.
    screens.restart();
    EXPECT_EQ(biscuits(), 500);
}

TEST(AchievementScreen, AClaimIsNeverKeptWithoutItsReward) {
    const auto claim = [](std::optional<std::pair<int, SaveRecorder::Fault>> fault) {
        SaveRecorder recorder;
        TestScreens screens(recorder, [] { Achievement::updateInfo[0].completed = true; });
        screens.open(HubButton::Achievements);
        // Discards the saves made while opening, so the list taken later holds only those of the
        // claim.
        recorder.takeSaves();
        if (fault) recorder.failSave(fault->first, fault->second);
        screens.claimAchievement(1);
        const std::vector<int> saves = recorder.takeSaves();
        // Faults end before the restart, so that what is read back shows the effect of the failed
        // save alone.
        recorder.heal();
        screens.restart();
        return std::pair{saves, std::pair{Achievement::updateInfo[0].claimed, biscuits()}};
    };
    // A clean claim makes two saves, 5 and then 2, which is why the loop below fails index 0 and
    // index 1 in turn.
    EXPECT_EQ(claim({}), std::pair(std::vector{5, 2}, std::pair{true, 500}));
    using enum SaveRecorder::Fault;
    for (const auto fault : {Refused, Erred, Lost, Unanswered, Killed}) {
        for (const int failing : {0, 1}) {
            const auto [claimed, reward] = claim({{failing, fault}}).second;
            // Only one direction is required: unclaimed with 0 or with 500 biscuits passes,
            // claimed with 0 fails.
            EXPECT_TRUE(!claimed || reward == 500) << failing << " " << static_cast<int>(fault);
        }
    }
}

TEST(AchievementScreen, HidesACardUntilItsPrerequisiteIsCompleted) {
    TestScreens screens([] { Achievement::updateInfo[8].progress = 320; });
    screens.open(HubButton::Achievements);
    const auto& cards = screens.in<AchievementScene>().row().cards();
    EXPECT_THAT(textsOn(*cards[8]),
                testing::IsSupersetOf({"9", "UFO支援 x 1", "在任意模式中一关得到500个饼干", "320/500"}));
    // The hidden card is matched exactly, so a single real text on it fails the test; the visible
    // one above may carry further labels. Its number is shown even so.
    EXPECT_THAT(textsOn(*cards[9]), testing::UnorderedElementsAre("10", "???", "???", "???", "???"));
}
