/*
 * Keeps the objects in a list of slots, where each object carries its own slot number and a map
 * leads from ids to slots. Removal empties a slot but leaves its ids, which then find null.
 * Compaction renumbers the objects and has to carry the ids along.
 */
#include "battle/object_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "world/map_object.h"

bool ObjectManager::addObject(const std::shared_ptr<MapObject>& object) {
    // The table was already compacted on reaching its end, but objects removed since then may have
    // left new holes.
    if (count() == kCapacity) resortObjects();
    if (count() == kCapacity) {
        engine::logWarning("the object table is full; an object is left out");
        return false;
    }
    slots.emplace_back();
    put(object, count() - 1);
    if (count() == kCapacity) resortObjects();
    return true;
}

void ObjectManager::removeObject(const MapObject& object) {
    if (holds(object)) slots[object.objectSlot].reset();
}

void ObjectManager::exchangeObject(const MapObject& oldObject, const std::shared_ptr<MapObject>& newObject) {
    if (holds(oldObject)) put(newObject, oldObject.objectSlot);
}

void ObjectManager::onIdChange(MapObject& object, int newId) {
    object.id = newId;
    if (holds(object)) slotOfId[newId] = object.objectSlot;
}

void ObjectManager::resortObjects() {
    // The old list is kept because the ids still refer to its slots.
    const auto before = std::exchange(slots, objects());
    for (int slot = 0; slot < count(); ++slot) slots[slot]->objectSlot = slot;

    // The id of a removed object must not come to name whatever moves into its slot.
    std::erase_if(slotOfId, [&](const auto& entry) { return !before[entry.second]; });
    // With slots A, hole, C, the object C has just been renumbered from 2 to 1, so an id that led
    // to 2 now reads 1 from it. The renumbering must therefore come first.
    for (auto& [id, slot] : slotOfId) slot = before[slot]->objectSlot;

    if (count() == kCapacity) engine::logWarning("error: resortObjects");
}

void ObjectManager::releaseALlMemory() {
    slotOfId.clear();
    slots.clear();
}

std::shared_ptr<MapObject> ObjectManager::getObjectByOldID(int id) const {
    const auto entry = slotOfId.find(id);
    return entry == slotOfId.end() ? nullptr : slots[entry->second];
}

std::vector<std::shared_ptr<MapObject>> ObjectManager::objects() const {
    std::vector<std::shared_ptr<MapObject>> live = slots;
    std::erase(live, nullptr);
    return live;
}

bool ObjectManager::holds(const MapObject& object) const {
    // A removed object keeps its old slot number, so the pointer has to match as well.
    return object.objectSlot >= 0 && object.objectSlot < count() && slots[object.objectSlot].get() == &object;
}

void ObjectManager::put(const std::shared_ptr<MapObject>& object, int slot) {
    slots[slot] = object;
    object->objectSlot = slot;
    slotOfId[object->id] = slot;
}

int EnemyManager::addEnemy(const std::shared_ptr<Enemy>& enemy) {
    enemies[nextId] = enemy;
    // Numbers are not reused after a removal.
    return nextId++;
}

void EnemyManager::removeEnemy(const Enemy& enemy) {
    std::erase_if(enemies, [&](const auto& entry) { return entry.second.get() == &enemy; });
}
