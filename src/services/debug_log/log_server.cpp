/*
 * Cuts a log text into fixed 148-byte packets and sends them over the connection that the
 * constructor opens, ignoring failures.
 */
#include "services/debug_log/log_server.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int TEXT_FIELD_BYTES = 128;
// The last byte stays zero and ends the text.
constexpr std::size_t TEXT_PER_PACKET = TEXT_FIELD_BYTES - 1;
constexpr int TIMEOUT_MS = 3;

struct Packet {
    std::array<std::int32_t, 5> header = {0, TEXT_FIELD_BYTES, 0, TEXT_FIELD_BYTES, 0};
    std::array<char, TEXT_FIELD_BYTES> text = {};
};
static_assert(sizeof(Packet) == 148);

}  // namespace

LogServer* LogServer::getInstance() {
    const char* address = std::getenv("TAMO_LOG_SERVER");
    static LogServer instance(address ? address : "127.0.0.1", PORT);
    return &instance;
}

LogServer::LogServer(const std::string& address, int port) {
    connection.SetAddress(address.c_str(), port);
    connection.SetTimeOut(TIMEOUT_MS, TIMEOUT_MS, TIMEOUT_MS);
    connection.SetBlock(true);
    connection.Connect();
    sendLog("client: start");
}

void LogServer::sendLog(std::string_view text) {
    // The <= adds a packet after a text that fills its last one: 127 bytes give a full packet and
    // an empty one.
    for (std::size_t start = 0; start <= text.size(); start += TEXT_PER_PACKET) {
        Packet packet;
        text.copy(packet.text.data(), TEXT_PER_PACKET, start);
        connection.Send(&packet, sizeof packet);
    }
}
