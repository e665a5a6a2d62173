/*
 * Makes up the saves of a player by picking a standing and rolling his stage, levels, belongings
 * and supplies within its bounds. The rolls are written to the game's own statics, inside the
 * function handed to profileWith(). All chance comes from the caller's Dice in a fixed order, so
 * adding or moving one roll changes the ones after it for the same seed.
 */
#include "pilot/monkey/random_profile.h"

#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "pilot/profiles.h"
#include "services/http_utils.h"

namespace {

struct Standing {
    int leastStage;
    int mostStage;
    int ownedPercent;     // of the weapons, partners and costumes
    int strengthPercent;  // of the highest levels
    int mostBiscuits;
    int mostCheese;
    int mostOfOtherItems;
};

// Each row is equally likely. They are not a plain ladder: the last one owns everything late in
// the story, but at low levels and with few biscuits.
constexpr Standing STANDINGS[] = {
    {2, 4, 0, 10, 500, 20, 1},
    {4, 12, 30, 50, 5'000, 400, 4},
    {STORY_STAGE_COUNT, STORY_STAGE_COUNT, 100, 100, 999'999, 99'999, 99},
    {STORY_STAGE_COUNT, STORY_STAGE_COUNT, 70, 70, 200'000, 5'000, 30},
    {15, STORY_STAGE_COUNT, 100, 10, 100, 10, 20},
};

constexpr int NEW_PLAYER_PERCENT = 12;

// In the upper half of what his strength allows.
int levelOf(const Standing& standing, int highest, Dice& dice) {
    // A highest level of 20 at 50 percent gives 10, and a roll from 5 to 10. A small product such
    // as 5 at 10 percent rounds to 0 and is lifted to 1.
    const int most = std::max(1, highest * standing.strengthPercent / 100);
    return dice.between((most + 1) / 2, most);
}

// Into an empty slot, or now and then in place of what is there.
template <typename Id>
void offerToSlots(std::array<Id, 2>& slots, Id id, int offersSoFar, Dice& dice) {
    // The first two offers fill the slots. The third rolls 0 to 2, where 2 means it is not taken,
    // so in the end every owned id is equally likely to be equipped, and none twice.
    const int slot = offersSoFar < std::ssize(slots) ? offersSoFar : dice.below(offersSoFar + 1);
    if (slot < std::ssize(slots)) slots.at(slot) = id;
}

void giveWeapons(const Standing& standing, Dice& dice) {
    for (int index = 0, owned = 0; index < WEAPON_COUNT; ++index) {
        // A weapon without a price is always owned, and uses up no roll.
        if (WeaponOwnership::price.at(index) > 0 && !dice.chance(standing.ownedPercent)) continue;
        WeaponOwnership::isBought.at(index) = true;
        const bool isMaxed = dice.chance(standing.strengthPercent / 2);
        for (const WeaponAttribute attribute : UPGRADE_ATTRIBUTES) {
            const int highest = DataManager::weaponAttributeMaxLv.at(index)[attribute];
            DataManager::weaponAttributeLv.at(index)[attribute] = isMaxed ? highest : levelOf(standing, highest, dice);
        }
        offerToSlots(DataManager::weaponIdInGame, DataManager::getWeaponIdByIndex(index), owned++, dice);
    }
}

void givePartners(const Standing& standing, Dice& dice) {
    for (int index = 0, owned = 0; index < PARTNER_COUNT; ++index) {
        if (!dice.chance(standing.ownedPercent)) continue;
        PartnerOwnership::isBought.at(index) = true;
        DataManager::partnerLv.at(index) = levelOf(standing, MAX_PARTNER_LEVEL, dice);
        offerToSlots(DataManager::partnerIdInGame, partnerAt(index), owned++, dice);
    }
}

void giveCostumes(const Standing& standing, Dice& dice) {
    // At 70 percent owned this gives a chance of 52 percent for each costume.
    for (bool& isBought : SuitOwnership::isBought) isBought = dice.chance(standing.ownedPercent * 3 / 4);
    const int row = dice.below(SUIT_COUNT);
    const SuitInfo& suit = DataManager::suitInfo.at(row);
    // If the one costume rolled is not owned, what he wears stays unchanged.
    if (SuitOwnership::isBought.at(row)) DataManager::wornSuit(suit.slot) = suit.id;
}

void giveItems(const Standing& standing, Dice& dice) {
    for (int& count : DataManager::itemNumInGame) count = dice.between(0, standing.mostOfOtherItems);
    // Set after the loop, so that the general limit cannot replace these two.
    DataManager::itemCount(ItemId::Biscuits) = dice.between(0, standing.mostBiscuits);
    DataManager::itemCount(ItemId::Cheese) = dice.between(0, standing.mostCheese);
}

}  // namespace

Profile randomProfile(Dice& dice) {
    // An empty profile stands for a new account, which the monkey starts with the intro.
    if (dice.chance(NEW_PLAYER_PERCENT)) return {};
    return profileWith([&dice] {
        const Standing& standing = dice.oneOf(STANDINGS);
        // Stages count from 1 and the index from 0: stage 4 becomes 3, and the intro stage below
        // 6, unless TUTORIAL_DONE is lower.
        StageSelection::chapterIndex = dice.between(standing.leastStage, standing.mostStage) - 1;
        HttpUtils::introStage = std::min(2 * StageSelection::chapterIndex, HttpUtils::TUTORIAL_DONE);
        DataManager::playerInfo.level = static_cast<float>(levelOf(standing, MAX_HERO_LEVEL, dice));
        giveWeapons(standing, dice);
        givePartners(standing, dice);
        giveCostumes(standing, dice);
        giveItems(standing, dice);
    });
}
