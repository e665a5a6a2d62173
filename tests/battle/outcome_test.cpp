/*
 * Plays battles to their end, by victory, defeat, quitting or an exit to another map, and checks
 * what is saved and which screen follows. Most tests set biscuits or experience directly, bring on
 * the ending through a trigger command or a deadly blow, and then read the saved text for each
 * SaveType. The During suite repeats three endings while a skill, an item or a zone's countdown
 * holds the battle, since an ending asked for at such a moment must not get lost.
 */
#include "battle/battle_fixture.h"
#include "data/stage_table.h"
#include "frontend/main_scene.h"
#include "frontend/map_scene.h"
#include "frontend/recommend_scene.h"
#include "services/http_utils.h"
#include "world/battle_zone.h"

using namespace test_map;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int kZone = 20;
constexpr int kScene = 900;
constexpr int kFreeMap = 21;

// Handed to TestBattle as its prepare step, so that the tutorial counts as not yet finished. A won
// story stage saves it as 1, a free map leaves it at 0.
void startTutorial() {
    HttpUtils::introStage = 0;
}

// Ten frames at 8 pixels are 80, enough to reach a strip that stands at 60.
void walkOnto(TestBattle& battle) {
    battle.holdFor(KeyCode::Right, 10);
}

TEST(Result, AWonStoryStageSavesEverythingAndLeadsToTheHubDuringTheTutorial) {
    TestBattle battle{{.objects = {trigger(stripAt(60), TriggerCommand::LevelClear)}, .prepare = startTutorial}};
    battle.scene().battleCoins = 37;
    // However large the amount, it brings one level and no more, so the hero is saved at level 2.
    battle.hero().addExp(100'000);
    walkOnto(battle);
    dismissResult(battle);

    EXPECT_TRUE(battle.runUntilScreen<MainScene>());
    EXPECT_EQ(firstSaved(battle, SaveType::Items), 37);
    EXPECT_EQ(firstSaved(battle, SaveType::Hero), 2);
    EXPECT_THAT(battle.saved(SaveType::Chapter), HasSubstr(":1}"));
    EXPECT_THAT(battle.saved(SaveType::Tutorial), HasSubstr(":1}"));
    EXPECT_THAT(battle.saved(SaveType::Achievements), HasSubstr("[[0,1,1,0]"));
    EXPECT_THAT(battle.commands(), Contains("10#saveGameCount#11|1"));
}

TEST(Result, TheLastStageUnlocksNothingMoreAndTheChosenTeamComesBack) {
    TestBattle battle{{.partners = {PartnerId::Doro}, .stage = STORY_STAGE_COUNT}};
    // The team is sent away before the victory, so the partner found at the end must come from the
    // choice made before the battle.
    battle.scene().activeTrigger(TriggerCommand::DismissPartners);
    battle.scene().activeTrigger(TriggerCommand::LevelClear);
    dismissResult(battle);
    EXPECT_TRUE(battle.runUntilScreen<MapScene>());
    // A win on stage 1 raises the saved chapter from 0 to 1; on the last stage it stays at 19,
    // because no further stage can be opened.
    EXPECT_THAT(battle.saved(SaveType::Chapter), HasSubstr(":19}"));
    EXPECT_EQ(DataManager::partnerIdInGame[0], PartnerId::Doro);
}

TEST(Result, AClearedFreeMapBanksItsBiscuitsOnceAndIsNoStoryStage) {
    TestBattle battle{{.stage = kFreeMap, .prepare = startTutorial}};
    battle.scene().battleCoins = 37;
    battle.scene().activeTrigger(TriggerCommand::LevelClear);
    dismissResult(battle);

    EXPECT_TRUE(battle.runUntilScreen<MainScene>());
    EXPECT_EQ(firstSaved(battle, SaveType::Items), 37);
    EXPECT_THAT(battle.saved(SaveType::Tutorial), HasSubstr(":0}"));
    EXPECT_THAT(battle.saved(SaveType::Achievements), HasSubstr("[[0,0,0,0]"));
}

TEST(Result, ADefeatBanksNothingAndRecommendsSomething) {
    TestBattle battle;
    battle.scene().battleCoins = 37;
    battle.hero().addExp(100'000);
    // updateHp takes the damage, not the new value, so passing the present hit points kills him.
    battle.hero().updateHp(battle.hero().hp);
    dismissResult(battle);

    // Back is pressed once, so it has to wait until the screen takes keys. The first half of the
    // condition guards the second, as screen gives null while another screen is up.
    battle.runUntil(
        [] { return GameRun::screen<RecommendScene_Ads>() && GameRun::screen<RecommendScene_Ads>()->takesKeys(); });
    battle.tap(KeyCode::Back);
    EXPECT_TRUE(battle.runUntilScreen<MapScene>());
    EXPECT_EQ(firstSaved(battle, SaveType::Items), 0);
    // The level gained in the lost battle is kept although the 37 biscuits are not.
    EXPECT_EQ(firstSaved(battle, SaveType::Hero), 2);
    EXPECT_THAT(battle.saved(SaveType::Chapter), HasSubstr(":0}"));
    EXPECT_THAT(battle.commands(), Contains("10#saveGameCount#12|1"));
}

TEST(Result, CountsUpAndOkSkipsToTheTotals) {
    TestBattle battle;
    battle.scene().battleCoins = 5000;
    // At thirty frames a second 2502 frames are a little over 83 seconds, which gives the 1:23 of
    // the time label.
    battle.scene().battleFrames = 2502;
    battle.scene().activeTrigger(TriggerCommand::LevelClear);
    ASSERT_TRUE(battle.runUntilScreen<ResultScene>());
    const auto result = battle.screen<ResultScene>();
    battle.runUntil([&] { return result->coinLabel && result->coinLabel->isVisible(); });
    // Catches the count about halfway, with a margin of 100 so that the exact frame does not
    // matter. The OK picture must still be invisible here.
    battle.step(57);
    EXPECT_NEAR(std::stoi(result->coinLabel->text()), 2500, 100);
    EXPECT_EQ(result->confirmPicture->opacity(), 0);

    // This press ends the counting but does not leave the screen; a further one is awaited in
    // WaitingForOk.
    battle.tap(KeyCode::Enter);
    battle.run(1s);
    EXPECT_EQ(result->phase, ResultScene::Phase::WaitingForOk);
    EXPECT_EQ(result->timeLabel->text(), "1:23:42");
    EXPECT_EQ(result->coinLabel->text(), "5000");
    EXPECT_EQ(result->confirmPicture->opacity(), engine::Opaque);
}

// Things that hold the battle for a while and then hand it back.
struct Interlude {
    const char* name;
    void (*start)(TestBattle&);
};

void startSkill(TestBattle& battle) {
    // One hit point left is what makes the partner use her skill.
    battle.hero().hp = 1;
    battle.runUntilStage(BattleStage::PartnerSkill);
}

void startItem(TestBattle& battle) {
    battle.tap(KeyCode::Enter);
    battle.runUntilStage(BattleStage::RescueItem);
}

// Returns without waiting for a stage, so the test body runs while the countdown has just begun.
void startZoneCountdown(TestBattle& /*battle*/) {
    GameScene::battleZoneVector.at(0)->clear();
}

class During : public testing::TestWithParam<Interlude> {
protected:
    // Members are initialised before the constructor's body, so the battle is ready here, and the
    // interlude is under way when the test body starts.
    During() { GetParam().start(battle); }

    ResultType result() {
        EXPECT_TRUE(battle.runUntilScreen<ResultScene>(10s));
        // With no result screen the type becomes -1, which equals neither outcome, so the
        // comparison fails instead of a null pointer being read.
        return battle.screen<ResultScene>() ? battle.screen<ResultScene>()->type : static_cast<ResultType>(-1);
    }

    TestBattle battle{{.partners = {PartnerId::Velna},
                       .items = {{ItemId::UfoSupport, 1}},
                       .objects = {battleZone(kZone).with("Cinema", kScene + 1).with("Frame", 5)},
                       .files = {{cutsceneFile(kScene), sceneThatSends("16")},
                                 {cutsceneFile(kScene + 1), sceneThatSends("15,100,100")}}}};
};

TEST_P(During, ADeathStillGetsItsResult) {
    battle.hero().updateHp(battle.hero().hp);
    // The hero is already dead, so this later victory must change neither the result nor the
    // chapter index.
    battle.scene().activeTrigger(TriggerCommand::LevelClear);
    EXPECT_EQ(result(), ResultType::Failure);
    EXPECT_EQ(StageSelection::chapterIndex, 0);
}

TEST_P(During, AVictoryStillGetsItsResult) {
    battle.scene().activeTrigger(TriggerCommand::LevelClear);
    // A cutscene asked for after the victory may delay the result but must not replace it.
    battle.scene().activeTrigger(TriggerCommand::Cutscene, kScene, 5);
    EXPECT_EQ(result(), ResultType::Success);
}

TEST_P(During, ACutscenePlaysToItsEndAndPlayThenGoesOn) {
    battle.scene().activeTrigger(TriggerCommand::Cutscene, kScene, 300);
    // 300 frames last ten seconds. The scene must therefore start at once, in spite of the
    // interlude, and still be running after nine; the 15 seconds below leave time for its end and
    // for what was interrupted.
    EXPECT_FALSE(battle.happensWithin(9s, [] { return GameScene::stage != BattleStage::Cutscene; }));
    battle.run(15s);
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
}

INSTANTIATE_TEST_SUITE_P(Result, During,
                         testing::Values(Interlude{"ASkill", startSkill}, Interlude{"AnItem", startItem},
                                         Interlude{"TheZoneCountdown", startZoneCountdown}),
                         [](const auto& each) { return each.param.name; });

// The second map holds nothing but a wall at 500, which the first map lacks; that is how a test
// can tell which of them is loaded.
BattleOptions twoMaps(int stage) {
    return {.partners = {PartnerId::Tevo, PartnerId::Doro},
            .stage = stage,
            .objects = {exit(stripAt(60), "city/next")},
            .files = {{"gameScene/map/city/next.tmx", tmx({wall(stripAt(500))})}}};
}

TEST(MapSwitch, CarriesTheHeroHisExperienceAndTheSurvivingPartnerOver) {
    TestBattle battle{twoMaps(1)};
    battle.partner(0).updateHp(battle.partner(0).hp);
    // The fallen partner leaves the list some frames later. Only then does partner() mean Doro.
    battle.runUntil([] { return GameScene::partnerVector.size() == 1; });
    battle.partner().hp = 11;
    // Experience goes first, because rising a level refills the hit points and would overwrite the
    // 17.
    battle.hero().addExp(100'000);
    battle.hero().hp = 17;
    battle.hero().coinTotal = battle.scene().battleCoins = 40;
    battle.hero().weapon->setBulletsLeft(3);
    walkOnto(battle);
    battle.waitForStart();

    EXPECT_TRUE(touchesWall(stripAt(500).movedBy(kStart))) << "this is the next map";
    EXPECT_EQ(battle.hero().level, 2);
    EXPECT_EQ(battle.hero().hp, 17);
    EXPECT_EQ(battle.hero().coinTotal, 40);
    EXPECT_EQ(battle.hero().weapon->bulletsLeft, 3);
    ASSERT_EQ(GameScene::partnerVector.size(), 1U);
    EXPECT_EQ(battle.partner().partnerId, PartnerId::Doro);
    EXPECT_EQ(battle.partner().hp, 11);
    // Doro is alone in the list, but panel 0 still belongs to the partner who fell.
    EXPECT_TRUE(battle.scene().hud->partnerPanels[0].deathPortrait->isVisible());
    EXPECT_FALSE(GameScene::m_bInOneChapter);
}

TEST(MapSwitch, BanksAFreeMapsBiscuitsOnce) {
    TestBattle battle{twoMaps(kFreeMap)};
    battle.scene().battleCoins = 40;
    walkOnto(battle);
    battle.waitForStart();
    // The switch and the quitting are both occasions to save; counted at each, the 40 biscuits
    // would become 80.
    askToLeave(battle, PauseScene::Button::Quit);
    battle.tap(KeyCode::Enter);
    EXPECT_TRUE(battle.runUntilScreen<MapScene>());
    EXPECT_EQ(firstSaved(battle, SaveType::Items), 40);
}

}  // namespace
