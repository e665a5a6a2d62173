#pragma once

// The time scales that screens apply while they animate in and out.
struct MyTime {
    static const MyTime* getInstance();

    float pauseEnter = 1.3f;
    float pauseLeave = 1.3f;
    float hubEnter = 1.3f;
    float hubLeave = 1.3f;
    float stageMapEnter = 1.3f;
    float stageMapLeave = 1.3f;
    float recommendation = 1.3f;
    float achievements = 1.3f;
    float equipment = 1.2f;  // the partner, costume and weapon screens
};

inline const MyTime* MyTime::getInstance() {
    static constexpr MyTime instance;
    return &instance;
}
