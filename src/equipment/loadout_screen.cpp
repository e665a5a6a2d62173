/*
 * Drives a small state machine in which the mode decides who gets the keys: the card row, the
 * sub-menu, the slot cursor or the celebration. The subclass supplies what the cards, buttons and
 * slots mean, while this code swaps rows, moves the cursor and keeps the tip text in step.
 * Choosing a slot always returns to the sub-menu, whereas a celebration can interrupt another mode
 * and puts it back afterwards. open() has to run first, since it creates the button row that the
 * other methods use.
 */
#include "equipment/loadout_screen.h"

#include <vector>

#include "engine/particles/particle_system.h"
#include "equipment/pictures.h"
#include "foundation/globe.h"
#include "foundation/my_time.h"

using namespace engine;

namespace {

constexpr std::array<Vec2, 2> SLOT_CORNERS = {{{342, 148}, {342, 48}}};
constexpr Vec2 CURSOR_OFFSET{-30, -30};

constexpr int CELEBRATION_SHADE = 220;
constexpr int FIREWORK_SPREAD = 200;

// Two to four of them.
void addFireworks(Node& icon) {
    // Centres the square of 200 by 200 on the icon: a width of 260 gives a corner at 30, so x runs
    // from 30 up to 230.
    const Vec2 corner = Vec2{icon.width() - FIREWORK_SPREAD, icon.height() - FIREWORK_SPREAD} / 2;
    // The limit is drawn anew before each pass. Passes 0 and 1 always go ahead, pass 2 needs a
    // draw of at least 1 and pass 3 a draw of 2.
    for (int count = 0; count <= Globe::getRandom(3) + 1; ++count) {
        const Vec2 offset{Globe::getRandom(FIREWORK_SPREAD), Globe::getRandom(FIREWORK_SPREAD)};
        icon.add(ParticleSystem::create("weaponScene/106_lizi_yanhua.plist"), {.z = 1, .at = corner + offset});
    }
}

}  // namespace

void LoadoutScreen::open(Usage counter) {
    const float pace = MyTime::getInstance()->equipment;
    tempo = {pace, pace, pace};
    RowScreen::open(counter);
    // The row exists from the start but is transparent until openSubMenu() fades it in, so
    // isMoving() can ask it in any mode.
    subButtons = background->add(std::make_shared<CardRow>(), {.z = Backdrop::CARDS, .opacity = 0});
}

SpritePtr LoadoutScreen::addSubButton(const std::string& iconFile) {
    return subButtons->addCard(picture(art::CARD_FRAME))->add(picture(iconFile), AT_CORNER);
}

void LoadoutScreen::addStars(Node& card, int count) {
    static const std::vector<std::vector<Vec2>> places = {
        {}, {{22, 183}}, {{12, 167}, {37, 192}}, {{0, 150}, {25, 175}, {50, 200}}};
    // The count is the index into the table, from 0 to 3; at() throws beyond that.
    for (const Vec2 place : places.at(count)) card.add(picture(art::STAR), {.at = place});
}

bool LoadoutScreen::showsFocus() const {
    return RowScreen::showsFocus() && (mode == Mode::Browsing || mode == Mode::SubMenu);
}

void LoadoutScreen::handleKeys() {
    switch (mode) {
        case Mode::Browsing: browse(); break;
        case Mode::SubMenu: handleSubMenuKeys(); break;
        case Mode::ChoosingSlot: handleSlotKeys(); break;
        case Mode::Celebrating:
            if (isKeyPressed(KEYBIT_OK)) perform(endCelebration());
            break;
    }
}

Routine LoadoutScreen::openSubMenu(int focusedButton) {
    // The focus is set before the description is fetched, so the tip can match the focused button.
    subButtons->setFocus(focusedButton);
    subButtons->arrange();
    co_await swapRows(row(), *subButtons, subButtonDescription());
    mode = Mode::SubMenu;
}

Routine LoadoutScreen::closeSubMenu() {
    // Changed before description() is called, so a subclass already sees Browsing there.
    mode = Mode::Browsing;
    co_await swapRows(*subButtons, row(), description());
}

