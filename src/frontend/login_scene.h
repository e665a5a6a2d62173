#pragma once

#include "data/session_state.h"
#include "foundation/scene_utils.h"

// The first screen, all black: it asks the host to log the player in, and goes on to the title when that has happened.
class LoginScene : public SceneUtils, public LoginState {
public:
    static std::shared_ptr<LoginScene> create() { return make<LoginScene>(); }

    bool init() override;
    void update(float dt) override;

private:
    SceneStage stage = SceneStage::TakingKeys;
    float waited = 0;
};

// Adds a frame to the time spent waiting, and shows the network error once that has reached the limit. A run shows the
// error only once.
void countWaiting(float& waited, float dt, float limit);
