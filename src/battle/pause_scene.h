#pragma once

#include "foundation/scene_utils.h"
#include "widgets/drop_in_panel.h"

// The overlay that back opens over a battle: go on, start the stage again, or leave for the stage map. The last two
// ask first. While it is open, time runs a little faster, so that its panel moves briskly.
class PauseScene : public SceneUtils {
public:
    enum class Button { Continue, Restart, Quit };
    enum class Phase { Moving, Choosing, Confirming };

    static std::shared_ptr<PauseScene> create() { return make<PauseScene>(); }

    bool init() override;
    void update(float dt) override;

    Phase phase = Phase::Moving;
    Button selected = Button::Continue;
    LabelPtr question;

private:
    void onExit() override;
    // True once everything is built.
    bool updateLoading();
    void buildButtons();
    void initSubLayer();
    Routine play();
    // These two read one frame's keys and are true once the player has decided.
    bool choose();
    bool confirm();
    void moveSelection(int step);

    std::shared_ptr<DropInPanel> panel;
    NodePtr buttons;
    NodePtr marker;
    NodePtr confirmation;
    bool isLeaving = false;
    Routine routine;
};
