/*
 * Starts a program with its output and errors on one pipe and reads them line by line, keeping a
 * transcript. Both readPast and wait read through readLine, so output passed over by either is
 * still in the transcript. The process id is set to 0 once waited for, which keeps later signals
 * from a process that is gone.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& variables) {
    std::vector<std::string> words = {"env"};
    words.insert(words.end(), variables.begin(), variables.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers lead into the strings of words, which must not change until the program is
    // started.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this process held a writing end, the reader would never see the end of the
    // output.
    close(ends[1]);
    stream = fdopen(ends[0], "r");
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

ChildProcess::~ChildProcess() {
    // Must come before wait, which otherwise reads until the program ends by itself.
    signal(SIGKILL);
    wait();
    std::fclose(stream);
}

std::string ChildProcess::built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    int c = 0;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) return std::nullopt;
    transcript += line + '\n';
    return line;
}

std::optional<std::string> ChildProcess::readPast(const std::string& text) {
    while (const auto line = readLine()) {
        if (const std::size_t at = line->find(text); at != std::string::npos) return line->substr(at + text.size());
    }
    return std::nullopt;
}

void ChildProcess::signal(int number) const {
    if (id > 0) kill(id, number);
}

int ChildProcess::wait() {
    // Empties the pipe first, since a program blocked on a full one would never exit.
    while (readLine()) {
    }
    int status = 0;
    if (id <= 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