Routine LoadoutScreen::swapRows(CardRow& going, CardRow& coming, std::string tip) {
    // The tip fades alongside the outgoing row for the same time, so its text is replaced while it
    // is transparent.
    tipBar->run(fadeOut(FADE_TIME));
    co_await finish(going, fadeOut(FADE_TIME));
    tipBar->setText(std::move(tip));
    co_await finish(coming, fadeIn(FADE_TIME));
    tipBar->run(fadeIn(FADE_TIME));
}

void LoadoutScreen::handleSubMenuKeys() {
    if (const int step = sidewaysKey()) {
        // When the subclass holds the focus on a button, the sideways key is used up without
        // effect.
        if (canLeaveSubButton()) slideSubButtons(step);
    } else if (isKeyPressed(KEYBIT_OK)) {
        pressSubButton();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        perform(closeSubMenu());
    }
}

void LoadoutScreen::slideSubButtons(int step) {
    if (subButtons->slide(step)) showSubButtonDescription();
}

void LoadoutScreen::showSubButtonDescription() {
    tipBar->swapText(subButtonDescription());
}

void LoadoutScreen::chooseSlot() {
    mode = Mode::ChoosingSlot;
    // The first button gives way to the slots; stopChoosingSlot() brings it back, so the two must
    // stay paired.
    subButtons->cards().front()->setVisible(false);
    slotChoice = background->add(group(), {.z = Backdrop::OVER_CARDS});
    for (int slot = 0; slot < std::ssize(SLOT_CORNERS); ++slot) {
        slotChoice->add(framed(slotFrame(), slotPicture(slot)), {.anchor = BottomLeft, .at = SLOT_CORNERS[slot]});
    }
    slotCursor = slotChoice->add(picture("partnerScene/040_icon_xb_tb_r.png"), {.anchor = BottomLeft});
    slotCursor->run(pulse());
    placeSlotCursor(0);
}

void LoadoutScreen::placeSlotCursor(int slot) {
    chosenSlot = slot;
    slotCursor->setPosition(SLOT_CORNERS.at(slot) + CURSOR_OFFSET);
}

void LoadoutScreen::handleSlotKeys() {
    if (const int step = verticalKey()) {
        // The cursor does not wrap: up always means the upper slot and down the lower one.
        placeSlotCursor(step > 0 ? 1 : 0);
    } else if (isKeyPressed(KEYBIT_OK)) {
        // Runs while the mode is still ChoosingSlot; any mode set in putIntoSlot() would be
        // overwritten by the next call.
        putIntoSlot(chosenSlot);
        stopChoosingSlot();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        stopChoosingSlot();
    }
}

void LoadoutScreen::stopChoosingSlot() {
    mode = Mode::SubMenu;
    subButtons->cards().front()->setVisible(true);
    slotChoice->removeFromParent();
}

Routine LoadoutScreen::celebrate(std::string iconFile, std::string caption) {
    // One celebration must not start during another, or the mode to return to would be Celebrating
    // itself.
    modeBeforeCelebration = std::exchange(mode, Mode::Celebrating);
    gotLayer = background->add(group(), {.z = Backdrop::EFFECTS});
    const auto gotDimLayer = gotLayer->add(shade());
    // Stops a fade still under way, which could otherwise bring the text back.
    tipBar->stopActions();
    tipBar->run(fadeOut(FADE_TIME));  // the caption stands where its text would shine through
    co_await finish(*gotDimLayer, fadeTo(FADE_TIME, CELEBRATION_SHADE));

    const auto gotIcon = gotLayer->add(framed(art::CARD_FRAME, iconFile), {.at = DESIGN_CENTER});
    addFireworks(*gotIcon);
    decorateCelebration(*gotIcon);
    // Its z of 2 keeps the caption above the fireworks, which have 1, and the negative y hangs it
    // below the icon.
    const auto gotLabel =
        gotIcon->add(label(std::move(caption)), {.z = 2, .anchor = TopCenter, .at = {gotIcon->width() / 2, -24}});
    gotLabel->setAlignment(Align::Center);
    gotLayer->add(label("按确定键继续!"), {.anchor = Center, .at = {640, 110}});
}

Routine LoadoutScreen::endCelebration() {
    tipBar->run(fadeIn(FADE_TIME));
    co_await finish(*gotLayer, fadeOut(FADE_TIME));
    gotLayer->removeFromParent();
    mode = modeBeforeCelebration;
}
