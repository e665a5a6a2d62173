#pragma once

#include "data/session_state.h"
#include "foundation/scene_utils.h"
#include "widgets/pieces.h"
#include "widgets/routine.h"

// The title screen. OK on its start button leads to the hub, with everything unlocked for this run; the end of the
// host's intro video leads into the tutorial instead.
class IndexScene : public SceneUtils, public TitleState {
public:
    static std::shared_ptr<IndexScene> create() { return make<IndexScene>(); }
    ~IndexScene() override;

    bool init() override;
    void update(float dt) override;
    void clear() override;

    // Whether the start button waits for OK.
    bool takesKeys() const;

protected:
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    Routine offerStart();
    void startTutorial();

    SkeletonPtr titleSkeleton;
    SkeletonPtr startSkeleton;
    Routine course;
    bool awaitsOk = false;
};
