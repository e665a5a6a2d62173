#pragma once

#include <functional>
#include <sstream>
#include <string>

// The log: lines on the standard error stream. Any thread may write to it.
namespace engine {

enum class LogLevel { Verbose, Warning };

// Verbose lines are dropped unless this is switched on.
void setVerboseLog(bool on);
bool isVerboseLog();

// Hands every line, verbose ones included, to `reader` as well; an empty function ends that.
void setLogReader(std::function<void(LogLevel, const std::string&)> reader);

void writeLog(LogLevel level, const std::string& line);

// Its arguments written one after another, as a stream writes them.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

template <typename... Pieces>
void logVerbose(const Pieces&... pieces) {
    writeLog(LogLevel::Verbose, concat(pieces...));
}

template <typename... Pieces>
void logWarning(const Pieces&... pieces) {
    writeLog(LogLevel::Warning, concat(pieces...));
}

}  // namespace engine
