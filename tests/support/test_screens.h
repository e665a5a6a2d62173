#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "pilot/profiles.h"
#include "pilot/screen_walk.h"
#include "services/http_utils.h"
#include "support/save_recorder.h"

using namespace std::chrono_literals;
using enum engine::KeyCode;

inline int& biscuits() {
    return DataManager::itemCount(ItemId::Biscuits);
}

inline int& cheese() {
    return DataManager::itemCount(ItemId::Cheese);
}

inline int indexOf(WeaponId weapon) {
    return DataManager::getWeaponIndex(weapon);
}

// The real game on the hub, against the real server, for a player who is past the tutorial and to whom `change` has
// happened. Its errands act by keys alone.
class TestScreens : public ScreenWalk {
public:
    explicit TestScreens(const std::function<void()>& change = [] {}) : TestScreens(launch(change, nullptr)) {}
    // The same, with the server behind the recorder.
    TestScreens(SaveRecorder& recorder, const std::function<void()>& change) : TestScreens(launch(change, &recorder)) {}

    // Starts the game again and goes through the title to the hub, so that only what was saved remains.
    void restart() {
        game.restart();
        goToHub();
    }

    // The amounts that the host has got for a usage counter since the game was started.
    std::vector<int> counted(int counter) const {
        const std::string prefix = engine::concat("10#saveGameCount#", counter, "|");
        std::vector<int> amounts;
        for (const std::string& command : game.commands()) {
            if (command.starts_with(prefix)) amounts.push_back(std::stoi(command.substr(prefix.size())));
        }
        return amounts;
    }

    GameRun& game;

private:
    explicit TestScreens(std::unique_ptr<GameRun> run) : ScreenWalk(*run), game(*run), ownRun(std::move(run)) {
        settle();
    }

    static std::unique_ptr<GameRun> launch(const std::function<void()>& change, SaveRecorder* recorder) {
        const Profile profile = profileWith([&] {
            HttpUtils::introStage = HttpUtils::TUTORIAL_DONE;
            change();
        });
        if (!recorder) return std::make_unique<GameRun>(RunOptions{.firstScreen = SceneId::Hub, .profile = profile});
        recorder->load(profile);
        return std::make_unique<GameRun>(RunOptions{.firstScreen = SceneId::Hub, .serverUrl = recorder->url()});
    }

    std::unique_ptr<GameRun> ownRun;
};
