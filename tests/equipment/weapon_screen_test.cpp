/*
 * Leads the weapon screen through buying, carrying, upgrading and unlocking, and checks prices,
 * texts and what a restart brings back. Weapons depend on each other: a locked one sends the
 * player to the weapon in its way, until he can buy the one he wants. The last two tests watch the
 * firing demo and its looping sound. Game data is global, so tests prepare it through the start
 * function and read it directly afterwards.
 */
#include "engine/audio/audio.h"
#include "foundation/string_util.h"
#include "support/log_capture.h"
#include "support/test_screens.h"

using testing::ElementsAre;
using enum WeaponId;

namespace {

WeaponScene& screen() {
    return ScreenWalk::in<WeaponScene>();
}

// Ownership and top levels together, so that no weapon is left locked or out of reach for the
// demo.
void ownEveryWeapon() {
    WeaponOwnership::isBought.fill(true);
    DataManager::weaponAttributeLv = DataManager::weaponAttributeMaxLv;
}

}  // namespace

TEST(WeaponScreen, BuyingCarryingAndUpgradingCostTheirPricesAndLast) {
    TestScreens screens([] { biscuits() = 20000, cheese() = 150; });
    const int egg = indexOf(EggShooter);
    ASSERT_TRUE(screens.buyWeapon(EggShooter));
    screens.carryWeapon(EggShooter, 1);
    // The first step of each attribute leads to level 2, whose price stands at index 1 of its
    // table, as the sum at the end of the test uses.
    for (const auto attribute : UPGRADE_ATTRIBUTES) ASSERT_TRUE(screens.upgradeWeapon(EggShooter, attribute));
    for (const int counter : {101, 102, 103, 104}) EXPECT_THAT(screens.counted(counter), ElementsAre(1)) << counter;

    screens.restart();
    EXPECT_TRUE(WeaponScene::isBought[egg]);
    EXPECT_THAT(DataManager::weaponIdInGame, ElementsAre(PopcornGun, EggShooter));
    EXPECT_EQ(DataManager::weaponAttributeLv[egg], (WeaponLevels{2, 2, 2}));
    EXPECT_EQ(cheese(), 0);
    EXPECT_EQ(biscuits(), 20000 - DataManager::powerInfo[egg][1].needcookie -
                              DataManager::bulletNumInfo[egg][1].needcookie -
                              DataManager::addBulletSpeedInfo[egg][1].needcookie);
}

TEST(WeaponScreen, NothingChangesWithoutTheMeansOrOnBack) {
    TestScreens screens([] { biscuits() = 1, cheese() = 149; });
    // Whole saves are compared, so a stray write anywhere would show and not only one in the
    // weapons.
    const Profile before = screens.game.saves();
    EXPECT_FALSE(screens.buyWeapon(EggShooter));
    EXPECT_EQ(screens.lastTip(), "还差1个奶酪");
    EXPECT_FALSE(screens.upgradeWeapon(PopcornGun, WeaponAttribute::Power));
    // Only the ending is checked, because the number before it depends on the price table.
    EXPECT_THAT(screens.lastTip(), testing::EndsWith("个饼干"));
    EXPECT_FALSE(screens.maxOutWeapon(PopcornGun));
    screens.focusSubButton(toInt(WeaponButton::Equip));
    // Opens the choice of places, moves within it and leaves by Back, which must not equip
    // anything.
    for (const auto key : {Enter, Down, Back}) screens.press(key);
    EXPECT_EQ(screens.game.saves(), before);
}

TEST(WeaponScreen, TheHeroIsNeverLeftUnarmedOrWithOneWeaponTwice) {
    TestScreens screens;
    // A reference to the live places, so each check sees the latest state.
    const auto& carried = DataManager::weaponIdInGame;
    // The gun is the only one carried. Moving it would empty the first place, so nothing changes.
    screens.carryWeapon(PopcornGun, 1);
    EXPECT_THAT(carried, ElementsAre(PopcornGun, None));
    screens.carryWeapon(CornConeGun, 1);
    EXPECT_THAT(carried, ElementsAre(PopcornGun, CornConeGun));
    screens.openWeaponMenu(PopcornGun, WeaponButton::Equip);
    screens.press(Enter);
    // Taking off the first weapon moves the second one up, so the first place is never empty.
    EXPECT_THAT(carried, ElementsAre(CornConeGun, None));
    // Replaces the only weapon in one go, without a moment with none.
    screens.carryWeapon(PopcornGun, 0);
    EXPECT_THAT(carried, ElementsAre(PopcornGun, None));
}

