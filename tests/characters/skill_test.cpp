/*
 * Drives the partners' skills through their steps and checks that they start only when called for,
 * do their work and leave nothing behind, however they end. provoke() builds a fight that sets a
 * skill off and returns the enemies it placed, which the tests move, watch or hand to
 * expectNothingLeftOfTheSkill() at the end. The battle stage and the skill do not end together:
 * the stage can be back at Playing while isSkillRunning still holds, so each wait has to name the
 * one it means.
 */
#include <set>

#include "characters/sparring.h"

using engine::Vec2;

namespace {

// Offsets from the hero. The last one lies apart from the other three, and the wool ball test
// expects just that one to stay unhurt, so it must remain at the end.
constexpr std::array kCrowd = {Vec2{150, 80}, Vec2{200, 150}, Vec2{200, 0}, Vec2{450, 80}};

// A fight that calls for any partner's skill: a crowd in a zone, and a hero who is badly hurt.
std::vector<std::shared_ptr<Enemy>> provoke(Sparring& battle) {
    // The share is 0 or 1, an empty or a full charge: with a maximum of 900 it sets 0 or 900.
    const auto charge = [](int share) {
        for (const auto& partner : BattleState::partnerVector) partner->skillCharge = share * partner->skillChargeMax;
    };
    battle.holdFire();
    // Keeps skills from starting during the two seconds in which the crowd is already there but
    // the hero is not yet prepared.
    charge(0);
    std::vector<std::shared_ptr<Enemy>> crowd;
    for (const Vec2 place : kCrowd) crowd.push_back(battle.dummy(place));
    battle.run(2s);
    battle.hero().inBattleZone = true;
    // Half is below the three fifths under which the heal starts. The division cuts, so 101
    // becomes 50.
    battle.hero().hp = battle.hero().maxHp / 2;
    // Comes last, when the crowd, the zone and the wounded hero are all in place, so that the
    // skill meets the whole situation at once.
    charge(1);
    battle.runUntilStage(BattleStage::PartnerSkill);
    return crowd;
}

bool isTaunted(const std::shared_ptr<Enemy>& enemy) {
    return enemy->isTaunted;
}

// Any protection the hero has from elsewhere, such as a rescue item, must have run out before this
// is called. Taunts are kept on the enemies, hence the crowd. Skeletons are sought among direct
// children only, by the folder of their file.
void expectNothingLeftOfTheSkill(const std::vector<std::shared_ptr<Enemy>>& crowd) {
    EXPECT_EQ(BattleState::stage, BattleStage::Playing);
    EXPECT_FALSE(Sparring::hero().isInvincible);
    EXPECT_TRUE(std::ranges::none_of(crowd, isTaunted));
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);
    for (const engine::Node* parent :
         {BattleState::physicsLayer.get(), static_cast<engine::Node*>(&Sparring::hero())}) {
        for (const auto& child : parent->children()) {
            const auto skeleton = std::dynamic_pointer_cast<SpineUtils>(child);
            // The cast gives null for children of other types, and the && then passes over them.
            EXPECT_FALSE(skeleton && skeleton->data()->file.find(kSkillFolder) != std::string::npos);
        }
    }
}

class EachSkill : public testing::TestWithParam<PartnerId> {};
INSTANTIATE_TEST_SUITE_P(Skill, EachSkill, eachPartner, byId);

TEST_P(EachSkill, WaitsForItsMomentRunsAndHandsTheBattleBack) {
    Sparring battle{{.partners = {GetParam()}}};
    Partner& partner = battle.partner();
    EXPECT_TRUE(partner.isSkillCharged());
    // A full charge alone must not set off a skill while there is no enemy and the hero is well.
    EXPECT_FALSE(battle.happensWithin(2s, [&] { return partner.isSkillRunning; }));

    const auto crowd = provoke(battle);
    EXPECT_TRUE(partner.isInvulnerable);
    // The step would be the wrong sign of the end: Tevo's is back at Idle while the hero's
    // protection still has 900 frames to run.
    battle.runUntil([&] { return !partner.isSkillRunning; });
    EXPECT_FALSE(partner.isInvulnerable);
    EXPECT_FALSE(partner.isSkillCharged());
    battle.run(2s);
    expectNothingLeftOfTheSkill(crowd);
}

TEST_P(EachSkill, EndsWithAPartnerWhoDiesAtAnyStep) {
    // Idle is in the list because an effect can outlast the steps, and a death in that time must
    // end it too.
    for (const SkillStep step : {SkillStep::Entrance, SkillStep::Act, SkillStep::Exit, SkillStep::Idle}) {
        SCOPED_TRACE(toInt(step));
        Sparring battle{{.partners = {GetParam()}}};
        Partner& partner = battle.partner();
        const auto crowd = provoke(battle);
        // The second condition ends the wait for a skill that does not pass through the step asked
        // for.
        battle.runUntil([&] { return partner.skillStep == step || partner.skillStep == SkillStep::Idle; });
        partner.updateHp(partner.hp);
        // One frame must be enough to clear the skill away, while the fallen partner may take up
        // to five seconds to leave the list.
        battle.step();
        expectNothingLeftOfTheSkill(crowd);
        battle.runUntil([] { return BattleState::partnerVector.empty(); }, 5s);
    }
}

