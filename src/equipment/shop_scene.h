#pragma once

#include "widgets/price_tag.h"
#include "widgets/row_screen.h"

// The item shop: the three rescue items, sold in packs for cheese.
class ShopScene : public RowScreen {
public:
    static constexpr int Price_Item = 300;
    static constexpr int PACK_SIZE = 3;

    static std::shared_ptr<ShopScene> create() { return make<ShopScene>(); }

    bool init() override;
    CardRow& row() const override { return *items; }

private:
    void updateLoading() override;
    void addItems();
    // Hangs the price tag on the selected item.
    void showPrice();
    Routine enter() override;
    void handleKeys() override;
    void buy();

    std::shared_ptr<CardRow> items;
    std::shared_ptr<PriceTag> priceTag;
    SkeletonPtr centralSkeleton;
};
