#pragma once

#include <array>
#include <string>

#include "data/ids.h"

constexpr int STORY_STAGE_COUNT = 20;
constexpr int FREE_STAGE_COUNT = 4;

// The rows of the stage map.
enum class StageRow { Free = 0, Story = 1, Event = 2 };

struct StageInfo {
    int number;
    std::string mapName;  // folder and file below gameScene/map/, without the extension
    float enemyHpFactor;
    float enemyAttackFactor;
    float thirdFactor;  // rises from 1 to 1.5 over the story; no rule uses it
    std::string story;  // GBK
};

// The stages, the one that is selected, and how far the story has come. MapScene derives from this; a battle is
// always fought on the selected stage.
struct StageSelection {
    static const std::array<StageInfo, STORY_STAGE_COUNT + FREE_STAGE_COUNT> mapInfo;  // the story, then the free maps
    static constexpr std::array<int, 3> stageCountByRow = {FREE_STAGE_COUNT, STORY_STAGE_COUNT, 1};  // by StageRow

    static inline StageRow typeIndex = StageRow::Story;
    static inline int index = 0;         // within the row
    static inline int chapterIndex = 0;  // the highest story stage that may be selected

    static const StageInfo& selectedStage() {
        return mapInfo.at(typeIndex == StageRow::Free ? STORY_STAGE_COUNT + index : index);
    }
    // Whose factors the enemies take: a free map is as hard as the story stage in the same place of its row.
    static const StageInfo& enemyStrengthStage() { return mapInfo.at(index); }
};
