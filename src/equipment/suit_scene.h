#pragma once

#include <vector>

#include "data/ownership.h"
#include "equipment/fitting_room.h"
#include "widgets/row_screen.h"

// The costume screen: a row of cells each for hats, clothes, accessories and full sets. OK crafts or buys the focused
// costume, puts it on or takes it off.
class SuitScene : public RowScreen, public SuitOwnership {
public:
    static std::shared_ptr<SuitScene> create() { return make<SuitScene>(); }

    bool init() override;
    CardRow& row() const override { return itemFrames->currentRow(); }
    int tab() const { return itemFrames->currentIndex(); }
    // Costumes are rows of DataManager::suitInfo.
    int focusedCostume() const { return itemFrames->focusOverall(); }
    static int tabOf(int costume);
    const std::string& stateText(int costume) const { return cells.at(costume).stateLabel->text(); }

private:
    struct Cell {
        LabelPtr stateLabel;
        NodePtr priceTag;  // full sets only
    };

    void updateLoading() override;
    void addCells();
    void addDisplays();
    void addOwnedMaterials();
    void onCardsLanded() override;
    void refresh() override;

    void handleKeys() override;
    Routine changeTab(int step);
    void showFocusedCostume();
    void changeSuit() { previewFrame->changeSuit(focusedCostume()); }
    void showRequiredMaterials();
    void useFocusedCostume();

    std::shared_ptr<CardShelf> itemFrames;
    std::vector<Cell> cells;  // by costume
    SpritePtr tabTitle;
    std::shared_ptr<FittingRoom> previewFrame;
    NodePtr requiredMaterials;
    std::vector<LabelPtr> ownedMaterialLabels;
};
