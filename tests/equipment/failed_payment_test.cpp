/*
 * Makes each payment in the game once without trouble and then again with each of its saves
 * failing in each way. After a restart the player may have the goods without having paid, but may
 * never have paid without the goods. A table names the payments, how the player is prepared, how
 * he pays and what then counts as bought. The fixture runs one payment from a fresh start through
 * the restart, and the test compares the item counts it leaves behind.
 */
#include "data/stage_table.h"
#include "equipment/shop_scene.h"
#include "support/test_screens.h"

using testing::ElementsAreArray;
using Fault = SaveRecorder::Fault;
using enum WeaponId;

namespace {

constexpr SuitId CHEF_HAT{101};

bool& isBought(SuitId costume) {
    // A checked access: an index out of range throws and does not touch other memory.
    return SuitOwnership::isBought.at(DataManager::getSuitIndexById(costume));
}

// Everything that takes a price, how the player comes to it, and what he has bought once the game starts again.
struct Payment {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::function<void()> player;  // besides plenty of every currency
    std::function<void(TestScreens&)> pay;
    // Asked after the restart, so it has to read the game's loaded state. In some rows it stands
    // for a level reached or a thing worn or carried.
    std::function<bool()> isBought;
    // The types of the saves in order. Their number also sets how many saves the test lets fail.
    std::vector<int> saves;  // with nothing failing
};

// GoogleTest finds this by its name and shows it for a failing case; otherwise it would print the
// raw bytes of the struct.
void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

// Leaves nothing to offer. Each row then takes away one single thing, so the offer before the
// stage can only be that one.
void ownEverything() {
    WeaponOwnership::isUnLock.fill(true);
    WeaponOwnership::isBought.fill(true);
    PartnerOwnership::isBought.fill(true);
    DataManager::weaponAttributeLv = DataManager::weaponAttributeMaxLv;
    DataManager::weaponIdInGame = {PopcornGun, CornConeGun};
    DataManager::partnerIdInGame = {PartnerId::Tevo, PartnerId::Pim};
    DataManager::partnerLv.fill(MAX_PARTNER_LEVEL);
    // Matches the stage that the offer is taken from.
    StageSelection::chapterIndex = 4;
}

void takeTheOffer(TestScreens& screens) {
    screens.startStage(StageRow::Story, 4, ScreenWalk::Offer::Take);
}

// Rows with an offer on something already owned only put it back into an empty place, and their
// saves lack the final 5. Asking for the cannon leads to what stands in its way first: with a new
// player that is raising the first weapon, and with that one at its top levels it is buying the
// next. Rescue items need one save, because both they and their price are item counts.
const Payment PAYMENTS[] = {
    {"Partner",
     [] {},
     [](TestScreens& screens) { screens.buyPartner(PartnerId::Doro); },
     [] { return PartnerOwnership::isBought[3]; },
     {2, 1, 5, 2, 1}},
    {"PartnerLevel",
     [] { PartnerOwnership::isBought[1] = true; },
     [](TestScreens& screens) { screens.levelUpPartner(PartnerId::Pim); },
     [] { return DataManager::partnerLv[1] == 2; },
     {2, 1, 5}},
    {"CraftedCostume",
     [] {},
     [](TestScreens& screens) { screens.useCostume(CHEF_HAT); },
     [] { return isBought(CHEF_HAT); },
     {2, 4, 5}},
    {"FullSet",
     [] {},
     [](TestScreens& screens) { screens.useCostume(SuitId::Mummy); },
     [] { return isBought(SuitId::Mummy); },
     {2, 4, 5}},
    {"WornCostume",
     [] { isBought(CHEF_HAT) = true; },
     [](TestScreens& screens) { screens.useCostume(CHEF_HAT); },
     [] { return DataManager::wornSuit(SuitSlot::Hat) == CHEF_HAT; },
     {2, 4, 5}},
    {"CostumeTakenOff",
     [] { isBought(CHEF_HAT) = true, DataManager::wornSuit(SuitSlot::Hat) = CHEF_HAT; },
     [](TestScreens& screens) { screens.useCostume(CHEF_HAT); },
     [] { return DataManager::wornSuit(SuitSlot::Hat) == SuitId::None; },
     {2, 4, 5}},
    {"OfferedWeapon",
     [] { ownEverything(), WeaponOwnership::isBought[indexOf(MeatStriker)] = false; },
     takeTheOffer,
     [] { return WeaponOwnership::isBought[indexOf(MeatStriker)]; },
     {2, 3, 5, 2, 3}},
    {"OfferedPartner",
     [] { ownEverything(), PartnerOwnership::isBought[3] = false; },
     takeTheOffer,
     [] { return PartnerOwnership::isBought[3]; },
     {2, 1, 5, 2, 1}},
    {"OfferedOwnedWeapon",
     [] { ownEverything(), DataManager::weaponIdInGame[1] = None; },
     takeTheOffer,
     [] { return DataManager::weaponIdInGame[1] != None; },
     {2, 3}},
    {"OfferedOwnedPartner",
     [] { ownEverything(), DataManager::partnerIdInGame[0] = {}; },
     takeTheOffer,
     [] { return DataManager::partnerIdInGame[0] != PartnerId::None; },
     {2, 1}},
    {"OfferedWeaponLevels",
     [] { ownEverything(), DataManager::weaponAttributeLv[0].bulletNum = 13; },
     takeTheOffer,
     [] { return DataManager::isWeaponMaxed(0); },
     {2, 3, 5}},
    {"OfferedPartnerLevels",
     [] { ownEverything(), DataManager::partnerLv[0] = 12; },
     takeTheOffer,
     [] { return DataManager::partnerLv[0] == MAX_PARTNER_LEVEL; },
     {2, 1, 5}},
    {"WeaponStep",
     [] {},
     [](TestScreens& screens) { screens.upgradeWeapon(PopcornGun, WeaponAttribute::Power); },
     [] { return DataManager::weaponAttributeLv[0].power == 2; },
     {2, 3, 5}},
    {"OneKeyUpgrade",
     [] {},
     [](TestScreens& screens) { screens.maxOutWeapon(PopcornGun); },
     [] { return DataManager::isWeaponMaxed(0); },
     {2, 3, 5}},
    {"WeaponBoughtInTheDialog",
     [] {},
     [](TestScreens& screens) { screens.buyWeapon(EggShooter); },
     [] { return WeaponOwnership::isBought[indexOf(EggShooter)]; },
     {2, 3, 5}},
    {"PrerequisiteRaisedFromAHint",
     [] {},
     [](TestScreens& screens) { screens.buyWeapon(MagneticCannon); },
     [] { return DataManager::isWeaponMaxed(0); },
     {2, 3, 5}},
    {"PrerequisiteBoughtFromAHint",
     [] { DataManager::weaponAttributeLv[0] = DataManager::weaponAttributeMaxLv[0]; },
     [](TestScreens& screens) { screens.buyWeapon(MagneticCannon); },
     [] { return WeaponOwnership::isBought[indexOf(SodaLauncher)]; },
     {2, 3, 5}},
    {"RescueItems",
     [] {},
     [](TestScreens& screens) { screens.buyRescueItems(ItemId::UfoSupport); },
     [] { return DataManager::itemCount(ItemId::UfoSupport) == ShopScene::PACK_SIZE; },
     {5}},
};

class FailedPayment : public testing::TestWithParam<Payment> {
protected:
    using Counts = decltype(DataManager::itemNumInGame);

