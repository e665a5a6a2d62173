/*
 * Gives map objects their shared behaviour: placement and drawing order, attachment to a layer,
 * speech bubbles, hit boxes and the final removal. storeContent() fills the fields and places the
 * object; after that setAttached() may take it off its layer and put it back as often as the view
 * requires. retire() is the one-way end, after which attach() refuses. The owner layer is held
 * weakly, so an object does not keep it alive.
 */
#include "world/map_object.h"

#include <algorithm>

#include "characters/player.h"
#include "engine/contacts/body.h"
#include "engine/core/log.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "foundation/globe.h"
#include "foundation/string_util.h"
#include "world/battle_state.h"
#include "world/debug_overlay.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

// The z order of what stands on the map's lower edge.
constexpr int kFrontDepth = 10000;

// How a bubble is turned for one corner: its mirroring, where the text goes inside it and how far
// the whole bubble is shifted vertically.
struct BubbleLayout {
    bool flippedX;
    bool flippedY;
    Vec2 label;
    float lift;
};

BubbleLayout bubbleLayout(int corner) {
    switch (corner) {
        case 1: return {true, false, {38, 200}, 0};
        case 2: return {false, false, {-260, 200}, 0};
        case 3: return {false, true, {-260, -50}, -100};
        case 4: return {true, true, {35, -50}, -100};
        default: return {false, false, {-240, 165}, 0};
    }
}

}  // namespace

void MapObject::setPosition(Vec2 point) {
    Node::setPosition(point);
    // depth() is virtual and reads the position, so the position must be set first.
    setZ(depth());
}

int MapObject::depth() const {
    // A smaller y gives a larger z: an object at y 300 gets 9700 and is drawn over one at y 400
    // with 9600.
    return kFrontDepth - static_cast<int>(y());
}

int MapObject::groundDepth() const {
    const auto& hero = BattleState::player;
    // With the hero at z 9700 this gives 10000 - 9701 = 299. The fallback names MapObject::depth()
    // explicitly, so an override of depth() that calls this method does not recurse.
    return BattleState::m_pInstanceGameScene && hero ? kFrontDepth - (hero->z() + 1) : MapObject::depth();
}

void MapObject::storeContent(const MapContent& content) {
    contentX = content.x;
    contentY = content.y;
    contentWidth = content.width;
    contentHeight = content.height;
    state = content.state;
    id = content.id;
    isActive = content.active;
    type = content.type;
    logicRect = {contentX, contentY, contentWidth, contentHeight};
    // Until its hurt box is measured, what aims at the object aims where it stands, not at the map's corner.
    hitBoxCenter = {contentX, contentY};
    // Last, because setPosition() and depth() are virtual and an override may read the fields
    // stored above.
    setPosition({contentX, contentY});
}

void MapObject::storeStandingContent(const MapContent& content) {
    constexpr float kOverhang = 50;
    storeContent(content);
    // An object at x 200 with size 80 by 120 gets a rectangle from x 160 to 240 that is 70 high.
    // contentHeight keeps the full 120 for the screen test and the speech bubble.
    logicRect = rectStandingHere();
    logicRect.height -= kOverhang;
}

void MapObject::createDrawRect(std::string_view className, const DebugColors& colors) {
    if (!Globe::isDebug) return;
    // In the object's own coordinates: x is 0 for a plain object and minus half the width for a
    // standing one.
    const Rect outline{logicRect.x - contentX, 0, contentWidth, contentHeight};
    auto overlay = add(createDebugRect(outline, colors.fill, colors.border), {.z = 100});
    overlay->add(createDebugLabel(concat("type:", className, "\nstate:", state, "\nid:", id), 24, colors.label),
                 {.z = 110, .anchor = BottomLeft});
}

Rect MapObject::rectStandingHere() const {
    // The size is that of logicRect, so a height already cut by storeStandingContent() stays cut.
    return logicRect.movedTo({x() - contentWidth / 2, y()});
}

