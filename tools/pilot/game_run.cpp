/*
 * Runs the game inside this process, frame by frame, against a host that notes what it is asked
 * for and a server whose data lies in a temporary folder. A launch resets the statics, sets the
 * clock and only then creates host and game. After that, run(), runUntil() and tap() all move time
 * through step(), which lets the HTTP traffic settle before each frame. The clock is computed from
 * the frame count, so waiting costs frames and not real time.
 */
#include "pilot/game_run.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/http/http.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "foundation/globe.h"
#include "foundation/message_scene.h"
#include "foundation/string_util.h"
#include "host/common/hosted_game.h"
#include "host/desktop/desktop_host.h"
#include "pilot/load_time_state.h"
#include "server/game_server.h"
#include "services/host_bridge.h"
#include "services/http_utils.h"
#include "services/json_text.h"

using engine::director;

namespace {

constexpr std::int64_t CLOCK_START = 1'700'000'000;
// Neighbouring seeds start a day and 13 seconds apart: seed 1 begins at 1'700'086'413.
constexpr std::int64_t SECONDS_BETWEEN_SEEDS = 86'413;
constexpr int FRAMES_PER_SECOND = static_cast<int>(Globe::currentFrame);

// Rounds down, so a time shorter than one frame gives 0. At 60 frames a second, 99 ms would be 5
// frames.
int framesIn(GameRun::GameTime time) {
    return static_cast<int>(time * FRAMES_PER_SECOND / std::chrono::seconds(1));
}

PlayerKey player() {
    return {HttpUtils::bossId, HttpUtils::gameId, GameRun::ACCOUNT};
}

Settings settingsFor(const RunOptions& options, const std::filesystem::path& dataDir) {
    return {.serverUrl = options.serverUrl,
            .gameKey = GameRun::OUTSIDE_KEY,
            .account = GameRun::ACCOUNT,
            .dataDir = dataDir,
            .assets = options.assets,
            .intro = options.intro,
            .display = options.display};
}

}  // namespace

Profile readProfile(const std::filesystem::path& file) {
    std::ifstream input(file);
    const auto texts = parseJsonObject({std::istreambuf_iterator<char>(input), {}});
    if (!texts) throw std::runtime_error(file.string() + " does not hold a JSON object");
    Profile profile;
    for (const std::string& type : texts->getMemberNames()) {
        const Json::Value& text = (*texts)[type];
        // A value written as an object, as in {"3": {"a": 1}}, is turned back into text here,
        // because the server stores texts.
        profile[static_cast<SaveType>(StringUtil::str2Int(type))] =
            text.isString() ? text.asString() : compactJson(text);
    }
    return profile;
}

// Each launch makes a new host, so the commands and the video count begin again after a restart,
// while the frame count goes on.
class GameRun::RecordingHost : public DesktopHost {
public:
    RecordingHost(Settings settings, bool logsIn) : DesktopHost(std::move(settings)), logsIn(logsIn) {}

    std::string callJava(const std::string& command) override {
        commands.push_back(command);
        // A refused login is still recorded; the game just gets an empty answer.
        return logsIn || command != HostCommand::LOG_IN ? DesktopHost::callJava(command) : "";
    }

    void requestVedioAds() override {
        ++videosRequested;
        DesktopHost::requestVedioAds();
    }

    bool logsIn;
    std::vector<std::string> commands;
    int videosRequested = 0;
};

GameRun::GameRun(RunOptions chosen) : options(std::move(chosen)) {
    if (!options.profile.empty()) {
        // The store lives only in this block, so it is closed before launch() starts the game on
        // the same folder.
        SaveStore store(HostedGame::databaseIn(dataDir.path()));
        for (const auto& [type, text] : options.profile) store.save(player(), toInt(type), text);
    }
    launch();
}

// The clock's function holds this run's address. The game goes first, while the clock still works,
// and then the clock is replaced so that nothing reads a dead run.
GameRun::~GameRun() {
    game.reset();
    engine::setClock({});
}

void GameRun::restart(std::optional<SceneId> firstScreen) {
    // The game was built on the host, so it has to be gone before launch() replaces that host.
    game.reset();
    options.firstScreen = firstScreen;
    options.intro = false;
    launch();
}

void GameRun::launch() {
    restoreLoadTimeState();
    const std::int64_t start = CLOCK_START + options.seed * SECONDS_BETWEEN_SEEDS;
    // Whole seconds only: the time moves on once every FRAMES_PER_SECOND frames. Since frameCount
    // survives a restart, the clock never jumps back.
    engine::setClock([this, start] { return start + frameCount / FRAMES_PER_SECOND; });

    const Settings settings = settingsFor(options, dataDir.path());
    host = std::make_unique<RecordingHost>(settings, options.hostLogsIn);
    game = std::make_unique<HostedGame>(*host);
    game->start(settings, std::nullopt);

    // An unset screen also differs from Login, so it too is logged in here and gets its data. The
    // single step waits for the replies.
    if (options.firstScreen != SceneId::Login) {
        director().replaceScene(engine::Scene::create());
        myDoAction(HostAction::LOGIN, ACCOUNT);
        HttpUtils::getInstance()->getMissingGameData();
        step();
    }
    if (options.firstScreen) Screens::show(*options.firstScreen);
}

void GameRun::step(int count) {
    for (; count > 0 && !hasEnded(); --count) {
        engine::http::waitUntilIdle();
        director().advance();
        // Counted before the callback, so frames() already includes the frame that afterFrame
        // looks at.
        ++frameCount;
        if (afterFrame) afterFrame();
    }
}

void GameRun::run(GameTime time) {
    step(framesIn(time));
}

bool GameRun::runUntil(const Condition& isDone, GameTime limit) {
    // The condition is tested before the limit. With a limit of two frames it is asked up to three
    // times, and success after the last frame still counts.
    for (int framesLeft = framesIn(limit); !isDone(); --framesLeft) {
        if (framesLeft == 0 || hasEnded()) return false;
        step();
    }
    return true;
}

void GameRun::hold(engine::KeyCode key) {
    director().keys().press(key);
}

void GameRun::release(engine::KeyCode key) {
    director().keys().release(key);
}

void GameRun::releaseAll() {
    director().keys().releaseAll();
}

void GameRun::tap(engine::KeyCode key) {
    hold(key);
    // The game needs a frame with the key down, and then one with it up, or the next tap of the
    // same key would look like one long press.
    step();
    release(key);
    step();
}

std::string GameRun::popupText() {
    return MessageScene::m_pInstance.expired() ? "" : SharedMessageLabel::m_pBuyMessage->text();
}

bool GameRun::hasEnded() {
    return director().hasEnded();
}

void GameRun::screenshot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!director().screenshot().savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

GameServer& GameRun::server() const {
    if (!game->server()) throw std::logic_error("this run uses an outside server");
    // Saves may still be on their way; without this wait the readers below could return older
    // ones.
    engine::http::waitUntilIdle();
    return *game->server();
}

std::string GameRun::saved(SaveType type) const {
    return server().store().load(player(), toInt(type));
}

Profile GameRun::saves() const {
    Profile profile;
    for (const SaveType type : SAVE_TYPES) {
        if (std::string text = saved(type); !text.empty()) profile[type] = std::move(text);
    }
    return profile;
}

std::vector<std::string> GameRun::consumptions() const {
    return server().store().consumptions(player());
}

const std::vector<std::string>& GameRun::commands() const {
    return host->commands;
}

int GameRun::videosRequested() const {
    return host->videosRequested;
}
