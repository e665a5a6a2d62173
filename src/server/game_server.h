#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/save_store.h"

namespace httplib {
class Server;
}
class SignedForm;

// The game server: it keeps each player's saved texts and records consumption and operation reports. It serves on
// threads of its own from construction to destruction. A request that is malformed, oversized or wrongly signed, or
// that cannot be stored, gets an HTTP error status and changes nothing.
class GameServer {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    struct Options {
        std::filesystem::path database;
        std::string gameKey;
        std::string host = "127.0.0.1";
        int port = 0;  // 0 takes any free one
    };

    // Throws std::runtime_error, with a message for the user, when the database or the address cannot be used.
    explicit GameServer(Options options);
    ~GameServer();

    // A key of the usual form for a server that only its own process talks to.
    static std::string randomKey();

    // What a client puts before each request path.
    std::string baseUrl() const;
    const std::string& gameKey() const { return options.gameKey; }
    SaveStore& store() { return saves; }

private:
    // Does what a request asks and returns the "Description" of the reply.
    using Handler = std::function<std::string(const PlayerKey&, const SignedForm&)>;

    void addEndpoints();
    void addEndpoint(const std::string& name, const std::vector<std::string>& ownKeys, const Handler& handler);
    void listen();

    Options options;
    SaveStore saves;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
};
