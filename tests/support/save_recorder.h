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
// through it, and can make one of them fail. A game run reaches it as an outside server at `url()`.
class SaveRecorder {
public:
    enum class Fault {
        Refused,     // answered with a refusal, and not kept
        Erred,       // answered with a server error, and not kept
        Lost,        // the connection breaks before the server has it
        Unanswered,  // the server keeps it, and the connection breaks before the answer
        Killed,      // the game is killed before it is sent: neither it nor anything after it reaches the server
    };

    SaveRecorder();
    ~SaveRecorder();
    SaveRecorder(const SaveRecorder&) = delete;
    SaveRecorder& operator=(const SaveRecorder&) = delete;

    // Puts the player's progress into the server as it stands before the game starts.
    void load(const Profile& profile);
    std::string url() const;
    // The type of each save since the last call.
    std::vector<int> takeSaves();
    // The save after `count` more, counted from now, meets the fault. A killed game stays cut off until `heal`.
    void failSave(int count, Fault fault);
    void heal();

private:
    TempFolder folder;
    GameServer server;
    httplib::Client forward;
    httplib::Server relay;
    int port = 0;
    std::jthread listener;
    std::mutex mutex;
    std::vector<int> saves;
    int savesBeforeFault = -1;  // none is to fail when below 0
    Fault fault = Fault::Refused;
    bool isCutOff = false;
};
