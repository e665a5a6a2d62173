#pragma once

#include "engine/scene/node.h"

namespace engine {

// Shows its children only where its stencil draws, transparent pixels included. The stencil is placed like a child
// but is never seen.
class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil);

    explicit ClippingNode(std::shared_ptr<Node> stencil) : stencil_(std::move(stencil)) {}

    const std::shared_ptr<Node>& stencil() const { return stencil_; }
    // Inverted, the children show everywhere but on the stencil.
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<Node> stencil_;
    bool inverted_ = false;
};

}  // namespace engine
