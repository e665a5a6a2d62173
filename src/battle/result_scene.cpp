/*
 * Plays the end of a battle as one routine that moves on with each update. The counting is a
 * second routine inside it, so that a key press can abandon it at any point; the final state is
 * then set in one go, however the counting ended. The outcome must be known before the layer is
 * built, because it decides whether there are stars.
 */
#include "battle/result_scene.h"

#include "engine/core/log.h"
#include "foundation/globe.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

constexpr int kCountFrames = 115;
constexpr int kStarCount = 3;
constexpr float kSecondsBetweenStars = 0.5f;
constexpr int kShadeOpacity = 150;

NodePtr named(const char* name, NodePtr node) {
    node->setName(name);
    return node;
}

LabelPtr addCount(Node& parent, const char* name, Vec2 at) {
    auto count = parent.add(label(), {.z = 10, .anchor = BottomLeft, .at = at, .scale = 1.3f});
    count->setName(name);
    count->setKerning(2);
    count->setVisible(false);
    return count;
}

// The product is taken in 64 bits, as a large total times the frame could overflow an int. A total
// of 230 gives 114 at frame 57, and exactly 230 at frame 115.
int partOf(int total, int frame) {
    return static_cast<int>(std::int64_t{total} * frame / kCountFrames);
}

}  // namespace

std::string ResultScene::timeText(int frames) {
    // At 30 frames a second, 2345 frames give 1 minute, 1 and 8 for the seconds, then 781 % 10 = 1
    // and 2345 % 10 = 5: "1:18:15". The last digit is that of the frame count, not hundredths of a
    // second. Minutes are not wrapped into hours.
    return concat(frames / 1800, ":", frames / 300 % 6, frames / 30 % 10, ":", frames / 3 % 10, frames % 10);
}

bool ResultScene::init() {
    isOverlay = true;
    SceneUtils::init();
    startScene(false);
    routine = play();
    return true;
}

// Each call counts a win or a loss, so it belongs once to a battle.
void ResultScene::setType(ResultType outcome) {
    type = outcome;
    countUsage(type == ResultType::Success ? Usage::BattleWon : Usage::BattleLost);
}

void ResultScene::update(float /*dt*/) {
    if (!HttpUtils::getInstance()->isFinished) return;
    routine.advance();
    keyReset();
}

Routine ResultScene::play() {
    HttpUtils::getInstance()->saveGameData(SaveType::Hero);
    initResultLayer();
    co_await finish(*dimLayer, fadeTo(FADE_TIME, kShadeOpacity));
    if (type == ResultType::Success) {
        playThenLoop(*popup, "1_091cgcg_luoxia", "2_091cgcg_chixu");
    } else {
        playThenLoop(*popup, "4_092cgsb_luoxia", "5_092cgsb_chixu");
    }
    co_await animationEnd(*popup);

    phase = Phase::Counting;
    Routine counting = updateResult();
    // A press of OK ends the wait without advancing the counting again.
    co_await [&] { return isKeyPressed(KEYBIT_OK) || counting.advance(); };
    // Needed even after a full count, which stops at frame 114 of 115 and so just short of the
    // totals.
    skipAnimation();

    phase = Phase::WaitingForOk;
    confirmPicture->run(fadeIn(FADE_TIME));
    co_await [this] { return isKeyPressed(KEYBIT_OK); };

    phase = Phase::Leaving;
    elements->run(moveTo(FADE_TIME, {0, DESIGN_SIZE.height}));
    co_await finish(*dimLayer, fadeOut(FADE_TIME));
    leave();
}

void ResultScene::initResultLayer() {
    dimLayer = add(named("resultLayerColor", shade()));
    elements = add(named("resultElementsLayer", Layer::create()), {.z = 1});
    popup = elements->add(skeleton("mainScene/000_ani_tanchuang1"), {.z = 1, .at = {640, 125}});
    popup->setVisible(false);
    timeLabel = addCount(*elements, "timeTTF", {600, 303});
    coinLabel = addCount(*elements, "coinTTF", {640, 237});
    confirmPicture = elements->add(named("confirmBtnSprite", picture("mainScene/091_icon_1queren.png")),
                                   {.z = 1, .at = {640, 210}, .opacity = 0});

    icons = elements->add(group(), {.z = 2, .opacity = 0});
    icons->add(named("timeIconSprite", picture("gameScene/elements/091_pic_shijian.png")),
               {.anchor = BottomLeft, .at = {540, 295}});
    icons->add(named("coinIconSprite", picture("gameScene/elements/091_pic_binggan.png")),
               {.anchor = BottomLeft, .at = {540, 230}});

    if (type != ResultType::Success) return;
    for (int i = 0; i < kStarCount; ++i) {
        // The stars stand at x = 500, 635 and 770, turned by -30, 0 and 30 degrees, with the
        // middle one 40 higher.
        const auto star =
            elements->add(skeleton("mainScene/091_ani_xing"), {.z = 1, .at = {500 + 135 * i, i == 1 ? 450 : 410}});
        star->setName(concat("starSpine", i));
        star->setRotation(static_cast<float>(30 * i - 30));
        star->setVisible(false);
        stars.push_back(star);
    }
}

// Needs at least one star, because it reads the last one; updateResult() calls it only after a
// success. The stars overlap in time: each starts half a second after the one before, and only the
// last is waited for to its end.
Routine ResultScene::dropStars() {
    for (const auto& star : stars) {
        playThenLoop(*star, "1_luoxia", "2_chixu");
        Globe::playEffect(Sound::Stars);
        if (star != stars.back()) co_await finish(*star, delay(kSecondsBetweenStars));
    }
    co_await animationEnd(*stars.back());
    Globe::playEffect(Sound::LevelEnd);
}

Routine ResultScene::updateResult() {
    if (type == ResultType::Success) co_await dropStars();
    co_await finish(*icons, fadeIn(FADE_TIME));
    // The id is kept so that skipAnimation() can silence the sound.
    countSoundId = Globe::playEffect(Sound::AddScore, true);
    for (int frame = 0; frame < kCountFrames; ++frame) {
        showCounts(frame);
        co_await nextFrame();
    }
}

void ResultScene::showCounts(int frame) {
    timeLabel->setText(timeText(partOf(timeTotal, frame)));
    coinLabel->setText(std::to_string(partOf(coinTotal, frame)));
    timeLabel->setVisible(true);
    coinLabel->setVisible(true);
}

void ResultScene::skipAnimation() {
    Globe::pauseSoundEffect(countSoundId);
    showCounts(kCountFrames);
    // A fade that is still running would go on changing the opacity set below.
    icons->stopActions();
    icons->setOpacity(Opaque);
    for (const auto& star : stars) {
        star->setVisible(true);
        // A star that is already in its lasting animation is left alone, so that it does not jump
        // back to the start.
        if (star->animationName() != "2_chixu") star->play("2_chixu", true);
    }
}

void ResultScene::leave() {
    if (type == ResultType::Failure) {
        // With something to recommend, the overlay opens and this scene does not switch by itself.
        if (const Recommendation advice = chooseRecommendation(true)) {
            const auto overlay = RecommendScene_Ads::create(advice);
            overlay->fromResult = isResult = true;
            return openOverlay(overlay);
        }
    }
    endAndSwitchScene(HttpUtils::introStage >= HttpUtils::TUTORIAL_DONE ? SceneId::StageMap : SceneId::Hub, true);
}
