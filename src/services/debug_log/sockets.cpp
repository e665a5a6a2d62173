/*
 * Wraps the system's IPv4 socket calls in plain functions, which CSockWrap applies to the one
 * handle it owns. sendOnce and receiveOnce make a single attempt and turn its outcome into a
 * length and a state. The one-shot calls pass that on, while the retrying ones repeat it without
 * blocking until the state or the time ends the loop. Causes are read from errno, so no other
 * system call may come between a failure and its check.
 */
#include "services/debug_log/sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "services/debug_log/threads.h"

namespace {

using enum TransferState;

constexpr int MS_PER_SECOND = 1000;
constexpr int SHORTEST_RETRIED_RECEIVE_MS = 3;

TransferState stateAfterFailure() {
    // EAGAIN also reports that a socket's own time-out has run out, so a blocking call can end as
    // Incomplete too.
    return errno == EAGAIN || errno == EINTR ? Incomplete : Error;
}

transresult_t sendOnce(int handle, const void* data, int length, int flags) {
    // MSG_NOSIGNAL makes a send on a closed connection fail with EPIPE instead of raising SIGPIPE,
    // which would end the process by default.
    const int sent = static_cast<int>(send(handle, data, length, flags | MSG_NOSIGNAL));
    if (sent < 0) return {0, stateAfterFailure()};
    return {sent, sent == length ? Complete : Incomplete};
}

transresult_t receiveOnce(int handle, void* buffer, int size, int flags) {
    const int received = static_cast<int>(recv(handle, buffer, size, flags));
    if (received < 0) return {0, stateAfterFailure()};
    return {received, received > 0 ? Complete : Error};
}

template <typename Value>
bool setOption(int handle, int option, const Value& value) {
    return setsockopt(handle, SOL_SOCKET, option, &value, sizeof value) == 0;
}

bool setTimeOut(int handle, int option, int ms) {
    // The option takes seconds and microseconds: 1500 ms become 1 and 500000.
    return ms <= 0 || setOption(handle, option, timeval{ms / MS_PER_SECOND, ms % MS_PER_SECOND * 1000L});
}

}  // namespace

void GetAddressFrom(sockaddr_in& address, const char* ip, int port) {
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ip ? inet_addr(ip) : htonl(INADDR_ANY);
    address.sin_port = htons(port);
}

std::string GetIpAddress(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> text = {};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return text.data();
}

int GetLastSocketError() {
    return errno;
}

int SocketOpen(int type) {
    return socket(AF_INET, type | SOCK_CLOEXEC, 0);
}

int SocketBind(int handle, const sockaddr_in& address) {
    return bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

int SocketListen(int handle, int backlog) {
    return listen(handle, backlog);
}

int SocketAccept(int handle, sockaddr_in& peer) {
    socklen_t size = sizeof peer;
    return accept(handle, reinterpret_cast<sockaddr*>(&peer), &size);
}

void SocketClose(int& handle) {
    if (IsValidSocketHandle(handle)) close(handle);
    // With 0 stored, closing again does nothing and cannot hit a descriptor that the system has
    // since given to something else.
    handle = 0;
}

int SocketBlock(int handle, bool block) {
    // The present flags are read first, so that only O_NONBLOCK changes.
    const int flags = IsValidSocketHandle(handle) ? fcntl(handle, F_GETFL) : -1;
    return flags < 0 ? -1 : fcntl(handle, F_SETFL, block ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

int SocketTimeOut(int handle, int receiveMs, int sendMs, int lingerMs) {
    if (!IsValidSocketHandle(handle)) return -1;
    // Linger counts whole seconds, so 2500 ms become 2, and 0 ms turns it off.
    if (lingerMs >= 0 && !setOption(handle, SO_LINGER, linger{lingerMs != 0, lingerMs / MS_PER_SECOND})) return 1;
    if (!setTimeOut(handle, SO_RCVTIMEO, receiveMs)) return 2;
    return setTimeOut(handle, SO_SNDTIMEO, sendMs) ? 0 : 4;
}

transresult_t SocketSend(int handle, const void* data, int length) {
    return sendOnce(handle, data, length, 0);
}

transresult_t SocketRecv(int handle, void* buffer, int size) {
    return receiveOnce(handle, buffer, size, 0);
}

transresult_t SocketTrySend(int handle, const void* data, int length, int ms) {
    const CMyTimeSpan waited;
    for (int sent = 0;;) {
        // Goes on after what has been sent: when 60 of 100 bytes went, the next step offers the
        // other 40.
        const transresult_t step = sendOnce(handle, static_cast<const char*>(data) + sent, length - sent, MSG_DONTWAIT);
        sent += step.length;
        if (step.state == Error && (errno == EPIPE || errno == ECONNRESET)) return {sent, Closed};
        // The time is checked after an attempt, so even a limit of 0 gets one.
        if (step.state != Incomplete || waited.GetSpaninMilliseconds() > ms) return {sent, step.state};
        // Pauses only when nothing went; a send that makes progress goes on at once.
        if (step.length == 0) CLightThread::DiscardTimeSlice();
    }
}

transresult_t SocketTryRecv(int handle, void* buffer, int size, int ms) {
    // So short a limit gets one plain receive, which waits as the socket's own settings say.
    if (ms < SHORTEST_RETRIED_RECEIVE_MS) return SocketRecv(handle, buffer, size);
    for (const CMyTimeSpan waited;; CLightThread::DiscardTimeSlice()) {
        const transresult_t result = receiveOnce(handle, buffer, size, MSG_DONTWAIT);
        if (result.state != Incomplete || waited.GetSpaninMilliseconds() > ms) return result;
    }
}

void SocketClearRecvBuffer(int handle) {
    std::array<char, 100> dropped;
    // Stops at an empty buffer, a closed connection or an error.
    while (receiveOnce(handle, dropped.data(), dropped.size(), MSG_DONTWAIT).state == Complete) {
    }
}

void CSockWrap::Reopen(bool closeFirst) {
    if (closeFirst) SocketClose(handle);
    // A new socket starts with default options, so time-outs and blocking have to be set again.
    if (!IsValidSocketHandle(handle)) handle = SocketOpen(type);
}

int CSockWrap::Connect() {
    return connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ? 1 : GetLastSocketError();
}
