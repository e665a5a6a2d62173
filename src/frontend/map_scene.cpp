/*
 * Lets the player pick a stage from two rows, free and story, and starts the battle, with an offer
 * in between when there is one. updateLoading builds the nodes in steps, enter brings them into
 * view, and the key handlers then move the selection. typeIndex and index hold that selection and
 * have to follow the shelf's current row and its focus, since the title and the usage count are
 * taken from them. OK runs confirm and then onHitOver, which stays on the map after a cancelled
 * offer and otherwise ends in leaveFor, the way out for the back key too.
 */
#include "frontend/map_scene.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "foundation/my_time.h"
#include "foundation/string_util.h"
#include "frontend/recommend_scene.h"
#include "services/http_utils.h"
#include "widgets/top_bar.h"

using namespace engine;

namespace {

constexpr float ROW_PITCH = 238;
constexpr RowLayout STAGE_LAYOUT{.focusPlace = {470, 272}, .pitch = 317, .easesSlide = true};
// A frame turned this far about its horizontal axis shows only its edge, so it is out of sight.
constexpr float EDGE_ON = 90;  // degrees
// On leaving, in seconds: from the first frame's turn to the last one's, and until the chosen stage turns.
constexpr float ROW_TURNING_SPREAD = 0.1f;
constexpr float CHOSEN_STAGE_LINGER = 0.2f;

// The pointer climbs from behind the selected stage onto its upper edge.
constexpr Vec2 FOCUS_HIDDEN{470, 290};
constexpr Vec2 FOCUS_PERCHED{470, 493};
constexpr float HOP_TIME = 0.1f;

constexpr float ARROW_SPREAD = 1.55f;  // the stage frames are wider than the square cards
constexpr float TITLE_SWAP_SPEED = 1.5f;
constexpr float SPLAT_SPEED = 1.2f;
constexpr float SPLAT_DELAY = 0.1f;

// Nothing is recommended before this tutorial progress, and no partner before this stage of a row.
constexpr int FIRST_PROGRESS_WITH_OFFERS = 2;
// Compared with an index that starts at 0, so 3 means the fourth stage.
constexpr int FIRST_STAGE_WITH_PARTNER_OFFERS = 3;

std::string titleAnimation(StageRow row, const char* phase) {
    return concat(row == StageRow::Free ? "021" : "020", "_ani_zs_", phase);
}

ActionPtr setZOf(Node& node, int z) {
    return call([&node, z] { node.setZ(z); });
}

}  // namespace

bool MapScene::init() {
    tempo = {.entering = MyTime::getInstance()->stageMapEnter, .leaving = MyTime::getInstance()->stageMapLeave};
    background = add(std::make_shared<Backdrop>());
    typeIndex = StageRow::Story;
    index = 0;
    StagedScreen::init();
    countUsage(Usage::StageMapOpened);
    return true;
}

void MapScene::updateLoading() {
    switch (loadingStep++) {
        case 1: addStages(); break;
        case 4: addSigns(); break;
        case 6: addStoryPanel(); break;
        case 11: isEntered = true; break;
        default: break;
    }
}

void MapScene::addStages() {
    stageIcons = background->add(std::make_shared<CardShelf>(ROW_PITCH), {.z = Backdrop::CARDS});
    // Rows are added in the order of StageRow's values, because startAt below and changeRow
    // convert between the two.
    addStageRow("mapScene/020_icon_ditu_ziyou", stageCountByRow[toInt(StageRow::Free)]);
    addStageRow("mapScene/020_icon_ditu_juqing", stageCountByRow[toInt(StageRow::Story)]);
    stageIcons->startAt(toInt(StageRow::Story));

    // The furthest open stage is selected; once chapterIndex has gone past the last story stage,
    // the clamp keeps the last one. With chapterIndex 4, stages 0 to 4 are open and the locks go
    // on from 5.
    index = std::clamp(chapterIndex, 0, STORY_STAGE_COUNT - 1);
    CardRow& story = stageIcons->currentRow();
    story.setFocus(index);
    story.arrange();
    // They start edge-on so that the tilt to 0 in enter turns them into view.
    for (const auto& frame : story.cards()) frame->setRotationX(EDGE_ON);
    for (int locked = index + 1; locked < story.count(); ++locked) {
        story.cards()[locked]->add(picture(art::LOCK), {.anchor = BottomLeft, .at = {260, 0}});
    }

    focus = background->add(loopingSkeleton("mapScene/020_ani_jiaodian", "1_idle"), {.at = FOCUS_HIDDEN});
    focus->setVisible(false);
}