TEST_P(EachSkill, RunsToItsEndBesideAnother) {
    for (const PartnerId other : {PartnerId::Doro, PartnerId::Gorm}) {
        // A partner is not paired with itself, so Doro and Gorm run once and the others twice.
        if (other == GetParam()) continue;
        Sparring battle{{.partners = {GetParam(), other}}};
        const auto crowd = provoke(battle);
        // Leaves room for the thirty seconds of Tevo's protection and for the other skill besides.
        // Two empty charges then show that both skills have run.
        battle.run(45s);
        EXPECT_FALSE(battle.partner(0).isSkillCharged() || battle.partner(1).isSkillCharged());
        expectNothingLeftOfTheSkill(crowd);
    }
}

TEST(Skill, WaitsWhileARescueItemLasts) {
    Sparring battle{{.partners = {PartnerId::Velna}}};
    battle.hero().useRescueItem(RescueKind::Storm);
    battle.hero().hp = 1;
    battle.runUntilStage(BattleStage::PartnerSkill);
    // Looked at in the frame in which the skill's stage begins. A skill that started too early
    // would still find the storm here.
    EXPECT_EQ(battle.hero().rescueKind, RescueKind::None);
}

TEST(Feed, ProtectsTheHeroForThirtySecondsWhateverSkillEndsMeanwhile) {
    Sparring battle{{.partners = {PartnerId::Tevo, PartnerId::Doro}}};
    provoke(battle);
    battle.runUntil([&] { return battle.partner(0).skillStep == SkillStep::Idle; });
    // Thirty seconds at 30 frames each make 900. Doro is there so that a second skill can end in
    // the meantime, which must not take the hero's protection away.
    EXPECT_EQ(battle.framesUntil([&] { return !battle.hero().isInvincible; }), 900);
}

TEST(Feed, WaitsUntilTheCameraHasReachedTheZone) {
    constexpr int kZone = 7;
    const engine::Rect arena{-150, -650, 1400, 800};
    Sparring battle{{.partners = {PartnerId::Tevo}, .objects = {test_map::battleZone(kZone, arena)}}};
    battle.scene().activeTrigger(TriggerCommand::Activate, kZone);
    battle.runUntilStage(BattleStage::PartnerSkill);
    // The layer moves against the camera, so its negated x is the left edge of the view. With a
    // start at 1000 the skill may begin only when that edge has reached 850.
    EXPECT_NEAR(-BattleState::physicsLayer->x(), test_map::kStart.x + arena.left(), 1);
}

TEST(Feed, GivesWayToTheChiliAndLeavesNoAuraBehind) {
    Sparring battle{{.partners = {PartnerId::Tevo}}};
    const auto crowd = provoke(battle);
    battle.runUntilStage(BattleStage::Playing);
    battle.hero().useRescueItem(RescueKind::HotPepper);
    battle.runUntil([&] { return !battle.partner().isInvulnerable; }, 10s);
    // The feeding has ended here but the chili has not, so the end of the one must not lift the
    // protection given by the other.
    EXPECT_TRUE(battle.hero().isInvincible);
    battle.runUntil([&] { return !battle.hero().isPowered; });
    expectNothingLeftOfTheSkill(crowd);
}

TEST(Taunt, DrawsEveryEnemyOnScreenAndReleasesEvenThoseThatLeaveIt) {
    Sparring battle{{.partners = {PartnerId::Pim}}};
    auto crowd = provoke(battle);
    battle.runUntilStage(BattleStage::Playing);
    const Vec2 stand = battle.partner().position();
    // Added after the taunt has begun, and not frozen, so it shows that latecomers are drawn as
    // well.
    crowd.push_back(battle.pest({-400, 0}));
    battle.step(150);
    EXPECT_TRUE(std::ranges::all_of(crowd, isTaunted));
    EXPECT_EQ(crowd.back()->target.lock().get(), &battle.partner());
    EXPECT_EQ(battle.partner().position(), stand);

    crowd.front()->setPosition(stand + Vec2{1000, 0});
    // With the 150 frames above this makes 301 after the return to play, so ten seconds and one
    // frame. The enemy moved off the screen must be released together with the rest.
    EXPECT_EQ(battle.framesUntil([&] { return std::ranges::none_of(crowd, isTaunted); }), 151);
}

