/*
 * Draws text by cutting one cell per character out of a strip, at the character's distance from
 * the first one.
 */
#include "engine/ui/digit_text.h"

#include "engine/files/asset_error.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

std::shared_ptr<DigitText> DigitText::create(const std::string& file, Size cell, char first) {
    return std::make_shared<DigitText>(loadOrReport([&] { return Texture::load(file); }), cell, first);
}

DigitText::DigitText(std::shared_ptr<Texture> strip, Size cell, char first)
    : strip_(std::move(strip)), cell_(cell), first_(first) {
    setAnchor(Center);
}

void DigitText::setText(std::string text) {
    text_ = std::move(text);
    // One cell per byte, including those that will stay blank.
    setSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitText::draw(Renderer& renderer, const DrawState& state) {
    if (!strip_) return;
    const Transform transform = snapped(state.transform);
    Rect place{0, 0, cell_.width, cell_.height};
    for (const char letter : text_) {
        // With "0" first and cells 20 wide, "7" is cut out at 140.
        const Rect area = place.movedTo({cell_.width * static_cast<float>(letter - first_), 0});
        // Leaves out characters before the first or past the strip's end. Testing the centre
        // avoids depending on the exact edges.
        if (strip_->bounds().contains(area.center())) {
            renderer.drawQuad(cornersOf(place, transform), uvsOf(area, strip_->size()),
                              {strip_.get(), state.tint, shader().get()});
        }
        // Moves on after a blank too, so the others keep their columns.
        place.x += cell_.width;
    }
}

}  // namespace engine
