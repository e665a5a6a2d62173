/*
 * Turns key events into what the hero does in a frame. The key handlers only set and clear bits in
 * heldKeys and releasedKeys; updateControl reads the held ones and from them sets the player's
 * speed, switches weapons, drives the item wheel or pauses. myupdatePlayerMove later adds whatever
 * speed is left to the hero's position, so the speeds have to be complete before it runs.
 */
#include <utility>

#include "battle/game_scene.h"
#include "characters/player.h"
#include "foundation/globe.h"

using namespace engine;

namespace {

// Pixels a frame.
constexpr float kWalkSpeed = 8;
constexpr float kPoweredSpeed = 16;
constexpr float kKnockBackPerFrameLeft = Globe::currentFrame * 0.033f;

// Some remotes send this for their menu key.
constexpr auto kOtherMenuKey = static_cast<KeyCode>(108);

struct Steering {
    int keys;
    Direction direction;
};

// The first whose keys are all held wins.
constexpr Steering kSteering[] = {
    {KEYBIT_RIGHT | KEYBIT_DOWN, Direction::DownRight},
    {KEYBIT_RIGHT | KEYBIT_UP, Direction::UpRight},
    {KEYBIT_LEFT | KEYBIT_UP, Direction::UpLeft},
    {KEYBIT_LEFT | KEYBIT_DOWN, Direction::DownLeft},
    {KEYBIT_RIGHT, Direction::Right},
    {KEYBIT_LEFT, Direction::Left},
    {KEYBIT_DOWN, Direction::Down},
    {KEYBIT_UP, Direction::Up},
};

// The counter drops before it is used, so the push fades out: with 3 frames left the factors are
// 2, 1 and 0. The push is subtracted from the walking speed, so the hero moves against the angle.
void applyKnockBack(Player& hero) {
    if (hero.knockBackFrames <= 0) return;
    const Vec2 push =
        Vec2::fromAngle(hero.knockBackAngle) * static_cast<float>(--hero.knockBackFrames) * kKnockBackPerFrameLeft;
    hero.speedX -= push.x;
    hero.speedY -= push.y;
}

}  // namespace

void GameScene::onKeyPressed(KeyCode key) {
    const int bit = key == kOtherMenuKey ? KEYBIT_MENU : keyBitOf(key);
    heldKeys |= bit;
    // A key pressed again before its release was processed stays held.
    releasedKeys &= ~bit;
}

// The menu key is used up by its switch, not by its release.
void GameScene::onKeyReleased(KeyCode key) {
    // The bit stays in heldKeys until updateNextReleaseKey, so a tap that begins and ends between
    // two frames is still seen.
    releasedKeys |= keyBitOf(key) & ~KEYBIT_MENU;
    isKeyDown = false;
}

void GameScene::updateNextReleaseKey() {
    heldKeys &= ~std::exchange(releasedKeys, 0);
}

bool GameScene::isKeyPressed(int mask) {
    if ((heldKeys & mask) != mask) return false;
    isKeyDown = true;
    return true;
}

void GameScene::keyReset() {
    heldKeys = 0;
    isKeyDown = false;
}

void GameScene::updateControl() {
    if (stage != BattleStage::CameraPan) mapSpeedX = mapSpeedY = 0;
    player->speedX = player->speedY = 0;
    player->isMoving = false;

    if (isKeyPressed(KEYBIT_MENU) || isForceChangeWeapon) switchWeapon();
    // Cleared even if switchWeapon refused, so one press asks once. A forced change keeps its flag
    // and is tried again in the next frame.
    heldKeys &= ~KEYBIT_MENU;

    if (const auto direction = heldDirection()) {
        playerMove(*direction);
    } else if (isKeyPressed(KEYBIT_OK)) {
        pressOk();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        keyReset();
        enterStage(BattleStage::Pause);
    }
    // With a direction and OK both held, neither wheel method runs and the wheel waits as it is.
    if ((heldKeys & KEYBIT_OK) == 0 && stage != BattleStage::Pause) itemWheel->endSelectItem();
    applyKnockBack(*player);
}

void GameScene::switchWeapon() {
    if (!canExchange || player->flashTimer != 0 || weaponSlots->isChanging() || player->weapon->isEmpty()) return;
    isForceChangeWeapon = false;
    weaponSlotIndex = 1 - weaponSlotIndex;
    weaponSlots->weaponChange(weaponSlotIndex);
    player->exchangeWeapon(weaponSlotIndex);
    ammoCounter->exchangeBulletNum(player->weapon->bulletsLeft, player->weapon->id);
}

void GameScene::initWeaponUI() {
    weaponSlots->initWeaponUI();
    if (std::exchange(weaponSlotIndex, 0) == 0) return;
    player->ceaseFire();
    player->exchangeWeapon(0);
    ammoCounter->initBulletNum(player->weapon->bulletsLeft, player->weapon->id);
}

std::optional<Direction> GameScene::heldDirection() {
    for (const auto& [keys, direction] : kSteering) {
        if (isKeyPressed(keys)) return direction;
    }
    return std::nullopt;
}

void GameScene::playerMove(Direction direction) {
    if (itemWheel->isInUse()) return;
    const Vec2 heading = unitStep(direction);
    // Keeps diagonals as fast as straight walking: a heading of (1, 1) is 1.41 long, so 8 becomes
    // about 5.66 on each axis.
    const float speedOnEachAxis = (player->isPowered ? kPoweredSpeed : kWalkSpeed) / heading.length();
    player->isMoving = true;
    player->speedX = heading.x * speedOnEachAxis;
    player->speedY = heading.y * speedOnEachAxis;
    if (stage != BattleStage::CameraPan) camera->follow(speedOnEachAxis);
    player->updateMoveContorl(direction);
}

void GameScene::pressOk() {
    if (isChestInReach) {
        if (itemWheel->isInUse()) return;
        openChest();
        keyReset();
    } else if (canUseItem) {
        itemWheel->updateUseItem();
    }
}

void GameScene::myupdatePlayerMove() {
    Mover step = player->moverFor({player->speedX, player->speedY});
    // The screen's rectangle in map coordinates: with the map shifted by -300, it starts at 300.
    step.keepInside({-mapX, -mapY, kScreenWidth, kScreenHeight});
    player->setPosition(step.position + step.velocity);
    player->getRects();
}
