/*
 * Queues skeletons in small batches, then creates those of one batch on each call and lets them go
 * at once, since only what stays in the cache counts.
 */
#include "battle/preloader.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "world/enemy_kind.h"
#include "world/figure.h"
#include "world/skeletons.h"

using namespace engine;

// The skeletons of a folder share one large picture, so one of each folder comes first.
Preloader::Preloader() {
    batches.push_back({{concat(kElementFolder, "item_binggan1"), concat(kElementFolder, "direnchuxian")}});
    addFigure(concat(kEnemyFolder, "enemy_", 1));
    for (const PartnerId partner : DataManager::partnerIdInGame) {
        if (partner != PartnerId::None) addFigure(concat(kPartnerFolder, "partner_", toInt(partner)));
    }
    batches.push_back({{concat(kSkillFolder, "partner_skill_2")}});
    batches.push_back({{concat(kItemFolder, "common_dust_small")}});
    // Starts at 2 because enemy 1 is queued further up.
    for (int number = 2; number <= kEnemyKindCount; ++number) addFigure(concat(kEnemyFolder, "enemy_", number));
}

// Queues the views of one figure together, such as "enemy_1_1" and "enemy_1_2". Views without a
// file are passed over; a figure with none leaves an empty batch, which merely uses up one call.
void Preloader::addFigure(const std::string& stem) {
    Batch views{{}, Figure::kBattleScale};
    for (int view = 1; view <= kViewCount; ++view) {
        // The launcher has only one.
        if (files::exists(concat(stem, "_", view, ".json"))) views.skeletons.push_back(concat(stem, "_", view));
    }
    batches.push_back(std::move(views));
}

void Preloader::loadNext() {
    if (batches.empty()) return;
    for (const std::string& path : batches.front().skeletons) SpineUtils::create(path, batches.front().scale);
    batches.pop_front();
}
