/*
 * Throws the crumbs that fly off an enemy when it is hit. `scatter` makes a burst and enlists each
 * crumb in the shared `enemyHurtEffectVector`, whose size also tells it when to throw no more.
 * `launch` starts all of a crumb's actions at once, and the last of them calls `vanish`, which
 * takes the crumb off that list again.
 */
#include "world/enemy_hurt_effect.h"

#include <array>

#include "engine/actions/actions.h"
#include "foundation/globe.h"
#include "world/battle_state.h"

using namespace engine;

namespace {

constexpr float kCrumbSpeed = 500;  // pixels a second, on the first jump
constexpr std::array kCrumbFiles{"gameScene/effect/battle/effect_suipian_e1_1.png",
                                 "gameScene/effect/battle/effect_suipian_e1_2.png"};
// A flame in a crowd hits everyone in every frame, and would fill the object table with crumbs.
constexpr std::size_t kMostCrumbs = 200;

float randomHundredths(int below) {
    return static_cast<float>(Globe::getRandom(below)) / 100;
}

}  // namespace

void EnemyHurtEffect::scatter(const std::shared_ptr<Node>& layer, Vec2 from) {
    // Tested once for the whole burst, so the list can pass the limit a little: 199 crumbs and a
    // burst of seven make 206.
    if (BattleState::enemyHurtEffectVector.size() >= kMostCrumbs) return;
    // The bound is drawn anew on each pass, which makes big bursts rare: the first three crumbs
    // always pass, the fourth needs a draw of 1 or more, and the seventh needs a 4.
    for (int thrown = 0; Globe::getRandom(5) + 2 >= thrown; ++thrown) {
        const auto crumb = std::make_shared<EnemyHurtEffect>(layer);
        crumb->launch(from);
        BattleState::enlist(BattleState::enemyHurtEffectVector, crumb);
    }
}

std::shared_ptr<Sprite> EnemyHurtEffect::createCrumb() {
    return Sprite::create(kCrumbFiles.at(Globe::getRandom(kCrumbFiles.size())));
}

void EnemyHurtEffect::launch(Vec2 from) {
    pictureIndex = Globe::getRandom(kCrumbFiles.size());
    const auto picture = add(Sprite::create(kCrumbFiles.at(pictureIndex)), {.z = 1});
    storeContent({.x = from.x, .y = from.y, .type = MapObjectType::Drop});
    attach();

    const Vec2 leap{Globe::getRandom(400) - 200, Globe::getRandom(400) - 200};
    // The three jumps share this time though each is shorter than the last, so the crumb slows
    // down: a leap of (150, 200) is 250 pixels long and takes half a second, and so does the
    // third, of 83 pixels.
    const float seconds = leap.length() / kCrumbSpeed;
    const auto height = static_cast<float>(50 + Globe::getRandom(70));
    picture->run(fadeOut(seconds + randomHundredths(100)));
    run(scaleTo(seconds, randomHundredths(50)));
    run(sequence(jumpBy(seconds, leap, height, 1), jumpBy(seconds, leap / 2, height / 2, 1),
                 jumpBy(seconds, leap / 3, height / 3, 1), call([this] { vanish(); })));
}

void EnemyHurtEffect::vanish() {
    // Keeps the crumb alive to the end of this method, as the erase drops the list's hold on it
    // before `retire` is called.
    const auto self = sharedAs<EnemyHurtEffect>();
    std::erase(BattleState::enemyHurtEffectVector, self);
    retire();
}
