/*
 * Draws a picture cut off at a percentage, which setPercent() has already clamped before draw()
 * turns it into a fraction.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>

namespace engine {

std::shared_ptr<ProgressBar> ProgressBar::create(const std::string& file, float percent) {
    auto bar = std::make_shared<ProgressBar>();
    bar->setTexture(file);
    bar->setPercent(percent);
    return bar;
}

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison and so becomes 0; 130 becomes 100.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    drawLeftPart(renderer, state, percent_ / 100);
}

}  // namespace engine
