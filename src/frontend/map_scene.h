#pragma once

#include "data/stage_table.h"
#include "widgets/backdrop.h"
#include "widgets/card_row.h"
#include "widgets/staged_screen.h"

// The stage map: the story's stages in one row, open as far as the player has come, and the free maps in a row above.
// OK starts the selected stage, after a recommendation if there is one to make.
class MapScene : public StagedScreen, public StageSelection {
public:
    static std::shared_ptr<MapScene> create() { return make<MapScene>(); }

    bool init() override;
    const std::string& storyText() const { return storyLabel->text(); }

private:
    void updateLoading() override;
    void addStages();
    void addStageRow(const std::string& picturePrefix, int count);
    void addSigns();
    void addStoryPanel();

    Routine enter() override;
    bool isMoving() const override { return stageIcons->currentRow().isMoving(); }
    void handleKeys() override;
    void moveAlongRow(int step);
    void changeRow(int step);
    void showStory();
    void updateArrowTips();

    Routine confirm();
    // Recommends something, or else starts the battle.
    Routine onHitOver();
    Routine leaveFor(SceneId next);

    std::shared_ptr<Backdrop> background;
    std::shared_ptr<CardShelf> stageIcons;
    SkeletonPtr focus;
    SkeletonPtr selectionGlow;
    SkeletonPtr rowTitle;
    SkeletonPtr upArrow;
    SkeletonPtr downArrow;
    NodePtr textPanel;
    LabelPtr storyLabel;
};
