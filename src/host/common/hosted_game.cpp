#include "host/common/hosted_game.h"

#include <iostream>

#include "engine/platform/error_box.h"
#include "engine/scene/director.h"
#include "server/game_server.h"
#include "services/own_store.h"

HostedGame::HostedGame(Host& host) : host(host) {}

HostedGame::~HostedGame() {
    stop();
}

void HostedGame::start(Settings settings, std::optional<SceneId> firstScreen) {
    std::error_code error;
    std::filesystem::create_directories(settings.dataDir, error);
    if (settings.serverUrl.empty()) {
        if (error)
            throw std::runtime_error("cannot make the data folder " + settings.dataDir.string() + ": " +
                                     error.message());
        ownServer = std::make_unique<GameServer>(
            GameServer::Options{.database = databaseIn(settings.dataDir), .gameKey = GameServer::randomKey()});
        settings.serverUrl = ownServer->baseUrl();
        settings.gameKey = ownServer->gameKey();
        OwnStore::hasFailedToWrite = [&store = ownServer->store()] { return store.hasFailedToWrite(); };
        if (ownServer->store().isNew()) host.onNewStore();
    }
    Host::current = &host;
    application.launch(settings, firstScreen);
}

void HostedGame::stop() {
    // The client ends first, so that the built-in server is still there to answer what goes out in the grace. The
    // server then stops, and its stop waits for any request that it is handling: a save that the client has cut off
    // is either written whole or not at all, and one that it has answered stays written.
    application.shutDown();
    OwnStore::hasFailedToWrite = nullptr;
    ownServer.reset();
    if (Host::current == &host) Host::current = nullptr;
}

int HostedGame::play(const Settings& settings) {
    try {
        start(settings);
        engine::director().run();
    } catch (const std::exception& error) {
        std::cerr << "tamo: " << error.what() << '\n';
        stop();
        // A player who has started the game from a menu or an icon sees no terminal.
        if (settings.display == engine::DisplayMode::Window) engine::showErrorBox("Tamo", error.what());
        return EXIT_FAILURE;
    }
    stop();
    return EXIT_SUCCESS;
}