TEST(Heal, StartsBelowThreeFifthsAndFillsTheHeroInFiveParts) {
    Sparring battle{{.partners = {PartnerId::Velna}}};
    Player& hero = battle.hero();
    // Exactly three fifths is not yet low enough: of 100 points, 60 must wait and 59 starts the
    // heal.
    hero.hp = static_cast<int>(0.6 * hero.maxHp);
    EXPECT_FALSE(battle.happensWithin(1s, [&] { return battle.partner().isSkillRunning; }));

    --hero.hp;
    int heals = 0;
    // Counts rises, not points: each round waits until the hero has more than at the last look. A
    // wait that fails ends the loop too, so a heal that stalls shows as a wrong count.
    for (int hp = hero.hp; hp < hero.maxHp && battle.runUntil([&] { return hero.hp > hp; }); hp = hero.hp) ++heals;
    EXPECT_EQ(heals, 5);
    EXPECT_EQ(hero.hp, hero.maxHp);
}

TEST(Heal, EndsAlsoWhenTheHeroIsHurtOrHealedMeanwhile) {
    // A loss and a large gain, both in the midst of the healing. Neither may keep the skill from
    // coming to its end.
    for (const int change : {-5, 10'000}) {
        Sparring battle{{.partners = {PartnerId::Velna}}};
        const auto crowd = provoke(battle);
        battle.runUntil([&] { return battle.partner().skillStep == SkillStep::Act; });
        battle.hero().addHp(change);
        battle.run(10s);
        expectNothingLeftOfTheSkill(crowd);
    }
}

TEST(WoolBall, HurtsThoseAroundTheTargetFivefold) {
    Sparring battle{{.partners = {PartnerId::Doro}}};
    const auto crowd = provoke(battle);
    battle.runUntil([&] { return battle.partner().skillStep == SkillStep::Effect; });
    // Takes back the harm done by earlier ordinary hits, so that only the wool ball is measured.
    for (const auto& enemy : crowd) enemy->hp = Sparring::kEndlessHp;
    battle.runUntilStage(BattleStage::Playing);
    for (const auto& enemy : crowd) {
        const int expected = enemy == crowd.back() ? 0 : battle.partner().roundedDamage(5);
        EXPECT_EQ(Sparring::kEndlessHp - enemy->hp, expected);
    }
}

TEST(Missiles, BlastTheGroundBesideTikkAndLeaveInFansOfFive) {
    Sparring battle{{.partners = {PartnerId::Tikk}}};
    Partner& tikk = battle.partner();
    const auto crowd = provoke(battle);
    battle.runUntil([&] { return tikk.skillStep == SkillStep::Effect; });
    // The two places differ by 20 units across, which pins the edge of the blast between 140 and
    // 160 at this height.
    crowd[0]->setPosition(tikk.position() + Vec2{140, 190});
    crowd[1]->setPosition(tikk.position() + Vec2{160, 190});
    crowd[0]->hp = crowd[1]->hp = Sparring::kEndlessHp;
    battle.step();
    EXPECT_EQ(crowd[0]->hp, Sparring::kEndlessHp - tikk.roundedDamage(3));
    EXPECT_EQ(crowd[1]->hp, Sparring::kEndlessHp);

    // The same missile is seen in many frames, and the set counts it once. Holding shared pointers
    // keeps spent missiles alive, so a new one cannot take the address of an old one and be
    // missed.
    std::set<std::shared_ptr<Bullet>> missiles;
    battle.runUntil([&] {
        for (const auto& bullet : BattleState::bulletVector) {
            if (bullet->kind == BulletKind::SkillMissile) missiles.insert(bullet);
        }
        return !tikk.isSkillRunning;
    });
    // Three fans of five.
    EXPECT_EQ(missiles.size(), 15U);
}

TEST(Charge, SetsOffOneImpactTowardsTheTargetWhileTheBattleGoesOn) {
    Sparring battle{{.partners = {PartnerId::Gorm}}};
    Partner& gorm = battle.partner();
    const auto crowd = provoke(battle);
    const auto target = gorm.lockTarget.lock();
    const auto impact = battle.nextBullet();
    const int hp = target->hp;
    EXPECT_EQ(BattleState::stage, BattleStage::Playing);
    EXPECT_EQ(impact->kind, BulletKind::Impact);
    EXPECT_LT(distance(startOf(*impact), drawnMuzzle(gorm)), 1);
    // Rotation runs clockwise and the angle of a vector the other way, hence the minus: a target
    // 45 degrees up to the right calls for -45.
    EXPECT_NEAR(impact->rotation(), -engine::toDegrees((target->position() - gorm.position()).angle()), 0.1);
    battle.runUntil([&] { return !gorm.isSkillRunning; });
    EXPECT_LT(target->hp, hp);
    EXPECT_EQ(BattleState::bulletVector, std::vector{impact});
}

}  // namespace
