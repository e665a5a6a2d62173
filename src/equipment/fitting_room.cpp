#include "equipment/fitting_room.h"

#include "characters/player.h"
#include "data/data_manager.h"
#include "foundation/globe.h"

using namespace engine;

namespace {
constexpr int POSE_FRAMES = 150;
constexpr float ZOOM = 1.38f;  // a tall hat stays in the frame when the hero jumps
constexpr std::array<Vec2, 2> PEDESTALS = {{{-120, -88}, {130, -88}}};
}  // namespace

FittingRoom::FittingRoom(Vec2 center) : PreviewFrame(center, "fitting_room", ZOOM) {}

void FittingRoom::onSuitPreviewOpened() {
    for (const Vec2 place : PEDESTALS) {
        const auto model = Player::create(previewClip);
        model->loadRes();
        model->setPosition(place / ZOOM);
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
    // Both models are dressed as the hero is in battle, so the outfit shown is the one the player will see there.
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
