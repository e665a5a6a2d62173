#pragma once

#include <string>

#include "engine/core/log.h"

// Collects the log's lines, verbose ones included, for as long as it lives.
struct LogCapture {
    LogCapture() {
        engine::setLogReader([this](engine::LogLevel, const std::string& line) { text += line + "\n"; });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogReader({}); }

    std::string text;
};
