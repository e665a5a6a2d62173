#pragma once

#include "engine/scene/node.h"

namespace engine {

class Texture;

// Text from a strip of equally wide characters in ASCII order; others are left blank.
class DigitText : public Node {
public:
    static std::shared_ptr<DigitText> create(const std::string& file, Size cell, char first = '0');

    DigitText(std::shared_ptr<Texture> strip, Size cell, char first);

    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<Texture> strip_;
    Size cell_;
    char first_;
    std::string text_;
};

}  // namespace engine
