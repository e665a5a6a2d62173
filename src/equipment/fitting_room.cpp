#include "equipment/fitting_room.h"

#include "characters/player.h"
#include "data/data_manager.h"
#include "foundation/globe.h"

using namespace engine;

namespace {
constexpr int POSE_FRAMES = 150;
}

void FittingRoom::onOpened() {
    for (const Vec2 place : {Vec2{-120, -50}, Vec2{130, -50}}) {
        const auto model = Player::create(window);
        model->loadRes();
        model->setPosition(place);
        previewModels.push_back(model);
    }
    changeSuit(triedOn);
}

void FittingRoom::changeSuit(int costume) {
    triedOn = costume;
    if (previewModels.empty()) return;
    const SuitInfo& suit = DataManager::suitInfo.at(costume);
    Player::Outfit alone{};
    alone.at(toInt(suit.slot)) = suit.id;
    previewModels.front()->wear(DataManager::suitIdInGame, WeaponId::PopcornGun);
    previewModels.back()->wear(alone, WeaponId::PopcornGun);
}

void FittingRoom::cheer() {
    pose(HeroAction::Victory);
}

void FittingRoom::tick() {
    if (++idleCounter > POSE_FRAMES) pose(Globe::getRandom(2) == 1 ? HeroAction::Victory : HeroAction::Idle);
}

void FittingRoom::pose(HeroAction action) {
    idleCounter = 0;
    for (const auto& model : previewModels) model->setAction(action, true);
}
