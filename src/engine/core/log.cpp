/*
 * Lines pass through one lock, so those from different threads reach the error stream and the
 * reader one at a time.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Log {
    // Atomic, since setVerboseLog changes it without taking the mutex.
    std::atomic<bool> verbose = false;
    // Recursive, because the reader runs with the lock held and may itself write a line.
    std::recursive_mutex mutex;
    std::function<void(LogLevel, const std::string&)> reader;
};

// Never destroyed, because destructors of statics may still log.
Log& theLog() {
    static auto* const log = new Log;
    return *log;
}

}  // namespace

void setVerboseLog(bool on) {
    theLog().verbose = on;
}

bool isVerboseLog() {
    return theLog().verbose;
}

void setLogReader(std::function<void(LogLevel, const std::string&)> reader) {
    const std::lock_guard lock(theLog().mutex);
    theLog().reader = std::move(reader);
}

void writeLog(LogLevel level, const std::string& line) {
    const std::lock_guard lock(theLog().mutex);
    if (level == LogLevel::Warning || isVerboseLog()) std::fprintf(stderr, "%s\n", line.c_str());
    if (theLog().reader) theLog().reader(level, line);
}

}  // namespace engine
