/*
 * Copies level, experience and hit point limits from the data model into the hero, and applies
 * damage, healing and experience to him, with a level gained written back to the model first and
 * then read again.
 */
#include <algorithm>

#include "characters/player.h"
#include "data/data_manager.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/skeletons.h"

void Player::updateRoleInfo() {
    level = std::clamp(static_cast<int>(DataManager::playerInfo.level), 1, MAX_HERO_LEVEL);
    exp = DataManager::playerInfo.exp;
    // The clamp above keeps the level at 1 or more, so level 1 reads row 0 and the index cannot be
    // negative.
    const HeroLevelRow& row = DataManager::playerLvAttribute[level - 1];
    expRate = row.checkrate;
    maxHp = static_cast<int>(row.hp);
    baseHp = DataManager::playerLvAttribute.front().hp;
}

void Player::updateHp(int damage) {
    if (isFinished()) return;
    hp -= damage;
    blink.start();
    if (hp < 1) {
        Globe::playEffect(Sound::HeroDead);
        BattleState::enterStage(BattleStage::Result);
        setStage(PlayerStage::Dead);
        return;
    }
    Globe::playEffect(Sound::HeroHurt);
    BattleState::isShake = true;
    if (BattleState::m_pInstanceGameScene) BattleState::m_pInstanceGameScene->onHeroHurt();
}

void Player::protectSelf() {
    blink.update(isInvincible);
    // An item's protection outlasts a blink or a partner's skill that ends meanwhile.
    if (rescueKind != RescueKind::None) isInvincible = true;
}

void Player::addHp(int amount) {
    hp = std::min(hp + amount, maxHp);
}

void Player::addExp(float amount) {
    HeroProgress& progress = DataManager::playerInfo;
    // Experience beyond the cap is lost: 950 plus 40 at a rate of 2 stops at 1000. At the last
    // level it stays there.
    progress.exp = std::min(progress.exp + amount * expRate, expToLevel);
    if (progress.exp >= expToLevel && level < DataManager::playerLvAttribute.back().level) levelUp();
    exp = progress.exp;
}

void Player::levelUp() {
    DataManager::playerInfo = {.level = static_cast<float>(level + 1), .exp = 0};
    updateRoleInfo();
    // A dead hero keeps the new level, but is not refilled, which would revive his hit points.
    if (playerStage == PlayerStage::Dead) return;
    hp = maxHp;
    Globe::playEffect(Sound::LevelUp);
    levelUpSkeleton->setVisible(true);
    levelUpSkeleton->play("1_chixu", false);
}
