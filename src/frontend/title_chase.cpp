/*
 * Plays a short chase in an endless loop. A timer counts seconds, and at certain counts myUpdate()
 * starts the next part: the hero runs left with two enemies after him, they stop to shoot, and he
 * comes back with two partners and drives them off. Between these counts the figures move by their
 * own actions, so the cues must leave enough time for the runs. The shot is the exception: it
 * waits for the end of the attack animation.
 */
#include "frontend/title_chase.h"

#include "engine/actions/actions.h"

using namespace engine;

namespace {

constexpr float FIGURE_SCALE = 0.35f;
constexpr float PATH_TIME = 5;
constexpr Bezier LEFTWARD{.control1 = {1350, -70}, .control2 = {640, 360}, .end = {-70, -70}};
constexpr Bezier RIGHTWARD{.control1 = {-70, -70}, .control2 = {640, 360}, .end = {1335, -75}};
constexpr Vec2 PARTNERS_START{-70, -50};
constexpr Vec2 BULLET_START{520, 140};
constexpr const char* ATTACK = "e3_3_3_attack1";

// The seconds at which something happens.
enum Cue { Chase = 1, Aim = 6, Return = 8, Rewind = 14 };

}  // namespace

TitleChase::TitleChase() {
    initAni();
    every(1, [this] { myUpdate(); });
}

void TitleChase::initAni() {
    hero = add(loopingSkeleton("gameScene/player/p1_3", "p1_3_2_run", FIGURE_SCALE), {.at = {1330, -50}});
    hero->setSkin("qiang_10");
    hero->setFlippedX(true);
    partnerA = add(skeleton("gameScene/partner/partner_2_3", FIGURE_SCALE), {.at = PARTNERS_START});
    partnerB = add(skeleton("gameScene/partner/partner_4_3", FIGURE_SCALE), {.at = PARTNERS_START});

    enemyA = add(skeleton("gameScene/enemy/enemy_3_3", FIGURE_SCALE), {.at = {1330, -75}});
    enemyB = add(skeleton("gameScene/enemy/enemy_4_3", FIGURE_SCALE), {.at = {1330, -100}});
    // Reports other animations too, so the name is checked to keep the running ones from firing a
    // shot.
    enemyA->onComplete([this](int, const std::string& animation) {
        if (animation == ATTACK) shoot();
    });

    // The flash belongs to the enemy and moves with it, while the bullet is added to the scene and
    // flies on its own.
    muzzleFlash = enemyA->add(skeleton("gameScene/effect/weapon/qianghuo/qianghuo_enemy_3"), {.at = {-47, 26}});
    enemyBullet = add(skeleton("gameScene/effect/weapon/bullet/enbullet_3"), {.at = BULLET_START});
    enemyBullet->setRotation(-10);
    for (const auto& effect : {muzzleFlash, enemyBullet}) {
        effect->setVisible(false);
        effect->setFlippedX(true);
    }
}

void TitleChase::myUpdate() {
    switch (++tick) {
        case Chase: startChase(); break;
        case Aim: takeAim(); break;
        case Return: turnTheTables(); break;
        case Rewind: rewind(); break;
        default: break;
    }
}

void TitleChase::startChase() {
    const auto pursue = [](Skeleton& enemy, const char* animation, float headStart) {
        enemy.play(animation, true);
        enemy.setFlippedX(true);
        // The delay puts the enemies behind the hero. He starts at second 1 and arrives at 6, when
        // enemyA has run for 3.4 of its 5 seconds.
        enemy.run(sequence(delay(headStart), bezierTo(PATH_TIME, LEFTWARD)));
    };
    hero->run(bezierTo(PATH_TIME, LEFTWARD));
    pursue(*enemyA, "e3_3_2_run", 1.6f);
    pursue(*enemyB, "e4_3_2_run", 1.8f);
}

void TitleChase::takeAim() {
    // Stops the enemies partway along the path, where they stand to shoot.
    enemyA->stopActions();
    enemyB->stopActions();
    // Played once, so that its completion calls shoot() a single time.
    enemyA->play(ATTACK, false);
    enemyB->play("e4_3_1_idle", false);
}

void TitleChase::shoot() {
    muzzleFlash->setVisible(true);
    muzzleFlash->play("qianghuo_enemy_3", false);
    enemyBullet->setVisible(true);
    enemyBullet->play("1arrow", true);
    // The target is fixed when the shot starts; the bullet does not follow the hero.
    enemyBullet->run(moveTo(1.5f, hero->position() + Vec2{0, 25}));
}

void TitleChase::turnTheTables() {
    const auto dash = [](Skeleton& figure, const char* animation, float seconds, const Bezier& path) {
        figure.setFlippedX(false);
        figure.play(animation, true);
        figure.run(bezierTo(seconds, path));
    };
    dash(*hero, "p1_3_2_run", PATH_TIME, RIGHTWARD);
    dash(*partnerA, "partner_2_3_2_run", PATH_TIME + 0.3f, RIGHTWARD);
    dash(*partnerB, "partner_4_3_2_run", PATH_TIME + 0.6f, RIGHTWARD);

    // Both enemies share this curve, but each starts from where it stopped.
    const Bezier escape{.control1 = enemyA->position(), .control2 = {960, 120}, .end = {1360, -60}};
    // 5 / 2 + 0.5 = 3 seconds, so the enemies stay ahead of the hero, who takes 5.
    dash(*enemyA, "e3_3_7_flee", PATH_TIME / 2 + 0.5f, escape);
    dash(*enemyB, "e4_3_2_run", PATH_TIME / 2 + 0.8f, escape);
}

void TitleChase::rewind() {
    // The next tick is 1 again and restarts the chase. The slowest run, partnerB's, begins at 8
    // and takes 5.6 seconds, so it has ended by 14.
    tick = 0;
    partnerA->setPosition(PARTNERS_START);
    partnerB->setPosition(PARTNERS_START);
    // startChase() turns the enemies round but not the hero, so he is turned here.
    hero->setFlippedX(true);
    enemyBullet->setVisible(false);
    enemyBullet->setPosition(BULLET_START);
}
