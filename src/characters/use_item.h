#pragma once

#include "engine/scene/node.h"
#include "world/map_object.h"

class Player;

// Each is its item's id minus one.
enum class RescueKind { None = 0, Ufo = 10, Storm = 11, HotPepper = 12 };

enum class UseItemStage { WaitingForOverlay = 0, Running = 1, Finished = 3 };

// The full-screen show of a rescue item: the saucer that beams enemies to dust, the ice that closes over the screen,
// the chili being eaten. The hero makes it and sees to what lasts afterwards; the battle updates it until it has
// finished.
class UseItem : public MapObject {
public:
    // The snow on the HUD layer, which is kept for the next storm.
    static constexpr const char* kStormNodeName = "storm";

    UseItem(const std::shared_ptr<engine::Node>& layer, RescueKind kind) : MapObject(layer), itemKind(kind) {}
    // Puts it on the layer, where its show begins.
    static std::shared_ptr<UseItem> create(const std::shared_ptr<engine::Node>& layer, RescueKind kind);

    // Ices over the enemies that items can touch and that are not yet frozen.
    static void freezeEnemies();
    static void addStormParticle(engine::Node& layer);

    void loadRes();
    void setContent(const MapContent& content) { storeContent(content); }
    // Moves it and makes the screen test.
    void updatePosition(engine::Vec2 point);
    void update(float dt) override;

    UseItemStage getStage() const { return useStage; }
    // A finished show leaves the map.
    void setStage(UseItemStage next);

    const RescueKind itemKind;

private:
    enum class Step { Arriving, Performing, Holding, TakingEffect, Leaving };
    // The columns of an item's animations.
    enum class Act { Opening, Middle, Closing };

    int depth() const override;

    void play(Act act);
    void exchangeAnimation() { play(Act::Opening); }
    engine::ActionPtr flyTo(engine::Vec2 screenPoint) const;
    void begin(Player& hero);
    void perform();
    void updatePerformance(Player& hero);
    void lowerItem(Player& hero);
    void updateEffect(Player& hero);
    void useItemAnimation(Player& hero);
    void takeHold(Player& hero);

    UseItemStage useStage = UseItemStage::WaitingForOverlay;
    Step step = Step::Arriving;
    int effectFrame = 0;
};
