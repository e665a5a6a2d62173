#pragma once

#include "engine/scene/sprite.h"

namespace engine {

// A picture with a second look for while it is pressed. The game says when that is; there is no pointer.
class Button : public Sprite {
public:
    static std::shared_ptr<Button> create(std::string normalFile, std::string pressedFile);

    Button(std::string normalFile, std::string pressedFile);

    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

private:
    std::string normalFile_;
    std::string pressedFile_;
    bool pressed_ = false;
};

}  // namespace engine
