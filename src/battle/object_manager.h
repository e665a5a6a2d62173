#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class Enemy;
class MapObject;

// The battle's object table. It keeps every map object alive and finds it by the id that the map gave it.
// Removal only leaves a hole; the holes are closed when the end of the table is reached.
class ObjectManager {
public:
    static constexpr int kCapacity = 10000;

    static std::unique_ptr<ObjectManager> create() { return std::make_unique<ObjectManager>(); }

    // A later object takes over the id of an earlier one. A full table refuses the object and logs that.
    bool addObject(const std::shared_ptr<MapObject>& object);
    // An object that is not in the table is ignored.
    void removeObject(const MapObject& object);
    // The new object takes the old one's slot, and answers to both ids.
    void exchangeObject(const MapObject& oldObject, const std::shared_ptr<MapObject>& newObject);
    // The object answers to its old id as well, until another takes that.
    void onIdChange(MapObject& object, int newId);
    // Closes the holes and keeps the order.
    void resortObjects();
    void releaseALlMemory();

    // Null when there is none.
    std::shared_ptr<MapObject> getObjectByOldID(int id) const;
    // In the order of their slots.
    std::vector<std::shared_ptr<MapObject>> objects() const;
    // The slots in use, holes included.
    int count() const { return static_cast<int>(slots.size()); }

private:
    bool holds(const MapObject& object) const;
    void put(const std::shared_ptr<MapObject>& object, int slot);

    std::vector<std::shared_ptr<MapObject>> slots;
    std::unordered_map<int, int> slotOfId;
};

// A register of enemies under running numbers. The battle itself does without one.
class EnemyManager {
public:
    static std::unique_ptr<EnemyManager> create() { return std::make_unique<EnemyManager>(); }

    // Gives the enemy's number.
    int addEnemy(const std::shared_ptr<Enemy>& enemy);
    void removeEnemy(const Enemy& enemy);
    int count() const { return static_cast<int>(enemies.size()); }

private:
    std::unordered_map<int, std::shared_ptr<Enemy>> enemies;
    int nextId = 0;
};
