/*
 * Answers the game's host calls on a desktop without any outside service: log-in and videos are
 * answered through backAction, and the two clips send their answer from their endings. A text file
 * of known accounts, one to a line, decides at log-in whether the intro is shown, and it is
 * removed when the store is new.
 */
#include "host/desktop/desktop_host.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "foundation/string_util.h"
#include "host/desktop/clip.h"
#include "services/host_bridge.h"
#include "services/my_vedio_ads.h"

std::string DesktopHost::callJava(const std::string& command) {
    const std::string_view counterPrefix = HostCommand::COUNT_USAGE;
    if (command == HostCommand::LOG_IN) logIn();
    if (command.starts_with(counterPrefix)) engine::logVerbose("usage counter ", command.substr(counterPrefix.size()));
    return "";
}

void DesktopHost::logIn() {
    backAction(HostAction::LOGIN, settings.account);
    // An intro setting decides when there is one; otherwise only an account that is not in the
    // file gets the intro.
    if (!settings.intro.value_or(!isKnownAccount())) {
        rememberAccount();
        return;
    }
    // The account is written down when the clip ends, not when it starts, so a game closed during
    // the intro shows it again. A skipped intro counts as seen.
    Clip::show({"host/intro", Sound::MenuMusic, Clip::SkipWith::AnyKey, gbk("按任意键跳过")}, [this](bool) {
        rememberAccount();
        backAction(HostAction::INTRO_ENDED, "0");
    });
}

void DesktopHost::requestVedioAds() {
    Clip::show({"host/reward", Sound::MarketMusic, Clip::SkipWith::Back, gbk("按返回键放弃奖励")}, [](bool wasWatched) {
        backAction(HostAction::VIDEO_RESULT_1, wasWatched ? VideoReply::REWARD : VideoReply::NO_REWARD);
    });
}

void DesktopHost::showExitDialog(const std::string& title, const std::string& message) {
    engine::director().showMessageBox(title, message);
}

// The list stands for progress that a player has: with the store that held it gone, he starts as a new player, the
// intro and the tutorial's gifts included.
void DesktopHost::onNewStore() {
    std::error_code error;
    // A file that is not there is no error here, so a first launch logs nothing.
    std::filesystem::remove(knownAccountsFile(), error);
    if (error) engine::logWarning("cannot remove ", knownAccountsFile().string(), ": ", error.message());
}

bool DesktopHost::isKnownAccount() const {
    std::ifstream accounts(knownAccountsFile());
    for (std::string line; std::getline(accounts, line);) {
        // Compares whole lines, so "tom" is not found in "tommy". Without a file the loop does not
        // run and the account is unknown.
        if (line == settings.account) return true;
    }
    return false;
}

void DesktopHost::rememberAccount() const {
    if (isKnownAccount()) return;
    std::ofstream accounts(knownAccountsFile(), std::ios::app);
    // endl flushes, so that a failed write shows in this test and not unnoticed when the stream
    // closes.
    if (!(accounts << settings.account << std::endl)) {
        engine::logWarning("cannot write ", knownAccountsFile().string(), ", so the next launch shows the intro");
    }
}
