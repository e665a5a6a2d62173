/*
 * Puts the partners named in `partnerIdInGame` into the battle and adds, swaps or dismisses them
 * while it runs. Each is built at the hero from an id and a battle slot and joins `partnerVector`,
 * which is kept sorted by that slot. A change has to reach the stored ids, the list, the
 * `partnerDeath` flags and the HUD, and the stored ids come first because the battle slot is
 * worked out from them.
 */
#include <algorithm>

#include "battle/game_scene.h"
#include "battle/object_state.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr Size kPartnerSize{160, 260};  // before scaling

// Where a partner who joins during the battle appears, from the hero, by team slot.
constexpr std::array<Vec2, 2> kJoiningPlaces = {Vec2{50, 50}, Vec2{-50, 50}};

// In battle the team closes ranks: behind an empty first slot, the second partner takes the first place.
int battleSlotOf(int teamSlot) {
    // With the ids {None, X}, team slot 1 gives battle slot 0; behind a first partner it stays 1.
    return DataManager::partnerIdInGame[0] == PartnerId::None ? 0 : teamSlot;
}

bool isKnown(PartnerId id) {
    const bool known = partnerIndex(id) >= 0 && partnerIndex(id) < PARTNER_COUNT;
    if (!known && id != PartnerId::None) logWarning("there is no partner ", toInt(id));
    return known;
}

int slotOf(const std::shared_ptr<Partner>& partner) {
    return partner->slotIndex;
}

std::shared_ptr<Partner> makePartner(PartnerId id, int slot) {
    const Player& hero = *BattleState::player;
    auto partner = Partner::create(BattleState::physicsLayer, id);
    partner->loadRes();
    partner->slotIndex = slot;
    partner->setContent(hero.x(), hero.y(), kPartnerSize.width, kPartnerSize.height, toInt(ObjectState::Always));
    partner->setPosition(hero.partnerSlotPoint(slot));
    return partner;
}

void sendAway(Partner& partner) {
    partner.abortSkill();
    partner.retire();
}

}  // namespace

// Whoever fell on an earlier map of the chapter keeps a grey portrait and stays out.
void GameScene::createPartner() {
    for (int teamSlot = 0; teamSlot < std::ssize(DataManager::partnerIdInGame); ++teamSlot) {
        const PartnerId id = DataManager::partnerIdInGame[teamSlot];
        if (!isKnown(id)) continue;
        const int slot = battleSlotOf(teamSlot);
        hud->setPortrait(slot, id);
        if (!m_bInOneChapter || !m_stGameSaveData.partnerDeath.at(slot)) initPartner(id, slot);
    }
}

void GameScene::initPartner(PartnerId id, int slot) {
    const auto partner = makePartner(id, slot);
    // A partner that `enlist` refuses is retired at once and affects neither the order nor
    // `currentParNum`.
    if (!enlist(partnerVector, partner)) return partner->retire();
    std::ranges::sort(partnerVector, {}, slotOf);
    currentParNum = std::max(currentParNum, slot + 1);
}

void GameScene::changePartner(PartnerId id, int slot) {
    const auto place = std::ranges::find(partnerVector, slot, slotOf);
    if (place == partnerVector.end()) return initPartner(id, slot);

    // The newcomer takes over the same place and slot, so the list needs no sorting, and `former`
    // keeps the old partner alive until the object table has made the exchange.
    const auto former = std::exchange(*place, makePartner(id, slot));
    objectTable->exchangeObject(*former, *place);
    sendAway(*former);
}

void GameScene::setPartner(PartnerId id, int teamSlot) {
    if (!isKnown(id)) return;
    DataManager::partnerIdInGame.at(teamSlot) = id;
    const int slot = battleSlotOf(teamSlot);
    changePartner(id, slot);
    for (const auto& partner : partnerVector) {
        // Overrides the slot point set by `makePartner`. The offset goes by team slot, so a second
        // partner who moved up to battle slot 0 still appears 50 to the left.
        if (partner->slotIndex == slot) partner->setPosition(player->position() + kJoiningPlaces.at(teamSlot));
    }
    partnerDeath.at(slot) = false;
    hud->setPortrait(slot, id);
    hud->updatePartnerInfo();
}

void GameScene::dismissPartners() {
    DataManager::partnerIdInGame = {};
    // The member list is already empty when the first partner is sent away, so the loop does not
    // depend on it.
    for (const auto& partner : std::exchange(partnerVector, {})) {
        partnerDeath.at(partner->slotIndex) = true;
        sendAway(*partner);
    }
    hud->updatePartnerInfo();
}
