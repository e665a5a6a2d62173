/*
 * Runs the game server as a program of its own. The address and the database come from options or
 * the environment, the game key from the environment alone; the server then works on its threads
 * while the main one waits for SIGINT or SIGTERM. Errors thrown on the way end in main's handler,
 * as a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "server/game_server.h"

namespace {

constexpr int MAX_PORT = 65535;

void setAddress(GameServer::Options& options, const std::string& address) {
    std::smatch parts;
    // "[::1]:8642" gives "::1" and 8642. At most five digits keep stoi in range, and 65536, which
    // the pattern lets through, fails the comparison.
    if (!std::regex_match(address, parts, std::regex(R"(\[?([^\]]+)\]?:(\d{1,5}))")) ||
        std::stoi(parts[2]) > MAX_PORT) {
        throw std::runtime_error("--listen takes HOST:PORT, not \"" + address + "\"");
    }
    options.host = parts[1];
    options.port = std::stoi(parts[2]);
}

std::string gameKeyFromEnvironment() {
    const char* key = std::getenv("TAMO_GAME_KEY");
    if (!key || !*key) throw std::runtime_error("set TAMO_GAME_KEY to the key that the games sign their requests with");
    return key;
}

void serveUntilSignalled(const GameServer::Options& options) {
    // Blocked before the server's threads start, so that only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const GameServer server(options);
    std::cout << "Serving " << server.baseUrl() << std::endl;
    int received = 0;
    // Returning destroys the server, which stops it and waits for its threads.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string address = "127.0.0.1:8642";
    std::string database = "tamo.db";
    CLI::App app("Tamo's game server. The game key comes from TAMO_GAME_KEY.", "tamo-server");
    // Must come before the options are added, since they take over these defaults; it makes the
    // help show the default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", address, "Where to serve; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->envname("TAMO_LISTEN");
    app.add_option("--db", database, "The database of saved games")->type_name("FILE")->envname("TAMO_DB");
    // Returns from main by itself after a request for help or a wrong option.
    CLI11_PARSE(app, argc, argv);

    GameServer::Options options = {.database = database, .gameKey = gameKeyFromEnvironment()};
    setAddress(options, address);
    serveUntilSignalled(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tamo-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
