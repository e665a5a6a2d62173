/*
 * Sells three rescue items in packs of fixed size for cheese. updateLoading() asks for the saved
 * item counts, then builds the row, the central animation and the focus frame over later steps;
 * handleKeys() slides, buys or leaves. buy() takes the price from the counts in memory and hands
 * the goods to a BuyScene overlay.
 */
#include "equipment/shop_scene.h"

#include <array>

#include "equipment/buy_scene.h"
#include "equipment/purchases.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

struct Ware {
    ItemId item;
    const char* icon;
};

constexpr std::array<Ware, RESCUE_ITEM_COUNT> WARES = {{
    {ItemId::UfoSupport, "shopScene/060_icon_4.png"},
    {ItemId::StormRemote, "shopScene/060_icon_5.png"},
    {ItemId::HellChili, "shopScene/060_icon_6.png"},
}};

constexpr RowLayout SHELF_LAYOUT{.focusPlace = {427, 342}, .pitch = 183, .easesSlide = true};

}  // namespace

bool ShopScene::init() {
    timing.tilt = {.degrees = 90, .stagger = 0};
    open(Usage::ShopOpened);
    background->setRoom("shopScene/room.png");
    items = background->add(std::make_shared<CardRow>(SHELF_LAYOUT), {.z = Backdrop::CARDS});
    return true;
}

void ShopScene::updateLoading() {
    // Counted up after the test, so the first call runs case 0 and the item counts are asked for
    // before the cards are built.
    switch (loadingStep++) {
        case 0: HttpUtils::getInstance()->getGameData(SaveType::Items); break;
        case 1: addItems(); break;
        case 4:
            centralSkeleton =
                background->add(skeleton("shopScene/060_ani_zhongyang"), {.at = {640, 315}, .opacity = 0});
            break;
        case 6: addFocusFrame({427, 441}, Backdrop::OVER_CARDS); break;
        case 9: isEntered = true; break;
        default: break;
    }
}

void ShopScene::addItems() {
    for (const Ware& ware : WARES) items->addCard(framed(art::SHOP_CARD_FRAME, ware.icon));
    priceTag = std::make_shared<PriceTag>(ItemAmount{ItemId::Cheese, Price_Item});
    showPrice();
}

void ShopScene::showPrice() {
    // One tag serves the whole row, since all wares cost the same; it goes to the focused card
    // after each slide.
    items->cards()[index()]->add(priceTag);
}

Routine ShopScene::enter() {
    centralSkeleton->run(fadeIn(FADE_TIME));
    return RowScreen::enter();
}

void ShopScene::handleKeys() {
    if (const int step = sidewaysKey()) {
        if (items->slide(step)) showPrice();
    } else if (isKeyPressed(KEYBIT_OK)) {
        buy();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        // Waits out the tilt of the cards before fading over the time of the bar.
        centralSkeleton->run(sequence(delay(timing.tilt.seconds), fadeOut(timing.bar)));
        leave(leaveFor(SceneId::Hub));
    }
}

void ShopScene::buy() {
    // Counted before the price is checked, so a choice the player cannot pay for counts too. The
    // usage ids have to follow the order of WARES.
    countUsage(Usage::RescueItemChosen + index());
    const std::vector<ItemAmount> price{{ItemId::Cheese, Price_Item}};
    if (!canPay(price)) return;
    // The dialog adds the goods and saves the counts with the price taken, in one save: two would let a lost second
    // one keep the price without the goods.
    take(price);
    countUsage(Usage::CheeseSpent, Price_Item);
    const auto dialog = BuyScene::create();
    dialog->setContent(std::vector<ItemAmount>{{WARES[index()].item, PACK_SIZE}});
    openOverlay(dialog);
}
