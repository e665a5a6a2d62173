#pragma once

#include <vector>

#include "widgets/preview_frame.h"

class Player;
enum class HeroAction;

// The costume screen's two models of the hero: the left one wears his outfit, the right one tries on a costume.
class FittingRoom : public PreviewFrame {
public:
    explicit FittingRoom(engine::Vec2 center);

    // Brings on the models.
    void onSuitPreviewOpened();
    // Dresses both; the costume is a row of DataManager::suitInfo.
    void changeSuit(int costume);
    void cheer();
    // Once a frame: every few seconds the models may strike another pose.
    void tick();

private:
    void pose(HeroAction action);

    std::vector<std::shared_ptr<Player>> previewModels;
    int triedOn = 0;
    int idleCounter = 0;
};
