/*
 * Swaps a sprite's texture between two files as setPressed is told, starting with the normal one.
 */
#include "engine/ui/button.h"

namespace engine {

std::shared_ptr<Button> Button::create(std::string normalFile, std::string pressedFile) {
    return std::make_shared<Button>(std::move(normalFile), std::move(pressedFile));
}

Button::Button(std::string normalFile, std::string pressedFile)
    : normalFile_(std::move(normalFile)), pressedFile_(std::move(pressedFile)) {
    setTexture(normalFile_);
}

// Sets the texture on every call, even if the state is unchanged.
void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    setTexture(pressed ? pressedFile_ : normalFile_);
}

}  // namespace engine
