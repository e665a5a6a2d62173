/*
 * Connects the debug log's client to a listening socket held by the test and reads the packets as
 * they arrive. The socket wrappers and the per-thread error and lock classes beneath it are tested
 * directly.
 */
#include <gmock/gmock.h>

#include "services/debug_log/log_server.h"
#include "services/debug_log/threads.h"

using testing::ElementsAre;

namespace {

class DebugLog : public testing::Test {
protected:
    DebugLog() {
        // Port 0 lets the system pick a free one; getsockname below puts the chosen port into
        // address, where the tests read it.
        GetAddressFrom(address, "127.0.0.1", 0);
        SocketBind(listener, address);
        SocketListen(listener, 1);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    }
    ~DebugLog() override {
        SocketClose(peer);
        SocketClose(listener);
    }

    void acceptPeer() {
        sockaddr_in from;
        peer = SocketAccept(listener, from);
    }

    std::string nextPacketText() {
        struct {
            std::array<int, 5> header;
            char text[128];
        } packet = {};
        // Five ints and 128 characters make 148 bytes. MSG_WAITALL waits for the whole packet,
        // which TCP may deliver in pieces.
        EXPECT_EQ(recv(peer, &packet, sizeof packet, MSG_WAITALL), 148);
        EXPECT_THAT(packet.header, ElementsAre(0, 128, 0, 128, 0));
        return packet.text;
    }

    int listener = SocketOpen(SOCK_STREAM);
    int peer = 0;
    sockaddr_in address = {};
};

TEST_F(DebugLog, SendsALineInPacketsOfWhichTheLastIsNotFull) {
    LogServer log(GetIpAddress(address), ntohs(address.sin_port));
    acceptPeer();
    EXPECT_EQ(nextPacketText(), "client: start");
    for (const int length : {126, 127, 300}) log.sendLog(std::string(length, 'x'));
    // A packet holds up to 127 characters and a closing zero, and a line ends with the first
    // packet that is not full. So 127 characters need an empty packet after them, and 300 become
    // 127, 127 and 46.
    for (const int length : {126, 127, 0, 127, 127, 46}) EXPECT_EQ(nextPacketText(), std::string(length, 'x'));
    log.sendLog(-42);
    EXPECT_EQ(nextPacketText(), "-42");
}

TEST_F(DebugLog, SocketsTellWaitingFromFailing) {
    CSockWrap socket(SOCK_STREAM);
    EXPECT_EQ(socket.Send("early").state, TransferState::Error);
    socket.Reopen(true);
    socket.SetAddress(address);
    ASSERT_EQ(socket.Connect(), 1);
    acceptPeer();

    char buffer[8];
    EXPECT_EQ(socket.TryRecv(buffer, sizeof buffer, 5).state, TransferState::Incomplete);
    // 64 MiB are more than the socket buffers take while the peer reads nothing, so the send has
    // to stall.
    const std::string flood(64 << 20, 'x');
    EXPECT_EQ(socket.TrySend(flood.data(), flood.size(), 5).state, TransferState::Incomplete);
    SocketClose(peer);
    // The long limit shows that the closed peer ends the call, not the clock.
    EXPECT_EQ(socket.TrySend(flood.data(), flood.size(), 60'000).state, TransferState::Closed);
    EXPECT_EQ(socket.Recv(buffer, sizeof buffer).state, TransferState::Error);
}

TEST(ThreadKit, KeepsErrorsAndLocksApartByThread) {
    CThreadError errors;
    CLightThreadMutex mutex;
    errors = "mine";
    mutex.Lock();
    std::thread([&] {
        EXPECT_EQ(errors.GetLastErrorNo(), 0);
        errors = 7;
        // The thread is joined before Unlock, so the mutex is certainly held during this try.
        EXPECT_EQ(mutex.TryLock(1), -1);
    }).join();
    mutex.Unlock();
    // An error set as text gets the number -1, and the 7 set by the other thread has not replaced
    // it.
    EXPECT_THAT(errors.GetLastErrorStruct(), testing::FieldsAre(-1, "mine"));
}

}  // namespace
