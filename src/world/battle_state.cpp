/*
 * Guards the changes of the battle's stage and lets go of the shared world.
 */
#include "world/battle_state.h"

namespace {

bool waitsForThePlayer(BattleStage stage) {
    return stage == BattleStage::Cutscene || stage == BattleStage::ChestOpening ||
           stage == BattleStage::TutorialPicture;
}

}  // namespace

bool BattleState::enterStage(BattleStage next) {
    if (stage == BattleStage::Result) return false;
    // A refused skill is not queued; the caller has to act on the false.
    if (next == BattleStage::PartnerSkill && waitsForThePlayer(stage)) return false;
    stage = next;
    return true;
}

void BattleState::leaveStage(BattleStage finished) {
    // If Pause has replaced CameraPan, a late `leaveStage(CameraPan)` changes nothing.
    if (stage == finished) enterStage(BattleStage::Playing);
}

// The stage, map sizes and flags keep their values; this drops the owning pointers and the
// key-enemy ids.
void BattleState::releaseWorld() {
    const auto clearAll = [](auto&... lists) { (lists.clear(), ...); };
    clearAll(partnerVector, enemyVector, bulletVector, dropVector, chestVector, animationObjectVector,
             specialObjectVector, effectVector, enemyHurtEffectVector, mapPointVector, cameraCollisionVector,
             battleZoneVector, bornZoneVector, triggerVector, enemyInfoVectors);
    player.reset();
    physicsLayer.reset();
    uiLayer.reset();
    hurtShader.reset();
}
