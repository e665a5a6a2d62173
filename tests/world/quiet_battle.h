#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>
#include <set>

#include "data/data_manager.h"
#include "engine/files/asset_error.h"
#include "foundation/spine_utils.h"
#include "support/test_battle.h"

// A battle in which the hero holds his fire, so that only the test and the world act. It fails the test if any of the
// world's pictures, skeletons or animations is missed during play.
class QuietBattle : public TestBattle {
public:
    explicit QuietBattle(const BattleOptions& options = {}) : TestBattle(options) { holdFire(); }
    ~QuietBattle() {
        for (const std::string& error : engine::assetErrors() | std::views::drop(assetErrorsAtStart)) {
            EXPECT_THAT(error, testing::Not(testing::ContainsRegex("^gameScene/(elements|enemy|effect)/")));
        }
    }

    // An enemy that has finished waking and patrols.
    std::shared_ptr<Enemy> wake(EnemyKind kind, engine::Vec2 offset) {
        auto enemy = spawn(kind, offset);
        runUntilIn(*enemy, EnemyStage::Patrol);
        return enemy;
    }

    // An enemy that stands idle where it is put, and that no hit kills.
    std::shared_ptr<Enemy> dummy(engine::Vec2 offset, EnemyKind kind = EnemyKind::Jelly) {
        auto enemy = spawn(kind, offset);
        enemy->hp = kDummyHp;
        runUntil([&] { return enemy->getStage() != EnemyStage::Waking; });
        run(1s);
        enemy->setStage(EnemyStage::Idle);
        enemy->setPosition(hero().position() + offset);
        step(2);
        return enemy;
    }

    bool runUntilIn(const Enemy& enemy, EnemyStage stage, GameTime limit = 60s) {
        return runUntil([&] { return enemy.getStage() == stage; }, limit);
    }

    int framesUntil(const Condition& isDone) {
        const int start = frames();
        runUntil(isDone);
        return frames() - start;
    }

    // Keeps the hero alive until the condition holds; his hurt box stays where it is.
    bool endureUntil(const Condition& isDone, GameTime limit = 60s) {
        return runUntil(
            [&] {
                hero().hp = hero().maxHp;
                return isDone();
            },
            limit);
    }

    static void moveHeroBy(engine::Vec2 offset) { hero().setPosition(hero().position() + offset); }
    static int heroLoss() { return hero().maxHp - hero().hp; }

    static constexpr int kDummyHp = 100000;

private:
    std::size_t assetErrorsAtStart = engine::assetErrors().size();
};
