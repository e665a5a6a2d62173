/*
 * Lays out a title, a yellow value and a green preview beside it, with an optional stack of three
 * level bars below. The constructor leaves the preview hidden; show() sets the value and places
 * the preview after it, so it comes before showPreview(), which fits its text into the room left
 * from that place.
 */
#include "equipment/attribute_row.h"

#include <algorithm>

#include "widgets/motions.h"

using namespace engine;

namespace {
constexpr Vec2 VALUE_PLACE{145, -18};
constexpr float PREVIEW_X = 192;
constexpr float PREVIEW_GAP = 4;
constexpr float RIGHT_EDGE = 273;

void startBlinking(Node& node) {
    node.stopActions();
    node.setOpacity(Opaque);
    node.run(blink());
}
}  // namespace

AttributeRow::AttributeRow(const std::string& titleFile) {
    setCascadeOpacity(true);
    add(picture("partnerScene/040_icon_xx_bg.png"), {.anchor = TopLeft});
    add(picture(titleFile), {.anchor = TopLeft, .at = {5, -4}});
    valueLabel = add(label(), {.anchor = CenterLeft, .at = VALUE_PLACE});
    valueLabel->setColor(colors::Yellow);
    previewLabel = add(label(), {.anchor = CenterLeft, .at = VALUE_PLACE});
    previewLabel->setColor(colors::Green);
    hidePreview();
}

void AttributeRow::addLevelBar(int fullLevel) {
    const auto addBar = [this](const char* file) {
        return add(ProgressBar::create(file, 0), {.anchor = TopLeft, .at = {3, -39}});
    };
    // Set before any percentage is worked out, as percentOf() divides by it; a full level of 0
    // must not be passed.
    topLevel = fullLevel;
    add(picture("partnerScene/040_icon_cao_bg.png"), {.anchor = TopLeft, .at = {2, -38}});
    maxLvBar = addBar("weaponScene/030_icon_cao_max.png");
    lvAddBar = addBar("partnerScene/040_icon_cao_2.png");
    lvCurrentBar = addBar("partnerScene/040_icon_cao_1.png");
}

void AttributeRow::show(const std::string& value, int level, int limit) {
    valueLabel->setText(value);
    // A value ending at 200 puts the preview at 204; one ending at 150 leaves it at 192, so that
    // short values line up.
    previewLabel->setX(std::max(PREVIEW_X, valueLabel->bounds().right() + PREVIEW_GAP));
    if (!lvCurrentBar) return;
    lvCurrentBar->setPercent(percentOf(level));
    maxLvBar->setPercent(percentOf(limit));
}

void AttributeRow::showPreview(const std::string& value, int level) {
    previewLabel->setText(value);
    shrinkToFit(*previewLabel, RIGHT_EDGE - previewLabel->x());
    if (lvAddBar) lvAddBar->setPercent(percentOf(level));
    // A preview already on show only changes its text and bar, and keeps blinking without a
    // restart.
    if (previewLabel->isVisible()) return;
    previewLabel->setVisible(true);
    startBlinking(*previewLabel);
    if (lvAddBar) startBlinking(*lvAddBar);
}

void AttributeRow::hidePreview() {
    previewLabel->setVisible(false);
    // The constructor calls this before any bar exists, hence the check.
    if (lvAddBar) lvAddBar->setPercent(0);
}