void MapScene::addStageRow(const std::string& picturePrefix, int count) {
    CardRow& row = stageIcons->addRow(STAGE_LAYOUT);
    for (int number = 1; number <= count; ++number) {
        row.addCard(framed("mapScene/020_icon_ditu_1.png", concat(picturePrefix, number, ".png")));
    }
}

void MapScene::addSigns() {
    rowTitle = background->add(skeleton(art::TOP_BAR), {.z = Backdrop::CARDS, .at = TopBar::PLACE});
    rowTitle->setVisible(false);
    background->addDetail(keyHints(), {.z = Backdrop::PANELS});
    selectionGlow =
        background->addDetail(focusArrows(), {.z = Backdrop::CARDS, .at = {470, 383}, .scale = ARROW_SPREAD});
    // The parent is scaled by 1.55, so 1 / 1.55 brings the picture back to its own size.
    selectionGlow->add(picture("mapScene/020_icon_ditu_r.png"), {.z = -1, .scale = 1 / ARROW_SPREAD});

    upArrow =
        background->addDetail(loopingSkeleton(art::ARROW, "1_shang"), {.z = Backdrop::OVER_CARDS, .at = {640, 535}});
    upArrow->add(picture("mapScene/020_icon_guanka_2ziyou.png"), {.anchor = BottomLeft, .at = {-76, -10}});
    downArrow =
        background->addDetail(loopingSkeleton(art::ARROW, "2_xia"), {.z = Backdrop::OVER_CARDS, .at = {640, 147}});
    downArrow->add(picture("mapScene/020_icon_guanka_1juqing.png"), {.anchor = BottomLeft, .at = {-76, -30}});
    // The visit starts on the story row, the lower one, so only the way up is offered;
    // updateArrowTips swaps them later.
    downArrow->setVisible(false);
}

void MapScene::addStoryPanel() {
    constexpr const char* halfPanel = "mapScene/020_pic_jianjiebg.png";
    textPanel = background->add(group(), {.z = Backdrop::PANELS, .at = {220, 175}, .opacity = 0});
    const auto left = textPanel->add(picture(halfPanel), AT_CORNER);
    textPanel->add(picture(halfPanel), {.anchor = BottomLeft, .at = {left->width(), 0}})->setFlippedX(true);
    storyLabel =
        textPanel->add(label(StringUtil::GBKToUTF(selectedStage().story)), {.anchor = TopLeft, .at = {40, 65}});
    storyLabel->setBox({750, 200});
}

Routine MapScene::enter() {
    background->raiseBar(FADE_TIME);
    background->dim(FADE_TIME);
    stageIcons->currentRow().tilt({.degrees = 0, .stagger = 0});
    co_await stageIcons->currentRow().atRest();

    focus->setVisible(true);
    co_await finish(*focus, sineOut(moveTo(FADE_TIME, FOCUS_PERCHED)));
    // Lifted only now, since the pointer must climb behind the frame before it may stand in front
    // of it.
    focus->setZ(Backdrop::OVER_CARDS);

    playThenLoop(*rowTitle, titleAnimation(typeIndex, "1xialuo"), titleAnimation(typeIndex, "2jingzhi"));
    background->showDetails(FADE_TIME);
    co_await still(*upArrow);
    textPanel->run(fadeIn(FADE_TIME));
}

void MapScene::handleKeys() {
    if (isKeyPressed(KEYBIT_BACK)) {
        leave(leaveFor(SceneId::Hub));
    } else if (isKeyPressed(KEYBIT_OK)) {
        playSplat();
        perform(confirm());
    } else if (const int step = sidewaysKey()) {
        moveAlongRow(step);
    } else if (const int rows = verticalKey()) {
        changeRow(rows);
    }
}

void MapScene::moveAlongRow(int step) {
    // At chapterIndex 2, a step right from story stage 2 is refused, while the free row has no
    // such limit. The lock is tested first because slide would already move the row.
    const bool isLocked = typeIndex == StageRow::Story && index + step > chapterIndex;
    if (isLocked || !stageIcons->currentRow().slide(step)) return;
    index += step;
    showStory();

    swapUnseen(*selectionGlow, HOP_TIME, [] {});
    // A hop cut short can leave the pointer faded, low or behind the cards; the new sequence sets
    // all three anew.
    focus->stopActions();
    // Depth and place change while the pointer is invisible; it then rises behind the frame and
    // comes to the front at the top, 0.2 s in all.
    focus->run(sequence(fadeOut(HOP_TIME), setZOf(*focus, 0), moveTo(0, FOCUS_HIDDEN),
                        together(fadeIn(HOP_TIME), moveTo(HOP_TIME, FOCUS_PERCHED)),
                        setZOf(*focus, Backdrop::OVER_CARDS)));
}

