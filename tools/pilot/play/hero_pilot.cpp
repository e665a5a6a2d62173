#include "pilot/play/hero_pilot.h"

#include <algorithm>
#include <utility>

#include "battle/game_scene.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "pilot/game_run.h"
#include "pilot/play/firepower.h"
#include "world/enemy.h"

using namespace engine;

namespace {

struct Reflexes {
    int framesPerMove;
    int lapsePercent;  // of the moves in a fight, on which he just stands
};

constexpr Reflexes reflexesOf(Skill skill) {
    return skill == Skill::Fair ? Reflexes{9, 20} : Reflexes{15, 40};
}

constexpr float weightOf(Errands::Urge urge) {
    switch (urge) {
        case Errands::Urge::Strong: return 1;
        case Errands::Urge::Mild: return 0.5f;
        default: return 0;
    }
}

bool isPlaying() {
    return BattleState::stage == BattleStage::Playing && GameRun::screen<GameScene>();
}

// The damage a second that a weapon would do from where the hero stands.
float worthNow(WeaponId id) {
    const WeaponInfo& weapon = DataManager::weaponInfo.at(DataManager::getWeaponIndex(id));
    const auto inRange = std::ranges::count_if(BattleState::enemyVector, [&](const auto& enemy) {
        return enemy->isFighting() && distance(enemy->position(), BattleState::player->position()) < weapon.shootDis;
    });
    // With nobody near, the longer reach is the better.
    return firepower(weapon, static_cast<int>(inRange)) + weapon.shootDis / 4;
}

}  // namespace

HeroPilot::HeroPilot(GameRun& game, const GameScene& scene, FightingStyle style, int seed)
    : game(game),
      scene(scene),
      style(style),
      dice(seed),
      errands(scene, floor, style.fetchesChests),
      lastChoiceFrame(game.frames()) {}

void HeroPilot::act() {
    const std::vector<Threat> threats = threatsInSight();
    if (scene.isChestInReach || wantsRescue(threats)) {
        letGo();
        return game.tap(KeyCode::Enter);
    }
    if (wantsOtherWeapon()) {
        lastSwitchFrame = game.frames();
        letGo();
        return game.tap(KeyCode::Menu);
    }

    floor.refresh();
    const Errands::Urge urge = errands.choose(game.frames() - std::exchange(lastChoiceFrame, game.frames()));
    if (style.skill == Skill::Still && !threats.empty()) {
        standStill(urge);
    } else if (threats.empty() || urge == Errands::Urge::Desperate) {
        standOffSince = game.frames();
        walk(urge);
    } else {
        fight(threats, urge);
    }
    sidestepIfBlocked();
}

void HeroPilot::steer(Arrow next) {
    if (next == arrow) return;
    if (arrow) game.release(*arrow);
    arrow = next;
    if (arrow) game.hold(*arrow);
}

void HeroPilot::holdFor(int frames) {
    for (; frames > 0 && isPlaying(); --frames) {
        const Vec2 before = BattleState::player->position();
        game.step();
        if (arrow && isPlaying()) framesBlocked = BattleState::player->position() == before ? framesBlocked + 1 : 0;
    }
}

bool HeroPilot::wantsRescue(const std::vector<Threat>& threats) const {
    const Player& hero = *BattleState::player;
    const bool isInStock = DataManager::itemCount(scene.itemWheel->selectedItem()) > 0;
    const bool isReady = BattleState::canUseItem && isInStock && !scene.itemWheel->isInUse() &&
                         hero.rescueKind == RescueKind::None && !hero.weapon->isEmpty();
    // They are dear, and a free map's biscuits are kept whatever happens.
    return isReady && style.skill != Skill::Still && isFencedIn() && !threats.empty() && hero.hp * 4 < hero.maxHp;
}

bool HeroPilot::wantsOtherWeapon() const {
    constexpr float WORTH_A_SWITCH = 1.25f;
    const WeaponId other = DataManager::weaponIdInGame.at(1 - BattleState::weaponSlotIndex);
    const bool maySwitch = style.switchesWeapons && other != WeaponId::None && BattleState::canExchange &&
                           game.frames() - lastSwitchFrame > framesOf(1) && !BattleState::player->weapon->isEmpty();
    return maySwitch && worthNow(other) > WORTH_A_SWITCH * worthNow(BattleState::player->weapon->id);
}

void HeroPilot::walk(Errands::Urge urge) {
    steer(urge == Errands::Urge::None ? std::nullopt : arrowAlongRoute(floor, arrow));
    holdFor(1);
    // The place that should give him a shot gives none, so he tries another.
    if (!arrow && urge == Errands::Urge::Desperate) ++framesBlocked;
}

void HeroPilot::fight(const std::vector<Threat>& threats, Errands::Urge urge) {
    const Reflexes reflexes = reflexesOf(style.skill);
    const bool isLapse = roll(reflexes.lapsePercent);
    steer(isLapse ? std::nullopt : arrowAmongThreats(floor, threats, weightOf(urge), reflexes.framesPerMove));
    holdFor(reflexes.framesPerMove);
}

// He only ends a stand-off, in which nothing has reached him for a long while, and only until he has a shot.
void HeroPilot::standStill(Errands::Urge urge) {
    constexpr int STAND_OFF = framesOf(20);
    if (BattleState::player->isHurt) standOffSince = game.frames();
    const bool lacksShot = urge >= Errands::Urge::Strong;
    walk(lacksShot && game.frames() - standOffSince > STAND_OFF ? urge : Errands::Urge::None);
}

// Enemies are in the way too, and the floor plan knows nothing of them.
void HeroPilot::sidestepIfBlocked() {
    constexpr int SIDESTEP_FRAMES = 12;
    constexpr std::array ARROWS = {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down};
    if (framesBlocked < SIDESTEP_FRAMES) return;
    framesBlocked = 0;
    steer(ARROWS.at(dice() % ARROWS.size()));
    holdFor(SIDESTEP_FRAMES);
}
