/*
 * Runs the life of a screen: init builds it under a black cover, startScene uncovers it, and
 * endAndSwitchScene covers it again and hands over to the router. Keys collect as bits in keyMask
 * between updates; isKeyPressed marks them as used and keyReset then drops them. Overlays and
 * pop-ups stop a screen through the suspend count, and hasLeft stops it for the rest of its life.
 */
#include "foundation/scene_utils.h"

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "foundation/loading_scene.h"

using namespace engine;

namespace {

// Below POPUP_Z_ORDER, so overlays and tips are drawn above the cover.
constexpr int COVER_Z_ORDER = 1000;
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

std::shared_ptr<SceneUtils> SceneUtils::screenInView() {
    if (auto screen = m_pCurShowScene.lock()) return screen;
    const auto& scene = director().scene();
    return scene ? scene->child<SceneUtils>(SCENE_LAYER_TAG) : nullptr;
}

std::shared_ptr<SceneUtils> SceneUtils::screenForNotices() {
    const auto screen = currentScene.lock();
    // A screen that is fading out still has its parent and still counts as present.
    const bool isGone = !screen || (screen->hasLeft && !screen->parent());
    return isGone ? screenInView() : screen;
}

std::string SceneUtils::myCallJava(const std::string& command) {
    return Host::current ? Host::current->callJava(command) : "";
}

// One won battle is sent as "10#saveGameCount#11|1".
void SceneUtils::countUsage(Usage counter, int amount) {
    myCallJava(concat(HostCommand::COUNT_USAGE, toInt(counter), "|", amount));
}

bool SceneUtils::init() {
    frameCount = loadingStep = subStage = keyMask = 0;
    isEntered = leaveFlag = false;
    isReady = true;
    if (!isOverlay) currentScene = sharedAs<SceneUtils>();
    fadeCover = add(ColorLayer::create(colors::Black, DESIGN_SIZE), {.z = COVER_Z_ORDER});
    // Each init points the music fades at a node of the newest screen, and that node goes when the
    // screen does.
    Globe::bgMusicSprite = add(Node::create());
    keyReset();
    setListeningToKeys(true);
    setUpdating(true);
    return true;
}

void SceneUtils::onKeyPressed(KeyCode key) {
    logVerbose("onKeyPressed:", toInt(key));
    keyMask |= keyBitOf(key);
}

void SceneUtils::onKeyReleased(KeyCode key) {
    keyMask &= ~keyBitOf(key);
    isKeyDown = false;
}

bool SceneUtils::isKeyPressed(int mask) {
    // Every bit of the mask must be set: with only OK down, KEYBIT_UP | KEYBIT_OK fails.
    if (isSuspended() || (keyMask & mask) != mask) return false;
    if (LoadingScene::sceneId != SceneId::Battle) playClick(mask);
    // The mask itself stays until keyReset, so later polls in the same update still see the key.
    keyConsumed = isKeyDown = true;
    return true;
}

void SceneUtils::playClick(int mask) {
    switch (mask) {
        case KEYBIT_OK: okEffectId = Globe::playEffect(Sound::Click); break;
        case KEYBIT_BACK: Globe::playEffect(Sound::Cancel); break;
        case KEYBIT_LEFT:
        case KEYBIT_RIGHT:
        case KEYBIT_UP:
        case KEYBIT_DOWN: Globe::playEffect(Sound::Move); break;
        default: break;
    }
}

void SceneUtils::keyReset() {
    // A press that no poll has reported is kept for the next update, unless its key is released
    // first.
    if (keyConsumed) keyMask = 0;
    keyConsumed = false;
}

void SceneUtils::discardKeys() {
    keyConsumed = true;
    keyReset();
}

void SceneUtils::startScene(bool fade) {
    // Without a fade isReady is set at once, but isEntered is left as it was.
    isReady = !fade;
    fadeCover->setOpacity(fade ? Opaque : 0);
    if (fade) fadeCover->run(sequence(fadeOut(FADE_SECONDS), call([this] { onStartFadeDone(); })));
}

void SceneUtils::onStartFadeDone() {
    isReady = isEntered = true;
}

void SceneUtils::endAndSwitchScene(SceneId id, bool fade) {
    if (!isReady || hasLeft || fadeCover->opacity() != 0) return;
    isReady = false;
    stopForGood();
    if (fade) {
        fadeCover->run(sequence(fadeIn(FADE_SECONDS), call([this, id] { onEndFadeDone(id); })));
    } else {
        onEndFadeDone(id);
    }
}

void SceneUtils::onEndFadeDone(SceneId id) {
    isReady = true;
    // Set before the router can update, because that is where it reads which screen to build.
    LoadingScene::sceneId = id;
    stopForGood();
    auto wrapper = createLoadingWrapper();
    setCurShowScene(wrapper->child<SceneUtils>(SCENE_LAYER_TAG));
    director().replaceScene(std::move(wrapper));
}

void SceneUtils::switchTo(SceneId id) {
    stopForGood();
    Screens::show(id);
}

void SceneUtils::stopForGood() {
    hasLeft = true;
    setUpdating(false);
    keyReset();
}

void SceneUtils::openOverlay(const std::shared_ptr<SceneUtils>& overlay) {
    setCurShowScene(overlay);
    suspend();
    add(overlay, {.z = POPUP_Z_ORDER});
    overlay->setFatherScene(sharedAs<SceneUtils>());
    overlay->keyReset();
}

void SceneUtils::closeOverlay() {
    if (const auto father = fatherScene.lock()) {
        setCurShowScene(father);
        // The father goes on collecting keys while suspended, so they are dropped before it
        // resumes and could act on them.
        father->discardKeys();
        father->resume();
    }
    discardKeys();
    stopForGood();
    removeFromParent();
}

void SceneUtils::suspend() {
    ++suspensions;
    setUpdating(false);
    discardKeys();
}

void SceneUtils::resume() {
    // With an overlay and a tip the count is 2; the first resume leaves 1 and the second restarts
    // the update. A screen that has left stays stopped.
    if (suspensions > 0 && --suspensions == 0) setUpdating(!hasLeft);
}
