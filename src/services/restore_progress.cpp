/*
 * Reads a saved text back into the data model, with one branch for each type. SavedValue pairs a
 * piece of the JSON with its path, which ends in something like ".lv[2]"; it checks the piece
 * before writing a target and names the path in the log when it cannot use it. Where a type has
 * both bought flags and slots, the flags are read first, because the slots are then judged by
 * them.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "engine/core/log.h"
#include "services/http_utils.h"
#include "services/json_text.h"
#include "services/saved_progress.h"

namespace {

constexpr int MAX_COUNT = DataManager::MAX_ITEM_COUNT;  // for every other count too

// One value of a saved text. Each `read` writes its target only with something that the game can use; a value that
// is missing reads as 0 or as an empty array.
class SavedValue {
public:
    SavedValue(const Json::Value& value, std::string place) : value(value), place(std::move(place)) {}

    // The const lookup gives a null for a missing member and adds nothing to the document, so
    // lookups can be chained unchecked.
    SavedValue operator[](const char* member) const { return {value[member], place + "." + member}; }
    SavedValue operator[](int index) const { return {value[index], engine::concat(place, "[", index, "]")}; }

    template <typename Target>
    void read(Target& target, int lowest, int highest) const {
        if (!expect(value.isNumeric() || value.isNull(), "is not a number")) return;
        // Clamped while still a double, because a huge number would overflow the cast to int. With
        // limits 1 to 10, a saved 99 becomes 10 and a null, which counts as 0, becomes 1, both
        // with a line in the log; 3.7 is in range and is cut to 3 silently.
        const double number = std::clamp<double>(value.asDouble(), lowest, highest);
        if (number != value.asDouble()) engine::logWarning(place, " is out of range; it becomes ", number);
        target = static_cast<Target>(static_cast<int>(number));
    }

    void read(bool& flag) const {
        // Numbers pass as flags too, since progressText writes those of an achievement as 0 and 1.
        if (expect(value.isBool() || value.isNumeric() || value.isNull(), "is not a flag")) flag = value.asBool();
    }

    // 0 stands for none in every kind of id.
    template <typename Id, typename IsKnown>
    void readId(Id& target, IsKnown isKnown) const {
        // An id is not clamped as a count is, for the nearest known id would be another thing. A
        // null reads as 0 and so empties the target.
        if (!expect(value.isInt() || value.isNull(), "is not an id")) return;
        const auto id = static_cast<Id>(value.asInt());
        if (expect(id == Id{} || isKnown(id), "is an unknown id")) target = id;
    }

    bool isRow(int size) const {
        // A null passes as an empty row, and a row that is too long is still read as far as it
        // fits; only another kind of value is refused.
        if (!expect(value.isArray() || value.isNull(), "is not an array")) return false;
        if (std::ssize(value) > size)
            engine::logWarning(place, " has more than ", size, " elements; the rest are ignored");
        return true;
    }

    // Calls `readElement(saved, target, index)` for as many elements as both have.
    template <typename Table, typename ReadElement>
    void readEach(Table& table, ReadElement readElement) const {
        if (!isRow(std::ssize(table))) return;
        // The shorter side sets the count: three saved elements against a table of five fill the
        // first three and leave the last two as they were.
        for (int i = 0; i < std::min<int>(std::ssize(value), std::ssize(table)); ++i)
            readElement((*this)[i], table[i], i);
    }

    template <typename Table>
    void readNumbers(Table& table, int lowest, int highest) const {
        readEach(table, [=](const SavedValue& saved, auto& target, int) { saved.read(target, lowest, highest); });
    }

    template <typename Table>
    void readFlags(Table& table) const {
        readEach(table, [](const SavedValue& saved, bool& flag, int) { saved.read(flag); });
    }

    int size() const { return static_cast<int>(value.size()); }

    // For an id that reads well alone but that the rest of the text rules out.
    template <typename Id>
    void drop(Id id, const char* reason) const {
        engine::logWarning(place, " holds ", toInt(id), " ", reason, ", so it is dropped");
    }

private:
    bool expect(bool isSound, const char* fault) const {
        if (!isSound) engine::logWarning(place, " ", fault, " and is ignored");
        return isSound;
    }

    // Refers into the parsed document, which must outlive this object; restoreProgress holds it
    // for the whole restore.
    const Json::Value& value;
    std::string place;
};

// The game puts into its slots only what the player owns, each thing once. A loaded slot that breaks this would hand
// out what was never paid for, or one thing twice, so it is emptied. What is owned is read from the same text first.
template <typename Id, std::size_t SLOTS, typename IsOwned>
void keepOwnedOnce(const SavedValue& saved, std::array<Id, SLOTS>& slots, IsOwned isOwned) {
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        // Empty slots are passed over before the search for repeats, which would otherwise take a
        // second empty slot for a copy of the first.
        if (*slot == Id{}) continue;
        const SavedValue place = saved[static_cast<int>(slot - slots.begin())];
        // The search covers just the slots before this one, so the first of two alike stays: 3, 5,
        // 3 becomes 3, 5, 0 when both are bought.
        if (!isOwned(*slot)) {
            place.drop(*slot, "that is not bought");
        } else if (std::find(slots.begin(), slot, *slot) != slot) {
            place.drop(*slot, "like an earlier slot");
        } else {
            continue;
        }
        *slot = Id{};
    }
}

void restorePartners(const SavedValue& save) {
    save["isBought"].readFlags(PartnerOwnership::isBought);
    save["isBattle"].readEach(DataManager::partnerIdInGame, [](const SavedValue& saved, PartnerId& slot, int) {
        saved.readId(slot, [](PartnerId id) { return id >= PartnerId::Tevo && id <= PartnerId::Gorm; });
    });
    // Runs over the table, not the text, so a slot that a short text did not reach is judged by
    // the restored flags as well.
    keepOwnedOnce(save["isBattle"], DataManager::partnerIdInGame,
                  [](PartnerId id) { return PartnerOwnership::isBought.at(partnerIndex(id)); });
    save["lv"].readNumbers(DataManager::partnerLv, 1, MAX_PARTNER_LEVEL);
}

void restoreAchievement(const SavedValue& row, AchievementState& state, int /*index*/) {
    // Anything but a row leaves the state alone, whereas a short row clears what it lacks: [2,1]
    // sets progress to 0 and claimed to false.
    if (!row.isRow(4)) return;
    row[0].readId(state.prerequisite, [](int id) { return id >= 1 && id <= ACHIEVEMENT_COUNT; });
    row[1].read(state.completed);
    row[2].read(state.progress, 0, MAX_COUNT);
    row[3].read(state.claimed);
}

