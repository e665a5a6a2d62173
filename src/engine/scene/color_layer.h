#pragma once

#include "engine/scene/node.h"

namespace engine {

// A rectangle of one colour that reaches up and right from its position, whatever its anchor.
class ColorLayer : public Node {
public:
    // The colour's alpha becomes the layer's opacity.
    static std::shared_ptr<ColorLayer> create(Color color, Size extent);

    ColorLayer(Color color, Size extent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Size extent_;
};

}  // namespace engine