    // What the player's progress is at once after paying with nothing failing, and how he stands once the game has
    // started again; with a fault, the same but for the save that meets it.
    void pay(std::optional<std::pair<int, Fault>> fault = {}) {
        // Declared before the screens, so it is destroyed after them and is there for as long as
        // they run.
        SaveRecorder recorder;
        TestScreens screens(recorder, [] {
            // Five of every item also covers the materials of the crafted hat. The row's own
            // preparation runs last and can override this.
            DataManager::itemNumInGame.fill(5);
            DataManager::itemCount(ItemId::Biscuits) = 1'000'000, DataManager::itemCount(ItemId::Cheese) = 5000;
            // Starts at none, so that one bought pack brings exactly the pack size.
            DataManager::itemCount(ItemId::UfoSupport) = 0;
            GetParam().player();
        });
        before = DataManager::itemNumInGame;
        // Empties the record, so that the saves counted below, and the one chosen to fail, belong
        // to the payment alone.
        recorder.takeSaves();
        if (fault) recorder.failSave(fault->first, fault->second);
        try {
            GetParam().pay(screens);
        } catch (const std::runtime_error&) {
            // The walk stops where a failed save has ended the game.
        }
        saves = recorder.takeSaves();
        // Kept from the run without a fault, as the yardstick for the runs that follow on the same
        // fixture.
        if (!fault) paid = DataManager::itemNumInGame;
        // Must come before the restart, or the fault could also meet the saves that the new start
        // makes.
        recorder.heal();
        screens.restart();
        after = DataManager::itemNumInGame;
    }

    Counts before{};
    Counts paid{};
    Counts after{};
    // Only the types saved by the payment, without those of the start or the restart.
    std::vector<int> saves;
};

TEST_P(FailedPayment, NeverCostsThePriceWithoutTheThingBought) {
    // The clean run comes first: it fills in the yardstick and proves that the payment works at
    // all. The assertions stop the test here, since the faulty runs would mean nothing without it.
    pay();
    ASSERT_THAT(saves, ElementsAreArray(GetParam().saves));
    ASSERT_TRUE(GetParam().isBought());
    ASSERT_EQ(after, paid);

    const int count = static_cast<int>(GetParam().saves.size());
    const std::pair<Fault, const char*> faults[] = {{Fault::Refused, "refused"},
                                                    {Fault::Erred, "answered with an error"},
                                                    {Fault::Lost, "lost"},
                                                    {Fault::Unanswered, "kept without an answer"},
                                                    {Fault::Killed, "never sent, the game being killed"}};
    for (const auto& [fault, what] : faults) {
        // A payment with five saves gives 5 * 5 = 25 faulty runs, one with a single save gives
        // five. Each starts the game anew, so no fault carries over into the next run.
        for (int failing = 0; failing < count; ++failing) {
            SCOPED_TRACE(testing::Message() << "save " << failing + 1 << " " << what);
            pay({{failing, fault}});
            if (GetParam().isBought()) {
                // With the goods in hand, both the full price and no price at all are accepted,
                // but nothing in between.
                EXPECT_TRUE(after == paid || after == before);
            } else {
                // Without the goods, every item must be back to its count from before the payment.
                EXPECT_EQ(after, before);
            }
        }
    }
}

// The empty prefix leaves the suite's name as it is, and the function replaces the running number
// by the payment's name.
INSTANTIATE_TEST_SUITE_P(, FailedPayment, testing::ValuesIn(PAYMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