void restoreWeaponLevels(const SavedValue& row, WeaponLevels& levels, int weapon) {
    if (!row.isRow(UPGRADE_ATTRIBUTES.size())) return;
    int column = 0;
    for (const WeaponAttribute attribute : UPGRADE_ATTRIBUTES) {
        row[column++].read(levels[attribute], 1, DataManager::weaponAttributeMaxLv[weapon][attribute]);
    }
    // The saved text has no field for this flag, so it follows from the restored levels. It is set
    // here but not cleared.
    if (DataManager::isWeaponMaxed(weapon)) WeaponOwnership::isExtremeUnlock[weapon] = true;
}

void restoreCarriedWeapons(const SavedValue& slots) {
    const auto before = DataManager::weaponIdInGame;
    slots.readEach(DataManager::weaponIdInGame, [](const SavedValue& saved, WeaponId& slot, int) {
        saved.readId(slot, [](WeaponId id) { return DataManager::getWeaponIndex(id) >= 0; });
    });
    keepOwnedOnce(slots, DataManager::weaponIdInGame, WeaponOwnership::mayCarry);
    DataManager::fillFirstWeaponSlot();
    if (DataManager::weaponIdInGame[0] == WeaponId::None) {
        engine::logWarning("the saved weapons leave the hero unarmed; he keeps what he carries");
        // Every slot goes back, not just the first, so that the old set returns whole.
        DataManager::weaponIdInGame = before;
    }
}

