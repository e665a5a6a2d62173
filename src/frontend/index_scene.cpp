#include "frontend/index_scene.h"

#include <algorithm>

#include "data/stage_table.h"
#include "engine/graphics/texture.h"
#include "foundation/globe.h"
#include "foundation/spine_utils.h"
#include "frontend/title_chase.h"
#include "services/http_utils.h"
#include "widgets/motions.h"

using namespace engine;

IndexScene::~IndexScene() {
    IndexScene::clear();
}

void IndexScene::clear() {
    SpineUtils::clear();
}

bool IndexScene::init() {
    HttpUtils::getInstance()->getGameData(SaveType::Tutorial);

    titleSkeleton = add(skeleton("indexScene/000_ani_shouyedonghua"), {.at = DESIGN_CENTER});
    const auto logoSkeleton = add(skeleton("indexScene/000_ani_logo"), {.z = 1, .at = DESIGN_CENTER});
    playThenLoop(*logoSkeleton, "1_kaishi", "2_chixu");
    startSkeleton = add(skeleton("indexScene/000_ani_kaishi"), {.z = 1, .at = DESIGN_CENTER});
    startSkeleton->setVisible(false);
    add(std::make_shared<TitleChase>(), {.z = 1});

    SceneUtils::init();
    // After the intro the title only passes on to the first stage, and stays dark so as not to flash.
    if (stage != TitleStage::IntroEnded) startScene(false);
    Globe::playBgSound(Sound::MenuMusic);
    course = offerStart();
    course.advance();
    return true;
}

Routine IndexScene::offerStart() {
    playThenLoop(*titleSkeleton, "1_ruchang", "2_chixu");
    co_await animationEnd(*titleSkeleton);

    playThenLoop(*startSkeleton, "1_kaishi", "2_chixu");
    awaitsOk = true;
    while (!isKeyPressed(KEYBIT_OK)) co_await nextFrame();
    awaitsOk = false;

    startSkeleton->play("3_anxia", false);
    co_await animationEnd(*startSkeleton);
    HttpUtils::introStage = std::max(HttpUtils::introStage, HttpUtils::TUTORIAL_DONE);
    endAndSwitchScene(SceneId::Hub, true);
}

void IndexScene::update(float /*dt*/) {
    if (!HttpUtils::getInstance()->isFinished) return;
    if (stage == TitleStage::IntroEnded) {
        startTutorial();
        return;
    }
    course.advance();
    keyReset();
}

void IndexScene::startTutorial() {
    StageSelection::typeIndex = StageRow::Story;
    StageSelection::index = 0;
    switchTo(SceneId::Battle);
}

// The title's pictures are the first large ones of a run, and nothing before it could decode them. Until they are
// ready the screen stays black, rather than hold up the frame; it runs all the same, so a run does not depend on how
// fast this machine decodes.
void IndexScene::drawWithChildren(Renderer& renderer, const DrawState& state) {
    if (!Texture::isAnyDecoding()) SceneUtils::drawWithChildren(renderer, state);
}

bool IndexScene::takesKeys() const {
    return awaitsOk && isUpdating() && HttpUtils::getInstance()->isFinished;
}
