#pragma once

#include <array>
#include <memory>

#include "data/ids.h"
#include "engine/scene/sprite.h"

namespace engine {
class Label;
}

class SpineUtils;

// Calls in the three rescue items. A short press of OK uses the selected one. Held for a second, OK opens a wheel that
// turns one step a second; letting go closes it and uses the item in its centre.
class ItemWheel {
public:
    enum class Phase {
        AtRest,
        ShortPress,    // OK is down, but not yet for long
        WaitingToUse,  // after a short press, until the hero has reloaded
        Open,
        Confirming,
        Vanishing,
    };

    explicit ItemWheel(engine::Node& uiLayer);

    // One frame with OK held. It does nothing with no item in stock, or while a UFO or a storm is still at work.
    void updateUseItem();
    // One frame with OK released.
    void endSelectItem();
    // Brings the counts and pictures up to date.
    void updateItemNum();
    // Back to rest at once, without using anything.
    void putAway();

    Phase phase() const { return phase_; }
    // While it is, the hero stands still and no trigger fires.
    bool isInUse() const { return phase_ != Phase::AtRest; }
    ItemId selectedItem() const;

    std::shared_ptr<SpineUtils> background;
    std::shared_ptr<engine::Sprite> itemButton;
    std::array<std::shared_ptr<engine::Label>, RESCUE_ITEM_COUNT> countLabels;

private:
    void startUseItem();
    void startSelectItem();
    void updateItemMove();
    void updateItemPos();
    void slideCopyOut(int item);
    void vanish();
    void useSelected();

    // -1 is left of the centre and 1 right of it.
    int placeOf(int item) const;
    engine::Vec2 pitch() const;
    float restingScale(int item) const;
    bool isTurning() const { return icons.back()->hasActions(); }

    std::shared_ptr<SpineUtils> frame;
    std::shared_ptr<engine::Node> window;
    std::array<std::shared_ptr<engine::Sprite>, RESCUE_ITEM_COUNT> icons;

    Phase phase_ = Phase::AtRest;
    int heldFrames = 0;
    int selected = 0;
    int centred = 0;
};
