#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "battle/pause_scene.h"
#include "battle/result_scene.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "support/log_capture.h"
#include "support/test_battle.h"

// What the battle's tests share beyond TestBattle.

using engine::KeyCode;
using engine::Rect;
using engine::Vec2;

// A strip across the hero's way, that far to the right of where he starts.
constexpr Rect stripAt(float x) {
    return {x, -200, 40, 400};
}

inline std::string cutsceneFile(int number) {
    return engine::concat("gameScene/cutscene json/cutscene_", number, ".json");
}

// A cut-scene that sends one event in its second frame, such as "15,100,100".
inline std::string sceneThatSends(const std::string& event) {
    return R"json([{"layer": "basic", "frameNum": "2", "1": "sendevent()json" + event + R"json();"}])json";
}

// The saved text of a type begins its first array with this number: the biscuits, or the hero's level.
inline int firstSaved(const GameRun& game, SaveType type) {
    const std::string text = game.saved(type);
    return std::stoi(text.substr(text.find('[') + 1));
}

inline bool resultIs(ResultScene::Phase phase) {
    return GameRun::screen<ResultScene>() && GameRun::screen<ResultScene>()->phase == phase;
}

inline bool pauseIs(PauseScene::Phase phase) {
    return GameRun::screen<PauseScene>() && GameRun::screen<PauseScene>()->phase == phase;
}

inline void dismissResult(TestBattle& battle) {
    battle.runUntil([] { return resultIs(ResultScene::Phase::WaitingForOk); });
    battle.tap(KeyCode::Enter);
}

// Opens the pause overlay, picks the button so many places to the right, and waits for the question.
inline void askToLeave(TestBattle& battle, PauseScene::Button button) {
    battle.pause();
    for (int i = 0; i < toInt(button); ++i) battle.tap(KeyCode::Right);
    battle.tap(KeyCode::Enter);
    battle.runUntil([] { return pauseIs(PauseScene::Phase::Confirming); });
}
