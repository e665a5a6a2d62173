#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Threads and time for the debug log client.

class CLightThread {
public:
    // Runs body(argument) on a thread that nobody waits for. Gives 0, or the system's error number.
    static int CreateThread(void (*body)(void*), void* argument);
    [[noreturn]] static void EndThread();
    static std::thread::id GetCurrentThreadId() { return std::this_thread::get_id(); }
    static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    static void DiscardTimeSlice() { Sleep(TIME_SLICE_MS); }

private:
    static constexpr int TIME_SLICE_MS = 20;
};

// Locking gives 0, or -1 on failure.
class CLightThreadMutex {
public:
    int Lock();
    int TryLock(int ms);
    void Unlock() { mutex.unlock(); }

private:
    std::mutex mutex;
};

// The last error of each thread; every operation is about the thread that calls it.
class CThreadError {
public:
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 510;

    struct Error {
        int errorNo = 0;
        std::string message;
    };

    CThreadError& operator=(int errorNo) { return *this = Error{errorNo, ""}; }
    CThreadError& operator=(std::string_view message) { return *this = Error{-1, std::string(message)}; }
    CThreadError& operator=(const Error& error);

    int GetLastErrorNo() const { return GetLastErrorStruct().errorNo; }
    std::string GetLastErrorMsg() const { return GetLastErrorStruct().message; }
    Error GetLastErrorStruct() const;

private:
    mutable std::mutex mutex;
    std::map<std::thread::id, Error> errors;
};

// The time since construction or the last Reset.
class CMyTimeSpan {
public:
    void Reset() { start = Clock::now(); }
    std::int64_t GetSpaninMicroseconds() const { return (Clock::now() - start) / std::chrono::microseconds(1); }
    std::int64_t GetSpaninMilliseconds() const { return (Clock::now() - start) / std::chrono::milliseconds(1); }
    std::int64_t GetSpaninSeconds() const { return (Clock::now() - start) / std::chrono::seconds(1); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};
