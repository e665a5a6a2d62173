/*
 * Rings a zone with hidden tiles, fades them in and out one after another, and reports the end of
 * the fight to the battle. `setContent` builds the tiles once, and both `raiseFence` and `clear`
 * animate that same list, so it has to run first. Which enemies count as key comes from the id
 * lists in `BattleState`.
 */
#include "world/battle_zone.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "world/battle_state.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kFenceTile = 50;
constexpr int kFenceDepth = 1001;
constexpr float kFenceFadeSeconds = 1;

// The point so far along the border of a rectangle: up its left side, then clockwise.
Vec2 alongBorder(int travelled, int width, int height) {
    // For a width of 200 and a height of 100: 50 gives (0, 50), 150 gives (50, 100), 350 gives
    // (200, 50) and 450 gives (150, 0).
    if (travelled < height) return {0, travelled};
    if (travelled < height + width) return {travelled - height, height};
    if (travelled < 2 * height + width) return {width, 2 * height + width - travelled};
    return {2 * (height + width) - travelled, 0};
}

bool isKeyEnemy(const Enemy& enemy) {
    return std::ranges::any_of(BattleState::enemyInfoVectors,
                               [&](const auto& ids) { return std::ranges::find(ids, enemy.id) != ids.end(); });
}

}  // namespace

std::shared_ptr<BattleZone> BattleZone::create(const std::shared_ptr<Node>& layer) {
    return std::make_shared<BattleZone>(layer);
}

void BattleZone::setContent(const MapContent& content, int spawnZoneId, int cutscene, int cutsceneFrames) {
    storeContent(content);
    bornZoneId = spawnZoneId;
    cinema = cutscene;
    cinemaFrames = cutsceneFrames;
    createDrawRect("BattleZone", {colors::Red, colors::Red, colors::Red});
    layFence();
}

void BattleZone::layFence() {
    const auto layer = ownerLayer.lock();
    // One tile shorter each way: a 500 by 300 zone has a border of 2 * (450 + 250) = 1400, so 28
    // tiles.
    const int width = static_cast<int>(contentWidth - kFenceTile);
    const int height = static_cast<int>(contentHeight - kFenceTile);
    const Vec2 corner = position() + Vec2{kFenceTile / 2, kFenceTile / 2};
    for (int travelled = 0; travelled < 2 * (width + height); travelled += kFenceTile) {
        auto tile = Sprite::create("gameScene/elements/battleZoneCollision.png");
        layer->add(tile, {.z = kFenceDepth, .at = corner + alongBorder(travelled, width, height), .opacity = 0});
        tile->setVisible(false);
        fenceSprites.push_back(std::move(tile));
    }
}

void BattleZone::update(float /*dt*/) {
    if (hasMarkedKeyEnemies) return;
    hasMarkedKeyEnemies = true;
    for (const auto& enemy : BattleState::enemyVector) {
        if (isKeyEnemy(*enemy)) enemy->markAsKey();
    }
}

void BattleZone::raiseFence() {
    fadeFence(true);
}

void BattleZone::clear() {
    // Spawn zones skip inactive battle zones, so this keeps them from clearing it again.
    isActive = false;
    fadeFence(false);
    BattleState::m_pInstanceGameScene->onBattleZoneDisappear(kFenceFadeSeconds, sharedAs<BattleZone>());
}

void BattleZone::fadeFence(bool in) {
    float wait = 0;
    for (const auto& tile : fenceSprites) {
        const float each = kFenceFadeSeconds / static_cast<float>(fenceSprites.size());
        // The fence may still be fading in when `clear` comes; two sequences would then fight over
        // the tile.
        tile->stopActions();
        tile->run(in ? sequence(delay(wait), show(), fadeIn(each)) : sequence(delay(wait), fadeOut(each), hide()));
        wait += each;
    }
}
