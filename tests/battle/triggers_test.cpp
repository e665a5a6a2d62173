/*
 * Sends trigger commands and cutscene scripts into a battle and checks what they do to actors,
 * enemies, partners, camera and saved data. Commands arrive by two roads: the hero steps on a
 * trigger in the map, or the test calls activeTrigger directly. Both name their target by id, and
 * the target's State decides whether it responds. Cutscenes are JSON files given to the fixture
 * under a number, which the Cutscene command then plays for a given count of frames.
 */
#include "battle/battle_fixture.h"
#include "engine/audio/audio.h"
#include "foundation/spine_utils.h"
#include "foundation/string_util.h"
#include "world/special_object.h"

using namespace test_map;
using enum TriggerCommand;
using testing::HasSubstr;

namespace {

constexpr int kActor = 30;

MapItem pim() {
    return actor(kActor, "partner_2", "partner_2_1_1_idle", {200, 100});
}

SpecialObject& theActor() {
    return *GameScene::specialObjectVector.at(0);
}

// The answers belong to three tries in a row, because states 2 and 3 treat the first one
// differently: 2 ignores it, 3 obeys it and nothing after it.
struct StateCase {
    int state;
    std::array<bool, 3> answers;
};

class ObjectStates : public testing::TestWithParam<StateCase> {};

TEST_P(ObjectStates, DecideOnWhichEntriesATriggerFires) {
    TestBattle battle{{.objects = {pim(), trigger(stripAt(60), MoveBy, kActor, 1, 0).with("State", GetParam().state)}}};
    for (const bool fires : GetParam().answers) {
        const float before = theActor().x();
        // Eight frames cover 64 pixels, onto the strip at 60, and eight more lead back off it, so
        // each round is a new entry. MoveBy shifts the actor by 1, which also shows that it fired
        // just once.
        battle.holdFor(KeyCode::Right, 8);
        battle.holdFor(KeyCode::Left, 8);
        EXPECT_EQ(theActor().x() - before, fires ? 1 : 0);
    }
}

TEST_P(ObjectStates, DecideWhichCommandsSwitchAnObject) {
    TestBattle battle{{.objects = {pim().with("State", GetParam().state)}}};
    for (const bool obeys : GetParam().answers) {
        // Switched on again before each try; otherwise an earlier Deactivate would pass for
        // obedience.
        theActor().setActive(true);
        battle.scene().activeTrigger(Deactivate, kActor);
        EXPECT_EQ(theActor().isActive, !obeys);
    }
}

INSTANTIATE_TEST_SUITE_P(Triggers, ObjectStates,
                         testing::Values(StateCase{0, {false, false, false}}, StateCase{1, {true, true, true}},
                                         StateCase{2, {false, true, true}}, StateCase{3, {true, false, false}}),
                         [](const auto& each) { return "State" + std::to_string(each.param.state); });

TEST(Triggers, ChangeTheObjectThatTheyName) {
    // The trigger lies under the hero from the start, but State 0 keeps it silent. Setting State 3
    // lets it fire without his having to step off and on again.
    TestBattle battle{{.objects = {pim(), enemy(5, EnemyKind::Jelly, {-500, 0}, false),
                                   trigger(stripAt(-20), Hide, kActor).with("id", 40).with("State", 0)}}};
    GameScene& scene = battle.scene();
    EXPECT_TRUE(theActor().isVisible());
    scene.activeTrigger(SetState, 40, 3);
    battle.step();
    EXPECT_FALSE(theActor().isVisible()) << "the trigger under the hero is armed again";

    scene.activeTrigger(Show, kActor);
    scene.activeTrigger(PlaceAt, kActor, 500, 600);
    scene.activeTrigger(SetDepth, kActor, 77);
    scene.activeTrigger(Activate, 5);
    // There is no such id; the command must pass without effect.
    scene.activeTrigger(Hide, 12345);
    scene.activeTrigger(Music, 0, 0, 0, "bgm_ambience_park");
    EXPECT_TRUE(theActor().isVisible());
    // PlaceAt uses the height as given, whereas the setposition of a cutscene counts it from the
    // top of the map.
    EXPECT_EQ(theActor().position(), Vec2(500, 600));
    EXPECT_EQ(theActor().z(), 77);
    EXPECT_TRUE(GameScene::enemyVector.at(0)->isActive);
    EXPECT_EQ(engine::audio::currentMusic(), "music/bgm_ambience_park.ogg");
}

TEST(Triggers, BringInReplaceAndDismissPartners) {
    TestBattle battle{{.partners = {PartnerId::Tevo}}};
    GameScene& scene = battle.scene();
    const auto& panels = scene.hud->partnerPanels;
    // The two numbers stand for the two partner slots. The 0 leaves slot 0 with Tevo while Velna
    // joins in slot 1.
    scene.activeTrigger(SetPartners, 0, toInt(PartnerId::Velna));
    EXPECT_EQ(battle.partner(1).position(), kStart + Vec2(-50, 50));

    // Keeps Tevo alive past his replacement, so that isRetired can still be asked.
    const auto tevo = GameScene::partnerVector.at(0);
    // 9 is no change for slot 1, where Velna stays.
    scene.activeTrigger(SetPartners, toInt(PartnerId::Gorm), 9);
    battle.run(1s);
    EXPECT_TRUE(tevo->isRetired());
    EXPECT_EQ(battle.partner(0).partnerId, PartnerId::Gorm);
    EXPECT_EQ(DataManager::partnerIdInGame, (std::array{PartnerId::Gorm, PartnerId::Velna}));
    EXPECT_THAT(panels[0].portrait->file(), HasSubstr("6gaomu"));

    scene.activeTrigger(DismissPartners);
    battle.step();
    EXPECT_TRUE(GameScene::partnerVector.empty());
    EXPECT_TRUE(panels[0].deathPortrait->isVisible() && panels[1].deathPortrait->isVisible());
}

TEST(Triggers, ShowAChainOfTutorialPicturesEachWaitingForOk) {
    TestBattle battle;
    TutorialPictures& tutorial = battle.scene().tutorial;
    battle.scene().activeTrigger(TutorialPicture, 4);
    for (int number = 4; number <= 7; ++number) {
        battle.runUntil([&] { return tutorial.isWaitingForOk(); });
        // A second of waiting proves that a picture does not move on by itself. Each Enter leads
        // to the next number, and the one after 7 returns to play.
        battle.run(1s);
        EXPECT_EQ(tutorial.introSpriteIndex, number);
        battle.tap(KeyCode::Enter);
    }
    EXPECT_TRUE(battle.happensWithin(1s, [] { return GameScene::stage == BattleStage::Playing; }));
}

TEST(Triggers, HandOutAndSaveTheTutorialsGifts) {
    TestBattle battle;
    battle.scene().activeTrigger(TutorialGift, 1);
    battle.scene().activeTrigger(TutorialGift, 2);
    battle.step(2);
    EXPECT_EQ(battle.hero().weapon->id, WeaponId::CornConeGun);
    EXPECT_THAT(battle.saved(SaveType::Items), HasSubstr("[0,0,2,2,2,"));
    EXPECT_THAT(battle.saved(SaveType::Weapons), HasSubstr("[10,20]"));
}

TEST(Cutscene, MovesItsActorsAndTheCameraFromWaypointToWaypoint) {
    // The numbered keys are frames, and positions between them are interpolated. The hero goes
    // from 1000 at frame 0 to 800 at frame 21, so after 11 steps he is near 900. Frame 45 lies
    // beyond the 30 frames played and must not move him.
    const char* script = R"json([
        {"layer": "hero", "frameNum": "40", "0": "setposition(1000,1000);", "1": "addflags(3,flip_x);setanim(3,p1_3_2_run);",
         "21": "setposition(800,1000);", "45": "setposition(0,0);"},
        {"layer": "Special Object(pim,30)", "frameNum": "40", "0": "setposition(900,900);", "2": "setanim(5,partner_2_5_2_run);unended()"},
        {"layer": "camera", "frameNum": "40", "0": "setposition(300,600);", "11": "setposition(500,600);"}])json";
    TestBattle battle{{.objects = {pim()}, .files = {{cutsceneFile(900), script}}}};
    battle.scene().activeTrigger(Cutscene, 900, 30);
    battle.step(11);
    EXPECT_NEAR(battle.hero().x(), 900, 10);
    EXPECT_EQ(battle.hero().y(), kSize.height - 1000);
    EXPECT_EQ(battle.hero().direction, Direction::Left);
    EXPECT_EQ(battle.hero().currentSkeleton->animationName(), "p1_3_2_run");
    // The id in the layer's brackets picks the actor; 30 is kActor.
    EXPECT_EQ(theActor().position(), Vec2(900 + 30, kSize.height - 900));
    EXPECT_EQ(theActor().currentSkeleton->animationName(), "partner_2_5_2_run");

    battle.step(19);
    EXPECT_EQ(GameScene::stage, BattleStage::Cutscene);
    battle.step(2);
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
    // The hero remains where the scene left him, but his animation returns to standing.
    EXPECT_NEAR(battle.hero().x(), 800, 0.01f);
    // The camera keeps its last waypoint too: its x becomes the negative offset, and its y is
    // turned over, as heights in the script count from the top.
    EXPECT_EQ(BattleCamera::offset(), Vec2(-500, 600 + kScreenHeight - kSize.height));
    EXPECT_EQ(battle.hero().currentSkeleton->animationName(), "p1_3_1_idle");
}

