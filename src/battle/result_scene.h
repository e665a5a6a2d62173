#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/scene_utils.h"
#include "frontend/recommend_scene.h"
#include "widgets/motions.h"

enum class ResultType { Success = 0, Failure = 1 };

// The overlay that ends a battle. It saves the hero's level, counts up the time and the biscuits, waits for OK and
// leaves for the stage map, or for the hub during the tutorial. After a defeat it may first recommend something.
class ResultScene : public SceneUtils, public ResultState {
public:
    // OK cuts the counting short.
    enum class Phase { Arriving, Counting, WaitingForOk, Leaving };

    static std::shared_ptr<ResultScene> create() { return make<ResultScene>(); }
    // Minutes, seconds, and a last field that runs through its two digits once a second.
    static std::string timeText(int frames);

    bool init() override;
    void update(float dt) override;
    // Also tells the host.
    void setType(ResultType outcome);

    ResultType type = ResultType::Success;
    int timeTotal = 0;  // frames
    int coinTotal = 0;

    Phase phase = Phase::Arriving;
    LabelPtr timeLabel;
    LabelPtr coinLabel;
    NodePtr confirmPicture;

private:
    Routine play();
    void initResultLayer();
    Routine dropStars();
    Routine updateResult();
    void showCounts(int frame);
    // Shows everything as it is once the counting is over.
    void skipAnimation();
    void leave();

    NodePtr dimLayer;
    NodePtr elements;
    NodePtr icons;
    SkeletonPtr popup;
    std::vector<SkeletonPtr> stars;
    std::uint32_t countSoundId = 0;
    Routine routine;
};
