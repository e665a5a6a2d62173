/*
 * Asks the host to log the player in, waits frame by frame, and moves on to the title, or reports
 * a network error after 20 seconds.
 */
#include "frontend/login_scene.h"

#include "data/achievement.h"
#include "foundation/message_scene.h"
#include "services/http_utils.h"

namespace {
constexpr float LOGIN_PATIENCE = 20;  // seconds
}

void countWaiting(float& waited, float dt, float limit) {
    waited += dt;
    if (waited < limit || LoginState::m_bShowMessageExit) return;
    LoginState::m_bShowMessageExit = true;
    MessageBox_NetError();
}

bool LoginScene::init() {
    AchievementRecords::rebuildAchievements();
    // Cleared before the host is asked, so that its answer cannot be overwritten.
    isSuccess = false;
    myCallJava(HostCommand::LOG_IN);
    setCurShowScene(sharedAs<SceneUtils>());
    return SceneUtils::init();
}

void LoginScene::update(float dt) {
    if (!HttpUtils::getInstance()->isFinished) return;
    if (!isSuccess) {
        countWaiting(waited, dt, LOGIN_PATIENCE);
    } else if (stage == SceneStage::Waiting) {
        switchTo(SceneId::Title);
    } else {
        // The first update after success only sets this; the next one switches.
        stage = SceneStage::Waiting;
    }
}
