/*
 * Gives cut-scenes an actor that is filled from map content, gets its skeletons from `loadRes` and
 * is then turned, flipped and animated by later calls. Those calls go through `currentSkeleton`,
 * so the actor must have a view before they are made.
 */
#include "world/special_object.h"

#include "engine/core/log.h"
#include "world/skeletons.h"

std::shared_ptr<SpecialObject> SpecialObject::create(const std::shared_ptr<engine::Node>& layer) {
    return std::make_shared<SpecialObject>(layer);
}

void SpecialObject::setContent(const MapContent& content) {
    storeContent(content);
    createDrawRect("SpecialObject", {});
}

void SpecialObject::loadRes(const std::string& kind, int number) {
    if (kind == "partner" || kind == "enemy") {
        // Kind "enemy" with number 3 asks for "enemy_3" in the enemy folder. An element ignores
        // the number.
        loadViews(kind == "partner" ? kPartnerFolder : kEnemyFolder, kind + "_" + std::to_string(number),
                  Figure::kBattleScale);
    } else {
        addView(loadSkeleton(kElementFolder, kind));
    }
}

void SpecialObject::changeDirection(int view) {
    // Callers count views from 1 and `showView` counts from 0, so direction 5 asks for view 4.
    if (!showView(view - 1)) engine::logWarning("Decoration ", id, " has no direction ", view);
}

void SpecialObject::changeFlippingX(bool flipped) {
    currentSkeleton->setFlippedX(flipped);
}

void SpecialObject::changeFlippingY(bool flipped) {
    currentSkeleton->setFlippedY(flipped);
}

void SpecialObject::changeAniamtion(const std::string& name) {
    replay(*currentSkeleton, name, true);
}

engine::Rect SpecialObject::getRect() const {
    return logicRect.movedTo(position());
}

void SpecialObject::updatePosition() {
    if (isInView()) attach();
}
