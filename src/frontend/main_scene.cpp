/*
 * Shows the hub's six buttons as a row of cards and leads from the focused one to its screen. init
 * puts up the hero and a loading animation, updateLoading requests the saved progress and builds
 * the buttons step by step, and enter finishes with the lock that is due to open. BUTTONS, isLock,
 * lockSprites and the row share one index, the order of HubButton. The locks follow
 * HttpUtils::introStage, which unlockNextButton raises and saves.
 */
#include "frontend/main_scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/globe.h"
#include "foundation/my_time.h"
#include "frontend/login_scene.h"
#include "frontend/menu_scene.h"
#include "services/http_utils.h"
#include "services/my_vedio_ads.h"

using namespace engine;

namespace {

// At the default of -1 a button is open at any progress from 0 up. The lock text is shown only
// while isLock holds, so buttons that start open leave it empty.
struct ButtonInfo {
    SceneId screen;
    const char* icon;
    const char* buttonDescriptionString;
    // Its lock opens when the hub is entered at this tutorial progress, which then goes up by one.
    int unlockProgress = -1;
    const char* buttonDescriptionStringLock = "";
};

constexpr std::array<ButtonInfo, HUB_BUTTON_COUNT> BUTTONS = {{
    {SceneId::Shop, "1baowu", "神秘宝物等你来抢购！"},
    {SceneId::StageMap, "2zhandou", "闯关战斗，战胜外星人拯救地球！"},
    {SceneId::Weapon, "3wuqi", "强化武器，使战斗变得更轻松！", 1, "解锁条件:完成第一关"},
    {SceneId::Partner, "4huoban", "和伙伴并肩作战，让伙伴升级变强吧！", 5, "解锁条件:完成第三关"},
    {SceneId::Costume, "5shizhuang", "百变塔莫，酷炫时装随机搭配！", 3, "解锁条件:完成第二关"},
    {SceneId::Achievements, "6chengjiu", "挑战成就，赢取丰厚好礼！"},
}};

constexpr float SERVER_PATIENCE = 5;  // seconds
constexpr float VIDEO_HINT_DELAY = 1.5f;
constexpr float SPLAT_SPEED = 0.6f;

}  // namespace

bool MainScene::init() {
    tempo = {.entering = MyTime::getInstance()->hubEnter, .leaving = MyTime::getInstance()->hubLeave};
    timing = {.fadeOut = 0.3f, .tilt = {.seconds = 0.3f, .focusedDelay = 0.2f}};
    backOpensMenu = true;
    dimsBackground = false;
    open(Usage::HubOpened);

    buttons = background->add(std::make_shared<CardRow>(), {.z = Backdrop::CARDS});
    buttons->setFocus(toInt(HubButton::StageMap));
    netSpine = background->add(loopingSkeleton("mainScene/101_ani_loading", "1_idle"),
                               {.z = Backdrop::EFFECTS, .at = DESIGN_CENTER});
    addHero();
    return true;
}

void MainScene::addHero() {
    const auto hero = background->addDetail(skeleton(concat("mainScene/010_ani_tamo", 1 + Globe::getRandom(2))),
                                            {.z = Backdrop::BEHIND_BAR, .at = {752, 255}});
    hero->play("1_idle", false);
    // Both animations play once, so each end picks the next one at random. The callback holds a
    // plain reference, since a shared pointer kept by the hero to itself would never let it go.
    hero->onComplete([&figure = *hero](int, const std::string&) {
        figure.play(Globe::getRandom(2) == 0 ? "1_idle" : "2_move", false);
    });
    hero->add(loopingSkeleton("mainScene/010_ani_guang", "1_chixu"), {.z = -1, .at = {-200, 200}});
}

void MainScene::update(float dt) {
    if (!HttpUtils::getInstance()->isFinished) countWaiting(waitTime, dt, SERVER_PATIENCE);
    RowScreen::update(dt);
}

