/*
 * Plays short battles around objects placed on the map and the drops and effects they give rise
 * to. A test describes its objects in the battle's options, finds them again in the static vectors
 * of BattleState, then acts on them directly or through keys and lets frames pass. Retired objects
 * leave those vectors while the battle runs, so tests hold a weak pointer to see that an object is
 * freed and a shared one to read it afterwards. Times are counted in frames, 30 to the second.
 */
#include "data/ownership.h"
#include "foundation/string_util.h"
#include "quiet_battle.h"
#include "world/animation_object.h"
#include "world/chest.h"
#include "world/effect.h"
#include "world/special_object.h"

using namespace engine;

namespace {

// Looks the object up anew at each call, so the reference must not be kept across frames in which
// the object may be removed. With no scenery on the map, at() throws.
AnimationObject& scenery() {
    return *BattleState::animationObjectVector.at(0);
}

// Leaves the drop somewhere near the place, at rest.
std::shared_ptr<Drop> dropAt(QuietBattle& battle, Vec2 offset, DropKind kind) {
    // The source lends the throw nothing but its place and can go out of scope afterwards.
    MapObject source{BattleState::physicsLayer};
    source.setPosition(battle.hero().position() + offset);
    Drop::throwOut(source, kind, 1);
    // The new drop is the last one just after the throw, so it is fetched before any frame runs.
    // The copied pointer keeps it readable after the battle has let go of it.
    const auto drop = BattleState::dropVector.back();
    battle.runUntil([&] { return drop->getStage() == DropStage::Resting; });
    return drop;
}

}  // namespace

TEST(Depth, LowerIsInFrontAndDropsLieBeneathEverything) {
    QuietBattle battle;
    // Depth falls as y rises and moves in whole steps: 10.7 higher gives 10 less, not 10.7.
    const auto behind = battle.dummy({300, 10.7f});
    const auto inFront = battle.dummy({-300, -10});
    EXPECT_EQ(behind->z(), battle.hero().z() - 10);
    EXPECT_EQ(inFront->z(), battle.hero().z() + 10);
    // The expected depth does not use the coin's own y, since a thrown coin comes to rest only
    // near the place asked for.
    EXPECT_EQ(dropAt(battle, {400, -300}, DropKind::Coin)->z(), battle.hero().y() - 1);
}

TEST(Bin, BurstsIntoItsCoinsWhenItsHitPointsAreGone) {
    QuietBattle battle{{.objects = {test_map::bin({400, 0}, 30, 3)}}};
    const std::weak_ptr<AnimationObject> bin = BattleState::animationObjectVector.at(0);
    for (int hit = 0; hit < 2; ++hit) scenery().updateHp(12);
    EXPECT_EQ(scenery().hitPoints, 6);
    // The hit points go 30, 18, 6, -6, so the third hit breaks the bin. The fourth strikes a bin
    // already broken and must not throw its three coins again. No frame runs in between, which is
    // why scenery() still finds it.
    for (int hit = 0; hit < 2; ++hit) scenery().updateHp(12);
    EXPECT_EQ(BattleState::dropVector.size(), 3u);
    battle.runUntil([&] { return bin.expired(); }, 3s);
}

TEST(Scenery, EveryKindCanBeHitButOnlyBinsBreak) {
    for (const char* name : {"obj_common_trash_1", "obj_common_trash_2", "obj_tvstation_camera",
                             "obj_market_smallshelf", "obj_market_largeshelf", "obj_park_spring"}) {
        QuietBattle battle{{.objects = {test_map::scenery(name, 202, {300, 0}, {100, 100}).with("HP", 10)}}};
        EXPECT_GT(scenery().hitBoxCenter.y, scenery().y()) << name;
        scenery().flinch();
        battle.step(3);
        // Three frames have advanced the flinch by now; a restart would set the animation time
        // back to 0.
        scenery().flinch();
        EXPECT_GT(scenery().currentSkeleton->animationTime(), 0) << "a second hit does not restart the flinch";
        // Takes exactly the 10 hit points there are, so a bin must break at zero and not just
        // below it.
        scenery().updateHp(10);
        EXPECT_EQ(scenery().isBroken(), std::string_view(name).find("trash") != std::string_view::npos) << name;
    }
}

TEST(Scenery, AnUnknownNameIsLeftOut) {
    QuietBattle battle{{.objects = {test_map::scenery("obj_nothing", 200, {300, 0}, {100, 100})}}};
    EXPECT_TRUE(BattleState::animationObjectVector.empty());
}

TEST(SecurityCamera, WatchesTheHero) {
    QuietBattle battle{{.objects = {test_map::scenery("obj_tvstation_camera", 202, {300, 0}, {60, 84})}}};
    EXPECT_EQ(scenery().skeletonIndex, 2);
    EXPECT_TRUE(scenery().currentSkeleton->isFlippedX());
    // The hero began 300 to the left of the camera; this puts him straight below it, 200 lower.
    battle.moveHeroBy({300, -200});
    battle.step();
    EXPECT_EQ(scenery().direction, Direction::Down);
}

