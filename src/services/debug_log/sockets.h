#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <string_view>

// IPv4 sockets for the debug log client. A valid handle is above 0, and times are in milliseconds.

enum class TransferState {
    Complete = 0,
    Incomplete = 1,  // it would block, or went only in part, or timed out
    Error = -1,      // also a closed connection, when receiving
    Closed = -2,     // while sending with retries
};

struct transresult_t {
    int length = 0;
    TransferState state = TransferState::Complete;
};

inline int InitializeSocketEnvironment() {
    return 0;
}
inline void FreeSocketEnvironment() {}

// Any address when `ip` is null.
void GetAddressFrom(sockaddr_in& address, const char* ip, int port);
std::string GetIpAddress(const sockaddr_in& address);
int GetLastSocketError();
inline bool IsValidSocketHandle(int handle) {
    return handle > 0;
}

// These give what the system's call gives.
int SocketOpen(int type);
int SocketBind(int handle, const sockaddr_in& address);
int SocketListen(int handle, int backlog);
int SocketAccept(int handle, sockaddr_in& peer);
// Also sets the handle to 0.
void SocketClose(int& handle);

// 0, or -1 on failure.
int SocketBlock(int handle, bool block);
// A negative linger time and a time-out of 0 leave that option alone. Gives 0; 1, 2 or 4 when the linger, receive or
// send option is the first to fail; -1 for an invalid handle.
int SocketTimeOut(int handle, int receiveMs, int sendMs, int lingerMs);

// One attempt each.
transresult_t SocketSend(int handle, const void* data, int length);
transresult_t SocketRecv(int handle, void* buffer, int size);
// These try again until everything is sent, or something is received, or the time is up.
transresult_t SocketTrySend(int handle, const void* data, int length, int ms);
transresult_t SocketTryRecv(int handle, void* buffer, int size, int ms);
void SocketClearRecvBuffer(int handle);

// Owns one socket and the address that it connects to.
class CSockWrap {
public:
    explicit CSockWrap(int type) : type(type), handle(SocketOpen(type)) {}
    CSockWrap(const CSockWrap&) = delete;
    CSockWrap& operator=(const CSockWrap&) = delete;
    ~CSockWrap() { SocketClose(handle); }

    // Opens a socket unless there still is one.
    void Reopen(bool closeFirst);
    void SetAddress(const char* ip, int port) { GetAddressFrom(peer, ip, port); }
    void SetAddress(const sockaddr_in& address) { peer = address; }
    // 1, or the system's error number.
    int Connect();

    int SetTimeOut(int receiveMs, int sendMs, int lingerMs) {
        return SocketTimeOut(handle, receiveMs, sendMs, lingerMs);
    }
    void SetBufferSize(int /*receiveBytes*/, int /*sendBytes*/) {}
    int SetBlock(bool block) { return SocketBlock(handle, block); }

    transresult_t Send(const void* data, int length) { return SocketSend(handle, data, length); }
    transresult_t Send(std::string_view text) { return Send(text.data(), static_cast<int>(text.size())); }
    transresult_t Recv(void* buffer, int size) { return SocketRecv(handle, buffer, size); }
    transresult_t TrySend(const void* data, int length, int ms) { return SocketTrySend(handle, data, length, ms); }
    transresult_t TryRecv(void* buffer, int size, int ms) { return SocketTryRecv(handle, buffer, size, ms); }
    void ClearRecvBuffer() { SocketClearRecvBuffer(handle); }

private:
    int type;
    int handle;
    sockaddr_in peer = {};
};
