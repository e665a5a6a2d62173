#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/ids.h"

enum class AchievementCategory { Stage = 1, Biscuits = 2, Kills = 3, Partners = 4, Weapons = 5, Costume = 6 };

// What an achievement asks and gives. Ids run from 1 to 50.
struct AchievementInfo {
    int id = 0;
    std::string title;     // GBK
    std::string text;      // GBK: the condition
    int prerequisite = 0;  // an id, or 0
    AchievementCategory category = AchievementCategory::Stage;
    int parameter = 0;
    int target = 0;
    std::vector<ItemAmount> rewards;  // one or two
    int firstHighlight = 0;           // the letters of the condition that stand out, both ends included
    int lastHighlight = 0;
};

// What is saved of an achievement.
struct AchievementState {
    int prerequisite = 0;
    bool completed = false;
    int progress = 0;
    bool claimed = false;
};

// One live achievement: its definition, and its state as it was when the record was built.
class Achievement : public AchievementInfo {
public:
    static const std::array<AchievementInfo, ACHIEVEMENT_COUNT> info;   // by id - 1
    static std::array<AchievementState, ACHIEVEMENT_COUNT> updateInfo;  // by id - 1

    static std::shared_ptr<Achievement> create() { return std::make_shared<Achievement>(); }
    void setContent(int achievementId);
    void updateInitState();

    // Sets (absolute) or adds to the saved progress, unless the achievement is hidden or completed. Reaching the target
    // completes it and shows the notice. Saving is left to the caller.
    void updateState(int amount, bool absolute);
    void addAchievementTip() const;

    AchievementState& savedState() const { return updateInfo.at(id - 1); }

    bool completed = false;
    bool hidden = false;  // its prerequisite is not completed yet
    int progress = 0;
};

// The live records, and which deed counts toward which of them. AchievementScene derives from this.
struct AchievementRecords {
    static inline std::vector<std::shared_ptr<Achievement>> achievementVector;  // by id - 1

    // Replaces every record by one built from the saved state.
    static void rebuildAchievements();

    static void reportKill(WeaponId weapon);
    // The biscuits of this battle, after one more has been picked up.
    static void reportBiscuits(int battleTotal);
    static void reportStageClear(int stageIndex, int battleBiscuits);
    // These three read the data model; the server client calls them when it saves that kind of progress.
    static void reportPartners();
    static void reportWeapons();
    static void reportCostume();
};
