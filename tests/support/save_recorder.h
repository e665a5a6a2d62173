#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pilot/game_run.h"
#include "pilot/temp_folder.h"
#include "server/game_server.h"

// The real game server behind a relay that notes, in the order they arrive, the type of every save that passes
// through it. A game run reaches it as an outside server at `url()`.
class SaveRecorder {
public:
    SaveRecorder();
    ~SaveRecorder();
    SaveRecorder(const SaveRecorder&) = delete;
    SaveRecorder& operator=(const SaveRecorder&) = delete;

    // Puts the player's progress into the server as it stands before the game starts.
    void load(const Profile& profile);
    std::string url() const;
    // The type of each save since the last call.
    std::vector<int> takeSaves();

private:
    TempFolder folder;
    GameServer server;
    httplib::Client forward;
    httplib::Server relay;
    int port = 0;
    std::jthread listener;
    std::mutex mutex;
    std::vector<int> saves;
};
