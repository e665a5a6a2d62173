#pragma once

#include "app/settings.h"
#include "foundation/host.h"

// The host on a desktop. It logs in as the account of the settings, opens an account's first launch on its store with
// the intro, which leads into the tutorial, shows a short clip for a reward video, and writes usage counters to the
// verbose log.
class DesktopHost : public Host {
public:
    explicit DesktopHost(Settings settings) : settings(std::move(settings)) {}

    std::string callJava(const std::string& command) override;
    void requestVedioAds() override;
    void showExitDialog(const std::string& title, const std::string& message) override;
    void onNewStore() override;

private:
    void logIn();
    std::filesystem::path knownAccountsFile() const { return settings.dataDir / "known-accounts.txt"; }
    bool isKnownAccount() const;
    void rememberAccount() const;

    Settings settings;
};
