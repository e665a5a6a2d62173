/*
 * Checks geometry and stage rules on bare values, without building a battle. Angles are compared
 * with facings and steps, and a Mover has its own position and velocity corrected against a
 * rectangle. BattleState::stage is static and outlives a test, so the stage tests set it first.
 */
#include <gtest/gtest.h>

#include "world/battle_state.h"
#include "world/mover.h"

using namespace engine;

TEST(Facing, ASectorHoldsItsUpperBorder) {
    using enum Direction;
    // Borders lie at whole degrees and belong to the sector below them: 22 is still Right and 22.5
    // is UpRight, while 68 is UpRight although 90 is nearer than 45.
    const std::pair<float, Direction> cases[] = {
        {22, Right},  {22.5f, UpRight},    {68, UpRight},    {112, Up},   {157, UpLeft},    {157.5f, Left},
        {-158, Left}, {-157.9f, DownLeft}, {-113, DownLeft}, {-68, Down}, {-23, DownRight}, {-22.5f, Right},
    };
    for (const auto& [degrees, facing] : cases) EXPECT_EQ(directionOfAngle(degrees), facing) << degrees;
}

TEST(Facing, ABulletFliesTheWayItsShooterSteps) {
    for (int i = 0; i < kDirectionCount; ++i) {
        const auto facing = static_cast<Direction>(i);
        // The vector of a facing's angle points backwards, hence the minus; normalizing takes the
        // step's length out of the comparison.
        EXPECT_LT(distance(-Vec2::fromAngle(facingAngle(facing)), unitStep(facing).normalized()), 1e-5) << i;
        EXPECT_EQ(directionToward({}, unitStep(facing)), facing);
    }
}

TEST(ScreenTest, TheEdgesThemselvesAreOffTheScreen) {
    constexpr Size size{50, 30};
    // At x = -50 a picture 50 wide ends exactly at 0, which is outside until the margin of 1 is
    // added.
    for (const Vec2 outside : {Vec2{1280, 0}, Vec2{0, 720}, Vec2{-50, 0}, Vec2{0, -30}}) {
        EXPECT_FALSE(isOnScreen(outside, size));
        EXPECT_TRUE(isOnScreen(outside, size, 1));
    }
}

namespace {

Mover walker(Vec2 at, Vec2 velocity) {
    return {at, velocity, {at.x - 28, at.y - 14, 56, 28}, 14};
}

}  // namespace

TEST(Mover, StopsFlushWithTheSideItEnteredAndSlidesAlongIt) {
    // At x = 75 the walker's right side is at 103, so it goes back to 72 and loses its x speed but
    // keeps its y speed.
    constexpr Rect obstacle{100, 100, 200, 200};
    const struct {
        Vec2 at, velocity, endsAt, endVelocity;
    } cases[] = {
        {{75, 200}, {6, 3}, {72, 200}, {0, 3}},   {{325, 200}, {-6, 3}, {328, 200}, {0, 3}},
        {{200, 89}, {3, 6}, {200, 86}, {3, 0}},   {{200, 311}, {3, -6}, {200, 314}, {3, 0}},
        {{75, 200}, {-6, 0}, {75, 200}, {-6, 0}},  // leaving
        {{120, 200}, {6, 0}, {120, 200}, {6, 0}},  // deep inside already
    };
    for (const auto& test : cases) {
        Mover mover = walker(test.at, test.velocity);
        mover.stopAt(obstacle);
        EXPECT_EQ(mover.position, test.endsAt) << test.at.x << "," << test.at.y;
        EXPECT_EQ(mover.velocity, test.endVelocity) << test.at.x << "," << test.at.y;
    }
}

TEST(Mover, StaysInsideAnAreaOnlyWhenHeadingOut) {
    constexpr Rect area{0, 0, 500, 300};
    // The right side is at 498 and would reach 504, so the walker is moved forward to 472, flush
    // with 500.
    Mover leaving = walker({470, 16}, {6, -6});
    leaving.keepInside(area);
    EXPECT_EQ(leaving.position, Vec2(472, 14));
    EXPECT_EQ(leaving.velocity, Vec2());

    Mover entering = walker({10, 299}, {6, -6});
    entering.keepInside(area);
    EXPECT_EQ(entering.position, Vec2(10, 299));
}

TEST(BattleStage, NothingReplacesAResultThatIsDue) {
    BattleState::stage = BattleStage::PartnerSkill;
    BattleState::enterStage(BattleStage::Result);
    BattleState::leaveStage(BattleStage::PartnerSkill);
    EXPECT_FALSE(BattleState::enterStage(BattleStage::Cutscene));
    EXPECT_EQ(BattleState::stage, BattleStage::Result);
}

TEST(BattleStage, ASkillOrAnItemNeverCutsACutsceneShort) {
    BattleState::stage = BattleStage::Cutscene;
    EXPECT_FALSE(BattleState::enterStage(BattleStage::PartnerSkill));
    // Leaving a stage other than the current one changes nothing.
    BattleState::leaveStage(BattleStage::PartnerSkill);
    BattleState::leaveStage(BattleStage::RescueItem);
    EXPECT_EQ(BattleState::stage, BattleStage::Cutscene);
    BattleState::leaveStage(BattleStage::Cutscene);
    EXPECT_EQ(BattleState::stage, BattleStage::Playing);
}