void MapObject::initDialog(const std::string& text, int corner) {
    // One bubble at a time: the object holds only its newest, which is the one that OK closes, so an older one would
    // stay on the screen for good.
    closeDialog();
    const BubbleLayout layout = bubbleLayout(corner);
    // Worked out once: the bubble belongs to the UI layer and does not follow the object
    // afterwards.
    const Vec2 aboveHead = screenPosition() + Vec2{0, contentHeight + 20 + layout.lift};
    dialogSkeleton =
        BattleState::uiLayer->add(loadSkeleton(kElementFolder, "090_ani_duihuakuang"), {.z = 100, .at = aboveHead});
    dialogSkeleton->play("1_idle", true);
    dialogSkeleton->setFlippedX(layout.flippedX);
    dialogSkeleton->setFlippedY(layout.flippedY);

    auto label = Label::create(TEXT_FONT, StringUtil::GBKToUTF(text));
    label->setBox({250, 150});
    label->setAlignment(Align::Left, VerticalAlign::Center);
    dialogSkeleton->add(label, {.z = 1, .anchor = TopLeft, .at = layout.label});
    // On the bubble's lower edge, at the end away from its tail.
    dialogSkeleton->add(Sprite::create("gameScene/elements/dialogKeys.png"),
                        {.z = 1, .at = {layout.flippedX ? 238 : -238, layout.flippedY ? -206 : 44}});
}

void MapObject::closeDialog() {
    if (dialogSkeleton) dialogSkeleton->removeFromParent();
    dialogSkeleton.reset();
}

void MapObject::retire() {
    if (retired) return;
    // Set before the rest, so a nested call returns at once and nothing can attach the object
    // again.
    retired = true;
    if (Battle* battle = BattleState::m_pInstanceGameScene) battle->removeObject(*this);
    // The bubble hangs on the UI layer, so taking the object off the map would not remove it.
    closeDialog();
    leaveMap();
}

Vec2 MapObject::screenPosition() const {
    if (parent()) return position() + parent()->position();
    // A detached object has no parent, yet the screen test still needs its place to decide whether
    // to attach it; the owner layer supplies the offset.
    const auto layer = ownerLayer.lock();
    return layer ? position() + layer->position() : position();
}

void MapObject::attach() {
    if (parent() || retired) return;
    // shared_from_this() needs an object already owned by a shared pointer, so this cannot run in
    // a constructor.
    if (const auto layer = ownerLayer.lock()) layer->add(shared_from_this(), {.at = position()});
}

void MapObject::setAttached(bool attached) {
    if (attached) {
        attach();
    } else if (parent()) {
        // This detachment is temporary; attach() adds the same node again later.
        removeFromParent(Cleanup::Keep);
    }
}

bool MapObject::isInView(float margin) const {
    return isOnScreen(screenPosition(), {contentWidth, contentHeight}, margin);
}

bool MapObject::addHitBox(SpineUtils& skeleton, std::initializer_list<std::string_view> slots, int tag) {
    const ShapeFilter filter{.tag = tag, .category = 1, .collision = 1, .contactTest = 1};
    for (const std::string_view slot : slots) {
        auto shape = skeleton.getPhysicsShapeBySlotName(std::string(slot), filter);
        if (!shape) continue;
        // The first slot that yields a shape wins and the rest are not tried. Boxes already there
        // with the same tag stay, so a caller that wants just one checks or removes them first.
        // The body must exist by now.
        body()->add(std::move(shape));
        return true;
    }
    return false;
}

bool MapObject::hasHitBox(int tag) const {
    return std::ranges::any_of(body()->shapes(), [tag](const auto& shape) { return shape->filter.tag == tag; });
}

void MapObject::removeHitBox(int tag) {
    body()->removeTagged(tag);
}

void MapObject::clearHitBoxes() {
    body()->removeAll();
}

void MapObject::refreshHitBoxCenter() {
    // The box's centre is relative to the object. Without a box the last centre stays in force.
    if (const auto hurtBox = body()->find(kHurtBoxTag)) hitBoxCenter = position() + hurtBox->center();
}
