/*
 * Lays cards out around a fixed focus place and stacks such rows into a shelf. A card's place
 * follows from its distance to the focused index, so moving the focus means changing that index
 * and then either animating the cards or arranging them at once. New cards wait beyond the right
 * edge until one of these brings them in. The shelf works likewise with its current row, and fades
 * the others out.
 */
#include "widgets/card_row.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float BEYOND_RIGHT_EDGE = 1460;
constexpr float SLIDE_TIME = 0.2f;
constexpr float SCROLL_TIME = 0.5f;
constexpr float FLIGHT_TIME = 0.4f;
constexpr float BOUNCE_TIME = 0.1f;
constexpr Vec2 OVERSHOOT{-20, 0};

}  // namespace

CardRow::CardRow(const RowLayout& layout) : layout(layout) {
    setCascadeOpacity(true);
}

SpritePtr CardRow::addCard(SpritePtr card) {
    cardList.push_back(card);
    return add(std::move(card),
               {.anchor = BottomCenter, .at = {BEYOND_RIGHT_EDGE, layout.focusPlace.y}, .scale = unfocusedScale});
}

Vec2 CardRow::placeOf(int card) const {
    // With a pitch of 200 and card 2 focused, card 0 stands 400 to the left of the focus place and
    // card 3 stands 200 to the right.
    return layout.focusPlace + Vec2{card - focused, 0} * layout.pitch;
}

void CardRow::raiseFocused() {
    for (int card = 0; card < count(); ++card) cardList[card]->setZ(card == focused ? 1 : 0);
}

bool CardRow::slide(int step) {
    // Refused before anything changes, so false means that the focus and the cards are as they
    // were.
    if (step == 0 || focused + step < 0 || focused + step >= count()) return false;
    focused += step;
    raiseFocused();
    for (int card = 0; card < count(); ++card) {
        auto move = together(moveTo(SLIDE_TIME, placeOf(card)), scaleTo(SLIDE_TIME, scaleOf(card)));
        cardList[card]->run(layout.easesSlide ? sineOut(std::move(move)) : std::move(move));
    }
    return true;
}

void CardRow::arrange() {
    raiseFocused();
    for (int card = 0; card < count(); ++card) {
        cardList[card]->setPosition(placeOf(card));
        cardList[card]->setScale(scaleOf(card));
    }
}

void CardRow::flyIn(float stagger) {
    raiseFocused();
    for (int card = 0; card < count(); ++card) {
        const Vec2 place = placeOf(card);
        Sprite& sprite = *cardList[card];
        sprite.setScale(scaleOf(card));
        // A card whose place is far beyond the left edge would only streak across the screen.
        if (place.x < -layout.pitch) {
            sprite.setPosition(place);
            continue;
        }
        // With a stagger of 0.1, card 3 sets off after 0.3 seconds and flies for 0.4 + 0.1 + 0.1 =
        // 0.6, passing its place by 20 to the left before it settles.
        sprite.run(sequence(delay(stagger * static_cast<float>(card)),
                            sineIn(sequence(moveTo(FLIGHT_TIME, place), moveTo(BOUNCE_TIME, place + OVERSHOOT),
                                            moveTo(BOUNCE_TIME, place)))));
    }
}

void CardRow::tilt(const Tilt& how) {
    for (int card = 0; card < count(); ++card) {
        const float inTurn = how.stagger * static_cast<float>(card);
        const float wait = card == focused ? how.focusedDelay.value_or(inTurn) : inTurn;
        cardList[card]->run(sequence(delay(wait), sineOut(rotateXTo(how.seconds, how.degrees))));
    }
}

bool CardRow::isMoving() const {
    return hasActions() || std::ranges::any_of(cardList, &Node::hasActions);
}

Condition CardRow::atRest() const {
    // Reads the row through this whenever it is asked, so the row must outlive the condition.
    return [this] { return !isMoving(); };
}

CardRow& CardShelf::addRow(const RowLayout& layout) {
    rows.push_back(add(std::make_shared<CardRow>(layout)));
    return *rows.back();
}

int CardShelf::focusOverall() const {
    int card = currentRow().focus();
    // Card 1 of the third row, after rows of 4 and 3 cards, gives 1 + 4 + 3 = 8, counted from 0.
    for (int earlier = 0; earlier < current; ++earlier) card += row(earlier).count();
    return card;
}

void CardShelf::startAt(int index) {
    current = index;
    for (int other = 0; other < std::ssize(rows); ++other) {
        // The current row is left alone, so its cards stay where they are until the caller brings
        // them in.
        if (other == current) continue;
        row(other).arrange();
        row(other).setY(heightOf(other));
        row(other).setOpacity(0);
    }
}

bool CardShelf::canScroll(int step) const {
    return step != 0 && current + step >= 0 && current + step < std::ssize(rows);
}

void CardShelf::scroll(int step) {
    // Not checked here: a step that canScroll refuses would leave current outside the rows.
    current += step;
    for (int index = 0; index < std::ssize(rows); ++index) {
        row(index).run(together(sineOut(moveTo(SCROLL_TIME, {0, heightOf(index)})),
                                fadeTo(SCROLL_TIME, index == current ? Opaque : 0)));
    }
}

Condition CardShelf::scrollAndRewind(int step) {
    // Comes first, so that currentRow is already the new row when it is rewound.
    scroll(step);
    currentRow().setFocus(0);
    currentRow().arrange();
    return currentRow().atRest();
}
