/*
 * Tests the hero's movement, hit points, experience, death and clothing in a sparring battle.
 * Blows and experience are applied by direct calls, and the results are read from the hero, from
 * the statics of BattleState and DataManager, and from the skeletons that draw him.
 */
#include "characters/sparring.h"

using engine::KeyCode;
using engine::Vec2;

namespace {

// Whether a slot shows what a skin has for it.
bool shows(SpineUtils& view, const char* slot, const std::string& skin) {
    // Compares addresses, not names: the slot must hold the very attachment that belongs to this
    // skin. An unknown skin or slot name ends the test with an exception or a crash, not with
    // false.
    const auto& offered = view.data()->findSkin(skin)->slots.at(view.data()->findSlot(slot).value());
    return std::ranges::any_of(offered, [&](const auto& entry) { return &entry.second == view.attachment(slot); });
}

TEST(Hero, RunsTheWayHeIsSteeredWithHisPartnersPlacesBehindHim) {
    Sparring battle;
    Player& hero = battle.hero();
    battle.hold(KeyCode::Left);
    battle.step(5);
    EXPECT_EQ(hero.currentSkeleton->animationName(), "p1_3_2_run");
    EXPECT_TRUE(hero.currentSkeleton->isFlippedX());
    // He runs left, so a place 200 to the right is behind him. Standing, he has the place closer
    // and a little lower.
    EXPECT_EQ(hero.partnerSlotPoint(1) - hero.position(), (Vec2{200, 0}));

    battle.release(KeyCode::Left);
    battle.step(5);
    EXPECT_EQ(hero.currentSkeleton->animationName(), "p1_3_1_idle");
    EXPECT_EQ(hero.partnerSlotPoint(1) - hero.position(), (Vec2{100, -60}));
}

TEST(Hero, IsSafeForASecondAfterAHit) {
    Sparring battle;
    Player& hero = battle.hero();
    hero.isHurt = true;
    hero.updateHp(10);
    battle.step();
    EXPECT_EQ(hero.hp, hero.maxHp - 10);
    EXPECT_EQ(hero.currentAction, HeroAction::HurtIdle);
    // Thirty frames make the second; the hurt pose ends together with the protection.
    EXPECT_EQ(battle.framesUntil([&] { return !hero.isInvincible; }), 30);
    EXPECT_EQ(hero.currentAction, HeroAction::Idle);
}

TEST(Hero, IsNeverHealedBeyondHisFullHitPoints) {
    Sparring battle;
    Player& hero = battle.hero();
    hero.hp = hero.maxHp - 10;
    hero.addHp(4);
    EXPECT_EQ(hero.hp, hero.maxHp - 6);
    hero.addHp(50);
    EXPECT_EQ(hero.hp, hero.maxHp);
}

TEST(Hero, RisesOneLevelAtATimeUpToTheTop) {
    Sparring battle{{.heroLevel = MAX_HERO_LEVEL - 1}};
    Player& hero = battle.hero();
    hero.hp = 1;
    hero.addExp(10);
    // The amount is scaled by the rate of the present level, whose row is the level less one:
    // MAX_HERO_LEVEL - 2.
    EXPECT_FLOAT_EQ(hero.exp, 10 * DataManager::playerLvAttribute[MAX_HERO_LEVEL - 2].checkrate);

    hero.addExp(1e6);
    EXPECT_EQ(DataManager::playerInfo.level, MAX_HERO_LEVEL);
    // What is left over after a rise is dropped, not carried into the new level.
    EXPECT_EQ(hero.exp, 0);
    EXPECT_EQ(hero.hp, DataManager::playerLvAttribute.back().hp);

    hero.addExp(1e6);
    EXPECT_EQ(DataManager::playerInfo.level, MAX_HERO_LEVEL);
    // At the top there is no further rise, so experience stops at the full bar.
    EXPECT_EQ(hero.exp, Player::expToLevel);
}

TEST(Hero, BringsOnTheResultEvenWhileALaserHoldsHisFacing) {
    for (const PlayerStage ending : {PlayerStage::Victory, PlayerStage::Dead}) {
        Sparring battle{WeaponId::SodaLauncher};
        battle.dummy({200, 0});
        battle.nextBullet();
        if (ending == PlayerStage::Victory) battle.scene().activeTrigger(TriggerCommand::LevelClear);
        // In the first round the victory has been declared already and this blow must not turn it
        // into a death; in the second round the same blow is what kills him.
        battle.hero().updateHp(battle.hero().hp);

        EXPECT_EQ(battle.hero().getStage(), ending);
        EXPECT_EQ(battle.hero().direction, Direction::Down);
        EXPECT_TRUE(BattleState::bulletVector.empty());
        battle.runUntil([] { return BattleState::resultStage != ResultStage::NotAsked; }, 5s);
    }
}

TEST(Hero, TakesHisLastShotWithHimWhenHeDies) {
    Sparring battle;
    battle.dummy({300, 0});
    // Holding the bullet keeps it readable after the battle has let go of it.
    const auto bullet = battle.nextBullet();
    battle.hero().updateHp(battle.hero().hp);
    EXPECT_TRUE(bullet->isRetired());
}

TEST(Costume, EveryPieceShowsInAllViewsBesideTheGun) {
    Sparring battle{WeaponId::ToastCannon};
    for (const SuitInfo& suit : DataManager::suitInfo) {
        const std::string id = std::to_string(toInt(suit.id));
        SCOPED_TRACE(id);
        DataManager::suitIdInGame = {};
        // Hats and accessories go on over clothes, so some are put on first. For a piece of
        // clothing the next line replaces them; a full set is worn alone.
        if (suit.slot != SuitSlot::FullSet) DataManager::wornSuit(SuitSlot::Clothes) = static_cast<SuitId>(201);
        DataManager::wornSuit(suit.slot) = suit.id;
        // One frame lets the hero take over the new costume before his views are read.
        battle.holdFor(KeyCode::Down, 1);

        for (const auto& view : battle.hero().bodySkeletons) {
            // The gun has its own slot, and changing the costume must not remove it.
            EXPECT_TRUE(shows(*view, "qiang", "qiang_21"));
            switch (suit.slot) {
                case SuitSlot::FullSet: EXPECT_EQ(view->skin()->name, "taozhuang_" + id); break;
                case SuitSlot::Clothes: EXPECT_EQ(view->skin()->name, "shizhuang_" + id); break;
                case SuitSlot::Hat: EXPECT_TRUE(shows(*view, "maozi", "shizhuang_" + id)); break;
                case SuitSlot::Accessory:
                    // Accessories are spread over two slots, with ids above 304 in the second.
                    EXPECT_TRUE(shows(*view, toInt(suit.id) > 304 ? "shipin2" : "shipin1", "shizhuang_" + id));
                    break;
            }
        }
    }
}

}  // namespace
