#pragma once

#include "widgets/pieces.h"

// The little play in front of the title, over and over: two enemies chase the hero off and shoot after him, and he
// comes back with two partners and chases them.
class TitleChase : public engine::Node {
public:
    TitleChase();

private:
    void initAni();
    // Runs once a second.
    void myUpdate();
    void startChase();
    void takeAim();
    void shoot();
    void turnTheTables();
    void rewind();

    int tick = 0;
    SkeletonPtr hero;
    SkeletonPtr partnerA;
    SkeletonPtr partnerB;
    SkeletonPtr enemyA;
    SkeletonPtr enemyB;
    SkeletonPtr enemyBullet;
    SkeletonPtr muzzleFlash;
};
