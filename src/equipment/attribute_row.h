#pragma once

#include "engine/ui/progress_bar.h"
#include "widgets/pieces.h"

// One line of an attribute panel: a title, the value, what an upgrade would make of it, and perhaps a bar of levels.
// Its origin is its top left corner.
class AttributeRow : public engine::Node {
public:
    explicit AttributeRow(const std::string& titleFile);

    // Puts a bar under the row, which is full at that level.
    void addLevelBar(int fullLevel);
    // The bar also shows how far the level can go, if it has a limit of its own.
    void show(const std::string& value, int level = 0, int limit = 0);
    void showPreview(const std::string& value, int level = 0);
    void hidePreview();

    const std::string& valueText() const { return valueLabel->text(); }
    std::string previewText() const { return previewLabel->isVisible() ? previewLabel->text() : ""; }
    float barPercent() const { return lvCurrentBar->percent(); }

private:
    float percentOf(int level) const { return 100.0f * static_cast<float>(level) / static_cast<float>(topLevel); }

    LabelPtr valueLabel;
    LabelPtr previewLabel;
    std::shared_ptr<engine::ProgressBar> maxLvBar;
    std::shared_ptr<engine::ProgressBar> lvAddBar;
    std::shared_ptr<engine::ProgressBar> lvCurrentBar;
    int topLevel = 1;
};
