#pragma once

#include "engine/scene/sprite.h"

namespace engine {

// White UTF-8 text in a TrueType font. Every text is a texture of its own, so this is for debug labels.
class TrueTypeLabel : public Sprite {
public:
    static std::shared_ptr<TrueTypeLabel> create(std::string fontFile, int pixelSize, const std::string& text);

    TrueTypeLabel(std::string fontFile, int pixelSize) : fontFile_(std::move(fontFile)), pixelSize_(pixelSize) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

private:
    std::string fontFile_;
    int pixelSize_;
    std::string text_;
};

}  // namespace engine
