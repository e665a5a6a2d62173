#pragma once

#include <array>

#include "widgets/row_screen.h"

// What the weapon and partner screens share. OK on an owned card swaps the row for a sub-menu of buttons, the first of
// which puts the card's weapon or partner into one of two slots; and a gain is celebrated with fireworks.
class LoadoutScreen : public RowScreen {
public:
    enum class Mode { Browsing, SubMenu, ChoosingSlot, Celebrating };

    Mode getMode() const { return mode; }
    int subIndex() const { return subButtons->focus(); }
    // The slot under the cursor; 0 is the upper one.
    int battleIndex() const { return chosenSlot; }

protected:
    static constexpr engine::Vec2 PREVIEW_CENTER{985, 450};
    static constexpr engine::Vec2 PORTRAIT_CORNER{18, 587};
    static constexpr engine::Vec2 ATTRIBUTES_CORNER{422, 583};

    virtual void browse() = 0;
    virtual std::string description() const = 0;
    virtual std::string subButtonDescription() const = 0;
    virtual bool canLeaveSubButton() const { return true; }
    virtual void pressSubButton() = 0;
    virtual std::string slotFrame() const { return art::SLOT_FRAME; }
    virtual std::string slotPicture(int slot) const = 0;
    virtual void putIntoSlot(int slot) = 0;

    void open(Usage counter);
    // Returns the button's icon.
    SpritePtr addSubButton(const std::string& iconFile);
    static void addStars(engine::Node& card, int count);

    Routine openSubMenu(int focusedButton);
    void slideSubButtons(int step);
    void chooseSlot();
    // Darkens the screen and shows the icon with a caption until OK is pressed.
    Routine celebrate(std::string iconFile, std::string caption);
    virtual void decorateCelebration(engine::Node& /*icon*/) {}

    bool isMoving() const override { return row().isMoving() || subButtons->isMoving(); }
    bool showsFocus() const override;

    Mode mode = Mode::Browsing;
    std::shared_ptr<CardRow> subButtons;

private:
    void handleKeys() final;
    void handleSubMenuKeys();
    void showSubButtonDescription();
    void handleSlotKeys();
    Routine closeSubMenu();
    Routine swapRows(CardRow& going, CardRow& coming, std::string tip);
    void placeSlotCursor(int slot);
    void stopChoosingSlot();
    Routine endCelebration();

    NodePtr slotChoice;
    SpritePtr slotCursor;
    int chosenSlot = 0;
    NodePtr gotLayer;
    Mode modeBeforeCelebration = Mode::Browsing;
};
