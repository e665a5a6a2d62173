/*
 * Shows one recommendation on a drop-in panel and turns the player's keys into a purchase, a raise
 * in level, a change of slot or a request for a video. The base overlay loads in steps, shows what
 * the slot holds now and calls fill() for the part that differs between the two scenes. In
 * RecommendScene, price() serves both the tags and the payment, and takeOffer() applies the offer,
 * saves it and leaves. Both scenes leave through close(), where ResultState::isResult decides
 * between the stage map and the screen beneath.
 */
#include "frontend/recommend_scene.h"

#include "data/data_manager.h"
#include "data/ownership.h"
#include "equipment/pictures.h"
#include "equipment/purchases.h"
#include "foundation/globe.h"
#include "foundation/my_time.h"
#include "services/http_utils.h"
#include "services/my_vedio_ads.h"
#include "widgets/card_row.h"
#include "widgets/price_tag.h"

using namespace engine;

namespace {

constexpr PanelLook PARTNER_LOOK{"34_096zhanqianhuoban_luoxia", "35_096zhanqianhuoban_chixu",
                                 "36_096zhanqianhuoban_shangsheng"};
constexpr PanelLook WEAPON_LOOK{"37_097zhanqianwuqi_luoxia", "38_097zhanqianwuqi_chixu",
                                "39_097zhanqianwuqi_shangsheng"};
constexpr float DARKENING_TIME = 0.2f;

// It says whether the price buys the thing itself or its levels.
const char* offerArrow(RecommendType type) {
    const bool buysLevels = type == RecommendType::WeaponToMax || type == RecommendType::PartnerToMax;
    return buysLevels ? "recommendScene/096_ani_yijianshengji" : "recommendScene/096_ani_xiajiantou";
}

// Returns a reference, so that buy() can set the flag through it. The offer must name a real
// weapon or partner, since its index goes straight into the array.
bool& isOwned(const Recommendation& offer) {
    if (offer.isAboutWeapon()) return WeaponOwnership::isBought[DataManager::getWeaponIndex(offer.weapon())];
    return PartnerOwnership::isBought[partnerIndex(offer.partner())];
}

// Run this once for an offer, because slot() depends on what is equipped. With weapon slot 1 empty
// it gives 1, but once that slot is filled the same offer gives 0, and a second run would replace
// the other weapon too.
void putIntoSlot(const Recommendation& offer) {
    if (offer.isAboutWeapon()) {
        DataManager::weaponIdInGame[offer.slot()] = offer.weapon();
    } else {
        DataManager::partnerIdInGame[offer.slot()] = offer.partner();
    }
}

void save(SaveType type) {
    HttpUtils::getInstance()->saveGameData(type);
}

SaveType savedAs(const Recommendation& offer) {
    return offer.isAboutWeapon() ? SaveType::Weapons : SaveType::Partners;
}

// Does not check whether the player can pay; takeOffer() has done so. Ownership is saved before
// the price is charged, in the same order as for levels.
void buy(const Recommendation& offer, const std::vector<ItemAmount>& price) {
    Globe::playEffect(Sound::Friends);
    isOwned(offer) = true;
    save(savedAs(offer));
    charge(price);
}

}  // namespace

RecommendOverlay::~RecommendOverlay() {
    // The flag is static and would outlive this overlay. Left set, it would make the next offer
    // before a battle close to the stage map.
    RecommendOverlay::clear();
}

void RecommendOverlay::clear() {
    ResultState::isResult = false;
}

bool RecommendOverlay::init() {
    // Set before the base init() runs, so that it already finds the overlay flag and the tempo.
    isOverlay = true;
    tempo.entering = MyTime::getInstance()->recommendation;
    StagedScreen::init();
    countUsage(Usage::RecommendationShown);
    return true;
}

void RecommendOverlay::updateLoading() {
    // addContent() needs the panel from the earlier step, and isEntered follows when both are
    // there.
    switch (loadingStep++) {
        case 1: panel = add(std::make_shared<DropInPanel>()); break;
        case 3: addContent(); break;
        case 8: isEntered = true; break;
        default: break;
    }
}

void RecommendOverlay::addContent() {
    content = panel->addContent();
    content->setPosition({-245, 117});
    const int slot = recommendation.slot();
    const std::string current = recommendation.isAboutWeapon() ? carriedWeaponPicture(slot) : teamSlotPicture(slot);
    content->add(framed(art::SLOT_FRAME, current), {.anchor = BottomLeft, .at = {150, 185}});
    // Called during loading and not from the constructor, where the call could not reach the
    // derived class.
    fill(*content);
}

Routine RecommendOverlay::enter() {
    co_await panel->darken(DARKENING_TIME);
    const PanelLook look = recommendation.isAboutWeapon() ? WEAPON_LOOK : PARTNER_LOOK;
    co_await panel->dropIn(look, content);
}

Routine RecommendOverlay::close() {
    co_await panel->close();
    if (ResultState::isResult) {
        endAndSwitchScene(SceneId::StageMap, true);
    } else {
        closeOverlay();
    }
}

