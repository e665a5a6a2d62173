/*
 * Checks the battle's display and the keys that work on it: the hero's panel, the partner
 * portraits, the weapon icons, the ammunition and the item wheel. Tests set values on the hero or
 * a partner directly and step the battle, since the display follows only then. The wheel's tests
 * count frames exactly, because the length of a press on Enter decides whether an item is used at
 * once or the wheel opens.
 */
#include <algorithm>

#include "battle/battle_fixture.h"
#include "engine/text/label.h"
#include "engine/ui/digit_text.h"
#include "engine/ui/progress_bar.h"
#include "foundation/spine_utils.h"

using namespace test_map;
using testing::HasSubstr;
using Phase = ItemWheel::Phase;

namespace {

const std::vector<ItemAmount> kOneOfEach = {{ItemId::UfoSupport, 1}, {ItemId::StormRemote, 1}, {ItemId::HellChili, 1}};

// Icons carry no flag for a spent bullet, so they are told apart by file: a name ending in
// "_h.png" does not count as full.
int fullBullets() {
    const auto& icons = TestBattle::scene().ammoCounter->bulletIcons;
    return static_cast<int>(
        std::ranges::count_if(icons, [](const auto& icon) { return !icon->file().ends_with("_h.png"); }));
}

ItemWheel& wheel() {
    return *TestBattle::scene().itemWheel;
}

TEST(Hud, ShowsTheHerosNumbersAndWidensHisBarWithHisLevel) {
    TestBattle battle{{.heroLevel = 12}};
    Player& hero = battle.hero();
    hero.hp = hero.maxHp / 4;
    hero.coinTotal = 345;
    battle.step();

    const auto panel = battle.scene().hud->rootNode->child(361);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->child<engine::DigitText>(397)->text(), "12");
    EXPECT_EQ(panel->child<engine::DigitText>(398)->text(), "345");
    EXPECT_NEAR(panel->child<engine::ProgressBar>(393)->percent(), 25, 1);
    // Child 392 stretches with the hero's maximum health relative to his base health, and child
    // 393 has to keep the same width.
    EXPECT_FLOAT_EQ(panel->child(392)->scaleX(), hero.maxHp / hero.baseHp);
    EXPECT_NEAR(panel->child(393)->bounds().width, panel->child(392)->bounds().width, 0.01f);
}

TEST(Hud, APortraitGlowsWhileItsSkillIsChargedAndTurnsGreyAtDeath) {
    TestBattle battle{{.partners = {PartnerId::Velna}}};
    const auto& panel = battle.scene().hud->partnerPanels[0];
    EXPECT_TRUE(panel.skillGlow->isVisible());
    // Ten short of full: the glow is off after one step and back after ten more, as the charge
    // grows with the frames.
    battle.partner().skillCharge = battle.partner().skillChargeMax - 10;
    battle.step();
    EXPECT_FALSE(panel.skillGlow->isVisible());
    battle.step(10);
    EXPECT_TRUE(panel.skillGlow->isVisible());

    // `updateHp` takes the damage, so passing all the health that is left kills the partner.
    battle.partner().updateHp(battle.partner().hp);
    battle.runUntil([] { return GameScene::partnerVector.empty(); });
    EXPECT_TRUE(panel.deathPortrait->isVisible());
    EXPECT_FALSE(panel.skillGlow->isVisible());
}

TEST(WeaponSlots, TheMenuKeySwitchesOnceWhileTheIconsMoveAndNotWithAnEmptyClip) {
    TestBattle battle{{.secondWeapon = WeaponId::CornConeGun}};
    const auto& icons = battle.scene().weaponSlots->changeVector;
    battle.tap(KeyCode::Menu);
    // Arrives while the icons still move and must not cause a second change, or the first weapon
    // could be back in hand.
    battle.tap(KeyCode::Digit1);
    battle.run(1s);
    EXPECT_EQ(battle.hero().weapon->id, WeaponId::CornConeGun);
    EXPECT_LT(distance(icons[1]->position(), {95, 545}), 0.01f);
    EXPECT_GT(icons[1]->z(), icons[0]->z());
    EXPECT_EQ(fullBullets(), battle.hero().weapon->clipSize);

    battle.hero().weapon->setBulletsLeft(0);
    battle.tap(KeyCode::Menu);
    EXPECT_EQ(fullBullets(), 0);
    battle.runUntil([] { return fullBullets() > 0; });
    // The press made with an empty clip is dropped, not kept: even after the reload the weapon
    // stays the same.
    battle.step(2);
    EXPECT_EQ(battle.hero().weapon->id, WeaponId::CornConeGun);
}

TEST(WeaponSlots, AGiftThatReplacesTheWeaponInHandLeavesHandAndIconsInStep) {
    TestBattle battle{{.secondWeapon = WeaponId::SodaLauncher}};
    // Puts the second weapon in hand first, since that is the one the gift replaces.
    battle.tap(KeyCode::Menu);
    battle.scene().activeTrigger(TriggerCommand::TutorialGift, 2);
    battle.run(1s);
    EXPECT_EQ(battle.hero().weapon->id, WeaponId::CornConeGun);
    EXPECT_EQ(battle.scene().weaponSlots->changeVector[1]->scaleX(), 1);
}

TEST(WeaponSlots, AFlamethrowerHasAGauge) {
    TestBattle battle{WeaponId::ChocolateSprayer};
    battle.hero().weapon->setBulletsLeft(50);
    battle.step();
    // The fill's width stands for the clip here: 50 left makes it 30 wide.
    EXPECT_NEAR(battle.scene().ammoCounter->fill->bounds().width, 30, 0.01f);
}