TEST(Door, SwingsAwayFromTheHeroAndClosesBehindHim) {
    QuietBattle battle{{.objects = {test_map::scenery("obj_tvstation_door", 205, {0, 100}, {128, 100})}}};
    const auto shows = [](const char* animation) {
        return [animation] { return scenery().currentSkeleton->animationName() == animation; };
    };
    // The second pass depends on the first: walking up takes the hero through to the far side,
    // from where he comes back down and the door has to open the other way.
    for (const auto& [key, opening] : {std::pair(KeyCode::Up, "2_open1"), std::pair(KeyCode::Down, "3_open2")}) {
        battle.hold(key);
        battle.runUntil(shows(opening), 2s);
        // The key stays held, so the hero walks clear of the door and it can close.
        battle.runUntil(shows("1_idle"), 2s);
        battle.release(key);
    }
}

TEST(Fountain, StartsAfreshEveryFiveSeconds) {
    QuietBattle battle{{.objects = {test_map::scenery("obj_park_spring", 202, {400, 0}, {280, 170})}}};
    const auto isOff = [] { return scenery().children().size() == 1 && scenery().currentSkeleton->children().empty(); };
    battle.runUntil(isOff);
    // Without this step the fountain would still be off and the count would end at 0 frames.
    battle.step();
    EXPECT_EQ(battle.framesUntil(isOff), 150);
}

TEST(Decoration, ShowsTheViewItIsTurnedToAndIgnoresOneItLacks) {
    QuietBattle battle{{.objects = {test_map::actor(5, "enemy_7", "e7_1_1_idle", {200, 0})}}};
    SpecialObject& actor = *BattleState::specialObjectVector.at(0);
    // Views are numbered from 1, so 3 shows the skeleton at index 2. The 9 that follows must leave
    // that choice as it is.
    actor.changeDirection(3);
    actor.changeDirection(9);
    actor.changeAniamtion("e7_3_2_walk");
    for (int view = 0; view < kViewCount; ++view) EXPECT_EQ(actor.bodySkeletons.at(view)->isVisible(), view == 2);
    EXPECT_EQ(actor.currentSkeleton->animationName(), "e7_3_2_walk");
}

TEST(Decoration, AnUnknownNameIsReportedAndShowsNothing) {
    // The actor is created even though its skeleton is missing. Its error is recorded while the
    // base class loads the map, before QuietBattle notes how many errors there are, so the check
    // in the destructor passes over it.
    QuietBattle battle{{.objects = {test_map::actor(5, "obj_nothing", "1_idle", {200, 0})}}};
    EXPECT_THAT(assetErrors(), testing::Contains(testing::HasSubstr("obj_nothing")));
    EXPECT_EQ(BattleState::specialObjectVector.at(0)->currentSkeleton->pictureBounds().width, 0);
}

TEST(SpeechBubble, StaysWhereItOpenedUntilItIsClosed) {
    QuietBattle battle;
    battle.hero().initDialog(gbk("汪汪汪！"), 1);
    const std::weak_ptr<SpineUtils> bubble = battle.hero().dialogSkeleton;
    // The place is noted before the hero walks, because the bubble must keep to it and not follow
    // him.
    const Vec2 place = battle.hero().screenPosition() + Vec2{0, 111};
    battle.holdFor(KeyCode::Right, 10);
    EXPECT_LT(distance(bubble.lock()->position(), place), 0.01);
    battle.hero().closeDialog();
    battle.step();
    EXPECT_TRUE(bubble.expired());
}

TEST(Chest, ThrowsOutItsDropsAndGoesWithItsTip) {
    QuietBattle battle{{.objects = {test_map::chest({60, 0}, Chest::kDrops, toInt(ItemId::Leather), 5)}}};
    // Counted before the chest is opened, while its tip is still among the nodes; that tip
    // accounts for the one node fewer at the end.
    const auto hudNodes = BattleState::uiLayer->children().size();
    battle.tap(KeyCode::Enter);
    ASSERT_EQ(BattleState::dropVector.size(), 5u);
    EXPECT_EQ(BattleState::dropVector[0]->kind, DropKind::Leather);
    battle.runUntil([] { return BattleState::chestVector.empty(); }, 3s);
    EXPECT_EQ(BattleState::uiLayer->children().size(), hudNodes - 1);
}

TEST(Chest, PresentsTheSecondWeaponUntilOkIsPressedAgain) {
    QuietBattle battle{{.objects = {test_map::chest({60, 0}, Chest::kSecondWeapon)}}};
    battle.tap(KeyCode::Enter);
    // The weapon is handed over and saved as soon as the chest opens, not when the presentation is
    // closed.
    EXPECT_EQ(DataManager::weaponIdInGame[1], WeaponId::CornConeGun);
    EXPECT_TRUE(WeaponOwnership::isBought[4]);
    EXPECT_THAT(battle.saved(SaveType::Weapons), testing::HasSubstr("20"));

    // This press comes too early and must be dropped, not remembered: three seconds later the
    // chest is still open.
    battle.tap(KeyCode::Enter);
    battle.run(3s);
    EXPECT_EQ(BattleState::stage, BattleStage::ChestOpening) << "OK counts only once the picture has arrived";
    battle.tap(KeyCode::Enter);
    battle.runUntil([] { return BattleState::chestVector.empty(); }, 1s);
    EXPECT_EQ(BattleState::stage, BattleStage::Playing);
}

