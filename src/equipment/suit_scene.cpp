/*
 * Shows the costumes in one row for each slot and lets the focused one be crafted, bought, put on
 * or taken off. The rows follow TABS, while cells keeps the order of DataManager::suitInfo, so one
 * costume index serves labels, prices and tags alike. refresh() rewrites the state labels and
 * owned counts from the model; the tip, the required materials and the preview follow the focus
 * and are changed by the key handling. The rules of paying and wearing sit in useCostume() and
 * tagOf().
 */
#include "equipment/suit_scene.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "equipment/pictures.h"
#include "equipment/wardrobe.h"
#include "foundation/my_time.h"
#include "foundation/string_util.h"
#include "widgets/price_tag.h"

using namespace engine;

namespace {

struct TabInfo {
    SuitSlot slot;
    const char* icon;
};

// The order here is the order of the rows: tabOf() returns a place in it, and addCells() makes one
// shelf row for each entry.
constexpr std::array<TabInfo, SUIT_SLOT_COUNT> TABS = {{
    {SuitSlot::Hat, "suitScene/050_icon_qiehuan_1mz.png"},
    {SuitSlot::Clothes, "suitScene/050_icon_qiehuan_2yf.png"},
    {SuitSlot::Accessory, "suitScene/050_icon_qiehuan_3sp.png"},
    {SuitSlot::FullSet, "suitScene/050_icon_qiehuan_4tz.png"},
}};

constexpr std::array MATERIALS = {ItemId::Feather, ItemId::Jewel,    ItemId::Leather,
                                  ItemId::Silver,  ItemId::IronWire, ItemId::CopperWire};
constexpr int MATERIALS_IN_A_ROW = 3;
constexpr float MATERIAL_PITCH = 85;
constexpr float MATERIAL_SCALE = 0.82f;

struct StateLook {
    const char* text = "";
    Color color = colors::White;
};

// Light colours, since the text stands on a dark strip.
StateLook lookOf(CostumeTag tag) {
    switch (tag) {
        case CostumeTag::Worn: return {"已装备", {140, 240, 150}};
        case CostumeTag::Owned: return {"可装备", colors::White};
        case CostumeTag::Craftable: return {"可合成", {255, 214, 64}};
        case CostumeTag::ShortOfMaterials: return {"材料不足", {255, 190, 180}};
        // A full set not yet bought shows its price tag, so its label stays empty.
        case CostumeTag::ForSale: break;
    }
    return {};
}

std::string iconName(int costume) {
    return concat("suitScene/050_icon_fushi_", toInt(DataManager::suitInfo[costume].id), ".png");
}

std::string buttonDescriptionString(int costume) {
    return StringUtil::GBKToUTF(DataManager::suitInfo[costume].name);
}

// The first that has something to craft.
int openingTab() {
    // Goes by costume order; with nothing craftable the first tab opens. Full sets cannot decide
    // it, since tagOf() marks an unbought one ForSale, not Craftable.
    for (int costume = 0; costume < SUIT_COUNT; ++costume) {
        if (tagOf(costume) == CostumeTag::Craftable) return SuitScene::tabOf(costume);
    }
    return 0;
}

SpritePtr materialCell(ItemId material) {
    return framed(art::SMALL_ITEM_FRAME, smallItemIcon(material));
}

LabelPtr addCount(Node& cell, std::string text) {
    // The cell is drawn at 0.82 of its size; a scale of 1 / 0.82, about 1.22, brings the count
    // inside it back to full size.
    return cell.add(label(std::move(text)),
                    {.anchor = BottomRight, .at = {cell.width() - 12, 9}, .scale = 1 / MATERIAL_SCALE});
}

}  // namespace

int SuitScene::tabOf(int costume) {
    // A slot missing from TABS would give TABS.size(), one past the last row, so every SuitSlot in
    // suitInfo needs an entry there.
    return static_cast<int>(std::ranges::find(TABS, DataManager::suitInfo.at(costume).slot, &TabInfo::slot) -
                            TABS.begin());
}

bool SuitScene::init() {
    const float pace = MyTime::getInstance()->equipment;
    tempo = {pace, pace, pace};
    open(Usage::CostumeScreenOpened);
    background->setRoom("suitScene/room.png");
    return true;
}

void SuitScene::updateLoading() {
    switch (++loadingStep) {
        case 3: addCells(); break;
        case 10: addDisplays(); break;
        case 22: isEntered = true; break;
        default: break;
    }
}

void SuitScene::addCells() {
    itemFrames = background->add(std::make_shared<CardShelf>(), {.z = Backdrop::CARDS});
    // The rows have to exist before the costumes are dealt out, since row(tabOf(costume)) picks
    // one of them.
    for (std::size_t count = 0; count < TABS.size(); ++count) itemFrames->addRow();
    for (int costume = 0; costume < SUIT_COUNT; ++costume) {
        const auto frame = itemFrames->row(tabOf(costume)).addCard(framed(art::CARD_FRAME, iconName(costume)));
        Cell cell{.stateLabel = frame->add(label(), {.anchor = BottomCenter, .at = {100, 25}}), .priceTag = {}};
        if (DataManager::suitInfo[costume].slot == SuitSlot::FullSet) {
            // priceOfCostume() gives a full set a single entry, its cheese. The other slots keep a
            // null priceTag, which refresh() has to test for.
            cell.priceTag = frame->add(std::make_shared<PriceTag>(priceOfCostume(costume).front()));
        }
        cells.push_back(cell);
    }
    itemFrames->startAt(openingTab());
    addFocusFrame(FOCUS_CENTER, Backdrop::OVER_CARDS);
    addTipBar(buttonDescriptionString(focusedCostume()));
}