TEST(Cutscene, WaitsForOkWhileABubbleShows) {
    TestBattle battle{{.files = {{cutsceneFile(900), sceneThatSends("10,1,1,1")}}}};
    battle.scene().activeTrigger(Cutscene, 900, 3);
    battle.tap(KeyCode::Back);
    // The scene is 3 frames long, so after two seconds it is the open bubble that holds it. Back
    // does not close the bubble.
    battle.run(2s);
    EXPECT_EQ(GameScene::stage, BattleStage::Cutscene);
    ASSERT_TRUE(battle.hero().dialogSkeleton);
    EXPECT_EQ(DialogLines::line(1), gbk("皮姆你没事吧？"));

    battle.tap(KeyCode::Enter);
    EXPECT_FALSE(battle.hero().dialogSkeleton);
    battle.step();
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
}

TEST(Cutscene, LogsAndSkipsWhateverItCannotPlay) {
    struct Case {
        std::string script;
        const char* warning;
    };
    // Each script has one defect, paired with a piece of the warning that it should cause. The
    // first two are not usable at all; the others ask for something that does not exist.
    const Case cases[] = {
        {"[{", "not a JSON array"},
        {"[7]", "not an object"},
        {R"json([{"layer": "enemy(x,404)", "frameNum": "1", "0": "setposition(1,1);"}])json", "actor 404"},
        {R"json([{"layer": "hero", "frameNum": "2", "1": "setanim(9,run);"}])json", "view"},
        {sceneThatSends("10,1,1,501"), "line 501"},
        {sceneThatSends("10,1,404,1"), "id 404"},
        {sceneThatSends("21,7"), "partner 7"},
    };
    BattleOptions options;
    // The files are collected before the battle is built, as they are part of its options. Each
    // case gets its own scene number, from 900 on.
    for (int i = 0; i < std::ssize(cases); ++i) options.files[cutsceneFile(900 + i)] = cases[i].script;
    TestBattle battle{options};

    for (int i = 0; i < std::ssize(cases); ++i) {
        // A new capture for each case, so that a warning from an earlier one cannot satisfy this
        // check.
        LogCapture log;
        battle.scene().activeTrigger(Cutscene, 900 + i, 3);
        battle.step(5);
        EXPECT_EQ(GameScene::stage, BattleStage::Playing);
        EXPECT_THAT(log.text, HasSubstr(cases[i].warning));
    }
}

}  // namespace