TEST(Drop, ACoinFliesToAHeroWhoComesNearAndCountsOnce) {
    QuietBattle battle;
    const auto coin = dropAt(battle, {450, 0}, DropKind::Coin);
    // Measured from where the coin really lies. At 151 it stays at rest, and 2 closer, at 149, it
    // sets off, so the limit is between the two.
    battle.hero().setPosition(coin->position() - Vec2{151, 0});
    battle.run(1s);
    EXPECT_EQ(coin->getStage(), DropStage::Resting);
    battle.moveHeroBy({2, 0});
    battle.runUntil([&] { return coin->isRetired(); }, 2s);
    EXPECT_EQ(battle.hero().coinTotal, 1);
}

TEST(Drop, EachMaterialIsPickedUpByTouchOnceItHasLanded) {
    QuietBattle battle;
    for (int item = toInt(ItemId::Feather); item <= toInt(ItemId::CopperWire); ++item) {
        battle.hero().setPosition(test_map::kStart);
        const int& count = DataManager::itemCount(static_cast<ItemId>(item));
        // This relies on both enums listing the materials in the same order, with DropKind one
        // lower. The hero is the source himself, so the drop starts on top of him and for 15
        // frames must not be collected.
        Drop::throwOut(battle.hero(), static_cast<DropKind>(item - 1), 1);
        const auto drop = BattleState::dropVector.back();
        battle.step(15);
        EXPECT_EQ(count, 0);
        battle.runUntil([&] { return drop->getStage() != DropStage::Popping; });
        // He is moved onto the drop only after it has landed, since touching it earlier does not
        // count.
        battle.hero().setPosition(drop->position());
        battle.runUntil([&] { return drop->isRetired(); }, 2s);
        EXPECT_EQ(count, 1) << item;
    }
}

TEST(Drop, IsFreedAfterFifteenSecondsOrOffTheScreen) {
    QuietBattle battle;
    const int start = battle.frames();
    // The weak pointer matters, as a shared one would keep the drop alive. The 450 frames run from
    // the throw, so they include the time it takes to come to rest.
    const std::weak_ptr<Drop> lying = dropAt(battle, {400, 0}, DropKind::Coin);
    battle.runUntil([&] { return lying.expired(); });
    EXPECT_NEAR(battle.frames() - start, 450, 2);

    const std::weak_ptr<Drop> passed = dropAt(battle, {400, 0}, DropKind::Jewel);
    // Walking away for 90 frames, or 3 seconds, takes the jewel off the screen long before its 15
    // seconds are over.
    battle.holdFor(KeyCode::Left, 90);
    EXPECT_TRUE(passed.expired());
}

TEST(Drop, ComesToRestOnABoardwalkHoweverNearTheWaterItStarts) {
    // The walls leave a strip from y = 0 to 100, and the drops start at x = 400, right on the seam
    // of the two upper walls. Their heights run from 5 to 5 + 4 * 19 = 81.
    QuietBattle battle{{.objects = {test_map::wall({100, 100, 300, 300}), test_map::wall({400, 100, 300, 300}),
                                    test_map::wall({100, -300, 600, 300})}}};
    for (int drop = 0; drop < 20; ++drop) {
        const DropKind kind = drop % 2 == 0 ? DropKind::Coin : DropKind::Jewel;
        const float y = dropAt(battle, {400, 5 + 4 * drop}, kind)->y() - test_map::kStart.y;
        EXPECT_TRUE(y >= 0 && y <= 100) << drop << " lies at " << y;
    }
}

TEST(SkillEffect, HurtsWhatItTouchesOnceForEachActivation) {
    QuietBattle battle;
    const auto jelly = battle.dummy({300, 0});
    for (int activation = 1; activation <= 2; ++activation) {
        const auto effect = Effect::create(BattleState::physicsLayer);
        effect->loadRes(7);
        effect->setContent({.x = jelly->x(), .y = jelly->y()});
        BattleState::enlist(BattleState::effectVector, effect);
        for (const EffectStage next : {EffectStage::Second, EffectStage::Third}) {
            battle.run(1s);
            // Puts the jelly back to Idle, so that its reaction to the first hit cannot be what
            // spares it in the later stages. The effect itself has to remember whom it has hurt:
            // the total is 7 after one activation and 14 after two.
            jelly->setStage(EnemyStage::Idle);
            effect->setStage(next);
        }
        battle.runUntil([&] { return effect->isRetired(); }, 3s);
        EXPECT_EQ(jelly->hp, QuietBattle::kDummyHp - 7 * activation);
    }
}