void MainScene::updateLoading() {
    logVerbose("KP_loading finished");
    // The step is raised after the test, so the first call runs step 0.
    switch (loadingStep++) {
        case 0: requestProgress(); break;
        case 2: netSpine->setVisible(false); break;
        case 4: addButtons(); break;
        case 8: addVideoHint(); break;
        case 9: isEntered = true; break;
        default: break;
    }
}

void MainScene::requestProgress() {
    using enum SaveType;
    // Tutorial progress is not among these, though the locks depend on it: the title screen asks
    // for it in its init.
    for (const SaveType type : {Chapter, Items, Weapons, Achievements, Partners, Costumes}) {
        HttpUtils::getInstance()->getGameData(type);
    }
    myCallJava(HostCommand::HUB_IS_UP);
}

void MainScene::addButtons() {
    for (int button = 0; button < HUB_BUTTON_COUNT; ++button) {
        const ButtonInfo& info = BUTTONS[button];
        // Strictly above: at progress 3 the weapon lock (1) is open, but the costume lock (3) is
        // left for unlockNextButton to open on screen.
        if (HttpUtils::introStage > info.unlockProgress) isLock[button] = false;
        const auto card =
            buttons->addCard(framed(art::CARD_FRAME, concat("mainScene/000_icon_xb_", info.icon, ".png")));
        lockSprites[button] = card->add(picture(art::LOCK), {.anchor = BottomLeft, .at = {100, 20}});
        lockSprites[button]->setVisible(isLock[button]);
    }
    addFocusFrame(FOCUS_CENTER, Backdrop::OVER_CARDS);
    // description() reads isLock, so this waits until the loop has settled the locks.
    addTipBar(description());
}

void MainScene::addVideoHint() {
    if (!MyVedioAds::getHasVedioAds()) return;
    videoHint = add(loopingSkeleton("ads/000_ani_guanggao", "1_idle"), {.at = {440, 260}, .opacity = 0});
    videoHint->run(sequence(delay(VIDEO_HINT_DELAY), fadeIn(FADE_TIME)));
}

std::string MainScene::description() const {
    const ButtonInfo& info = BUTTONS[index()];
    return isLock[index()] ? info.buttonDescriptionStringLock : info.buttonDescriptionString;
}

Routine MainScene::enter() {
    co_await RowScreen::enter();
    unlockNextButton();
}

void MainScene::unlockNextButton() {
    const auto due = std::ranges::find(BUTTONS, HttpUtils::introStage, &ButtonInfo::unlockProgress);
    if (due == BUTTONS.end()) return;
    const auto button = due - BUTTONS.begin();
    isLock[button] = false;
    // The picture is hidden if isLock was already false when the cards were built; it has to be
    // visible for its fade to be seen.
    lockSprites[button]->setVisible(true);
    lockSprites[button]->run(fadeOut(FADE_TIME));
    buttons->cards()[button]->add(skeleton("mainScene/010_ani_jiesuo"), {.at = {100, 100}})->play("1_jiesuo", false);
    // Going from 3 to 4 keeps this lock from being due again, and lets addButtons find it open
    // next time.
    ++HttpUtils::introStage;
    HttpUtils::getInstance()->saveGameData(SaveType::Tutorial);
}

void MainScene::handleKeys() {
    if (const int step = sidewaysKey()) {
        if (buttons->slide(step)) tipBar->swapText(description());
    } else if (isKeyPressed(KEYBIT_UP)) {
        MyVedioAds::requestAds();
    } else if (isKeyPressed(KEYBIT_OK)) {
        pressButton();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        openOverlay(MenuScene::create());
    }
}

void MainScene::pressButton() {
    if (videoHint) {
        // The hint may still be waiting for its delay, and its fade-in would then work against the
        // fade-out below. It goes even when the button turns out to be locked.
        videoHint->stopActions();
        videoHint->run(fadeOut(FADE_TIME));
    }
    if (isLock[index()]) return;
    const auto splat = background->add(skeleton(art::TOMATO_SPLAT), {.z = Backdrop::EFFECTS, .at = {435, 166}});
    splat->setTimeScale(SPLAT_SPEED);
    splat->play("1_chixu", false);
    playSplat();
    leave(leaveFor(BUTTONS[index()].screen));
}