TEST(WeaponScreen, AOneKeyUpgradeGivesWhatItsPreviewShowedAtOnce) {
    TestScreens screens([] { biscuits() = 1000000; });
    // Has to be read before the upgrade, since nothing remains to be paid after it.
    const int cost = DataManager::remainingCost(0);
    screens.openWeaponMenu(PopcornGun, WeaponButton::OneKeyUpgrade);
    const AttributeRow& clip = screen().attributes().row(WeaponAttribute::BulletNum);
    const std::string topClip = StringUtil::float2Str(DataManager::bulletNumInfo[0].back().value);
    // Shows the last value in the table at once and not just that of the next level.
    EXPECT_EQ(clip.previewText(), "=> " + topClip);
    EXPECT_EQ(screen().attributes().skillText(), "5倍暴击率(满级解锁)");

    ASSERT_TRUE(screens.maxOutWeapon(PopcornGun));
    EXPECT_EQ(clip.valueText(), topClip);
    EXPECT_EQ(clip.previewText(), "");
    EXPECT_FLOAT_EQ(clip.barPercent(), 100);
    // The skill loses its note about unlocking at the top level.
    EXPECT_EQ(screen().attributes().skillText(), "5倍暴击率");

    // Both calls come after the top is reached and must not charge anything, as the biscuits below
    // show.
    screens.maxOutWeapon(PopcornGun);
    screens.upgradeWeapon(PopcornGun, WeaponAttribute::Power);
    EXPECT_TRUE(DataManager::isWeaponMaxed(0));
    EXPECT_EQ(biscuits(), 1000000 - cost);
}

TEST(WeaponScreen, OkOnALockedWeaponLeadsStepByStepToOwningIt) {
    // The two purchases take 150 and 260 cheese, 410 together, so none is left at the end.
    TestScreens screens([] { biscuits() = 1000000, cheese() = 410; });
    const auto nextDeal = [&] {
        screens.press(Enter);
        // A copy, taken before the second Enter closes the dialog that it comes from.
        const WeaponDeal deal = screens.in<BuyScene>().deal;
        screens.press(Enter);
        return std::pair{deal.weaponId, std::string(deal.title())};
    };
    screens.focusWeapon(MagneticCannon);
    EXPECT_EQ(nextDeal(), std::pair(PopcornGun, std::string("前置武器一键升级")));
    EXPECT_EQ(nextDeal(), std::pair(SodaLauncher, std::string("购买前置武器")));
    EXPECT_EQ(cheese(), 260);
    // The hint still ends with the unlock condition, as the weapon just bought has not been raised
    // yet.
    EXPECT_THAT(screen().tipText(), testing::EndsWith("解锁)"));
    EXPECT_EQ(nextDeal(), std::pair(SodaLauncher, std::string("前置武器一键升级")));
    screens.game.run(1s);
    EXPECT_THAT(screen().tipText(), testing::Not(testing::EndsWith("解锁)")));
    // A plain purchase of the focused weapon has no title.
    EXPECT_EQ(nextDeal(), std::pair(MagneticCannon, std::string()));
    EXPECT_EQ(cheese(), 0);
    EXPECT_TRUE(WeaponScene::isBought[indexOf(MagneticCannon)]);
}

TEST(WeaponScreen, ALockedWeaponWithoutAHintIsNotGivenAway) {
    TestScreens screens;
    screens.focusWeapon(EggShooter);
    // Set after the focus has arrived, to make a state in which the weapon is locked but the
    // screen has no step to suggest.
    WeaponScene::isUnLock[indexOf(EggShooter)] = false;
    // Starts here so that it catches only what the key press logs.
    const LogCapture log;
    screens.press(Enter);
    EXPECT_THAT(log.text, testing::HasSubstr("unlock in weapon Scene error"));
    // No dialog has opened either.
    EXPECT_TRUE(GameRun::screen<WeaponScene>());
    EXPECT_FALSE(WeaponScene::isBought[indexOf(EggShooter)]);
}

