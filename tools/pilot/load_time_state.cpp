/*
 * Remembers the listed statics as they are at the first call, and writes those values back at
 * every call. The first call must therefore come before anything has changed them.
 */
#include "pilot/load_time_state.h"

#include <functional>
#include <vector>

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/session_state.h"
#include "data/stage_table.h"
#include "foundation/globe.h"
#include "foundation/loading_scene.h"
#include "frontend/main_scene.h"
#include "services/http_utils.h"
#include "world/battle_state.h"

namespace {

// A function that gives the variables the values they have now.
template <typename... Variables>
std::function<void()> remember(Variables&... variables) {
    // Holds references to the variables beside copies of their values. The function outlives this
    // call, so only variables that live as long as the program may be passed.
    return [&variables..., ... values = variables] { ((variables = values), ...); };
}

}  // namespace

void restoreLoadTimeState() {
    // Built once, at the first call. A static left out of this list carries its value from one
    // launch into the next.
    static const std::vector<std::function<void()>> groups = {
        remember(DataManager::weaponAttributeLv, DataManager::weaponIdInGame, DataManager::partnerLv,
                 DataManager::partnerIdInGame, DataManager::playerInfo, DataManager::suitIdInGame,
                 DataManager::itemNumInGame),
        remember(WeaponOwnership::isBought, WeaponOwnership::isUnLock, WeaponOwnership::isNew,
                 WeaponOwnership::isExtremeUnlock, PartnerOwnership::isBought, SuitOwnership::isBought),
        remember(Achievement::updateInfo, AchievementRecords::achievementVector),
        remember(StageSelection::typeIndex, StageSelection::index, StageSelection::chapterIndex),
        remember(*HttpUtils::getInstance(), HttpUtils::account, HttpUtils::sendNum, HttpUtils::introStage),
        remember(LoginState::isSuccess, LoginState::m_bShowMessageExit, TitleState::stage),
        remember(LoadingScene::sceneId, SceneUtils::isKeyDown, Globe::isPlaySound, Globe::gameFrame),
        remember(MainScene::isLock, BattleState::canUseItem, BattleState::m_bInOneChapter),
    };
    // The first time, this writes back what was just copied and changes nothing.
    for (const auto& restore : groups) restore();
}
