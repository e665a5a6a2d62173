/*
 * Turns the current data model into the JSON text of one type. The toJson overloads build it from
 * the inside out: scalars become flags or ints, and tables become arrays of whatever their
 * elements give. Names and positions are the format that restoreProgress reads back, so a change
 * here needs the same change there.
 */
#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "services/http_utils.h"
#include "services/json_text.h"
#include "services/saved_progress.h"

namespace {

// Declared ahead for the two overloads below: without it they would pick the scalar template for
// their arrays, and its cast to int does not compile.
template <typename Element, std::size_t Count>
Json::Value toJson(const std::array<Element, Count>& elements);

template <typename Scalar>
Json::Value toJson(Scalar value) {
    if constexpr (std::is_same_v<Scalar, bool>) return value;
    return static_cast<int>(value);
}

Json::Value toJson(const WeaponLevels& levels) {
    // The reader goes through UPGRADE_ATTRIBUTES column by column, so that order and this one must
    // agree.
    return toJson(std::array{levels.power, levels.bulletNum, levels.addBulletSpeed});
}

Json::Value toJson(const AchievementState& state) {
    // The flags become 0 and 1 here: prerequisite 2, completed, progress 5 and not claimed give
    // [2,1,5,0].
    return toJson(std::array<int, 4>{state.prerequisite, state.completed, state.progress, state.claimed});
}

template <typename Element, std::size_t Count>
Json::Value toJson(const std::array<Element, Count>& elements) {
    Json::Value array(Json::arrayValue);
    for (const Element& element : elements) array.append(toJson(element));
    return array;
}

}  // namespace

std::string progressText(SaveType type) {
    Json::Value save;
    switch (type) {
        case SaveType::Partners:
            save["isBattle"] = toJson(DataManager::partnerIdInGame);
            save["isBought"] = toJson(PartnerOwnership::isBought);
            save["lv"] = toJson(DataManager::partnerLv);
            break;
        case SaveType::Achievements: save["achievementInfo"] = toJson(Achievement::updateInfo); break;
        case SaveType::Weapons:
            save["isBattle"] = toJson(DataManager::weaponIdInGame);
            save["isBought"] = toJson(WeaponOwnership::isBought);
            save["isNew"] = toJson(WeaponOwnership::isNew);
            save["lvInfo"] = toJson(DataManager::weaponAttributeLv);
            break;
        case SaveType::Costumes:
            save["isBattle"] = toJson(DataManager::suitIdInGame);
            save["isBought"] = toJson(SuitOwnership::isBought);
            break;
        case SaveType::Items: save["itemNum"] = toJson(DataManager::itemNumInGame); break;
        case SaveType::Chapter: save["chapterIndex"] = StageSelection::chapterIndex; break;
        case SaveType::Tutorial: save["introStage"] = HttpUtils::introStage; break;
        case SaveType::Hero:
            save["playerInfo"] = toJson(std::array{DataManager::playerInfo.level, DataManager::playerInfo.exp});
            break;
    }
    return compactJson(save);
}
