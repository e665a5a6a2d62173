/*
 * Reads the settings, which may end the program at once with an exit code, and plays the game on a
 * DesktopHost.
 */
#include "host/common/hosted_game.h"
#include "host/desktop/desktop_host.h"

int main(int argc, char** argv) {
    Settings settings;
    std::error_code ignored;
    const auto programFile = std::filesystem::read_symlink("/proc/self/exe", ignored);
    if (const auto exitCode = settings.parse(argc, argv, programFile)) return *exitCode;

    DesktopHost host(settings);
    return HostedGame(host).play(settings);
}
