/*
 * Puts the weapon screen together in numbered loading steps, then redraws it from shared state and
 * turns key presses into actions. The focused card is the centre of it all: its index picks the
 * texts, picture, levels and demo weapon, and the ownership tables decide what OK does with it.
 * Labels, badges and prices are rewritten at each refresh, whereas the tip, the large picture and
 * the demo change only when the focus or a deal calls for it. Longer actions are coroutines, which
 * stop or restart the demo around their waits.
 */
#include "equipment/weapon_scene.h"

#include <algorithm>
#include <functional>

#include "engine/contacts/contact_world.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "equipment/buy_scene.h"
#include "equipment/pictures.h"
#include "equipment/weapon_texts.h"
#include "foundation/globe.h"
#include "foundation/string_util.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

constexpr float LOCK_SCALE = 0.72f;

std::string familyPicture(WeaponFamily family) {
    constexpr std::array<const char*, WEAPON_FAMILY_COUNT> names = {"1jgq", "2sdq", "3jgq", "4phq", "5ldq"};
    return concat("weaponScene/030_icon_qiehuan_", names.at(toInt(family)), ".png");
}

std::string largePictureOf(WeaponId weapon) {
    return concat("weaponScene/030_pic_qiang_", toInt(weapon), ".png");
}

// The player counts upgrades, so a new weapon is at level 0.
std::string levelText(int weapon) {
    if (WeaponOwnership::starNum[weapon] == 0) return "等级:Max";
    // Subtracting the sum of fresh levels leaves the upgrades alone: a weapon whose levels add up
    // to 4 more than a new one's shows 4.
    return concat("等级:", DataManager::weaponAttributeLv[weapon].sum() - WeaponLevels{}.sum());
}

}  // namespace

WeaponScene::~WeaponScene() {
    // Named with its class because a virtual call in a destructor goes no further down than this
    // class anyway.
    WeaponScene::clear();
}

bool WeaponScene::init() {
    // The static pointer is weak, so it does not keep the screen alive, and getInstance turns null
    // once the screen is gone.
    m_pInstanceWeaponScene = sharedAs<WeaponScene>();
    isInWeaponScene = true;
    open(Usage::WeaponScreenOpened);
    background->setRoom("weaponScene/room.png");
    demo = background->addDetail(std::make_shared<WeaponDemo>(PREVIEW_CENTER), {.z = Backdrop::PANELS});
    return true;
}

void WeaponScene::initPhysicsWorld(ContactWorld& world) {
    // The callbacks hold a bare pointer to the demo, so init must have made it before this runs,
    // and it must outlive the last contact reported.
    world.setListener({.begin = std::bind_front(&WeaponDemo::onContactBegin, demo.get()),
                       .preSolve = std::bind_front(&WeaponDemo::onContactPreSolve, demo.get()),
                       .postSolve = std::bind_front(&WeaponDemo::onContactPostSolve, demo.get()),
                       .separate = std::bind_front(&WeaponDemo::onContactSeperate, demo.get())});
    world.setDebugDrawing(Globe::isDebug);
}

void WeaponScene::clear() {
    // The bullets are retired before the base class clears the screen they fly on.
    demo->ceaseFire();
    isInWeaponScene = false;
    RowScreen::clear();
    HttpUtils::getInstance()->saveGameData(SaveType::Weapons);
}

void WeaponScene::updateLoading() {
    // One step a call; the numbers without a case are idle calls that spread the work out. The
    // order matters: the displays read the focus and so need the cards, the hero and dummy are
    // loaded before the demo needs them, and isEntered comes last, when everything that refresh
    // touches exists.
    switch (++loadingStep) {
        case 2: updateUnlock(); break;
        case 4: addWeapons(); break;
        case 10: addSubButtons(); break;
        case 12: WeaponDemo::preloadHero(); break;
        case 15: WeaponDemo::preloadDummy(); break;
        case 20: addDisplays(); break;
        case 23: isEntered = true; break;
        default: break;
    }
}

void WeaponScene::addWeapons() {
    families = background->add(std::make_shared<CardShelf>(), {.z = Backdrop::CARDS});
    // Rows are made in the order of WeaponFamily, because family turns the row's index straight
    // back into a family.
    for (int count = 0; count < WEAPON_FAMILY_COUNT; ++count) families->addRow();
    for (int weapon = 0; weapon < WEAPON_COUNT; ++weapon) {
        // Each card appends one entry to badges, so going through the weapons in order is what
        // lets badges be read by weapon index.
        addWeaponCard(families->row(toInt(DataManager::weaponInfo[weapon].family)), weapon);
    }
    families->startAt(0);
    addFocusFrame(FOCUS_CENTER, Backdrop::PANELS);
    // The description is that of the focused weapon, so the cards must be in place and the first
    // row chosen by now.
    addTipBar(description());
}

