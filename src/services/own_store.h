#pragma once

#include <functional>

// The store of a game server that runs in the game's own process. Only for that one can the game tell a request that
// failed because the store could not be written from one that the network lost.
struct OwnStore {
    // Set by the host while it runs such a server.
    static inline std::function<bool()> hasFailedToWrite;

    static bool cannotWrite() { return hasFailedToWrite && hasFailedToWrite(); }
};
