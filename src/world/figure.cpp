/*
 * Draws figures through a set of view skeletons and keeps their collision rectangles, hurt box and
 * hit flash in step with them. face() turns a direction into a view and a mirroring, and
 * showView() swaps the visible skeleton, which the muzzle, the hurt box and the flash then read.
 * The rectangles do not follow the position by themselves: getRects() has to run after a move and
 * before moverFor().
 */
#include "world/figure.h"

#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/debug_overlay.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

// In skeleton units.
constexpr float kFootOffset = 40;
constexpr float kUpperBodyHeight = 180;

}  // namespace

void FacingObject::face(Direction facing) {
    direction = facing;
    // DownLeft, for example, is 7, so it shows view 8 - 7 = 1 mirrored. Without such a view the
    // direction still changes, but the picture stays.
    if (showView(viewOf(facing))) currentSkeleton->setFlippedX(isMirrored(facing));
}

bool FacingObject::showView(int view) {
    if (view < 0 || view >= std::ssize(bodySkeletons)) return false;
    if (currentSkeleton != bodySkeletons[view]) {
        currentSkeleton->setVisible(false);
        currentSkeleton = bodySkeletons[view];
    }
    skeletonIndex = view;
    currentSkeleton->setVisible(true);
    return true;
}

void FacingObject::loadViews(std::string_view folder, const std::string& name, float scale) {
    for (int view = 1; view <= kViewCount; ++view) {
        // Views are indexed in loading order, so the file ending in "_1" becomes view 0.
        addView(loadSkeleton(folder, name + "_" + std::to_string(view), scale));
    }
}

void FacingObject::addView(const std::shared_ptr<SpineUtils>& skeleton) {
    if (!currentSkeleton) currentSkeleton = skeleton;
    skeleton->setVisible(skeleton == currentSkeleton);
    bodySkeletons.push_back(add(skeleton, {.z = 1}));
}

Figure::Figure(const std::shared_ptr<Node>& layer, float scale)
    : FacingObject(layer),
      skeletonScale(scale),
      footOffset(kFootOffset * scale),
      upperBodyHeight(kUpperBodyHeight * scale) {
    createBody();
}

void Figure::placeFigure(const MapContent& content) {
    storeContent(content);
    // At scale 0.35 the upper body is 63 high, so a content height of 100 leaves feet 37 high. The
    // origins are placeholders until getRects() places them, which must come before the debug
    // outlines are made from them.
    collisionRects[kFeet] = {0, 0, contentWidth, contentHeight - upperBodyHeight};
    collisionRects[kBody] = {0, 0, contentWidth, contentHeight};
    getRects();
    if (Globe::isDebug) createDrawRects();
}

const std::array<Rect, 2>& Figure::getRects() {
    // Both rectangles share their lower edge and their horizontal centre; only their heights
    // differ.
    for (Rect& rect : collisionRects) rect = rect.movedTo({x() - rect.width / 2, y() - footOffset});
    return collisionRects;
}

Mover Figure::moverFor(Vec2 velocity) const {
    return {position(), velocity, collisionRects[kFeet], footOffset};
}

Vec2 Figure::muzzlePoint() const {
    return position() + muzzleOf(*currentSkeleton).value_or(Muzzle{}).position;
}

void Figure::keepHurtBox() {
    // An existing box is kept even when the view has changed; it has to be removed before another
    // view's box is taken. The slot number is the view index plus one, as in the skeleton names.
    if (!hasHitBox(kHurtBoxTag)) {
        addHitBox(*currentSkeleton, {"beigongjikuang_" + std::to_string(skeletonIndex + 1)}, kHurtBoxTag);
    }
    refreshHitBoxCenter();
}

void Figure::showHurtFlash(bool flash) {
    if (flash) {
        currentSkeleton->setShader(BattleState::hurtShader);
    } else if (isFlashing) {
        // The figure may have turned while flashing, so the shader is cleared from every view, and
        // only once because of isFlashing.
        for (const auto& skeleton : bodySkeletons) skeleton->setShader(nullptr);
    }
    isFlashing = flash;
}

void Figure::createDrawRects() {
    constexpr int kLabelSize = 15;
    // The outlines are children of the figure, so its position is taken off.
    const Rect feet = collisionRects[kFeet].movedBy(-position());
    const Rect whole = collisionRects[kBody].movedBy(-position());
    add(createDebugRect(feet, colors::Green, colors::Green), {.z = 100});
    add(createDebugRect(whole, colors::Red, colors::Red), {.z = 99});
    add(createDebugLabel("Type:player Rect:Collsion", kLabelSize, colors::Green),
        {.z = 101, .anchor = TopLeft, .at = feet.origin()});
    add(createDebugLabel("Type:player Rect:Body", kLabelSize, colors::Red),
        {.z = 102, .anchor = BottomLeft, .at = {whole.left(), whole.top()}});
}

void HurtBlink::update(bool& invulnerable) {
    // An idle blink leaves the flag alone, so it does not cancel protection set elsewhere.
    if (!running) return;
    running = frame < framesOf(1);
    frame = running ? frame + 1 : 0;
    invulnerable = running;
}

bool HurtBlink::isFlashFrame() const {
    // Frame 0 counts as a flash frame too, even when idle, so isRunning() has to be asked
    // separately.
    return frame % BattleState::blinkNum == 0;
}
