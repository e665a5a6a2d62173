/*
 * Starts battles on small made-up maps, then on the real ones, and checks what loading leaves in
 * the static state of GameScene, DataManager and the audio engine. Map, team and files go in
 * through the TestBattle options; a test then steps frames or presses keys and reads the results
 * back.
 */
#include "battle/battle_fixture.h"
#include "data/stage_table.h"
#include "engine/audio/audio.h"
#include "engine/files/asset_error.h"
#include "frontend/map_scene.h"
#include "world/animation_object.h"
#include "world/battle_zone.h"

using namespace test_map;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

TEST(Loader, TakesFortyFiveFramesAndHoldsTheMusicBackUntilThen) {
    // waitsForStart is off so that the battle can be caught while it is still loading.
    TestBattle battle{{.heroLevel = 5, .stage = 4, .waitsForStart = false}};
    battle.step();  // the frame in which the battle's scene takes over
    // With the frame above these make 45, and loading still holds; the change to play falls within
    // the next two.
    battle.step(44);
    EXPECT_EQ(GameScene::stage, BattleStage::Loading);
    EXPECT_TRUE(engine::audio::isMusicPaused());

    battle.step(2);
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
    EXPECT_FALSE(engine::audio::isMusicPaused());
    EXPECT_THAT(engine::audio::currentMusic(), HasSubstr("tvstation"));
    EXPECT_EQ(battle.hero().hp, static_cast<int>(DataManager::playerLvAttribute[4].hp));
    EXPECT_EQ(battle.hero().position() + BattleCamera::offset(), DESIGN_CENTER);
}

TEST(Loader, PutsTheMapsObjectsWhereTheyStandAndLeavesOutWhatItDoesNotKnow) {
    TestBattle battle{
        {.objects = {enemy(5, EnemyKind::Jelly, {900, 50}, false), enemy(3, EnemyKind::Gummy, {950, 0}, false),
                     enemy(4, EnemyKind::Gummy, {0, 0}).with("Type", 11), battleZone(20).with("Key Enemy", "3,5,77"),
                     scenery("obj_tvstation_door", 201, {-300, 200}, {100, 80})}}};

    // Enemy 4 has Type 11, which the loader does not know, so two of the three remain. The size is
    // asserted first because the next line indexes into the list.
    ASSERT_EQ(GameScene::enemyVector.size(), 2U);
    EXPECT_EQ(GameScene::enemyVector[0]->position(), kStart + Vec2(900, 50));
    // No object has id 77, so only key enemies 3 and 5 are kept.
    EXPECT_EQ(GameScene::battleZoneVector.at(0)->keyEnemies.size(), 2U);
    EXPECT_EQ(GameScene::animationObjectVector.at(0)->contentWidth, 200);
}

TEST(Loader, GivesTheFirstPanelToAPartnerBehindAnEmptySlot) {
    TestBattle battle{{.partners = {PartnerId::None, PartnerId::Doro}}};
    const auto& panels = battle.scene().hud->partnerPanels;
    EXPECT_EQ(battle.partner().slotIndex, 0);
    EXPECT_THAT(panels[0].portrait->file(), HasSubstr("4duoluo"));
    EXPECT_TRUE(panels[0].root->isVisible());
    EXPECT_FALSE(panels[1].root->isVisible());
}

TEST(Loader, ShowsATipForABrokenMapAndReturnsToTheStageMapWithTheBiscuitsSoFar) {
    // The exit leads to a file that breaks off inside its first tag and cannot be parsed.
    TestBattle battle{
        {.objects = {exit(stripAt(100), "town/broken")}, .files = {{"gameScene/map/town/broken.tmx", "<map"}}}};
    battle.scene().battleCoins = 30;
    battle.hold(KeyCode::Right);
    battle.runUntil([] { return !GameRun::popupText().empty(); });
    battle.releaseAll();

    battle.tap(KeyCode::Enter);
    EXPECT_TRUE(battle.runUntilScreen<MapScene>());
    EXPECT_EQ(firstSaved(battle, SaveType::Items), 30);
    EXPECT_FALSE(GameScene::m_bInOneChapter);
}

TEST(Loader, GoesOnWithoutTheHudsLayoutFile) {
    TestBattle battle{{.partners = {PartnerId::Pim}, .files = {{"gameScene/ui/csb/Scene_battleui.csb", "{}"}}}};
    battle.holdFor(KeyCode::Right, 5);
    EXPECT_EQ(battle.walked().x, 40);
}

class EveryStage : public testing::TestWithParam<int> {};

TEST_P(EveryStage, LoadsAndPlaysItsOpeningWithoutAnAssetError) {
    TestBattle battle{{.heroLevel = MAX_HERO_LEVEL, .stage = GetParam(), .realMap = true}};
    // The condition also does work: until play begins it presses Enter, which takes the battle
    // past openings that wait for a key.
    battle.runUntil([&] {
        if (GameScene::stage != BattleStage::Playing) battle.tap(KeyCode::Enter);
        return GameScene::stage == BattleStage::Playing && battle.scene().battleFrames > 30;
    });
    EXPECT_THAT(engine::assetErrors(), IsEmpty());
}

// Range leaves out its end value, hence the + 1 that brings in the last free stage.
INSTANTIATE_TEST_SUITE_P(Loader, EveryStage, testing::Range(1, STORY_STAGE_COUNT + FREE_STAGE_COUNT + 1));

}  // namespace
