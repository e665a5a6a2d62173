#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class EnemyKind {
    Gummy = 0,       // a walker, and the launcher's ammunition
    Jelly = 1,       // a walker, and the summoner's minion
    Summoner = 2,    // shoots, summons, and is scared off
    CherryBomb = 3,  // goes off once
    MelonBomb = 4,
    Launcher = 5,  // stands, and catapults gummy bears
    Archer = 6,    // shoots from a distance
    Brawler = 7,   // a walker with two attacks, now and then dazed
    Overlord = 8,
    WhirlingOverlord = 9,
};

constexpr int kEnemyKindCount = 10;

// The launcher is drawn in this view alone, counted from 1.
constexpr int kLauncherView = 3;

// The launcher's skeleton marks where its bears hatch and wait; the last of these points is the seat on its spoon.
constexpr int kCatapultPointCount = 7;
std::string catapultPointSlot(int number);

// Each gummy bear has one of these flavours, a skin in every view.
constexpr std::array<std::string_view, 3> kGummyFlavours{"1_green", "2_blue", "3_red"};

// Maps and asset names count the kinds from 1.
constexpr int enemyNumber(EnemyKind kind) {
    return static_cast<int>(kind) + 1;
}

constexpr std::optional<EnemyKind> enemyKindOfNumber(int number) {
    if (number < 1 || number > kEnemyKindCount) return std::nullopt;
    return static_cast<EnemyKind>(number - 1);
}

// Distances are in pixels; hit points and damage are before the stage's factors.
struct EnemyStats {
    float sightRadius;     // a patrol turns into a chase within it
    float chaseLimit;      // a chase is given up beyond it
    float attackDistance;  // a walker's attack starts within it; shooters and the launcher keep outside it
    float strikeReach;
    float speed;  // pixels a frame
    int hp;
    int exp;
    int damage;
    int coins;
};

const EnemyStats& enemyStats(EnemyKind kind);

enum class EnemyAction {
    Idle,
    Run,
    Walk,
    Attack,
    Attack2,
    Dead,
    Encourage,
    Flee,
    Daze,
    Summon,
    Scare,
    WhirlBegin,
    Whirl,
    WhirlStun,
    WhirlEnd,
    Count,
};

// Empty for an action that the kind lacks.
const std::string& enemyAnimationName(EnemyKind kind, int view, EnemyAction action);
