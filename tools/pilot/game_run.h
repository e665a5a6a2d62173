#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/input/keys.h"
#include "engine/platform/display_options.h"
#include "foundation/scene_utils.h"
#include "pilot/temp_folder.h"

class GameServer;
class HostedGame;

// A player's saved texts.
using Profile = std::map<SaveType, std::string>;

// Reads a JSON object from save type to saved text; a text may also be written as the object that it holds.
// Throws std::runtime_error.
Profile readProfile(const std::filesystem::path& file);

struct RunOptions {
    // From the login on, the game runs as it does for a player. Any other screen is shown with the account logged in
    // and its progress loaded; with none, the run is left in that state for the caller to show something.
    std::optional<SceneId> firstScreen = SceneId::Login;
    Profile profile{};   // put into the server beforehand
    bool intro = false;  // the host shows the intro, which leads into the first stage
    bool hostLogsIn = true;
    int seed = 1;
    engine::DisplayMode display = engine::DisplayMode::None;  // screenshots need OffScreen
    std::string serverUrl{};  // another server than the real one, which must take GameRun::OUTSIDE_KEY
    std::filesystem::path assets = TAMO_ASSETS;
};

// The real game with the desktop host and the real server on a temporary database, run frame by frame on a clock of
// its own: the same options and keys give the same game. One run exists at a time, and it starts from load-time
// progress whatever ran before it.
class GameRun {
public:
    static constexpr const char* ACCOUNT = "pilot";
    static constexpr const char* OUTSIDE_KEY = "01234567-89AB-CDEF-0123-456789ABCDEF";

    using GameTime = std::chrono::milliseconds;
    using Condition = std::function<bool()>;

    explicit GameRun(RunOptions options = {});
    ~GameRun();

    // Ends the game, forgets all that it knew of the player, and launches it again on the same database.
    void restart(std::optional<SceneId> firstScreen = SceneId::Login);

    // Each frame first waits for the server's replies. Nothing is drawn, and nothing runs once the game has ended.
    void step(int count = 1);
    void run(GameTime time);
    // False when the time is up or the game has ended first.
    [[nodiscard]] bool runUntil(const Condition& isDone, GameTime limit = std::chrono::seconds(60));
    template <typename Screen>
    [[nodiscard]] bool runUntilScreen(GameTime limit = std::chrono::seconds(60)) {
        return runUntil([] { return screen<Screen>() != nullptr; }, limit);
    }

    void hold(engine::KeyCode key);
    void release(engine::KeyCode key);
    void releaseAll();
    // Takes two frames.
    void tap(engine::KeyCode key);

    // The screen or overlay in view; null when it is of another class.
    template <typename Screen = SceneUtils>
    static std::shared_ptr<Screen> screen() {
        return std::dynamic_pointer_cast<Screen>(SceneUtils::screenInView());
    }
    // What the message pop-up says, in UTF-8; empty when none shows.
    static std::string popupText();
    static bool hasEnded();
    // Since the run was made, across restarts.
    int frames() const { return frameCount; }
    // Throws std::runtime_error when the PNG cannot be written.
    static void screenshot(const std::filesystem::path& file);

    // What the server holds once it has answered every request; a type that was never saved is empty or absent.
    std::string saved(SaveType type) const;
    Profile saves() const;
    std::vector<std::string> consumptions() const;
    GameServer& server() const;

    // Every command text that the host has received, and how many reward videos it was asked for.
    const std::vector<std::string>& commands() const;
    int videosRequested() const;

    // Called after every frame, whoever has asked for it.
    std::function<void()> afterFrame;

private:
    class RecordingHost;

    void launch();

    RunOptions options;
    TempFolder dataDir;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<HostedGame> game;
    int frameCount = 0;
};