void MapScene::changeRow(int step) {
    if (!stageIcons->canScroll(step)) return;
    rowTitle->setTimeScale(TITLE_SWAP_SPEED);
    // Played before typeIndex changes, since the leaving title belongs to the old row; the two
    // queued below belong to the new one.
    rowTitle->play(titleAnimation(typeIndex, "3shangsheng"), false);

    stageIcons->scroll(step);
    typeIndex = static_cast<StageRow>(stageIcons->currentIndex());
    index = stageIcons->currentRow().focus();

    rowTitle->queue(titleAnimation(typeIndex, "1xialuo"), false);
    rowTitle->queue(titleAnimation(typeIndex, "2jingzhi"), true);
    showStory();
    updateArrowTips();
}

void MapScene::showStory() {
    // The text is looked up inside the callback, so it is that of the stage selected when the swap
    // runs.
    swapUnseen(*storyLabel, TEXT_SWAP_TIME,
               [this] { storyLabel->setText(StringUtil::GBKToUTF(selectedStage().story)); });
}

void MapScene::updateArrowTips() {
    swapUnseen(*upArrow, PICTURE_SWAP_TIME, [this] { upArrow->setVisible(typeIndex == StageRow::Story); });
    swapUnseen(*downArrow, PICTURE_SWAP_TIME, [this] { downArrow->setVisible(typeIndex == StageRow::Free); });
}

Routine MapScene::confirm() {
    const auto confirmEffect = background->add(skeleton(art::TOMATO_SPLAT), {.z = Backdrop::EFFECTS, .at = {470, 360}});
    confirmEffect->setTimeScale(SPLAT_SPEED);
    confirmEffect->play("1_chixu", false);
    confirmEffect->onComplete([&effect = *confirmEffect](int, const std::string&) { effect.removeFromParent(); });
    // The delay runs on the background because the effect removes itself when its animation ends.
    co_await finish(*background, delay(SPLAT_DELAY));
    co_await onHitOver();
}

Routine MapScene::onHitOver() {
    std::shared_ptr<RecommendScene> overlay;
    if (HttpUtils::introStage >= FIRST_PROGRESS_WITH_OFFERS) {
        const bool partnersAllowed =
            index >= FIRST_STAGE_WITH_PARTNER_OFFERS && HttpUtils::introStage == HttpUtils::TUTORIAL_DONE;
        // Made even for nothing, since the host counts every choice.
        overlay = RecommendScene::create(chooseRecommendation(partnersAllowed));
    }
    if (overlay && overlay->offer()) {
        co_await showOverlay(overlay);
        // A cancelled offer ends the routine here: the screen is not marked as leaving, no battle
        // starts, and the selection stays.
        if (overlay->wasCancelled()) co_return;
    } else {
        // The counters of a row lie one after another, so stage index 2 is counted two places
        // after the row's first.
        countUsage((typeIndex == StageRow::Story ? Usage::StoryStageStarted : Usage::FreeMapStarted) + index);
    }
    stage = SceneStage::Leaving;
    co_await leaveFor(SceneId::Battle);
}

Routine MapScene::leaveFor(SceneId next) {
    CardRow& row = stageIcons->currentRow();
    // The spread is shared out over the row: 20 frames turn 0.005 s apart, and a longer row takes
    // no longer to get going.
    Tilt away{.degrees = EDGE_ON, .stagger = ROW_TURNING_SPREAD / static_cast<float>(row.count())};
    if (next == SceneId::Battle) away.focusedDelay = CHOSEN_STAGE_LINGER;
    row.tilt(away);
    rowTitle->play(titleAnimation(typeIndex, "3shangsheng"), false);
    background->hideDetails(FADE_TIME);
    background->undim(FADE_TIME);
    textPanel->run(fadeOut(FADE_TIME));
    focus->run(fadeOut(FADE_TIME));
    co_await row.atRest();

    if (next == SceneId::Battle) audio::pauseMusic();
    goTo(next);
}
