#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/geometry.h"
#include "world/trigger_command.h"

class BattleZone;
class Collision;
class Drop;
class MapObject;

// All that the world asks of the battle it lives in. `GameScene` implements it.
class Battle {
public:
    // Enters an object into the object table; false when the table is full.
    virtual bool addObject(const std::shared_ptr<MapObject>& object) = 0;
    // Takes an object out of the table. One that is not in it is ignored.
    virtual void removeObject(MapObject& object) = 0;
    // The active walls that meet a rectangle, each once.
    virtual std::vector<Collision*> getCollisions(const engine::Rect& area, bool firstOnly) const = 0;

    virtual void activeTrigger(TriggerCommand command, int p1, int p2, int p3, const std::string& text) = 0;
    virtual void onGetCoin(Drop& coin) = 0;
    virtual void onBattleZoneDisappear(float seconds, const std::shared_ptr<BattleZone>& zone) = 0;
    virtual void onPartnerSkillStart() = 0;
    virtual void onPartnerSkillEnd() = 0;
    // The item chosen on the wheel has started, so OK no longer belongs to the wheel.
    virtual void onRescueItemStart() = 0;
    // Flashes the screen red.
    virtual void onHeroHurt() = 0;
    // Rebuilds the two weapon icons.
    virtual void initWeaponUI() = 0;

protected:
    ~Battle() = default;
};
