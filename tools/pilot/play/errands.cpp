/*
 * Picks the hero's next goal and has the floor plan search the way to it. On each call, choose
 * updates the counters of time and hits, then tries the errands in order of preference, and the
 * first one that finds a route wins. That route stays in the shared floor plan for the caller to
 * walk, so a later attempt would replace it. Errands that aim at an object go through pursue,
 * which keeps to the last object chosen and drops those that have used up their time.
 */
#include "pilot/play/errands.h"

#include <algorithm>
#include <utility>

#include "battle/game_scene.h"
#include "characters/player.h"
#include "data/stage_table.h"
#include "world/animation_object.h"
#include "world/battle_zone.h"
#include "world/born_zone.h"
#include "world/chest.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int LONGER_THAN_A_RELOAD = framesOf(6);
// Empty on purpose: without a reach, pursue asks routeToShoot for a place to fire from instead of
// walking up to the object.
constexpr std::optional<float> TO_SHOOT;
constexpr std::size_t WORTH_A_DETOUR = 15;  // coins, on the way to a chest
constexpr float ANY_WAY = 1e6f;
constexpr float COIN_REACH = 110;
constexpr float TOUCH_REACH = 30;
constexpr float CHEST_REACH = 80;
constexpr float ROAM_REACH = 200;

Vec2 heroPlace() {
    return BattleState::player->position();
}

float gapTo(const std::shared_ptr<MapObject>& object) {
    return distance(heroPlace(), object->position());
}

bool isFreeMap() {
    return StageSelection::typeIndex == StageRow::Free;
}

template <class Object, class Test>
std::vector<std::shared_ptr<MapObject>> those(const BattleState::List<Object>& list, Test passes) {
    std::vector<std::shared_ptr<MapObject>> found;
    std::ranges::copy_if(list, std::back_inserter(found), [&](const auto& object) { return passes(*object); });
    return found;
}

bool isInFence(const MapObject& object) {
    return std::ranges::any_of(BattleState::battleZoneVector, [&](const auto& zone) {
        return zone->isActive && zone->getRect().contains(object.position());
    });
}

// Inside a fence, whoever keeps it up; elsewhere, whoever is in sight.
std::vector<std::shared_ptr<MapObject>> foes() {
    // The fence is looked up once, when the lambda is made, so the whole list is judged by the
    // same rule.
    return those(BattleState::enemyVector, [fenced = isFencedIn()](const Enemy& enemy) {
        return fenced ? enemy.isAlive() && enemy.isActive && isInFence(enemy) : enemy.isFighting();
    });
}

// The enemies whose fall ends the present fight.
std::vector<std::shared_ptr<MapObject>> keyFoes() {
    std::vector<std::shared_ptr<MapObject>> found;
    for (const auto& zone : BattleState::battleZoneVector) {
        for (const auto& key : zone->keyEnemies) {
            if (const auto enemy = inPlay(key); zone->isActive && enemy && enemy->isAlive()) found.push_back(enemy);
        }
    }
    return found;
}

bool isInRange(const std::shared_ptr<MapObject>& target) {
    // With a range of 300 a target counts as in range below 270 pixels, while routeToShoot walks
    // him up to 210 where it can. The gap lets the target drift a little before he has to set off
    // again.
    constexpr float SURE_SHARE = 0.9f;
    return gapTo(target) < SURE_SHARE * static_cast<float>(BattleState::player->weapon->range);
}

// What matters to choose is whether this sum has changed since its last call, not how large it is.
// Scenery is included, so that shooting at a bin counts as progress too.
int hitPointsOfAllTargets() {
    int sum = 0;
    for (const auto& enemy : BattleState::enemyVector) sum += enemy->hp;
    for (const auto& scenery : BattleState::animationObjectVector) sum += scenery->hitPoints;
    return sum;
}

}  // namespace

bool isFencedIn() {
    return std::ranges::any_of(BattleState::battleZoneVector, [](const auto& zone) { return zone->isActive; });
}

Errands::Urge Errands::choose(int frames) {
    // Kept in a member because pursue, several calls further down, charges this time to the object
    // it goes for.
    framesSinceChoice = frames;
    const int hitPoints = hitPointsOfAllTargets();
    const bool hasTarget = BattleState::player->isShooting || !foes().empty();
    // The exchange must run on each call, even without a target, or the next comparison would be
    // with an outdated sum.
    const bool hasHit = std::exchange(lastHitPoints, hitPoints) != hitPoints;
    // The wait grows while there is something to shoot at and is otherwise set back to zero, so a
    // long quiet walk does not make him desperate.
    framesWithoutHit = hasHit || !hasTarget ? 0 : framesWithoutHit + frames;
    const Urge pressing = framesWithoutHit < LONGER_THAN_A_RELOAD ? Urge::Strong : Urge::Desperate;
    // An object that is gone leaves its weak pointer behind as a key; without this the map would
    // keep growing.
    std::erase_if(framesSpentOn, [](const auto& entry) { return entry.first.expired(); });
    if (isFreeMap()) {
        // The swarm comes before any shot here, so he fights on the way with whatever comes into
        // range and looks for better shots once he is back in the zone.
        if (collectDrop(WORTH_A_DETOUR) || fetchChest() || returnToSwarm()) return pressing;
        return seekShot() || collectDrop(1) ? pressing : Urge::None;
    }
    // False means either that he has a shot already or that no foe can be reached, and loot is
    // next in both cases.
    if (seekShot()) return pressing;
    if (collectDrop(1)) return Urge::Mild;
    // With no route at all he stands in a gap too narrow for the floor plan, and has to feel his way out.
    if (isFencedIn() || hasShot()) return pressing == Urge::Desperate ? pressing : Urge::None;
    if (fetchChest() || breakBin() || followArrow()) return Urge::Strong;
    // An arrow whose target has no route makes him desperate; without an arrow there is nothing
    // left to do and he stays.
    return scene.guideArrow->target ? Urge::Desperate : Urge::None;
}

