#pragma once

#include "data/ids.h"
#include "world/map_object.h"

// A material's number is its item id less one.
enum class DropKind { Coin = 0, Feather = 100, Jewel, Leather, Silver, IronWire, CopperWire };
enum class DropStage { Idle = -100, Collected = 1, Finished = 2, Popping = 3, Resting = 4, Flying = 5 };

// A pick-up thrown out by scenery, a chest or a dying enemy. It arcs, rests,
// and vanishes after fifteen seconds; a resting coin flies to a hero who comes near.
class Drop : public MapObject {
public:
    using MapObject::MapObject;
    static std::shared_ptr<Drop> create(const std::shared_ptr<engine::Node>& layer);
    // Pops `count` drops out of a source and enters them into the battle.
    static void throwOut(const MapObject& source, DropKind kind, int count);

    void setContent(engine::Vec2 at, DropKind dropKind);
    void loadRes();
    engine::Rect getRect() const override;
    // True when the drop has just left the screen, which ends it.
    bool updatePosition();
    void update(float dt) override;

    DropStage getStage() const { return static_cast<DropStage>(stage); }
    void setStage(DropStage next);
    bool isTaken() const { return getStage() == DropStage::Collected || getStage() == DropStage::Finished; }
    bool isCoin() const { return kind == DropKind::Coin; }
    bool isMaterial() const { return kind >= DropKind::Feather && kind <= DropKind::CopperWire; }
    // The item that a material drop gives.
    ItemId material() const;

    DropKind kind = DropKind::Coin;
    // The biscuits that a coin is worth.
    int value = 0;

private:
    int depth() const override { return groundDepth(); }
    void startLifeTimer();
    void popOut();
    void followArc();
    void advance();
    void flyToHero();

    engine::Vec2 velocity{};
    float bounceSpeed = 0;
    int bouncesLeft = 0;
    bool isRising = false;
};