void WeaponScene::addWeaponCard(CardRow& familyRow, int weapon) {
    const auto card = familyRow.addCard(framed(art::CARD_FRAME, weaponIcon(DataManager::getWeaponIdByIndex(weapon))));
    const auto addBadge = [&](const char* file, Vec2 corner) {
        return card->add(picture(file), {.anchor = BottomLeft, .at = corner});
    };
    addStars(*card, starNum[weapon]);
    if (starNum[weapon] == 0) addBadge("weaponScene/030_pic_ace.png", {150, 145});
    // All four are made for every card, whatever the weapon's state; refreshBadges later only
    // shows or hides them.
    badges.push_back({.onBattleSprite = addBadge(art::IN_USE_BADGE, {150, 0}),
                      .priceTag = card->add(std::make_shared<PriceTag>(ItemAmount{ItemId::Cheese, price[weapon]})),
                      .lockSprite = addBadge(art::LOCK, {120, 58}),
                      .newSprite = addBadge("weaponScene/030_pic_new.png", {130, 25})});
    badges.back().lockSprite->setScale(LOCK_SCALE);
    // The lock and the new badge stand over the price tag, which would otherwise hide them on the focused card.
    badges.back().lockSprite->setZ(badges.back().priceTag->z() + 1);
    badges.back().newSprite->setZ(badges.back().priceTag->z() + 1);
}

bool WeaponScene::showsNewBadge(int weapon) const {
    const Badges& on = badges.at(weapon);
    // Equal z counts as hidden. The badge is set one above the tag, so it passes even on a focused
    // card with its price showing.
    return on.newSprite->isVisible() && (!on.priceTag->isVisible() || on.newSprite->z() > on.priceTag->z());
}

void WeaponScene::addDisplays() {
    largePicture = background->addDetail(picture(largePictureOf(focusedId())),
                                         {.z = Backdrop::PANELS, .anchor = TopLeft, .at = PORTRAIT_CORNER});
    attributePanel =
        background->addDetail(std::make_shared<WeaponPanel>(), {.z = Backdrop::PANELS, .at = ATTRIBUTES_CORNER});

    const auto weaponFrame = background->addDetail(loopingSkeleton("weaponScene/030_ani_zbgq", "030_ani_zbgq_1"),
                                                   {.z = Backdrop::PANELS, .at = {250, 330}});
    // Both labels start empty and get their text from refresh.
    nameLabel = weaponFrame->add(label(), {.anchor = CenterLeft, .at = {-200, 220}});
    levelLabel = weaponFrame->add(label(), {.anchor = CenterRight, .at = {132, 220}});

    const auto familySelector = background->addDetail(loopingSkeleton(art::ROW_SELECTOR, "030_ani_xzq_1"),
                                                      {.z = Backdrop::CARDS, .at = {166, 270}});
    familyTitle = familySelector->add(picture(familyPicture(family())), {.anchor = BottomLeft, .at = {-50, -20}});
}

void WeaponScene::onCardsLanded() {
    // The hero and the dummies come on only when the frame has unfolded. A weapon chosen before
    // that is noted by the demo and used then.
    demo->unfold([this] { demo->onWeaponDemoOpened(); });
}

WeaponId WeaponScene::focusedId() const {
    return DataManager::getWeaponIdByIndex(calcuIndexWeapon());
}

std::string WeaponScene::description() const {
    const WeaponTexts& texts = WEAPON_TEXTS[calcuIndexWeapon()];
    return isUnLock[calcuIndexWeapon()] ? texts.buttonDescriptionString1 : texts.buttonDescriptionString();
}

void WeaponScene::refresh() {
    LoadoutScreen::refresh();
    if (stage != SceneStage::Leaving) demo->updateShowAni();

    const int weapon = calcuIndexWeapon();
    // The name table is in GBK, while the labels take UTF-8.
    nameLabel->setText(StringUtil::GBKToUTF(DataManager::weaponName[weapon].displayName));
    levelLabel->setText(levelText(weapon));
    attributePanel->show(weapon, previewedLevels());
    refreshBadges();
    refreshStepPrice();
}

