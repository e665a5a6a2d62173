#pragma once

#include "foundation/scene_utils.h"
#include "widgets/routine.h"

// A screen or overlay of the usual course: it builds itself a step a frame, plays its entry, takes keys, and plays its
// leave. It stands still while the game server is being asked.
class StagedScreen : public SceneUtils {
public:
    bool init() override;
    void update(float dt) override;

    SceneStage getStage() const { return stage; }
    // Whether a key pressed now would be acted on.
    bool takesKeys() const;

protected:
    // The time scales of the screen's stages.
    struct Tempo {
        float entering = 1;
        float otherwise = 1;
        float leaving = 1;
    };

    // One building step; the last one sets `isEntered`.
    virtual void updateLoading() = 0;
    virtual Routine enter() = 0;
    virtual void handleKeys() = 0;
    // Keys are dropped while this holds.
    virtual bool isMoving() const { return false; }
    // Brings what is shown up to date; runs every frame once the screen is built.
    virtual void refresh() {}

    // Takes no keys until the routine has ended.
    void perform(Routine sequence);
    void leave(Routine sequence);
    // Opens an overlay; a routine that waits for this goes on when it has closed.
    Condition showOverlay(const std::shared_ptr<SceneUtils>& overlay);
    // Switches to another screen, which starts at the normal time scale.
    void goTo(SceneId id);

    // 1 for right or down, -1 for left or up, 0 for neither.
    int sidewaysKey();
    int verticalKey();
    // Puts the tomato's splat in place of the OK click.
    void playSplat();

    SceneStage stage = SceneStage::Building;
    Tempo tempo;

private:
    float timeScale() const;
    void build();

    Routine routine;
};
