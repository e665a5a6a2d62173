/*
 * Checks that the drawn skeletons of the hero and the partners offer what the battle relies on: a
 * visible gun and costume, a body that can be hit in each frame, and attacks that occur in the
 * right animations. No fight is run. The tests load a skeleton for each view and either compare
 * attachments before and after a skin change or let playOnce() step through an animation and count
 * what it meets.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "foundation/spine_utils.h"
#include "support/test_battle.h"

namespace {

// Views count from 0 in the code but from 1 in the names of files and boxes, hence the view + 1
// below.
constexpr int kViews = 5;
constexpr float kFrame = 1.0f / 30;

std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

// A shot shows as an attack event and a blow as frames with a strike box. Frames without a hurt
// box are moments in which the figure could not be hit.
struct Playback {
    int attacks = 0;
    int framesWithoutHurtBox = 0;
    int framesWithStrikeBox = 0;
};

Playback playOnce(SpineUtils& skeleton, int view, const std::string& animation) {
    Playback seen;
    // The comparison adds 1 for an attack and 0 for any other event.
    skeleton.onEvent([&](int, const engine::AnimationEvent& event) { seen.attacks += event.name == "attack"; });
    // Played without repeating, as the loop below ends only when the animation does.
    skeleton.play(animation, false);
    EXPECT_EQ(skeleton.animationName(), animation);
    while (skeleton.isPlaying()) {
        skeleton.advance(kFrame);
        seen.framesWithoutHurtBox += skeleton.boundingBox(numbered("beigongjikuang_", view + 1)).empty();
        seen.framesWithStrikeBox += !skeleton.boundingBox("3shotgongjikuang").empty();
    }
    // The listener refers to the local result, so it must be gone before this function returns and
    // the skeleton is played again.
    skeleton.onEvent({});
    return seen;
}

TEST(Cast, EveryGunAndCostumeShowsOnTheHeroInEveryView) {
    TestBattle battle;
    for (int view = 0; view < kViews; ++view) {
        auto hero = SpineUtils::create(numbered("gameScene/player/p1_", view + 1));
        // A skin that exists but changes nothing must fail too, so the slot has to show another
        // attachment than before. The replacement comes first in the condition, because the
        // attachment may be read again only after it.
        const auto swapsIn = [&](const std::string& skin, const std::string& slot) {
            // The last clothes stand for any skin in use: a part is swapped only where that has an entry.
            hero->setSkin("shizhuang_212");
            const auto* before = hero->attachment(slot);
            return hero->replacementParts(skin, slot) && hero->attachment(slot) != before;
        };
        // Whole outfits are compared with the body of set 0, put on afresh each time so that the
        // previous outfit does not count as the start.
        const auto dresses = [&](const std::string& skin) {
            hero->setSkin("taozhuang_0");
            const auto* bare = hero->attachment("body");
            return hero->setSkin(skin) && hero->attachment("body") != bare;
        };
        for (const WeaponInfo& weapon : DataManager::weaponInfo) {
            EXPECT_TRUE(swapsIn(numbered("qiang_", toInt(weapon.id)), "qiang")) << toInt(weapon.id);
        }
        for (const SuitInfo& suit : DataManager::suitInfo) {
            const int id = toInt(suit.id);
            const std::string skin = numbered(suit.slot == SuitSlot::FullSet ? "taozhuang_" : "shizhuang_", id);
            const bool isPart = suit.slot == SuitSlot::Hat || suit.slot == SuitSlot::Accessory;
            // Accessories up to 304 sit in the first slot, so 304 goes to shipin1 and 305 to
            // shipin2. For clothes that are no single part the value is not used.
            const char* slot = suit.slot == SuitSlot::Hat ? "maozi" : id <= 304 ? "shipin1" : "shipin2";
            EXPECT_TRUE(isPart ? swapsIn(skin, slot) : dresses(skin)) << skin << " in view " << view;
        }
    }
}

TEST(Cast, TheHeroCanBeHitThroughoutEveryAction) {
    TestBattle battle;
    for (int view = 0; view < kViews; ++view) {
        auto hero = SpineUtils::create(numbered("gameScene/player/p1_", view + 1));
        // Relies on the order of the enum: actions drawn only from the front must come after
        // HurtShot, or the other views would be asked for animations they do not have.
        for (int action = 0; action <= toInt(view == 0 ? HeroAction::Victory : HeroAction::HurtShot); ++action) {
            const std::string& name = Player::animationNameData(view, static_cast<HeroAction>(action));
            EXPECT_EQ(playOnce(*hero, view, name).framesWithoutHurtBox, 0) << name;
        }
    }
}

TEST(Cast, PartnersShootAndStrikeOnlyInTheirAttacks) {
    struct Rules {
        PartnerId id;
        bool melee;
        int skillAttacks;  // with none, only the front view has the skill
    };
    const Rules partners[] = {{PartnerId::Tevo, false, 0}, {PartnerId::Pim, true, 0},   {PartnerId::Velna, false, 0},
                              {PartnerId::Doro, false, 0}, {PartnerId::Tikk, false, 3}, {PartnerId::Gorm, true, 1}};
    TestBattle battle;
    for (const auto& [id, melee, skillAttacks] : partners) {
        for (int view = 0; view < kViews; ++view) {
            const std::string path = numbered("gameScene/partner/partner_", toInt(id)) + numbered("_", view + 1);
            auto partner = SpineUtils::create(path);
            // The number of attacks must match exactly, while for blows it only matters whether
            // there is a strike box at all: one frame counts like ten.
            const auto expect = [&, id = id](PartnerAction action, int attacks, bool strikes = false) {
                const std::string name = Partner::animationNameData(id, view, action);
                const Playback seen = playOnce(*partner, view, name);
                EXPECT_EQ(seen.attacks, attacks) << name;
                EXPECT_EQ(seen.framesWithStrikeBox > 0, strikes) << name;
                EXPECT_EQ(seen.framesWithoutHurtBox, 0) << name;
            };
            using enum PartnerAction;
            // A melee partner strikes with a box and sends no attack event. A shooter sends
            // exactly one and has no box.
            expect(Shot, melee ? 0 : 1, melee);
            for (const PartnerAction action : {Idle, Run, HurtIdle, HurtMove}) {
                expect(action, 0);
            }
            if (!melee) {
                expect(RunShot, 1);
                expect(HurtShot, 1);
            }
            // Tikk with 3 attacks and Gorm with 1 need the skill in all five views, the others
            // only in the front view.
            if (view == 0 || skillAttacks > 0) {
                expect(Skill, skillAttacks);
            }
            if (view == 0) {
                expect(Dead, 0);
                expect(Victory, 0);
            }
        }
    }
}

}  // namespace
