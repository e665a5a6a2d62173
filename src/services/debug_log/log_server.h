#pragma once

#include <string>
#include <string_view>

#include "services/debug_log/sockets.h"

// For development on a box without a console: sends log lines to a listener on the local network. Without one they
// are lost. The game itself never uses it.
class LogServer {
public:
    static constexpr int PORT = 6000;

    // Connects to the IPv4 address in TAMO_LOG_SERVER, or to this machine.
    static LogServer* getInstance();

    LogServer(const std::string& address, int port);

    // In packets of up to 127 bytes of text; a shorter one, even an empty one, ends the line.
    void sendLog(std::string_view text);
    void sendLog(int number) { sendLog(std::to_string(number)); }

private:
    CSockWrap connection{SOCK_STREAM};
};
