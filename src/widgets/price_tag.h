#pragma once

#include "data/ids.h"
#include "widgets/pieces.h"

// A price in biscuits or cheese. Added to a square card, it lies across its foot.
class PriceTag : public engine::Node {
public:
    static constexpr engine::Size SIZE{220, 56};

    explicit PriceTag(ItemAmount price = {});

    // A price of nothing shows no currency.
    void setPrice(ItemAmount price);

private:
    SpritePtr currency;
    LabelPtr priceLabel;
};
