/*
 * Buys, deploys and levels partners through their screen and checks the team, the prices and the
 * saves, mostly after a restart. The first tests deal with the two places in the team, the next
 * ones with levels and the texts shown for them. The last one watches the preview beside the list,
 * frame by frame.
 */
#include "foundation/string_util.h"
#include "support/test_screens.h"

using testing::ElementsAre;
using enum PartnerId;

namespace {

// Only valid while the partner screen is showing. It is asked for anew at each use, so no test
// holds on to a screen that has been left.
PartnerScene& screen() {
    return ScreenWalk::in<PartnerScene>();
}

}  // namespace

TEST(PartnerScreen, BoughtPartnersFillTheFreeSlotsForGood) {
    // Enough for three partners at 260 each, with the fourth missing one cheese.
    TestScreens screens([] { cheese() = 3 * 260 + 259; });
    ASSERT_TRUE(screens.buyPartner(Doro));
    screens.restart();
    EXPECT_THAT(DataManager::partnerIdInGame, ElementsAre(Doro, None));

    ASSERT_TRUE(screens.buyPartner(Tevo));
    // Both places are taken by now, so this partner is bought without joining the team.
    ASSERT_TRUE(screens.buyPartner(Gorm));
    EXPECT_FALSE(screens.buyPartner(Pim));
    EXPECT_EQ(screens.lastTip(), "还差1个奶酪");
    screens.restart();
    EXPECT_THAT(DataManager::partnerIdInGame, ElementsAre(Doro, Tevo));
    // In the order of the partners and not of the purchases.
    EXPECT_THAT(PartnerScene::isBought, ElementsAre(true, false, false, true, false, true));
    EXPECT_EQ(cheese(), 259);
}

TEST(PartnerScreen, SavesThePartnerBeforeItsPriceAndTheTeamOnceMore) {
    SaveRecorder recorder;
    // The exact price of one partner and of his first level, so that the sum at the end must be
    // zero.
    TestScreens screens(recorder, [] { cheese() = 260, biscuits() = 500; });
    screens.open(HubButton::Partners);
    recorder.takeSaves();

    ASSERT_TRUE(screens.buyPartner(Doro));
    // The last two saves are the team with the new partner in it, made after the price has gone.
    EXPECT_THAT(recorder.takeSaves(), ElementsAre(2, 1, 5, 2, 1));
    ASSERT_TRUE(screens.levelUpPartner(Doro));
    EXPECT_THAT(recorder.takeSaves(), ElementsAre(2, 1, 5));

    screens.restart();
    EXPECT_THAT(DataManager::partnerIdInGame, ElementsAre(Doro, None));
    EXPECT_EQ(DataManager::partnerLv[3], 2);
    EXPECT_EQ(cheese() + biscuits(), 0);
}

TEST(PartnerScreen, DeployingReplacesAndWithdrawingEmptiesASlot) {
    TestScreens screens([] { PartnerScene::isBought.fill(true), DataManager::partnerIdInGame = {Tevo, Pim}; });
    // Takes the second place from Pim.
    screens.deployPartner(Tikk, 1);
    // Tevo is already in the team, so the same button withdraws him.
    screens.openPartnerMenu(Tevo, PartnerButton::Deploy);
    screens.press(Enter);
    EXPECT_THAT(screens.counted(107), ElementsAre(1, 1));
    screens.restart();
    // The first place stays empty and Tikk does not move up, unlike a second weapon on the weapon
    // screen.
    EXPECT_THAT(DataManager::partnerIdInGame, ElementsAre(None, Tikk));
}

TEST(PartnerScreen, LevelsCostTheirPricesAndEndAtTwenty) {
    // All 19 steps together cost 29000 biscuits and 85 cheese, which leaves 7 and 3.
    TestScreens screens([] { PartnerScene::isBought[1] = true, biscuits() = 29007, cheese() = 88; });
    for (int level = 1; level < MAX_PARTNER_LEVEL; ++level) ASSERT_TRUE(screens.levelUpPartner(Pim)) << level;
    screens.press(Right);
    EXPECT_EQ(screen().subIndex(), toInt(PartnerButton::Deploy));
    EXPECT_EQ(screens.counted(108).size(), 19U);
    // Each listed amount needs an entry of its own, so 500 must have been counted twice.
    EXPECT_THAT(screens.counted(201), testing::IsSupersetOf({500, 500, 6000}));
    EXPECT_THAT(screens.counted(202), testing::IsSupersetOf({5, 15, 25}));

    screens.restart();
    EXPECT_EQ(DataManager::partnerLv[1], MAX_PARTNER_LEVEL);
    EXPECT_EQ(biscuits(), 7);
    EXPECT_EQ(cheese(), 3);
}

TEST(PartnerScreen, ShowsFractionsAfterEveryRefresh) {
    TestScreens screens([] { PartnerScene::isBought[2] = true, biscuits() = 500; });
    // Rows count from zero: index 1 holds the values for level 2, index 2 those for level 3.
    DataManager::partnerAllAtt[2][1].shootSpeed = 0.8f;
    DataManager::partnerAllAtt[2][2].shootSpeed = 0.75f;
    ASSERT_TRUE(screens.levelUpPartner(Velna));
    // The biscuits pay for one level only. The refused second try must leave the texts showing
    // level 2 with level 3 as the preview.
    EXPECT_FALSE(screens.levelUpPartner(Velna));
    EXPECT_EQ(screen().attribute(PartnerAttribute::FireInterval).valueText(), "0.8");
    EXPECT_EQ(screen().attribute(PartnerAttribute::FireInterval).previewText(), "=>0.75");
}

TEST(PartnerPreview, ShowsEachSkillOncePerPhaseAndClearsItAway) {
    // The most effects that each partner's skill shows at once, by his index.
    constexpr std::array<int, PARTNER_COUNT> effects = {1, 0, 0, 1, 3, 1};
    TestScreens screens;
    for (int partner = 0; partner < PARTNER_COUNT; ++partner) {
        screens.focusPartner(partnerAt(partner));
        std::map<PartnerPreview::Phase, int> most;
        // Long enough for several phases. The highest count seen in each phase is kept, read
        // before the frame moves on.
        for (int frame = 0; frame < 4 * PartnerPreview::PHASE_FRAMES; ++frame) {
            int& seen = most[screen().preview().phase()];
            seen = std::max(seen, screen().preview().effectCount());
            screens.game.step();
        }
        // at throws if a phase never came up, so zero here means that the phase was seen and
        // stayed empty.
        EXPECT_EQ(most.at(PartnerPreview::Phase::Run), 0) << partner;
        EXPECT_EQ(most.at(PartnerPreview::Phase::Skill), effects[partner]) << partner;
    }
}