void restoreWeapons(const SavedValue& save) {
    save["lvInfo"].readEach(DataManager::weaponAttributeLv, restoreWeaponLevels);
    save["isBought"].readFlags(WeaponOwnership::isBought);
    restoreCarriedWeapons(save["isBattle"]);
    // In this order, so that the saved badges replace those that unlocking hands out.
    WeaponOwnership::updateUnlock();
    save["isNew"].readNumbers(WeaponOwnership::isNew, toInt(WeaponNovelty::Locked), toInt(WeaponNovelty::Seen));
    DataManager::updateAllWeaponInfo();
}

// Whatever is worn was bought, a full set as well as a piece; an accessory may stay on under a full set.
void restoreCostumes(const SavedValue& save) {
    save["isBought"].readFlags(SuitOwnership::isBought);
    save["isBattle"].readEach(DataManager::suitIdInGame, [](const SavedValue& saved, SuitId& worn, int slot) {
        saved.readId(worn, [slot](SuitId id) {
            // The place in the array is the costume's slot, so a piece that belongs to slot 2 is
            // refused in slot 1 as an unknown id. The index is tested first because a negative one
            // must not reach suitInfo.
            const int index = DataManager::getSuitIndexById(id);
            return index >= 0 && toInt(DataManager::suitInfo[index].slot) == slot;
        });
    });
    keepOwnedOnce(save["isBattle"], DataManager::suitIdInGame,
                  [](SuitId id) { return SuitOwnership::isBought.at(DataManager::getSuitIndexById(id)); });
}

void restoreHero(const SavedValue& hero) {
    if (!hero.isRow(2)) return;
    // The size is asked first, so that a missing element keeps its present value instead of
    // reading as 0: [7] sets the level to 7 and leaves exp alone.
    if (hero.size() > 0) hero[0].read(DataManager::playerInfo.level, 1, MAX_HERO_LEVEL);
    if (hero.size() > 1) hero[1].read(DataManager::playerInfo.exp, 0, MAX_COUNT);
}

void restore(SaveType type, const SavedValue& save) {
    switch (type) {
        case SaveType::Partners: restorePartners(save); break;
        case SaveType::Achievements:
            save["achievementInfo"].readEach(Achievement::updateInfo, restoreAchievement);
            break;
        case SaveType::Weapons: restoreWeapons(save); break;
        case SaveType::Costumes: restoreCostumes(save); break;
        case SaveType::Items: save["itemNum"].readNumbers(DataManager::itemNumInGame, 0, MAX_COUNT); break;
        case SaveType::Chapter:
            save["chapterIndex"].read(StageSelection::chapterIndex, 0, STORY_STAGE_COUNT - 1);
            break;
        case SaveType::Tutorial: save["introStage"].read(HttpUtils::introStage, 0, HttpUtils::TUTORIAL_DONE); break;
        case SaveType::Hero: restoreHero(save["playerInfo"]); break;
    }
}

}  // namespace

void restoreProgress(SaveType type, const std::string& text) {
    const std::string name = engine::concat("save ", toInt(type));
    // An empty text fails to parse and restores nothing, without a warning. An empty object does
    // parse, and its missing chapterIndex or introStage then reads as 0.
    if (const auto save = parseJsonObject(text)) {
        restore(type, SavedValue(*save, name));
    } else if (!text.empty()) {
        engine::logWarning(name, " is not a JSON object and is ignored");
    }
    // Outside the branches above, so these two also run after an empty or unreadable text; the
    // weapons' update sits in restoreWeapons and needs a readable one.
    if (type == SaveType::Partners) DataManager::updateAllPartnerInfo();
    if (type == SaveType::Achievements) AchievementRecords::rebuildAchievements();
}
