/*
 * Builds saves without playing a game. A change writes into the global data model between a reset
 * to its load-time state and the reading of each save type as text. The second of the two
 * ready-made changes runs the first and then overrides parts of it.
 */
#include "pilot/profiles.h"

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "pilot/load_time_state.h"
#include "services/http_utils.h"
#include "services/saved_progress.h"

Profile profileWith(const std::function<void()>& change) {
    // Without this, whatever an earlier game or profile left in the globals would end up in the
    // new saves.
    restoreLoadTimeState();
    change();
    Profile profile;
    for (const SaveType type : SAVE_TYPES) profile[type] = progressText(type);
    return profile;
}

void halfway() {
    HttpUtils::introStage = HttpUtils::TUTORIAL_DONE;
    StageSelection::chapterIndex = 11;
    DataManager::itemNumInGame = {123456, 1500, 2, 0, 11, 3, 1, 128, 0, 3, 2};
    Achievement::updateInfo[0] = {.completed = true, .progress = 1, .claimed = true};
    Achievement::updateInfo[1] = {.completed = true, .progress = 1};
    Achievement::updateInfo[8].progress = 320;
}

void ownsEverything() {
    halfway();
    StageSelection::chapterIndex = STORY_STAGE_COUNT - 1;
    WeaponOwnership::isBought.fill(true);
    PartnerOwnership::isBought.fill(true);
    DataManager::weaponAttributeLv = DataManager::weaponAttributeMaxLv;
    DataManager::weaponIdInGame = {WeaponId::MeatStriker, WeaponId::RainbowLightning};
    DataManager::partnerIdInGame = {PartnerId::Velna, PartnerId::Gorm};
    DataManager::partnerLv = {1, 1, 12, 1, 1, MAX_PARTNER_LEVEL};
}
