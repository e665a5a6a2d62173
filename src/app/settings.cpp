/*
 * Turns the command line and the environment into a `Settings`. `parse` puts the defaults in
 * place, lets CLI11 overwrite them, and checks the result. Only when that succeeds does it fill in
 * the paths and `intro` and complete the server's URL. Errors, help and version all leave through
 * one `catch` as an exit code.
 */
#include "app/settings.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "services/host_bridge.h"

namespace {

constexpr const char* KEYS_HELP =
    "Keys: arrows or WASD move, Enter or Space is OK, Escape is back, Tab switches weapons. A gamepad works too.\n"
    "The game key of an outside server comes from TAMO_GAME_KEY.";

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // A `std::string` must not be built from null, so an unset variable reads the same as an empty
    // one.
    return value ? value : "";
}

std::filesystem::path defaultDataDir() {
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // A relative or unset `XDG_DATA_HOME` is passed over: with `HOME` at `/home/cat` the saves go
    // to `/home/cat/.local/share/tamo`.
    return (dataHome.is_absolute() ? dataHome : std::filesystem::path(variable("HOME")) / ".local/share") / "tamo";
}

void check(const Settings& settings) {
    if (!isValidAccount(settings.account)) {
        throw CLI::ValidationError("--account", "must not be empty or hold \"&\", \"=\" or a control character");
    }
    // The built-in server needs neither a URL nor a key, so the remaining checks concern an
    // outside one alone.
    if (settings.serverUrl.empty()) return;
    if (!settings.serverUrl.starts_with("http://") && !settings.serverUrl.starts_with("https://")) {
        throw CLI::ValidationError("--server", "takes a URL such as http://127.0.0.1:8642/Zulbrax/");
    }
    if (settings.gameKey.empty()) throw CLI::ValidationError("--server", "needs that server's key in TAMO_GAME_KEY");
}

// Also takes a server's bare address.
std::string asBaseUrl(std::string url) {
    constexpr std::string_view LAST_SEGMENT = "/Zulbrax";
    while (url.ends_with('/')) url.pop_back();
    // An address that ends in `/Zulbrax//` has lost its slashes by now and gets one back; one that
    // ends in the port gains `/Zulbrax/`.
    if (!url.ends_with(LAST_SEGMENT)) url += LAST_SEGMENT;
    return url + "/";
}

}  // namespace

std::optional<int> Settings::parse(int argc, const char* const* argv, const std::filesystem::path& programFile) {
    std::string dataFolder = defaultDataDir();
    // Two steps up from the program: `/opt/tamo/bin/tamo` gives `/opt/tamo/assets`.
    std::string assetFolder = programFile.parent_path().parent_path() / "assets";
    bool wantsIntro = false;
    gameKey = variable("TAMO_GAME_KEY");

    CLI::App app("Tamo, a top-down shooter with a cat, six partners and a great deal of hostile food.", "tamo");
    app.footer(KEYS_HELP);
    app.set_version_flag("--version", "tamo " TAMO_VERSION);
    const auto addOption = [&app](const char* name, const char* kind, const char* variableName, std::string& value,
                                  const char* help) {
        app.add_option(name, value, help)->type_name(kind)->envname(variableName);
    };
    addOption("--server", "URL", "TAMO_SERVER", serverUrl, "An outside game server, in place of the built-in one");
    addOption("--account", "ID", "TAMO_ACCOUNT", account, "Whose progress to play; \"player\" by default");
    addOption("--data-dir", "DIR", "TAMO_DATA_DIR", dataFolder, "Where saves are kept; ~/.local/share/tamo by default");
    addOption("--assets", "DIR", "TAMO_ASSETS", assetFolder, "Where the pictures, sounds and maps are");
    app.add_flag("--fullscreen", fullscreen, "Fill the screen")->envname("TAMO_FULLSCREEN");
    const auto* introFlag = app.add_flag("--intro,!--no-intro", wantsIntro,
                                         "Start with the intro and the first stage, as a new account does")
                                ->envname("TAMO_INTRO");
    app.add_flag("--verbose", verbose, "Log keys, screens, saves and usage counters")->envname("TAMO_VERBOSE");

    try {
        app.parse(argc, argv);
        // Inside the `try`, since `ValidationError` is a `ParseError` too and is then reported
        // like the parser's own errors.
        check(*this);
    } catch (const CLI::ParseError& error) {
        // Help and version give 0, so a caller must ask whether there is a value, not whether it
        // is nonzero.
        return app.exit(error);
    }
    dataDir = dataFolder;
    assets = assetFolder;
    // `--no-intro` and no flag at all both leave `wantsIntro` false; the count tells them apart,
    // and `intro` stays unset in the second case.
    if (introFlag->count() > 0) intro = wantsIntro;
    if (!serverUrl.empty()) serverUrl = asBaseUrl(serverUrl);
    return std::nullopt;
}