void RecommendScene::fill(Node& page) {
    page.add(loopingSkeleton(offerArrow(offer().recommendType), "1_idle"), {.at = {244, 197}});

    const std::string icon = offer().isAboutWeapon() ? weaponIcon(offer().weapon()) : partnerIcon(offer().partner());
    const auto recommendedFrame =
        page.add(framed(art::CARD_FRAME, icon),
                 {.z = -1, .anchor = BottomLeft, .at = {165, -40}, .scale = CardRow::unfocusedScale});
    // OK pays at once, so the offer says what it costs.
    float tagY = 0;
    for (const ItemAmount& amount : price()) {
        // A zero amount gets no tag and leaves tagY alone, so the next tag moves up without a gap.
        if (amount.count == 0) continue;
        recommendedFrame->add(std::make_shared<PriceTag>(amount))->setY(tagY);
        tagY -= PriceTag::SIZE.height;
    }

    page.add(picture("recommendScene/096_pic_zhanchang.png"), {.anchor = BottomLeft, .at = {370, 0}});
    page.add(loopingSkeleton(art::ARROW, "3_zuo"), {.at = {450, 130}});
    if (!MyVedioAds::getHasVedioAds()) return;
    page.add(picture("ads/096_pic_nailao.png"), {.anchor = BottomCenter, .at = {76, 0}});
    page.add(loopingSkeleton(art::ARROW, "3_zuo"), {.at = {38, 130}})->setFlippedX(true);
}

std::vector<ItemAmount> RecommendScene::price() const {
    // The offer holds a single id that is read here as both kinds, so one of these two indices
    // means nothing. Each case below must use the index of its own kind.
    const int weapon = DataManager::getWeaponIndex(offer().weapon());
    const int partner = partnerIndex(offer().partner());
    switch (offer().recommendType) {
        case RecommendType::Weapon:
            // Something owned falls through to the empty list at the end: it costs nothing to put
            // it into its slot.
            if (WeaponOwnership::isBought[weapon]) break;
            return {{ItemId::Cheese, WeaponOwnership::price[weapon]}};
        case RecommendType::Partner:
            if (PartnerOwnership::isBought[partner]) break;
            return {{ItemId::Cheese, PARTNER_PRICE}};
        case RecommendType::WeaponToMax: return {{ItemId::Biscuits, DataManager::remainingCost(weapon)}};
        case RecommendType::PartnerToMax:
            return amountsOf(PartnerOwnership::costToMaxLevel(DataManager::partnerLv[partner]));
        case RecommendType::None: break;
    }
    return {};
}

void RecommendScene::handleKeys() {
    if (isKeyPressed(KEYBIT_RIGHT)) {
        leave(close());
    } else if (isKeyPressed(KEYBIT_LEFT)) {
        MyVedioAds::requestAds();
    } else if (isKeyPressed(KEYBIT_OK)) {
        takeOffer();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        // Back and right close the panel in the same way; this flag lets wasCancelled() tell them
        // apart.
        leaveFlag = true;
        leave(close());
    }
}

void RecommendScene::takeOffer() {
    // Kept from before anything changes, as price() follows the current state. A new partner costs
    // 150 here, but after buy() has marked it as owned the list would be empty.
    const std::vector<ItemAmount> cost = price();
    // When the player can't pay, the offer stays open and is not counted as taken.
    if (!canPay(cost)) return;
    countUsage(Usage::OfferTaken);
    switch (offer().recommendType) {
        case RecommendType::Weapon:
        case RecommendType::Partner:
            // An owned weapon or partner skips the purchase and just moves into its slot.
            if (!isOwned(offer())) buy(offer(), cost);
            leave(takeIntoSlot());
            return;
        case RecommendType::WeaponToMax:
            // The levels are saved before their price, so that the price is never kept without them.
            raiseWeaponToMax(DataManager::getWeaponIndex(offer().weapon()));
            save(SaveType::Weapons);
            charge(cost);
            leave(close());
            return;
        case RecommendType::PartnerToMax:
            DataManager::partnerLv[partnerIndex(offer().partner())] = MAX_PARTNER_LEVEL;
            DataManager::updateCurPartnerInfo(offer().partner());
            save(SaveType::Partners);
            charge(cost);
            leave(close());
            return;
        case RecommendType::None: leave(close()); return;
    }
}

Routine RecommendScene::takeIntoSlot() {
    // The slot is filled and saved before close() hands over to the next screen.
    putIntoSlot(offer());
    save(savedAs(offer()));
    co_await close();
}

void RecommendScene_Ads::fill(Node& page) {
    page.add(picture("ads/000_pic_guanggao1.png"), {.anchor = BottomLeft, .at = {0, -30}});
}

void RecommendScene_Ads::handleKeys() {
    if (isKeyPressed(KEYBIT_RIGHT)) {
        // After a result this key does nothing, and back is the way out.
        if (!fromResult) leave(close());
    } else if (isKeyPressed(KEYBIT_OK)) {
        // Asking for a video does not close the advice.
        MyVedioAds::requestAds();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        leave(close());
    }
}
