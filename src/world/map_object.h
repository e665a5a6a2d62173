#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "world/geometry.h"

class SpineUtils;

// The values of `MapObject::type` that the game gives itself. Maps may use any other number.
struct MapObjectType {
    static constexpr int Enemy = 100;
    static constexpr int Bullet = 1000;
    static constexpr int Drop = 2000;
};

// The node names by which a contact tells who touches whom.
struct ContactNodeName {
    static constexpr std::string_view Enemy = "e";
    static constexpr std::string_view Bullet = "b";
    static constexpr std::string_view Player = "p";
    static constexpr std::string_view Partner = "par";
    static constexpr std::string_view Scenery = "ao";
    static constexpr std::string_view Drop = "d";
    static constexpr std::string_view Effect = "effect";
    static constexpr std::string_view Chest = "chest";
    static constexpr std::string_view Wall = "collision";
};

// The tags of physics shapes.
constexpr int kHurtBoxTag = 0;
constexpr int kAttackBoxTag = 1;

// Bodies of one group do nothing to each other, so their contacts are not looked for.
struct BodyGroup {
    static constexpr int Targets = 1;
    static constexpr int Bullets = 2;
};

// The id of whatever is made during play, so that it never answers to an id of the map.
constexpr int kNoMapId = -1;

// The values that a map gives every object.
struct MapContent {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int state = 1;
    int id = kNoMapId;
    bool active = true;
    int type = 0;
};

// The base of everything on a battle map. It runs no loop of its own: once a frame the battle calls the screen
// test and, while the object is active, `update`. Whatever stands lower on the map is drawn in front.
class MapObject : public engine::Node {
public:
    // Every object starts in the first of these stages; a trigger or a zone that has fired is in the second.
    static constexpr int kArmed = -100;
    static constexpr int kFired = -101;

    explicit MapObject(const std::shared_ptr<engine::Node>& layer) : ownerLayer(layer) {}

    // Also sets the z order.
    void setPosition(engine::Vec2 point) override;
    void setActive(bool active) { isActive = active; }
    int getStage() const { return stage; }
    void setStage(int next) { stage = next; }

    engine::Vec2 screenPosition() const;
    // In layer coordinates.
    virtual engine::Rect getRect() const { return logicRect; }

    // Shows a speech bubble with a GBK text, at corner 1 to 4, where the object now stands on the screen.
    void initDialog(const std::string& text, int corner);
    void closeDialog();

    // Takes the object out of the object table and off the map, with all that it has put elsewhere. The caller,
    // who holds a pointer of its own meanwhile, erases it from its list.
    void retire();
    bool isRetired() const { return retired; }

    std::weak_ptr<engine::Node> ownerLayer;
    std::shared_ptr<SpineUtils> mainSkeleton;
    std::shared_ptr<SpineUtils> dialogSkeleton;

    engine::Rect logicRect{};
    float contentX = 0;
    float contentY = 0;
    float contentWidth = 0;
    float contentHeight = 0;
    int state = 0;
    int id = 0;
    int type = 0;
    int stage = kArmed;
    int objectSlot = -1;
    bool isActive = false;
    // Until the battle first evaluates or addresses the object; gives states 2 and 3 their first-time meaning.
    bool isFresh = true;

    // What others aim at, in layer coordinates.
    engine::Vec2 hitBoxCenter{};
    // Hits that the bullet which touched this object last may still deal to it.
    int pierceLeft = 0;

protected:
    struct DebugColors {
        engine::Color fill = engine::colors::Blue;
        engine::Color border = engine::colors::Blue;
        engine::Color label = engine::colors::Blue;
    };

    // Stores the values, makes `logicRect` of them and places the object.
    void storeContent(const MapContent& content);
    // The same for a prop that stands with the middle of its foot on the point; only its lower part is in the way.
    void storeStandingContent(const MapContent& content);
    // `logicRect` with the middle of its lower edge at the present position.
    engine::Rect rectStandingHere() const;
    // Draws `logicRect` with a caption, when `Globe::isDebug` is set.
    void createDrawRect(std::string_view className, const DebugColors& colors);

    // The z order at the present position.
    virtual int depth() const;
    // The z order of what lies on the ground: beneath everything that stands.
    int groundDepth() const;
    virtual void leaveMap() { removeFromParent(); }

    bool isInView(float margin = 0) const;
    // Puts the object on its layer, unless it is there.
    void attach();
    // Attaches or detaches it; detached, it is not drawn and touches nothing.
    void setAttached(bool attached);
    // The usual screen test.
    void cullToScreen() { setAttached(isInView()); }

    // Gives the body the box that the first of these slots now shows. False when none shows one.
    bool addHitBox(SpineUtils& skeleton, std::initializer_list<std::string_view> slots, int tag);
    bool hasHitBox(int tag) const;
    void removeHitBox(int tag);
    void clearHitBoxes();
    // Does nothing without a hurt box.
    void refreshHitBoxCenter();

private:
    bool retired = false;
};

// The object that a reference names, or null once that has left the battle.
template <class Object>
std::shared_ptr<Object> inPlay(const std::weak_ptr<Object>& reference) {
    auto object = reference.lock();
    return object && !object->isRetired() ? object : nullptr;
}
