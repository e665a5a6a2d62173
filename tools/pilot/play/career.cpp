/*
 * Carries one account through battle after battle and keeps the log. Each call of play reaches the
 * stage, writes down the gear and the purchases since the last battle, lets a BattlePilot fight,
 * and fills the same log entry with the result. The digest boils the saves down to one short text,
 * by which two runs can be compared.
 */
#include "pilot/play/career.h"

#include <md5.h>

#include <iomanip>
#include <iostream>
#include <utility>

#include "battle/game_scene.h"
#include "engine/core/log.h"

using engine::concat;

namespace {

constexpr int FREE_MAP_FRAMES = framesOf(120);

RunOptions runOptionsFor(const PilotOptions& options, const Profile& saves) {
    return {.profile = saves,
            .intro = saves.empty(),
            .seed = options.seed,
            .display = options.shots.empty() ? engine::DisplayMode::None : engine::DisplayMode::OffScreen,
            .assets = options.assets};
}

// Each weapon as its id with its power, clip and reload levels; each partner as its id with its level.
Json::Value gearInUse() {
    Json::Value gear;
    for (const WeaponId weapon : DataManager::weaponIdInGame) {
        if (weapon == WeaponId::None) continue;
        const WeaponLevels& levels = DataManager::weaponAttributeLv.at(DataManager::getWeaponIndex(weapon));
        // Weapon 3 with power 2, clip 1 and reload 4 reads "3:2/1/4".
        gear["weapons"].append(
            concat(toInt(weapon), ":", levels.power, "/", levels.bulletNum, "/", levels.addBulletSpeed));
    }
    for (const PartnerId partner : DataManager::partnerIdInGame) {
        if (partner == PartnerId::None) continue;
        gear["partners"].append(concat(toInt(partner), ":", DataManager::partnerLv.at(partnerIndex(partner))));
    }
    return gear;
}

void describe(const BattleRecord& record, Json::Value& entry) {
    entry["result"] = nameOf(record.outcome);
    entry["frames"] = record.frames;
    entry["level"] = record.level;
    entry["kills"] = record.kills;
    entry["biscuits"] = record.biscuits;
    entry["damage"] = record.damageTaken;
    entry["lowest_hp_percent"] = record.lowestHpPercent;
    entry["rescue_items"] = record.rescueItemsUsed;
    if (record.outcome == Outcome::Stuck) entry["stuck_at"] = record.standstill;
}

}  // namespace

// The game must be built first, since the walk is made from it and the shopper from the walk;
// their order in the class sees to that.
Career::Career(const PilotOptions& options, const Profile& saves)
    : game(runOptionsFor(options, saves)),
      orders{.style = {.skill = options.skill},
             .seed = options.seed,
             .hasHadEnough = [](int frames) { return frames >= FREE_MAP_FRAMES; }},
      pictureFolder(options.shots),
      isInIntro(saves.empty()) {}

BattleRecord Career::play(int stage) {
    // On the first call for a new player the intro chooses the battle. The stage passed in is then
    // just logged, so it should be the first.
    if (std::exchange(isInIntro, false)) {
        if (!game.runUntilScreen<GameScene>()) throw std::runtime_error("the intro leads to no battle");
    } else if (stage < FIRST_FREE_MAP) {
        // Rows count from 0 within their type, so stage 1 is story row 0 and FIRST_FREE_MAP is
        // free row 0.
        walk.startStage(StageRow::Story, stage - 1);
    } else {
        walk.startStage(StageRow::Free, stage - FIRST_FREE_MAP);
    }

    // Appended before the fight, so the gear is that at the start, and the log's size already
    // includes this battle.
    Json::Value& entry = log.append(gearInUse());
    entry["stage"] = stage;
    entry["purchases"] = std::exchange(purchases, 0);
    if (!pictureFolder.empty()) {
        // The first battle on stage 1 gives "01_stage1", to which the pilot adds the number of
        // each picture.
        orders.pictures = pictureFolder / concat(std::setfill('0'), std::setw(2), log.size(), "_stage", stage);
    }
    BattleRecord record = BattlePilot(game, orders).play();
    describe(record, entry);
    std::clog << "battle " << log.size() << ": stage " << stage << " " << nameOf(record.outcome) << " after "
              << record.frames / framesOf(1) << " s, with " << record.kills << " kills and " << record.biscuits
              << " biscuits\n";
    return record;
}

std::string Career::digest() const {
    std::string all;
    for (const auto& [type, text] : game.saves()) all += concat(toInt(type), "=", text, "\n");
    std::array<char, MD5_DIGEST_STRING_LENGTH> hex{};
    // MD5Data returns the buffer it was given, and the string copies it before the buffer goes
    // away.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(all.data()), all.size(), hex.data());
}
