/*
 * Carries out trigger commands: `activeTrigger` picks the action and hands on the raw numbers,
 * whose meaning depends on the command. Commands for a single map object share the lookup in
 * `commandObject`. Those that take over the battle, such as a cut-scene, a camera pan, a tutorial
 * picture or the result, first ask `enterStage` and go no further when it refuses. Progress and
 * gifts change in memory first and are then saved by type.
 */
#include <algorithm>

#include "battle/game_scene.h"
#include "battle/object_state.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "foundation/globe.h"
#include "services/http_utils.h"
#include "world/battle_zone.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kHeroDialogId = 1;
constexpr int kAlwaysAnswersType = 3;  // an object of this type is switched whatever its state
constexpr int kLoopSound = -1;
constexpr int kTutorialStages = 3;
constexpr int kNoStoryStage = -1;

enum class TutorialGift { RescueItems = 1, SecondWeapon = 2 };
constexpr int kGiftOfEachItem = 2;

void save(SaveType type) {
    HttpUtils::getInstance()->saveGameData(type);
}

// Switches an object, and every enemy that shares its id. False when its state makes it ignore this.
bool switchObject(MapObject& object, bool active) {
    if (!answersNow(object) && object.type != kAlwaysAnswersType) return false;
    object.setActive(active);
    for (const auto& enemy : BattleState::enemyVector) {
        if (enemy->id == object.id) enemy->setActive(active);
    }
    return true;
}

// The tutorial alternates between a battle and a lesson on the hub, two steps to each of its stages.
void advanceTutorial(int stageIndex) {
    // Clearing stage 1 counts only while `introStage` is 2 and makes it 3, so clearing it again
    // finds another step and changes nothing. Stages from 3 up are outside the tutorial.
    if (stageIndex >= kTutorialStages || HttpUtils::introStage != 2 * stageIndex) return;
    ++HttpUtils::introStage;
    save(SaveType::Tutorial);
}

void unlockNextStage(int stageIndex) {
    // Only clearing the newest open stage moves the chapter on: with `chapterIndex` at 4, another
    // clear of stage 2 unlocks nothing. The last story stage has no successor.
    if (stageIndex != StageSelection::chapterIndex || stageIndex + 1 >= STORY_STAGE_COUNT) return;
    StageSelection::chapterIndex = stageIndex + 1;
    save(SaveType::Chapter);
}

void clearLevel() {
    // When the result stage is refused, the clear is neither reported nor saved.
    if (!BattleState::enterStage(BattleStage::Result)) return;
    // A free map's index counts within its own row, so its clear must not pass for that of the story stage with the
    // same index: it takes the tutorial no further and earns no stage's achievement.
    const bool isStory = StageSelection::typeIndex == StageRow::Story;
    if (isStory) advanceTutorial(StageSelection::index);
    AchievementRecords::reportStageClear(isStory ? StageSelection::index : kNoStoryStage,
                                         BattleState::player->coinTotal);
    save(SaveType::Achievements);
    if (isStory) unlockNextStage(StageSelection::index);
    BattleState::player->setStage(PlayerStage::Victory);
}

void showPartners(bool visible) {
    for (const auto& partner : BattleState::partnerVector) partner->setVisible(visible);
}

}  // namespace

void GameScene::activeTrigger(TriggerCommand command, int p1, int p2, int p3, const std::string& text) {
    if (!grid) return;
    player->facingHold = 0;

    using enum TriggerCommand;
    switch (command) {
        case Activate:
        case Deactivate:
        case Show:
        case Hide:
        case MoveBy:
        case PlaceAt:
        case SetState:
        case SetDepth: commandObject(command, p1, p2, p3); break;
        case Cutscene: startCutscene(p1, p2); break;
        case DialogLine: showDialogLine(p1, p2, p3); break;
        case Music:
            audio::pauseMusic();
            Globe::playBgSound("music/" + text);
            break;
        case Sound: Globe::playEffect("music/" + text, p1 == kLoopSound); break;
        case LevelClear: clearLevel(); break;
        // `p2` counts down from the map's top edge, while the target's y counts up: on a map 1000
        // high, 300 becomes 700.
        case TriggerCommand::GuideArrow: guideArrow->target = Vec2{p1, mapHeight - static_cast<float>(p2)}; break;
        case HideArrow: guideArrow->target.reset(); break;
        case DismissPartners: dismissPartners(); break;
        case SetPartners:
            // Slot 0 goes first, since the battle slot of the second partner depends on whether
            // the first is empty.
            setPartner(static_cast<PartnerId>(p1), 0);
            setPartner(static_cast<PartnerId>(p2), 1);
            break;
        case HidePartners: showPartners(false); break;
        case ShowPartners: showPartners(true); break;
        case TutorialPicture:
            if (enterStage(BattleStage::TutorialPicture)) tutorial.show(p1);
            break;
        case TutorialGift: giveTutorialGift(p1); break;
    }
}