TEST(WeaponScreen, ANewWeaponStaysNewUntilItHasBeenLookedAt) {
    // The top levels of the first weapon unlock others. Only the one that the focus visits loses
    // its mark.
    TestScreens screens([] { DataManager::weaponAttributeLv[0] = DataManager::weaponAttributeMaxLv[0]; });
    screens.focusWeapon(SodaLauncher);
    // Leaving for the hub comes before the restart, so that the mark has been saved.
    screens.goToHub();
    screens.restart();
    EXPECT_EQ(WeaponScene::isNew[indexOf(SodaLauncher)], WeaponNovelty::Seen);
    EXPECT_EQ(WeaponScene::isNew[indexOf(MeatStriker)], WeaponNovelty::New);
}

TEST(WeaponScreen, AWeaponThatADealForAnotherUnlocksStaysNewUntilTheFocusComesToIt) {
    TestScreens screens([] { biscuits() = 1000000; });
    const int meat = indexOf(MeatStriker);
    screens.focusWeapon(MeatStriker);
    screens.press(Enter);
    // The focus is on one weapon but the deal is for another, the one that has to be raised first.
    ASSERT_EQ(screens.in<BuyScene>().deal.weaponId, PopcornGun);
    screens.press(Enter);
    ASSERT_TRUE(GameRun::screen<WeaponScene>());
    ASSERT_TRUE(WeaponScene::isUnLock[meat]);
    // The focus never left this weapon, but it was still locked when the focus came. Being
    // unlocked under the focus does not count as being looked at.
    EXPECT_EQ(WeaponScene::isNew[meat], WeaponNovelty::New);
    EXPECT_TRUE(screen().showsNewBadge(meat));

    screens.goToHub();
    EXPECT_THAT(screens.game.saved(SaveType::Weapons), testing::HasSubstr(R"("isNew":[2,2,1,)"));
    screens.restart();
    EXPECT_EQ(WeaponScene::isNew[meat], WeaponNovelty::New);
    screens.open(HubButton::Weapons);
    EXPECT_TRUE(screen().showsNewBadge(meat));
    // Coming to it afresh, now that it is unlocked, takes the mark and the badge away.
    screens.focusWeapon(MeatStriker);
    EXPECT_EQ(WeaponScene::isNew[meat], WeaponNovelty::Seen);
    EXPECT_FALSE(screen().showsNewBadge(meat));
}

TEST(WeaponDemo, EveryWeaponFiresAtItsRateAndHitsADummy) {
    TestScreens screens(ownEveryWeapon);
    screens.open(HubButton::Weapons);
    // The demo has to be open before shots are counted, or the first weapon would lose frames to
    // the opening.
    ASSERT_TRUE(screens.game.runUntil([] { return screen().firingDemo().isOpen(); }));
    for (const WeaponInfo& weapon : DataManager::weaponInfo) {
        SCOPED_TRACE(toInt(weapon.id));
        screens.focusWeapon(weapon.id);
        const WeaponDemo& demo = screen().firingDemo();
        // Shots are counted from here on, so those of the weapon before do not matter.
        const int shotsBefore = demo.shotCount();
        constexpr int frames = 300;
        screens.game.step(frames);
        EXPECT_GT(demo.hitCount(), 0);

        // The seconds between shots become whole frames, rounded up, plus one: 0.5 gives 16, so
        // 300 frames hold 18 shots.
        int period = static_cast<int>(std::ceil(weapon.shootSpeed * 30)) + 1;
        // A laser needs at least 45 frames a shot, which makes six at most.
        if (weapon.family == WeaponFamily::Laser) period = std::max(period, 45);
        // A flamethrower counts no shots, but like the others it must hit.
        const int expectedShots = weapon.family == WeaponFamily::Flamethrower ? 0 : frames / period;
        // One more or less is allowed, because the count may begin in the middle of a period.
        EXPECT_NEAR(demo.shotCount() - shotsBefore, expectedShots, 1);
    }
}

TEST(WeaponDemo, LeavesNoFlameRoaringBehind) {
    TestScreens screens;
    screens.focusWeapon(ChocolateSprayer);
    screens.game.run(1s);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 1);
    // The dialog covers the demo, and its looping sound has to stop with it.
    screens.press(Enter);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0) << "under the dialog";
    screens.goToHub();
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);
    EXPECT_FALSE(WeaponScene::isInWeaponScene);
}
