#pragma once

#include <string>

#include "foundation/enum_util.h"

// The application that the game runs in: it logs the player in, shows videos and collects usage counters. The game
// calls it on the main thread, and it answers through backAction (services/host_bridge.h).
class Host {
public:
    // Null while there is none; commands then go nowhere.
    static inline Host* current = nullptr;

    virtual ~Host() = default;

    virtual std::string callJava(const std::string& command) = 0;
    virtual void requestVedioAds() = 0;
    virtual void showExitDialog(const std::string& title, const std::string& message) = 0;
    // The game's own store of progress has just been made, so no player has played on it yet.
    virtual void onNewStore() {}
};

namespace HostCommand {
constexpr const char* LOG_IN = "0#0";
constexpr const char* HUB_IS_UP = "-1#0";
constexpr const char* COUNT_USAGE = "10#saveGameCount#";  // followed by the counter, "|" and the amount
}  // namespace HostCommand

// The usage counters.
enum class Usage {
    HubOpened = 1,
    StageMapOpened = 2,
    WeaponScreenOpened = 3,
    PartnerScreenOpened = 4,
    CostumeScreenOpened = 5,
    ShopOpened = 6,
    AchievementsOpened = 7,
    InstructionsOpened = 8,
    AboutOpened = 10,
    BattleWon = 11,
    BattleLost = 12,
    RecommendationShown = 13,
    WeaponCarried = 101,
    PowerUpgraded = 102,
    BulletNumUpgraded = 103,
    ReloadUpgraded = 104,
    PartnerDeployed = 107,
    PartnerLevelled = 108,
    StoryStageStarted = 110,  // plus the stage's index
    FreeMapStarted = 129,     // plus the map's index
    RescueItemChosen = 136,   // in the shop; plus the rescue item's index
    OfferTaken = 145,
    RescueItemUsed = 158,  // plus the rescue item's index
    BiscuitsSpent = 201,
    CheeseSpent = 202,
};

constexpr Usage operator+(Usage first, int index) {
    return static_cast<Usage>(toInt(first) + index);
}
