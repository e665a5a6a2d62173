#pragma once

#include "world/figure.h"

// An actor for cut-scenes: a partner, an enemy or a single element skeleton that never fights.
class SpecialObject : public FacingObject {
public:
    using FacingObject::FacingObject;
    static std::shared_ptr<SpecialObject> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content);
    // `kind` is "partner" or "enemy" with its number, or the name of an element.
    void loadRes(const std::string& kind, int number);

    // Shows view 1 to 5. A view that the actor lacks is logged and changes nothing.
    void changeDirection(int view);
    // These three act on the view that shows.
    void changeFlippingX(bool flipped);
    void changeFlippingY(bool flipped);
    void changeAniamtion(const std::string& name);

    engine::Rect getRect() const override;
    // Once on screen, the actor stays attached.
    void updatePosition();
};
