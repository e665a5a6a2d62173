/*
 * Picks one thing to recommend and works out which slot it concerns. The helpers collect candidate
 * ids from ownership, levels and the current equipment, and drawFrom() takes one at random. An
 * empty list becomes a recommendation of type None, which tests as false and so lets the chooser
 * move on. The player's data is read here and not changed.
 */
#include "frontend/recommendation.h"

#include <algorithm>
#include <vector>

#include "data/data_manager.h"
#include "data/ownership.h"
#include "foundation/globe.h"

namespace {

// References, so they show the equipment as it is at the time of each call.
const auto& carried = DataManager::weaponIdInGame;
const auto& team = DataManager::partnerIdInGame;

template <typename Id>
bool holds(const std::array<Id, 2>& slots, Id id) {
    return std::ranges::count(slots, id) > 0;
}

int levelOf(PartnerId partner) {
    // at() throws for an index out of range, so callers rule out an empty slot first.
    return DataManager::partnerLv.at(partnerIndex(partner));
}

Recommendation drawFrom(RecommendType type, const std::vector<int>& ids) {
    if (ids.empty()) return {};
    // Relies on getRandom(n) staying within 0 to n - 1.
    return {type, ids[Globe::getRandom(static_cast<int>(ids.size()))]};
}

// The weapons that are unlocked and not carried.
std::vector<int> spareWeapons(bool onlyUnowned) {
    std::vector<int> ids;
    for (int index = 0; index < WEAPON_COUNT; ++index) {
        const WeaponId id = DataManager::getWeaponIdByIndex(index);
        if (!WeaponOwnership::isUnLock[index] || holds(carried, id)) continue;
        if (!onlyUnowned || !WeaponOwnership::isBought[index]) ids.push_back(toInt(id));
    }
    return ids;
}

// The partners that are not in the team.
std::vector<int> sparePartners(bool onlyUnowned) {
    std::vector<int> ids;
    for (int index = 0; index < PARTNER_COUNT; ++index) {
        if (holds(team, partnerAt(index))) continue;
        if (!onlyUnowned || !PartnerOwnership::isBought[index]) ids.push_back(toInt(partnerAt(index)));
    }
    return ids;
}

Recommendation moreFromOwnedWeapons() {
    // Owned weapons count here as well. Raising levels comes up once slot 1 is filled.
    if (carried[1] == WeaponId::None) return drawFrom(RecommendType::Weapon, spareWeapons(false));
    std::vector<int> raisable;
    for (const WeaponId id : carried) {
        const int index = DataManager::getWeaponIndex(id);
        // A remaining cost of 0 means there is nothing left to raise.
        if (index >= 0 && DataManager::remainingCost(index) > 0) raisable.push_back(toInt(id));
    }
    return drawFrom(RecommendType::WeaponToMax, raisable);
}

Recommendation moreFromOwnedPartners() {
    if (holds(team, PartnerId::None)) return drawFrom(RecommendType::Partner, sparePartners(false));
    std::vector<int> raisable;
    for (const PartnerId id : team) {
        if (levelOf(id) < MAX_PARTNER_LEVEL) raisable.push_back(toInt(id));
    }
    return drawFrom(RecommendType::PartnerToMax, raisable);
}

}  // namespace

Recommendation chooseRecommendation(bool partnersAllowed) {
    const auto newWeapons = spareWeapons(true);
    // With partners ruled out the list stays empty, which makes both partner tests below fail.
    const auto newPartners = partnersAllowed ? sparePartners(true) : std::vector<int>{};

    if (carried[1] == WeaponId::None && !newWeapons.empty()) return drawFrom(RecommendType::Weapon, newWeapons);
    // A gap in the team outranks a new weapon when both weapon slots are full.
    if (holds(team, PartnerId::None) && !newPartners.empty()) return drawFrom(RecommendType::Partner, newPartners);
    if (!newWeapons.empty()) return drawFrom(RecommendType::Weapon, newWeapons);
    if (!newPartners.empty()) return drawFrom(RecommendType::Partner, newPartners);
    if (const Recommendation offer = moreFromOwnedWeapons()) return offer;
    return partnersAllowed ? moreFromOwnedPartners() : Recommendation{};
}

int Recommendation::slot() const {
    switch (recommendType) {
        case RecommendType::Weapon: return carried[1] == WeaponId::None ? 1 : 0;
        case RecommendType::Partner:
            if (team[0] == PartnerId::None) return 0;
            // With both slots taken the lower level gives way: levels 3 and 5 give slot 0, while 4
            // and 4 give slot 1.
            return team[1] == PartnerId::None || levelOf(team[1]) <= levelOf(team[0]) ? 1 : 0;
        // Slot 1 is assumed when slot 0 doesn't match, so the weapon must be one that is carried.
        case RecommendType::WeaponToMax: return carried[0] == weapon() ? 0 : 1;
        case RecommendType::PartnerToMax: return team[0] == partner() ? 0 : 1;
        case RecommendType::None: break;
    }
    return 0;
}
