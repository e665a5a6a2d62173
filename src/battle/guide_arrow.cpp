#include "battle/guide_arrow.h"

#include <algorithm>
#include <cmath>

#include "foundation/layout.h"
#include "widgets/pieces.h"
#include "world/battle_state.h"

using namespace engine;

namespace {

constexpr float kMargin = 50;

// Where the arrow stands for a target at that offset from the centre of the screen: a margin to the left of it and a
// margin above it, but never nearer to an edge than that.
Vec2 placeFor(Vec2 offset) {
    Vec2 place = DESIGN_CENTER + offset + Vec2{-kMargin, kMargin};
    if (offset.x > DESIGN_CENTER.x) place.x = kScreenWidth - kMargin;
    if (offset.y < -DESIGN_CENTER.y) place.y = kMargin;
    return {std::max(place.x, kMargin), std::min(place.y, kScreenHeight - kMargin)};
}

}  // namespace

GuideArrow::GuideArrow(Node& uiLayer) {
    arrow = uiLayer.add(loopingSkeleton("gameScene/elements/zhiyinjiantou_1", "zhiyinjiantou_1"),
                        {.z = 100, .at = DESIGN_CENTER});
    arrow->setVisible(false);
}

void GuideArrow::updateGuideArrow() {
    if (!target) return arrow->setVisible(false);

    const Vec2 offset = *target + BattleState::physicsLayer->position() - DESIGN_CENTER;
    arrow->setRotation(-toDegrees(offset.angle()));
    arrow->setPosition(placeFor(offset));
    arrow->setVisible(std::abs(offset.x) >= DESIGN_CENTER.x || std::abs(offset.y) >= DESIGN_CENTER.y);
}