void GameScene::commandObject(TriggerCommand command, int id, int p2, int p3) {
    const auto object = objectTable->getObjectByOldID(id);
    // An id that finds nothing, or finds an object now carrying another id, makes the command do
    // nothing.
    if (!object || object->id != id) return;

    using enum TriggerCommand;
    switch (command) {
        case Activate: activate(*object); break;
        case Deactivate:
            // An object that ignores the switch keeps its stage as well; otherwise it is armed
            // again.
            if (switchObject(*object, false)) object->setStage(MapObject::kArmed);
            break;
        case Show: object->setVisible(true); break;
        case Hide: object->setVisible(false); break;
        case MoveBy: object->setPosition(object->position() + Vec2{p2, p3}); break;
        case PlaceAt: object->setPosition({p2, p3}); break;
        case SetState:
            object->state = p2;
            // The new state is stored before this test, which therefore judges by it. `Never`
            // leaves the stage as it was.
            if (stateOf(*object) != ObjectState::Never) object->setStage(MapObject::kArmed);
            break;
        case SetDepth: object->setZ(p2); break;
        default: break;
    }
}

void GameScene::activate(MapObject& object) {
    if (!switchObject(object, true)) return;
    // If the object is a battle zone, found by its id in the zone list, the camera also pans to
    // its rectangle and the player counts as inside it. For other objects the switch is all.
    const auto zone = std::ranges::find(battleZoneVector, object.id, [](const auto& each) { return each->id; });
    if (zone == battleZoneVector.end() || !enterStage(BattleStage::CameraPan)) return;
    player->inBattleZone = true;
    camera->startPan((*zone)->getRect());
}

void GameScene::startCutscene(int number, int frames) {
    if (!enterStage(BattleStage::Cutscene)) return;
    itemWheel->putAway();
    // The cut-scene pass does not update the player, so speed, knock-back or shooting left on here
    // would still be set when it ends.
    player->speedX = player->speedY = 0;
    player->knockBackFrames = 0;
    player->isShooting = false;
    player->ceaseFire();
    player->updateIdle();
    cutscene->initCG(number, frames);
}

void GameScene::showDialogLine(int corner, int speakerId, int lineNumber) {
    objectTable->onIdChange(*player, kHeroDialogId);
    const std::optional<std::string> text = line(lineNumber);
    if (!text) return logWarning("there is no dialog line ", lineNumber);

    // A copy is filtered, so the table keeps its objects. All objects that share the id speak the
    // line, and `isDialog` is raised only once there is both a text and a speaker.
    auto speakers = objectTable->objects();
    std::erase_if(speakers, [speakerId](const auto& object) { return object->id != speakerId; });
    if (speakers.empty()) return logWarning("nobody on the map has the id ", speakerId, " to say line ", lineNumber);

    for (const auto& speaker : speakers) speaker->initDialog(*text, corner);
    isDialog = true;
    Globe::playEffect(Sound::Dialog);
}

void GameScene::giveTutorialGift(int gift) {
    // A number other than 1 or 2 matches no case and gives nothing.
    switch (static_cast<TutorialGift>(gift)) {
        case TutorialGift::RescueItems:
            for (const ItemId item : {ItemId::UfoSupport, ItemId::StormRemote, ItemId::HellChili}) {
                DataManager::addItem(item, kGiftOfEachItem);
            }
            canUseItem = true;
            save(SaveType::Items);
            break;
        case TutorialGift::SecondWeapon:
            WeaponOwnership::receiveSecondWeapon();
            save(SaveType::Weapons);
            initWeaponUI();
            isForceChangeWeapon = true;
            break;
    }
}