bool Errands::routeTo(const Goal& goal) {
    return floor.route(heroPlace(), goal);
}

bool Errands::routeToShoot(const MapObject& target) {
    constexpr float CLOSE_SHARE = 0.7f;
    const float reach = CLOSE_SHARE * static_cast<float>(BattleState::player->weapon->range);
    // An enemy's hurt box is not kept up off the screen.
    const Vec2 aim = target.parent() ? target.hitBoxCenter : target.position();
    // A place with a free line comes first. If none can be reached, being near enough will do,
    // walls or not.
    return routeTo({aim, reach, true}) || routeTo({target.position(), reach});
}

// The hero aims by himself, and at walls too, so it is his choice of target that needs a free line.
bool Errands::hasShot() const {
    const Player& hero = *BattleState::player;
    const auto target = inPlay(hero.lockTarget);
    // The time limit is part of the test: when nothing has lost hit points for so long, the shot
    // is taken to be worthless, and seekShot looks for another place.
    return target && isInRange(target) && framesWithoutHit < LONGER_THAN_A_RELOAD &&
           floor.hasLineOfFire(hero.position(), target->hitBoxCenter);
}

bool Errands::seekShot() {
    const auto keys = keyFoes();
    // He leaves a shot at somebody else to get at a key enemy, unless one is in range already.
    // Without key enemies none_of is true, but pursue then fails on the empty list.
    if (std::ranges::none_of(keys, isInRange) && pursue(keys, TO_SHOOT, ANY_WAY)) return true;
    if (hasShot()) return false;
    const auto locked = inPlay(BattleState::player->lockTarget);
    return (locked && pursue({locked}, TO_SHOOT, ANY_WAY)) || pursue(foes(), TO_SHOOT, ANY_WAY);
}

bool Errands::collectDrop(std::size_t fewestCoins) {
    constexpr float FARTHEST = 900;
    const auto resting = [](bool coins) {
        return those(BattleState::dropVector, [coins](const Drop& drop) {
            const bool isLoose = drop.getStage() == DropStage::Resting || drop.getStage() == DropStage::Popping;
            return isLoose && drop.isCoin() == coins && drop.parent();
        });
    };
    const auto coins = resting(true);
    // Other drops go before coins and must be walked onto more closely. The coins are counted over
    // the whole map, while the limit of 900 applies to the walk to the one pursued.
    return pursue(resting(false), TOUCH_REACH, FARTHEST) ||
           (coins.size() >= fewestCoins && pursue(coins, COIN_REACH, FARTHEST));
}

bool Errands::fetchChest() {
    constexpr float NOTICED_WITHIN = 800;
    constexpr float FARTHEST = 1600;
    const auto chests = those(BattleState::chestVector, [](const Chest& chest) {
        const bool isNoticed = isFreeMap() || distance(heroPlace(), chest.position()) < NOTICED_WITHIN;
        return chest.isActive && chest.getStage() == ChestStage::Closed && isNoticed;
    });
    // A chest is noticed by straight distance but judged by the walk: one that lies 700 pixels
    // away behind a wall is passed up if the way round is 1700.
    return fetchesChests && pursue(chests, CHEST_REACH, isFreeMap() ? ANY_WAY : FARTHEST);
}

bool Errands::breakBin() {
    constexpr float FARTHEST = 600;
    const auto bins = those(BattleState::animationObjectVector, [](const AnimationObject& scenery) {
        return scenery.sceneryKind == SceneryKind::Bin && scenery.parent() && !scenery.isBroken();
    });
    return pursue(bins, TO_SHOOT, FARTHEST);
}

bool Errands::followArrow() {
    const auto& target = scene.guideArrow->target;
    return target && (routeTo({*target, TOUCH_REACH}) || routeTo({*target, CHEST_REACH}));
}

bool Errands::returnToSwarm() {
    if (BattleState::bornZoneVector.empty()) return false;
    const Rect swarm = BattleState::bornZoneVector.back()->getRect();
    // Inside the zone this is false, which lets choose go on to shots and single coins.
    return !swarm.contains(heroPlace()) && routeTo({swarm.center(), ROAM_REACH});
}

bool Errands::pursue(std::vector<Object> candidates, std::optional<float> reach, float farthest) {
    // The ways on a free map are long, and all lead through enemies.
    const int patience = framesOf(isFreeMap() ? 50 : 20);
    // Looking up a new object enters it with zero frames. One that has reached the limit stays in
    // the map while it lives, so it is not chosen again.
    std::erase_if(candidates, [&](const Object& object) { return framesSpentOn[object] >= patience; });
    if (candidates.empty()) return false;
    // Keeping to one saves the hero from dithering between two.
    const auto kept = std::ranges::find(candidates, pursued.lock());
    // min needs at least one candidate, which the check above ensures. Nearest means in a straight
    // line, as the way is not known before the route is made.
    const Object object = kept != candidates.end() ? *kept : std::ranges::min(candidates, {}, gapTo);

    const bool hasWay = reach ? routeTo({object->position(), *reach}) : routeToShoot(*object);
    // A fence leaves no choice but to keep on at an enemy, and what lies beyond it can be had later.
    if (!isFencedIn()) framesSpentOn[object] += hasWay ? framesSinceChoice : patience;
    if (!hasWay || floor.wayLeft(heroPlace()) > farthest) return false;
    pursued = object;
    return true;
}