void WeaponScene::refreshBadges() {
    for (int weapon = 0; weapon < WEAPON_COUNT; ++weapon) {
        const Badges& on = badges[weapon];
        const WeaponId id = DataManager::getWeaponIdByIndex(weapon);
        on.onBattleSprite->setVisible(std::ranges::count(DataManager::weaponIdInGame, id) > 0);
        // Only the focused card shows a price, only while it is not bought, and not while the
        // cards are moving.
        on.priceTag->setVisible(weapon == calcuIndexWeapon() && !isBought[weapon] && !isMoving());
        on.lockSprite->setVisible(!isUnLock[weapon]);
        on.newSprite->setVisible(isNew[weapon] == WeaponNovelty::New);
    }
}

void WeaponScene::browse() {
    // One key is acted on in each call, the first that matches: up and down win over sideways, and
    // those over OK and back.
    if (const int rows = verticalKey()) {
        if (families->canScroll(rows)) perform(changeFamily(rows));
    } else if (const int step = sidewaysKey()) {
        if (row().slide(step)) onFocusMoved();
        // Stands outside the test above, so a press that slide turns down also restarts the demo,
        // with the same weapon.
        demo->changeShowAni(calcuIndexWeapon());
    } else if (isKeyPressed(KEYBIT_OK)) {
        onBuyWeapon();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        demo->ceaseFire();
        leave(leaveFor(SceneId::Hub));
    }
}

Routine WeaponScene::changeFamily(int step) {
    // The scroll is started here and awaited further down. The title, tip and picture change while
    // the cards still move, which relies on the new row being current as soon as this call
    // returns.
    const auto scrolled = families->scrollAndRewind(step);
    swapPicture(*familyTitle, familyPicture(family()));
    onFocusMoved();
    co_await scrolled;
    // The demo waits for the scroll to end, so the old weapon goes on firing until the new row has
    // come to rest.
    demo->changeShowAni(calcuIndexWeapon());
}

// Only the focus coming to a new weapon counts as a look at it, which takes its badge away for good.
void WeaponScene::onFocusMoved() {
    // A reference into the ownership table, so the change stays there and clear saves it.
    WeaponNovelty& novelty = isNew[calcuIndexWeapon()];
    if (novelty == WeaponNovelty::New) novelty = WeaponNovelty::Seen;
    showFocusedWeapon();
}

void WeaponScene::showFocusedWeapon() {
    tipBar->swapText(description());
    swapPicture(*largePicture, largePictureOf(focusedId()));
}

void WeaponScene::onBuyWeapon() {
    const int weapon = calcuIndexWeapon();
    // The lock is tested before ownership, so a locked weapon leads to its hint and never straight
    // to its own purchase.
    if (!isUnLock[weapon]) {
        followUnlockHint();
    } else if (isBought[weapon]) {
        gotoPropScene();
    } else {
        // The deal is for the focused weapon itself, so isPrerequisite is left out here, unlike in
        // followUnlockHint.
        perform(offerDeal({.action = UnlockHint::Action::Buy, .weaponId = focusedId()}));
    }
}

void WeaponScene::followUnlockHint() {
    // The hint names the weapon to deal with first, which can be another than the focused one:
    // buying it or raising it to the maximum is what the lock asks for.
    const UnlockHint hint = unlock(calcuIndexWeapon());
    switch (hint.action) {
        case UnlockHint::Action::Buy:
            perform(offerDeal({.action = hint.action, .weaponId = hint.target, .isPrerequisite = true}));
            break;
        case UnlockHint::Action::RaiseToMax: updateHotUpgrade(hint.target); break;
        // A weapon with no way to unlock it is reported and not offered: a dialog for it would take the price of the
        // first weapon, which is free, and give it away.
        case UnlockHint::Action::None: director().showMessageBox("error", "unlock in weapon Scene error\n"); break;
    }
}

Routine WeaponScene::offerDeal(WeaponDeal deal) {
    // No shots are fired behind the dialog. The deal is taken by value because it is read again
    // after the wait, when a caller's temporary would be gone.
    demo->ceaseFire();
    const auto dialog = BuyScene::create();
    dialog->setContent(deal);
    co_await showOverlay(dialog);
    // The deal may have unlocked the focused weapon, whose tip then changes. Showing it again moves no focus, so a
    // weapon that is new by this deal keeps its badge until the focus comes to it.
    if (deal.isPrerequisite && dialog->buyResult == BuyResult::CarriedOut) showFocusedWeapon();
    // Runs whether the deal was carried out or not, since the demo stays still until changeShowAni
    // gives it a new muzzle flash.
    demo->changeShowAni(calcuIndexWeapon());
}
