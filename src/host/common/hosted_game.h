#pragma once

#include <memory>

#include "app/game_application.h"
#include "foundation/host.h"

class GameServer;

// The game as every host runs it: bound to that host and, unless the settings name an outside server, to a server of
// its own on loopback, which keeps its database in the data folder.
class HostedGame {
public:
    explicit HostedGame(Host& host);
    ~HostedGame();

    static std::filesystem::path databaseIn(const std::filesystem::path& dataDir) { return dataDir / "saves.db"; }

    // Throws std::runtime_error with a message for the player.
    void start(Settings settings, std::optional<SceneId> firstScreen = SceneId::Login);
    // Does not wait on the network: saves that the server answers at once still go out, and one that hangs is cut
    // off after a short grace. The built-in server stops after that, once it has written what it was writing.
    void stop();
    // Starts, runs the frames until the game ends, and stops. Gives an exit code, having shown what went wrong.
    int play(const Settings& settings);

    // Null with an outside server.
    GameServer* server() const { return ownServer.get(); }

private:
    Host& host;
    std::unique_ptr<GameServer> ownServer;
    GameApplication application;
};
