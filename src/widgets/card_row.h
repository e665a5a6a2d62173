#pragma once

#include <optional>
#include <vector>

#include "widgets/motions.h"

// Where a row's cards stand. The defaults are those of the square cards along the bottom bar.
struct RowLayout {
    engine::Vec2 focusPlace{447, 48};  // the middle of the focused card's lower edge
    float pitch = 190;
    bool easesSlide = false;
};

// How the cards of a row tip over, one after another.
struct Tilt {
    float degrees = 45;
    float seconds = 0.5f;
    float stagger = 0.1f;
    std::optional<float> focusedDelay{};  // the focused card breaks ranks
};

// A row of cards. The focus has a fixed place, and the row slides under it; the focused card is the larger one.
class CardRow : public engine::Node {
public:
    static constexpr float unfocusedScale = 0.83f;

    explicit CardRow(const RowLayout& layout = {});

    // Appends a card, out of sight beyond the right edge.
    SpritePtr addCard(SpritePtr card);
    const std::vector<SpritePtr>& cards() const { return cardList; }
    int count() const { return static_cast<int>(cardList.size()); }

    int focus() const { return focused; }
    // Moves no card.
    void setFocus(int card) { focused = card; }
    // Moves the focus by one card. False at the end of the row.
    bool slide(int step);
    // Puts every card into its place at once.
    void arrange();

    // Each card starts `stagger` seconds after the one before it.
    void flyIn(float stagger);
    void tilt(const Tilt& how);

    bool isMoving() const;
    Condition atRest() const;

private:
    engine::Vec2 placeOf(int card) const;
    float scaleOf(int card) const { return card == focused ? 1 : unfocusedScale; }
    void raiseFocused();

    RowLayout layout;
    std::vector<SpritePtr> cardList;
    int focused = 0;
};

// Rows of cards one under another, of which only the current one is seen.
class CardShelf : public engine::Node {
public:
    explicit CardShelf(float rowPitch = 230) : rowPitch(rowPitch) {}

    CardRow& addRow(const RowLayout& layout = {});
    CardRow& row(int index) const { return *rows.at(index); }
    CardRow& currentRow() const { return row(current); }
    int currentIndex() const { return current; }
    // The focused card's number, counted through all rows.
    int focusOverall() const;

    // Makes a row current at once, with the others arranged and waiting.
    void startAt(int index);
    bool canScroll(int step) const;
    // Brings the row below (1) or above (-1) into view.
    void scroll(int step);
    // Likewise, but the new row starts at its first card. Holds when the rows have stopped.
    Condition scrollAndRewind(int step);

private:
    float heightOf(int index) const { return static_cast<float>(current - index) * rowPitch; }

    float rowPitch;
    std::vector<std::shared_ptr<CardRow>> rows;
    int current = 0;
};
