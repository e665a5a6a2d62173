#pragma once

#include <array>

#include "widgets/row_screen.h"

enum class HubButton { Shop, StageMap, Weapons, Partners, Costumes, Achievements };
constexpr int HUB_BUTTON_COUNT = 6;

// The hub between battles. It loads all progress from the game server, and its six buttons lead to the other screens;
// three of them open one by one in the tutorial. Up asks for a reward video, and back opens the menu.
class MainScene : public RowScreen {
public:
    // By button. A lock that has opened stays open for the run.
    static inline std::array<bool, HUB_BUTTON_COUNT> isLock = {false, false, true, true, true, false};

    static std::shared_ptr<MainScene> create() { return make<MainScene>(); }

    bool init() override;
    void update(float dt) override;
    CardRow& row() const override { return *buttons; }

private:
    void updateLoading() override;
    void addHero();
    void requestProgress();
    void addButtons();
    void addVideoHint();

    Routine enter() override;
    void unlockNextButton();
    void handleKeys() override;
    void pressButton();
    std::string description() const;

    std::shared_ptr<CardRow> buttons;
    std::array<SpritePtr, HUB_BUTTON_COUNT> lockSprites;
    SkeletonPtr netSpine;
    SkeletonPtr videoHint;
    float waitTime = 0;  // for the server, over the whole visit
};
