#pragma once

#include "engine/scene/sprite.h"

namespace engine {

// A picture that is revealed from the left. Its size is always that of the whole picture.
class ProgressBar : public Sprite {
public:
    static std::shared_ptr<ProgressBar> create(const std::string& file, float percent = 100);

    float percent() const { return percent_; }
    // Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float percent_ = 100;
};

}  // namespace engine
