/*
 * Runs a screen as a stage machine: Building calls updateLoading() until isEntered is set,
 * Entering advances the entry routine, and TakingKeys reads keys. perform() and leave() put
 * another routine in place and shut out the keys until it has ended. While a server request is
 * unfinished, update() returns at once, so stage, routine and keys all stand still.
 */
#include "widgets/staged_screen.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "services/http_utils.h"

using namespace engine;

bool StagedScreen::init() {
    SceneUtils::init();
    startScene(false);
    return true;
}

void StagedScreen::update(float /*dt*/) {
    if (!HttpUtils::getInstance()->isFinished) return;
    director().setTimeScale(timeScale());
    switch (stage) {
        case SceneStage::Building: build(); break;
        case SceneStage::TakingKeys:
            if (!isMoving()) handleKeys();
            break;
        case SceneStage::Entering:
        case SceneStage::Waiting:
        case SceneStage::Leaving:
            // Leaving is kept even after its routine has ended, so no key is taken while the next
            // screen comes up.
            if (routine.advance() && stage != SceneStage::Leaving) stage = SceneStage::TakingKeys;
            break;
    }
    // Comes after the switch, so that refresh() sees the stage this frame has just reached.
    if (isEntered) refresh();
    keyReset();
}

void StagedScreen::build() {
    updateLoading();
    if (!isEntered) return;
    stage = SceneStage::Entering;
    routine = enter();
}

float StagedScreen::timeScale() const {
    if (stage == SceneStage::Entering) return tempo.entering;
    return stage == SceneStage::Leaving ? tempo.leaving : tempo.otherwise;
}

bool StagedScreen::takesKeys() const {
    return stage == SceneStage::TakingKeys && isUpdating() && HttpUtils::getInstance()->isFinished && !isMoving();
}

void StagedScreen::perform(Routine sequence) {
    stage = SceneStage::Waiting;
    // The assignment swaps the two, so the former routine ends up in `sequence` and is destroyed
    // with it, even if it had not ended.
    routine = std::move(sequence);
}

void StagedScreen::leave(Routine sequence) {
    stage = SceneStage::Leaving;
    routine = std::move(sequence);
}

Condition StagedScreen::showOverlay(const std::shared_ptr<SceneUtils>& overlay) {
    openOverlay(overlay);
    // A condition that holds at once is enough: it is first asked when this screen is advanced
    // again, which is after the overlay has closed.
    return nextFrame();
}

void StagedScreen::goTo(SceneId id) {
    director().setTimeScale(1);
    switchTo(id);
}

int StagedScreen::sidewaysKey() {
    if (isKeyPressed(KEYBIT_RIGHT)) return 1;
    return isKeyPressed(KEYBIT_LEFT) ? -1 : 0;
}

int StagedScreen::verticalKey() {
    if (isKeyPressed(KEYBIT_DOWN)) return 1;
    return isKeyPressed(KEYBIT_UP) ? -1 : 0;
}

void StagedScreen::playSplat() {
    audio::stopEffect(okEffectId);
    Globe::playEffect(Sound::Tomato);
}