TEST(ItemWheel, AShortPressUsesTheFirstItemInStockOnceTheHeroHasReloaded) {
    TestBattle battle{{.items = {{ItemId::StormRemote, 1}, {ItemId::HellChili, 2}}}};
    battle.hero().weapon->setBulletsLeft(0);
    battle.tap(KeyCode::Enter);
    // The press is remembered but has to wait for the reload, so the stage does not change yet.
    battle.step(2);
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);

    battle.runUntilStage(BattleStage::RescueItem);
    EXPECT_EQ(battle.hero().rescueKind, RescueKind::Storm);
    EXPECT_EQ(wheel().countLabels[1]->text(), "x0");
    EXPECT_THAT(wheel().itemButton->file(), HasSubstr("icon_3"));
}

TEST(ItemWheel, HeldOkTurnsItPastEmptyKindsAndEveryOpeningPlaysInFull) {
    TestBattle battle{{.items = {{ItemId::UfoSupport, 1}, {ItemId::HellChili, 2}}}};
    std::array<int, 2> closingFrames{};
    for (int& frames : closingFrames) {
        battle.hold(KeyCode::Enter);
        // The border between a short and a long press: nothing shows after 31 frames, and the next
        // one opens the wheel.
        battle.step(31);
        EXPECT_FALSE(wheel().background->isVisible());
        battle.step();
        EXPECT_TRUE(wheel().background->isVisible());
        // The storm remote between these two kinds is out of stock, so the wheel has to skip it to
        // get here.
        battle.runUntil([] { return wheel().selectedItem() == ItemId::HellChili; }, 1500ms);
        battle.step(12);

        battle.release(KeyCode::Enter);
        // The condition also counts: `++frames > 0` is true on each check, so `frames` ends as the
        // number of checks until the item is used. Equal counts show that the second closing is
        // not cut short.
        battle.runUntil([&] { return ++frames > 0 && GameScene::stage == BattleStage::RescueItem; });
        EXPECT_EQ(battle.hero().rescueKind, RescueKind::HotPepper);
        battle.runUntilStage(BattleStage::Playing);
    }
    EXPECT_EQ(closingFrames[0], closingFrames[1]);
    EXPECT_EQ(DataManager::itemCount(ItemId::UfoSupport), 1);
}

// A press on Enter that must not use an item, with the stock it needs. `play` performs it, and the
// test then checks that the battle goes on as usual.
struct IdlePress {
    const char* name;
    std::vector<ItemAmount> items;
    void (*play)(TestBattle&);
};

class PressThatUsesNothing : public testing::TestWithParam<IdlePress> {};

TEST_P(PressThatUsesNothing, LeavesWallsAndTriggersAtWork) {
    TestBattle battle{
        {.items = GetParam().items, .objects = {trigger(stripAt(60), TriggerCommand::GuideArrow), wall(stripAt(150))}}};
    GetParam().play(battle);
    battle.holdFor(KeyCode::Right, 30);
    EXPECT_EQ(wheel().phase(), Phase::AtRest);
    EXPECT_TRUE(battle.scene().guideArrow->target);
    // The wall begins at 150 and stops him 39 before it, at 111. On the way he crosses the trigger
    // at 60, which sets the arrow's target.
    EXPECT_NEAR(battle.walked().x, 150 - 39, 0.01f);
}

void pressWithNoStock(TestBattle& battle) {
    battle.hold(KeyCode::Enter);
    // Longer than the 32 frames that open a stocked wheel, and Enter stays down while the hero
    // walks.
    battle.step(40);
}

void pressDuringAStorm(TestBattle& battle) {
    battle.tap(KeyCode::Enter);
    battle.runUntilStage(BattleStage::RescueItem);
    battle.runUntilStage(BattleStage::Playing);
    // The first tap spends one of the two remotes. This one follows as soon as play resumes, with
    // the second remote still in stock.
    battle.tap(KeyCode::Enter);
}

void closeWithAnEmptyClip(TestBattle& battle) {
    battle.holdFor(KeyCode::Enter, 40);
    // The condition also acts: each check empties the clip and puts the reload off, so the closing
    // wheel never finds a loaded weapon. It ends once the wheel is out of use.
    battle.runUntil([&] {
        battle.hero().weapon->setBulletsLeft(0);
        battle.hero().weapon->reloadFrames = 999;
        return !wheel().isInUse();
    });
    EXPECT_EQ(DataManager::itemCount(ItemId::UfoSupport), 1);
}

INSTANTIATE_TEST_SUITE_P(ItemWheel, PressThatUsesNothing,
                         testing::Values(IdlePress{"NoStock", {}, pressWithNoStock},
                                         IdlePress{"Storm", {{ItemId::StormRemote, 2}}, pressDuringAStorm},
                                         IdlePress{"EmptyClip", kOneOfEach, closeWithAnEmptyClip}),
                         [](const auto& each) { return each.param.name; });

TEST(ItemWheel, NoLengthOfPressOrEarlyDirectionKeyLeavesTheHeroStuck) {
    TestBattle battle{{.items = {{ItemId::HellChili, 9}}}};
    // One very short press, two just below the opening of the wheel and one right on it. Each must
    // use exactly one item, so the stock goes from 9 to 5.
    for (const int frames : {1, 30, 31, 32}) {
        const int stock = DataManager::itemCount(ItemId::HellChili);
        battle.hold(KeyCode::Enter);
        battle.step(frames);
        // Up goes down before Enter is released, so the direction key overlaps with the press. The
        // hero must still start to walk afterwards.
        battle.hold(KeyCode::Up);
        battle.release(KeyCode::Enter);
        battle.runUntil([&] { return battle.hero().isMoving; });
        EXPECT_EQ(DataManager::itemCount(ItemId::HellChili), stock - 1) << frames;
        battle.releaseAll();
        battle.step();
    }
}

}  // namespace
