/*
 * Checks how partners follow, fight and die by running whole battles instead of calling their
 * methods one at a time. Each test builds a Sparring battle, puts enemies or walls at offsets from
 * the hero and advances frames until a condition holds or a time limit passes. The parameterised
 * tests repeat for the ids in eachPartner, while the others pick a partner whose behaviour they
 * need. Fire and skills are held back first where they would disturb what is measured, so the
 * order of holding, placing and running matters.
 */
#include "characters/sparring.h"

using engine::KeyCode;
using engine::Vec2;

namespace {

class EachPartner : public testing::TestWithParam<PartnerId> {};
INSTANTIATE_TEST_SUITE_P(Partner, EachPartner, eachPartner, byId);

// The limit is strict: a partner 19 units from its slot point is in place, one exactly 20 away is
// not.
bool isInPlace(const Partner& partner, int slot) {
    return distance(partner.position(), Sparring::hero().partnerSlotPoint(slot)) < 20;
}

TEST_P(EachPartner, FollowsKillsAndDies) {
    Sparring battle{{.partners = {GetParam()}}};
    Partner& partner = battle.partner();
    battle.holdFire();
    battle.holdSkill(partner);
    battle.holdFor(KeyCode::Right, 40);
    battle.run(2s);
    EXPECT_TRUE(isInPlace(partner, 0));
    EXPECT_EQ(partner.getStage(), PartnerStage::Standing);

    const auto enemy = battle.pest({150, 0});
    // Replaces the endless hit points of a pest, which no partner could wear down in 30 seconds.
    // With a rounded damage of 12 the enemy gets 24.
    enemy->hp = 2 * partner.roundedDamage();
    battle.runUntil([&] { return enemy->isRetired(); }, 30s);

    // Held weakly so that the test does not keep the partner alive itself. Once this has expired,
    // the reference above must no longer be used.
    const std::weak_ptr<Partner> fallen = BattleState::partnerVector.at(0);
    partner.updateHp(partner.hp);
    // A further hit on a partner already at 0 must leave it there and not take it to -1.
    partner.updateHp(1);
    EXPECT_EQ(partner.hp, 0);
    battle.runUntil([&] { return fallen.expired(); }, 5s);
    EXPECT_TRUE(BattleState::partnerDeath[0]);
}

TEST_P(EachPartner, HitsInAllEightFacings) {
    Sparring battle{{.partners = {GetParam()}}};
    Partner& partner = battle.partner();
    battle.holdFire();
    for (int number = 0; number < kDirectionCount; ++number) {
        SCOPED_TRACE(number);
        const auto facing = static_cast<Direction>(number);
        battle.holdSkill(partner);
        battle.run(4s);
        // The enemy must stand 220 from the partner, but dummy() counts from the hero, so the
        // partner's own offset is added. A partner 60 to the left of the hero and facing right
        // gets its enemy at 160.
        const auto enemy = battle.dummy(partner.position() - battle.hero().position() + towards(facing, 220));
        // A melee partner fires nothing, and nextBullet() would throw after ten seconds. For it
        // only the loss of hit points below counts.
        if (!partner.isMelee()) {
            const auto bullet = battle.nextBullet();
            EXPECT_EQ(partner.direction, facing);
            EXPECT_LT(distance(startOf(*bullet), drawnMuzzle(partner)), 1);
            if (facing == Direction::Left || facing == Direction::Right) {
                EXPECT_EQ(startOf(*bullet).x < partner.x(), facing == Direction::Left);
            }
        }
        battle.runUntil([&] { return enemy->hp < Sparring::kEndlessHp; }, 5s);
        enemy->vaporize();
    }
}

TEST(Partner, IsSafeForASecondAfterAHit) {
    Sparring battle{{.partners = {PartnerId::Velna}}};
    Partner& partner = battle.partner();
    partner.updateHp(1);
    battle.step();
    // The step above lies outside the count, so the protection drops on the 31st frame after the
    // hit.
    EXPECT_EQ(battle.framesUntil([&] { return !partner.isInvulnerable; }), 30);
    EXPECT_FALSE(partner.isHurt);
}

TEST(Partner, TakesThePlaceOfTheFirstWhenThatHasDied) {
    Sparring battle{{.partners = {PartnerId::Pim, PartnerId::Doro}}};
    Partner& second = battle.partner(1);
    battle.run(1s);
    EXPECT_TRUE(isInPlace(second, 1));
    battle.partner(0).updateHp(battle.partner(0).hp);
    battle.runUntil([&] { return isInPlace(second, 0); }, 5s);
}

TEST(Partner, SlidesAlongAWall) {
    Sparring battle{{.partners = {PartnerId::Doro}, .objects = {test_map::wall({-300, -400, 40, 800})}}};
    Partner& partner = battle.partner();
    // Puts the partner beyond the wall and 200 below the hero, so that the straight way back is
    // blocked.
    partner.setPosition(battle.hero().position() + Vec2{-400, -200});
    battle.run(6s);
    const Vec2 place = partner.position() - battle.hero().position();
    // At rest against the left edge the centre lies half a width further out: a width of 60 gives
    // -330. A y above 0 shows that the partner climbed from -200 instead of sticking.
    EXPECT_NEAR(place.x, -300 - partner.contentWidth / 2, 8);
    EXPECT_GT(place.y, 0);
}

TEST(Shooter, FiresOneFrameAfterEachInterval) {
    Sparring battle{{.partners = {PartnerId::Velna}}};
    battle.holdFire();
    battle.dummy({200, 80});
    battle.nextBullet();
    const int before = battle.frames();
    EXPECT_EQ(battle.nextBullet()->damage, battle.partner().roundedDamage());
    EXPECT_EQ(battle.frames() - before, 19);
}

TEST(Shooter, StopsThrowingWhenTheFightIsInterrupted) {
    Sparring battle{{.partners = {PartnerId::Tevo}}};
    battle.dummy({200, 80});
    battle.runUntil([&] { return battle.partner().currentAction == PartnerAction::Shot; });
    battle.scene().activeTrigger(TriggerCommand::TutorialPicture, 1);
    battle.run(2s);
    EXPECT_EQ(battle.partner().currentAction, PartnerAction::Idle);
}

TEST(Melee, DashesThroughWallsAndCarriesItsStrikeThroughWhenTheTargetVanishes) {
    Sparring battle{{.partners = {PartnerId::Pim}, .objects = {test_map::wall({40, 0, 20, 200})}}};
    Partner& pim = battle.partner();
    battle.holdFire();
    const auto enemy = battle.dummy({250, 80});
    battle.runUntil([&] { return pim.getStage() == PartnerStage::Striking; });
    // The wall ends 60 to the right of the hero and the enemy stands at 250, so a greater x means
    // that the dash has passed the wall.
    EXPECT_GT(pim.x(), battle.hero().x() + 60);
    EXPECT_TRUE(pim.isInvulnerable);

    enemy->setStage(EnemyStage::Gone);
    battle.runUntil([&] { return !pim.isInvulnerable; }, 2s);
}

}  // namespace
