/*
 * Runs the pause menu as one routine that moves on with each update. It waits until the parts are
 * built, then goes back and forth between the menu and the question until the player resumes or
 * confirms leaving. The key readers hand their decision to the routine through `isLeaving` and
 * `selected`. The time scale is set anew in each update, and leaving the scene puts it back to 1.
 */
#include "battle/pause_scene.h"

#include <array>

#include "data/stage_table.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "foundation/my_time.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

constexpr PanelLook kButtonPanel{"28_094zanting_luoxia", "29_094zanting_chixu", "30_094zanting_shangsheng"};
constexpr PanelLook kQuestionPanel{"31_095erciqueren_luoxia", "32_095erciqueren_chixu", "33_095erciqueren_shangsheng"};
constexpr const char* kRiseToResume = "12_080caidan_shangsheng";

// By button.
constexpr std::array kIcons = {"pauseScene/094_icon_2jixu.png", "pauseScene/094_icon_1chongxin.png",
                               "pauseScene/094_icon_3tuichu.png"};
constexpr int kButtonCount = kIcons.size();
constexpr int kButtonPitch = 150;
constexpr float kDarkenSeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;

// One step a frame.
enum class BuildStep { Panel = 2, Buttons = 5, Question = 7, Done = 9 };

}  // namespace

bool PauseScene::init() {
    isOverlay = true;
    SceneUtils::init();
    startScene(false);
    routine = play();
    return true;
}

void PauseScene::update(float /*dt*/) {
    if (!HttpUtils::getInstance()->isFinished) return;
    director().setTimeScale(isEntered ? MyTime::getInstance()->pauseLeave : MyTime::getInstance()->pauseEnter);
    routine.advance();
    // Has to follow the routine, which reads this frame's keys in choose() and confirm().
    keyReset();
}

void PauseScene::onExit() {
    director().setTimeScale(1);
}

bool PauseScene::updateLoading() {
    // Numbers without a case build nothing, which leaves idle frames between the parts.
    switch (static_cast<BuildStep>(++loadingStep)) {
        case BuildStep::Panel: panel = add(std::make_shared<DropInPanel>()); break;
        case BuildStep::Buttons: buildButtons(); break;
        case BuildStep::Question: initSubLayer(); break;
        case BuildStep::Done: return true;
    }
    return false;
}

void PauseScene::buildButtons() {
    buttons = panel->addContent();
    for (int i = 0; i < kButtonCount; ++i) {
        buttons->add(framed("menuScene/080_icon_caidan_bg.png", kIcons[i]),
                     {.anchor = BottomLeft, .at = {-200 + kButtonPitch * i, 70}});
    }
    marker = buttons->add(picture("menuScene/080_icon_caidan_bg_r.png"), {.anchor = BottomLeft});
    marker->run(pulse());
    // A step of 0 puts the marker on the current button without a sound.
    moveSelection(0);
}

void PauseScene::initSubLayer() {
    // In a free stage the question leaves out the warning that the progress will be lost.
    const bool keepsWinnings = StageSelection::typeIndex == StageRow::Free;
    confirmation = panel->addContent();
    confirmation->setPosition({-245, 117});
    confirmation->add(picture("pauseScene/095_pic_tuichu.png"), {.at = {250, 140}});
    question = confirmation->add(label(keepsWinnings ? "真的要退出吗？" : "退出游戏后闯关数据将不保留。真的要退出吗？"),
                                 {.at = {250, 20}});
    question->setKerning(2);
}

Routine PauseScene::play() {
    co_await [this] { return updateLoading(); };
    co_await panel->darken(kDarkenSeconds);
    // Each round starts with the menu. Refusing the question clears `isLeaving`, which brings the
    // menu back with the same button selected.
    do {
        co_await panel->dropIn(kButtonPanel, buttons, kFadeSeconds);
        isEntered = true;
        phase = Phase::Choosing;
        co_await [this] { return choose(); };
        phase = Phase::Moving;
        if (!isLeaving) {
            co_await panel->close(kRiseToResume);
            co_return closeOverlay();
        }

        co_await panel->riseOut();
        co_await panel->dropIn(kQuestionPanel, confirmation, kFadeSeconds);
        phase = Phase::Confirming;
        co_await [this] { return confirm(); };
        phase = Phase::Moving;
        co_await panel->riseOut();
    } while (!isLeaving);
    // Continue cannot get here, since choose() clears `isLeaving` for it. What is not Restart is
    // therefore Quit.
    endAndSwitchScene(selected == Button::Restart ? SceneId::Battle : SceneId::StageMap, true);
}

bool PauseScene::choose() {
    if (isKeyPressed(KEYBIT_RIGHT)) {
        moveSelection(1);
    } else if (isKeyPressed(KEYBIT_LEFT)) {
        moveSelection(-1);
    } else if (confirm()) {
        // OK on Continue thus ends like the back key: the battle goes on.
        isLeaving = isLeaving && selected != Button::Continue;
        return true;
    }
    return false;
}

bool PauseScene::confirm() {
    // Written on each call, so an earlier answer cannot linger. OK wins if both keys are down.
    isLeaving = isKeyPressed(KEYBIT_OK);
    if (!isLeaving && !isKeyPressed(KEYBIT_BACK)) return false;
    Globe::playEffect(isLeaving ? Sound::Click : Sound::Cancel);
    return true;
}

void PauseScene::moveSelection(int step) {
    if (step != 0) Globe::playEffect(Sound::Move);
    // Adding the count keeps the sum from going negative: left from button 0 gives (0 - 1 + 3) % 3
    // = 2.
    selected = static_cast<Button>((toInt(selected) + step + kButtonCount) % kButtonCount);
    // Gives x = -240, -90 and 60, each 40 to the left of its button.
    marker->setPosition({kButtonPitch * toInt(selected) - 240, 32});
}
