/*
 * Starts the game and takes it down again. `launch` hands the settings to the engine and
 * `HttpUtils`, opens the display, and only then runs the loaders and fills the screen table, so
 * that the first screen finds everything in place. `shutDown` lets go of textures before it closes
 * the display. `isLaunched` ties the two together.
 */
#include "app/game_application.h"

#include <cstdlib>
#include <utility>

#include "app/screen_table.h"
#include "data/data_manager.h"
#include "data/file_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "foundation/layout.h"
#include "foundation/message_scene.h"
#include "foundation/spine_utils.h"
#include "services/http_utils.h"
#include "services/my_tvsdk.h"

namespace {

void applySettings(const Settings& settings) {
    // Checked before any global setting changes, so a wrong folder leaves everything as it was.
    if (!std::filesystem::is_directory(settings.assets)) {
        throw std::runtime_error("there are no assets in " + settings.assets.string());
    }
    engine::setVerboseLog(settings.verbose);
    engine::files::setAssetFolder(settings.assets);
    engine::files::setWritablePath(settings.dataDir);
    HttpUtils::loginUrl = settings.serverUrl;
    HttpUtils::gameKey = settings.gameKey;
}

void openDisplay(const Settings& settings) {
    engine::Director& director = engine::director();
    // Only the opening is skipped for an open display; the design size, the frame interval and the
    // two handlers are set either way.
    if (!director.isOpen())
        director.open(
            {.mode = settings.display, .title = "Tamo", .icon = "images/icon.png", .fullscreen = settings.fullscreen});
    director.setDesignSize(DESIGN_SIZE);
    director.setFrameInterval(1 / Globe::currentFrame);
    director.onBackground = GameApplication::enterBackground;
    director.onForeground = GameApplication::enterForeground;
}

}  // namespace

void GameApplication::launch(const Settings& settings, std::optional<SceneId> firstScreen) {
    applySettings(settings);
    openDisplay(settings);
    // Set once the display is open but before the loaders run: if one of them throws, the
    // destructor still closes the display.
    isLaunched = true;
    srand48(engine::wallTime());
    engine::files::addSearchPath("gameScene/ui/csb");
    FileManager::init();
    DataManager::init();
    MyTvsdk::getInstance();
    SharedMessageLabel::initBuyMessage();
    defineScreens();
    // Without a first screen the table is filled all the same, and the caller shows one when it
    // likes.
    if (firstScreen) Screens::show(*firstScreen);
}

void GameApplication::shutDown() {
    // Clears the flag as it reads it, so the destructor does nothing after an explicit call, or
    // after a launch that never got its display.
    if (!std::exchange(isLaunched, false)) return;
    // These hold textures, which must not outlive the display.
    SharedMessageLabel::m_pBuyMessage.reset();
    SpineUtils::clear();
    engine::director().close();
    // No frame is left to answer the requests that a save waits behind, so it would vanish without a word.
    HttpUtils::getInstance()->forgetWaiting();
}

void GameApplication::enterBackground() {
    engine::director().stop();
}

void GameApplication::enterForeground() {
    engine::director().start();
}
