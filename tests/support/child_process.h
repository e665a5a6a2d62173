#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// A program that a test runs, with its two output streams as one. It is killed when this object goes.
class ChildProcess {
public:
    // `variables` are NAME=value texts added to the environment.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& variables = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The path of one of our own programs or libraries.
    static std::string built(const std::string& name);

    // Reads up to the next line that holds `text`, and gives what follows it in that line; nothing at the end of
    // output.
    std::optional<std::string> readPast(const std::string& text);
    void signal(int number) const;
    // Reads the rest of the output and gives the exit code, or -1 after a signal.
    int wait();
    // All that has been read.
    const std::string& output() const { return transcript; }

private:
    std::optional<std::string> readLine();

    pid_t id = 0;
    std::FILE* stream = nullptr;
    std::string transcript;
};
