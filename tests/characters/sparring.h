#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/files/asset_error.h"
#include "support/test_battle.h"
#include "world/bullet.h"
#include "world/skeletons.h"

// A battle with the means to watch the hero and the partners at work. None of their assets may be missing.
class Sparring : public TestBattle {
public:
    static constexpr int kEndlessHp = 1'000'000;

    using TestBattle::TestBattle;
    ~Sparring() {
        for (const std::string& error : engine::assetErrors()) {
            EXPECT_THAT(
                error,
                testing::Not(testing::ContainsRegex("gameScene/(player|partner|effect/(partner|weapon|useitem))/")));
        }
    }

    // An enemy that does no harm and outlasts the test.
    std::shared_ptr<Enemy> pest(engine::Vec2 offset, EnemyKind kind = EnemyKind::Jelly) {
        auto enemy = spawn(kind, offset);
        enemy->hp = kEndlessHp;
        enemy->damage = 0;
        return enemy;
    }

    // A pest that stays where it is put.
    std::shared_ptr<Enemy> dummy(engine::Vec2 offset) {
        auto enemy = pest(offset);
        enemy->isFrozen = true;
        return enemy;
    }

    static void holdSkill(Partner& partner) { partner.skillCharge = 0; }

    // Runs until a bullet appears that was not there before.
    std::shared_ptr<Bullet> nextBullet() {
        const auto earlier = BattleState::bulletVector;
        const auto isNew = [&](const auto& bullet) { return std::ranges::find(earlier, bullet) == earlier.end(); };
        if (!runUntil([&] { return std::ranges::any_of(BattleState::bulletVector, isNew); }, 10s)) {
            throw std::runtime_error("nobody fires");
        }
        return *std::ranges::find_if(BattleState::bulletVector, isNew);
    }

    int framesUntil(const Condition& isDone) {
        const int start = frames();
        runUntil(isDone);
        return frames() - start;
    }
};

inline engine::Vec2 towards(Direction facing, float length) {
    return unitStep(facing).normalized() * length;
}

inline engine::Vec2 drawnMuzzle(const Figure& figure) {
    return figure.position() + muzzleOf(*figure.currentSkeleton).value().position;
}

inline engine::Vec2 startOf(const Bullet& bullet) {
    return {bullet.contentX, bullet.contentY};
}

inline const auto eachPartner = testing::Values(PartnerId::Tevo, PartnerId::Pim, PartnerId::Velna, PartnerId::Doro,
                                                PartnerId::Tikk, PartnerId::Gorm);

// Names a case by its id.
inline constexpr auto byId = [](const auto& info) { return std::to_string(toInt(info.param)); };
