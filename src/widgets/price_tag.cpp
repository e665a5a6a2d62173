/*
 * Lays out a plate with a currency icon and a number, and fills both from one amount; the
 * constructor ends in setPrice(), so a new tag already shows its price.
 */
#include "widgets/price_tag.h"

using namespace engine;

namespace {
constexpr const char* BISCUIT_ICON = "partnerScene/040_icon_xb_binggan.png";
constexpr const char* CHEESE_ICON = "partnerScene/040_icon_xb_nailao.png";
constexpr int ABOVE_CARD_PICTURE = 10;
}  // namespace

PriceTag::PriceTag(ItemAmount price) {
    setCascadeOpacity(true);
    setSize(SIZE);
    setPosition({-10, 0});
    setZ(ABOVE_CARD_PICTURE);
    add(picture("partnerScene/040_icon_xb_jiage.png"), AT_CORNER);
    currency = add(picture(CHEESE_ICON), {.anchor = BottomLeft, .at = {13, 5}});
    priceLabel = add(label(), {.anchor = Center, .at = {135, 28}});
    setPrice(price);
}

void PriceTag::setPrice(ItemAmount price) {
    // Every item other than biscuits takes the cheese icon. A count of 0 hides the icon, but the
    // number is still written.
    currency->setTexture(price.item == ItemId::Biscuits ? BISCUIT_ICON : CHEESE_ICON);
    currency->setVisible(price.count > 0);
    priceLabel->setText(std::to_string(price.count));
}