void SuitScene::addDisplays() {
    const auto tabSelector = background->addDetail(loopingSkeleton(art::ROW_SELECTOR, "030_ani_xzq_1"),
                                                   {.z = Backdrop::CARDS, .at = {166, 270}});
    tabTitle = tabSelector->add(picture(TABS[tab()].icon), {.anchor = BottomLeft, .at = {-30, -20}});
    previewFrame = background->addDetail(std::make_shared<FittingRoom>(Vec2{648, 428}), {.z = Backdrop::PANELS});
    changeSuit();
    requiredMaterials = background->addDetail(group(), {.z = Backdrop::PANELS, .at = {1085, 447}});
    showRequiredMaterials();
    addOwnedMaterials();
}

void SuitScene::addOwnedMaterials() {
    const auto heading = background->addDetail(picture("suitScene/050_pic_xycl.png"),
                                               {.z = Backdrop::PANELS, .anchor = BottomLeft, .at = {90, 530}});
    for (int place = 0; place < std::ssize(MATERIALS); ++place) {
        // Fills rows of three downwards: place 4 gives steps of 1 and -1, so its cell sits at x -4
        // + 85 = 81 and y -88 - 85 = -173.
        const Vec2 steps{place % MATERIALS_IN_A_ROW, -(place / MATERIALS_IN_A_ROW)};
        const auto cell =
            heading->add(materialCell(MATERIALS[place]),
                         {.anchor = BottomLeft, .at = Vec2{-4, -88} + steps * MATERIAL_PITCH, .scale = MATERIAL_SCALE});
        // Pushed in the order of MATERIALS, by which refresh() fills in the texts.
        ownedMaterialLabels.push_back(addCount(*cell, ""));
    }
}

void SuitScene::showRequiredMaterials() {
    requiredMaterials->removeAllChildren();
    const auto& materials = DataManager::suitInfo[focusedCostume()].materials;
    // The old cells are already gone, so nothing is shown. Returning here also keeps the unsigned
    // size() - 1 below from wrapping round at 0.
    if (materials.empty()) return;
    requiredMaterials->add(picture("suitScene/050_pic_sxcl.png"));
    // Centres the cells: three materials start at -1 and stand at x -85, 0 and 85; two start at
    // -0.5 and stand at -42.5 and 42.5.
    float steps = -static_cast<float>(materials.size() - 1) / 2;
    for (const ItemAmount& material : materials) {
        const auto cell = requiredMaterials->add(materialCell(material.item),
                                                 {.at = {steps++ * MATERIAL_PITCH, 12}, .scale = MATERIAL_SCALE});
        addCount(*cell, concat("x", material.count));
    }
}

void SuitScene::onCardsLanded() {
    previewFrame->unfold([this] { previewFrame->onSuitPreviewOpened(); });
}

void SuitScene::refresh() {
    RowScreen::refresh();
    previewFrame->tick();
    for (int costume = 0; costume < SUIT_COUNT; ++costume) {
        const CostumeTag tag = tagOf(costume);
        const StateLook look = lookOf(tag);
        cells[costume].stateLabel->setText(look.text);
        cells[costume].stateLabel->setColor(look.color);
        if (cells[costume].priceTag) cells[costume].priceTag->setVisible(tag == CostumeTag::ForSale);
    }
    for (std::size_t place = 0; place < MATERIALS.size(); ++place) {
        ownedMaterialLabels[place]->setText(std::to_string(DataManager::itemCount(MATERIALS[place])));
    }
}

void SuitScene::handleKeys() {
    if (const int rows = verticalKey()) {
        if (itemFrames->canScroll(rows)) perform(changeTab(rows));
    } else if (const int step = sidewaysKey()) {
        if (row().slide(step)) showFocusedCostume();
        changeSuit();
    } else if (isKeyPressed(KEYBIT_OK)) {
        useFocusedCostume();
    } else if (isKeyPressed(KEYBIT_BACK)) {
        leave(leaveFor(SceneId::Hub));
    }
}

// The title, the name and the required materials are changed without waiting for the scroll to
// end; the preview changes its costume only after the scroll has been awaited.
Routine SuitScene::changeTab(int step) {
    const auto scrolled = itemFrames->scrollAndRewind(step);
    swapPicture(*tabTitle, TABS[tab()].icon);
    showFocusedCostume();
    co_await scrolled;
    changeSuit();
}

void SuitScene::showFocusedCostume() {
    tipBar->swapText(buttonDescriptionString(focusedCostume()));
    showRequiredMaterials();
}

void SuitScene::useFocusedCostume() {
    // False means that the price could not be paid and nothing has changed.
    if (!useCostume(focusedCostume())) return;
    // A costume just bought, crafted or taken off is tagged Owned, so the cheer comes only when it
    // has been put on.
    if (tagOf(focusedCostume()) == CostumeTag::Worn) previewFrame->cheer();
    changeSuit();
}
