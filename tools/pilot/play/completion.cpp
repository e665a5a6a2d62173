/*
 * Earns what the story leaves open, by farming free maps and watching videos until each purchase
 * can be paid. Partners come first, then each weapon is bought and used until it is maxed, then
 * costumes, the richest battle and the partners' levels. The rule for leaving a free map lives in
 * the career's orders and changes on the way, so the steps depend on their order.
 */
#include "pilot/play/completion.h"

#include <algorithm>

#include "battle/game_scene.h"
#include "data/achievement.h"
#include "equipment/purchases.h"
#include "equipment/wardrobe.h"
#include "pilot/play/career.h"

using enum WeaponId;

namespace {

// Each, once raised, has unlocked what follows.
constexpr std::array WEAPONS_TO_BUY = {EggShooter,       MeatStriker,       ToastCannon,   ButterBomb,  SodaLauncher,
                                       MagneticCannon,   ChocolateSprayer,  CoconutCannon, BurstImpact, ChiliSprayer,
                                       RainbowLightning, DandelionAssassin, PeanutGatling};
constexpr int KILLS_WITH_EACH_WEAPON = 400;
// Counted from 1, hence the index one lower wherever it is used.
constexpr int RICHEST_BATTLE = 11;  // the achievement
constexpr int LONGEST_VISIT = framesOf(60 * 60);
constexpr unsigned MOST_BATTLES = 2000;

bool hasEmptiedTheMap(int frames) {
    constexpr int USUAL_VISIT = framesOf(3 * 60);
    // A few drops may stay behind, so that the hero does not chase the last ones.
    constexpr std::size_t CRUMBS = 10;
    return frames > USUAL_VISIT || (BattleState::chestVector.empty() && BattleState::dropVector.size() < CRUMBS);
}

bool hasFilledHisPockets(int frames) {
    return frames > LONGEST_VISIT ||
           GameScene::getInstance()->battleCoins >= Achievement::info.at(RICHEST_BATTLE - 1).target;
}

class Completionist {
public:
    explicit Completionist(Career& career) : career(career), walk(career.walk) {}

    void earnEverything() {
        // The kills of a visit are counted for the weapon being mastered, so the hero must not
        // change it.
        career.orders.style.switchesWeapons = false;
        career.orders.hasHadEnough = hasEmptiedTheMap;
        gatherPartners();
        for (const WeaponId weapon : WEAPONS_TO_BUY) master(weapon);
        wearFullSets();
        while (!std::ranges::all_of(SuitOwnership::isBought, std::identity{})) farm(nextFreeMap());
        // From here a visit lasts until the target is reached or an hour is over, so the short
        // rounds over the maps have to be done before.
        career.orders.hasHadEnough = hasFilledHisPockets;
        career.orders.style.fetchesChests = false;
        while (!Achievement::updateInfo.at(RICHEST_BATTLE - 1).completed) farm(LAST_FREE_MAP);
        for (int index = 0; index < PARTNER_COUNT; ++index) raiseToTop(partnerAt(index));
        career.shop();
    }

private:
    // Each battle lengthens the log by one, so repeated calls go round the free maps in turn.
    int nextFreeMap() const { return FIRST_FREE_MAP + static_cast<int>(career.log.size()) % FREE_STAGE_COUNT; }

    // Returns the kills.
    int farm(int freeMap) {
        // The log holds the story's battles too, and they count towards the limit.
        if (career.log.size() >= MOST_BATTLES) throw std::runtime_error("the farming has no end");
        const BattleRecord record = career.play(freeMap);
        if (record.outcome == Outcome::Stuck) throw std::runtime_error("stuck on a free map: " + record.standstill);
        career.shop();
        return record.kills;
    }

    // Biscuits come first, because farming includes a round of shopping, which may spend cheese
    // already gathered. A price of 0 asks for no saving.
    void saveUp(int biscuits, int cheese) {
        while (!canAfford({{ItemId::Biscuits, biscuits}})) farm(LAST_FREE_MAP);
        while (!canAfford({{ItemId::Cheese, cheese}})) walk.watchVideo();
    }

    void expect(bool isBought) const {
        if (!isBought) throw std::runtime_error(walk.lastTip());
    }

    void gatherPartners() {
        for (int index = 0; index < PARTNER_COUNT; ++index) {
            saveUp(0, PartnerScene::PRICE);
            expect(walk.buyPartner(partnerAt(index)));
        }
        walk.deployPartner(PartnerId::Velna, 0);
        walk.deployPartner(PartnerId::Tevo, 1);
    }

    void master(WeaponId weapon) {
        const int index = DataManager::getWeaponIndex(weapon);
        saveUp(0, WeaponOwnership::price.at(index));
        expect(walk.buyWeapon(weapon) && WeaponOwnership::isBought.at(index));
        walk.carryWeapon(weapon, 0);
        // Both conditions must be met. At 150 kills a visit, the third one passes 400 with 450,
        // but the farming goes on until the weapon is maxed as well.
        for (int kills = 0; kills < KILLS_WITH_EACH_WEAPON || !DataManager::isWeaponMaxed(index);) {
            kills += farm(nextFreeMap());
        }
    }

    void wearFullSets() {
        for (const SuitInfo& costume : DataManager::suitInfo) {
            if (costume.slot != SuitSlot::FullSet) continue;
            saveUp(0, FULL_SET_PRICE);
            expect(walk.useCostume(costume.id));
            // The first use may have bought the costume without putting it on; a second use then
            // wears it.
            if (DataManager::wornSuit(SuitSlot::FullSet) != costume.id) walk.useCostume(costume.id);
        }
    }

    void raiseToTop(PartnerId partner) {
        // The level is a reference, so the loop sees it rise after each purchase; a copy would
        // keep asking for the first price without end.
        for (const int& level = DataManager::partnerLv.at(partnerIndex(partner)); level < MAX_PARTNER_LEVEL;) {
            const LevelUpCost cost = PartnerOwnership::levelUpCost.at(level);
            saveUp(cost.biscuits, cost.cheese);
            expect(walk.levelUpPartner(partner));
        }
    }

    Career& career;
    ScreenWalk& walk;
};

}  // namespace

void earnEverything(Career& career) {
    Completionist(career).earnEverything();
}
