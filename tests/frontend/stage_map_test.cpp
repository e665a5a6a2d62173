/*
 * Follows the way from the stage map through the recommendation into a battle. Tests usually begin
 * with a player who owns everything and take away one thing, so that the recommendation has a
 * single reason to appear. The choice itself is tested as a plain function over global player
 * data, and the purchase through the screens with its saves recorded. Since that data is global,
 * each case must set it up anew before it runs.
 */
#include "battle/game_scene.h"
#include "engine/scene/director.h"
#include "frontend/map_scene.h"
#include "frontend/recommend_scene.h"
#include "support/test_screens.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The baseline from which nothing can be recommended: everything is bought, the carried slots are
// filled and all levels are at their maximum.
void ownEverything() {
    WeaponOwnership::isUnLock.fill(true);
    WeaponOwnership::isBought.fill(true);
    PartnerOwnership::isBought.fill(true);
    DataManager::weaponAttributeLv = DataManager::weaponAttributeMaxLv;
    DataManager::weaponIdInGame = {WeaponId::PopcornGun, WeaponId::CornConeGun};
    DataManager::partnerIdInGame = {PartnerId::Tevo, PartnerId::Pim};
    DataManager::partnerLv.fill(MAX_PARTNER_LEVEL);
    StageSelection::chapterIndex = 4;
}

void lackWeapon(WeaponId weapon) {
    // Only the purchase is undone. The weapon stays unlocked and can therefore be offered.
    WeaponOwnership::isBought[indexOf(weapon)] = false;
}

void lackPartner(PartnerId partner) {
    PartnerOwnership::isBought[partnerIndex(partner)] = false;
}

void lackLevels(WeaponId weapon) {
    // One attribute below its maximum is enough for the whole weapon to count as upgradable.
    DataManager::weaponAttributeLv[indexOf(weapon)].bulletNum = 9;
}

}  // namespace

TEST(StageMap, OpensOnTheFrontierAndRemembersAPlaceInEachRow) {
    TestScreens screens([] { StageSelection::chapterIndex = 2; });
    // Returns the selected stage after the keys; an empty list just reads the current selection.
    const auto selectionAfter = [&](std::initializer_list<engine::KeyCode> keys) {
        for (const auto key : keys) screens.press(key);
        return StageSelection::selectedStage().number;
    };
    screens.open(HubButton::StageMap);
    // With chapterIndex 2 the map opens on stage 3, as the last check confirms, so Right and Down
    // lead nowhere from here.
    EXPECT_EQ(selectionAfter({Right, Down}), 3);
    EXPECT_EQ(selectionAfter({Left}), 2);
    EXPECT_EQ(selectionAfter({Up, Up, Left}), 100);
    EXPECT_EQ(selectionAfter({Right, Right, Right, Right}), 105);
    EXPECT_EQ(screens.in<MapScene>().storyText(), "自由体验公园地图");
    // Each row keeps its own place: Down returns to 2 and Up to 105.
    EXPECT_EQ(selectionAfter({Down}), 2);
    EXPECT_EQ(selectionAfter({Up}), 105);

    screens.goToHub();
    screens.open(HubButton::StageMap);
    // The remembered place 2 does not survive a trip to the hub; the map opens on the frontier
    // again.
    EXPECT_EQ(selectionAfter({}), 3);
}

TEST(StageMap, StartsTheBattleAtOnceWhenThereIsNothingToRecommend) {
    struct Case {
        std::function<void()> player;
        StageRow row;
        int index;
        int counter;
        // How many entries counter 13 has once the battle has begun.
        std::size_t choicesCounted;
    };
    const Case cases[] = {
        {[] { HttpUtils::introStage = 0; }, StageRow::Free, 1, 130, 0},
        {ownEverything, StageRow::Story, 4, 114, 1},
        // No partner is recommended before the fourth stage.
        {[] { ownEverything(), lackPartner(PartnerId::Gorm); }, StageRow::Story, 2, 112, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.counter);
        TestScreens screens(each.player);
        screens.selectStage(each.row, each.index);
        // A single Enter has to lead straight to the battle; a recommendation screen in between
        // would fail the next check.
        screens.press(Enter);
        ASSERT_TRUE(GameRun::screen<GameScene>());
        EXPECT_THAT(screens.counted(each.counter), ElementsAre(1));
        EXPECT_EQ(screens.counted(13).size(), each.choicesCounted);
        EXPECT_EQ(engine::director().timeScale(), 1);
    }
}

TEST(Recommendation, PrefersEmptySlotsThenNewThingsThenUpgrades) {
    using enum RecommendType;
    constexpr auto toast = WeaponId::ToastCannon;
    constexpr auto gorm = PartnerId::Gorm;
    // These are references to the global player data, so the case functions below change what the
    // chooser reads.
    auto& carried = DataManager::weaponIdInGame;
    auto& team = DataManager::partnerIdInGame;
    auto& levels = DataManager::partnerLv;
    struct Case {
        const char* name;
        std::function<void()> change;
        Recommendation expected;
        int slot;
    };
    // Several cases lack more than one thing, to fix the order. With the second weapon slot and
    // both partner slots empty the weapon wins; with all slots full a new weapon beats a new
    // partner; a new partner beats missing weapon levels; and those beat missing partner levels. A
    // new partner replaces the second one when levels are equal, and the first when that is
    // weaker.
    const Case cases[] = {
        {"both kinds of slot empty",
         [&] { lackWeapon(toast), lackPartner(gorm), carried[1] = {}, team = {}; },
         {Weapon, 21},
         1},
        {"a partner slot empty", [&] { lackWeapon(toast), lackPartner(gorm), team[1] = {}; }, {Partner, 6}, 1},
        {"all slots full", [&] { lackWeapon(toast), lackPartner(gorm); }, {Weapon, 21}, 0},
        {"equal partners", [&] { lackPartner(gorm), lackLevels(carried[0]); }, {Partner, 6}, 1},
        {"a weaker first partner", [&] { lackPartner(gorm), levels[0] = 3; }, {Partner, 6}, 0},
        {"levels missing", [&] { lackLevels(carried[1]), levels[0] = 3; }, {WeaponToMax, 20}, 1},
        {"partner levels missing", [&] { levels[1] = 19; }, {PartnerToMax, 2}, 1},
        {"an owned weapon at home",
         [&] {
             // Unlocks only the first and the fifth weapon. The first is still carried, so the
             // fifth, just taken out of the second slot, is the one to fill it again.
             carried[1] = {}, WeaponOwnership::isUnLock = {true, false, false, false, true};
         },
         {Weapon, 20},
         1},
        {"no other weapon at all", [&] { carried[1] = {}, WeaponOwnership::isUnLock = {true}; }, {}, 0},
        {"nothing missing", [] {}, {}, 0},
    };
    const GameRun game({.firstScreen = std::nullopt});
    for (const Case& each : cases) {
        // Undoes the changes of the case before; without it missing items would pile up and alter
        // the choice.
        ownEverything();
        each.change();
        const Recommendation choice = chooseRecommendation(true);
        EXPECT_EQ(choice, each.expected) << each.name;
        EXPECT_EQ(choice.slot(), each.slot) << each.name;
    }
}

TEST(Recommendation, ATakenOfferCostsItsPriceAndLasts) {
    struct Case {
        const char* name;
        std::function<void()> change;
        // Kept as a function so that a price taken from the game's tables is looked up only when
        // its case is checked.
        std::function<LevelUpCost()> price;
        std::function<bool()> isGranted;
        std::vector<int> saves;  // what was bought or raised before the item counts, then a purchase's slot
    };
    const Case cases[] = {
        {"weapon",
         [] { lackWeapon(WeaponId::MeatStriker); },
         [] {
             return LevelUpCost{0, 260};
         },
         [] { return DataManager::weaponIdInGame[0] == WeaponId::MeatStriker && WeaponOwnership::isBought[2]; },
         {2, 3, 5, 2, 3}},
        {"partner",
         [] { lackPartner(PartnerId::Doro); },
         [] {
             return LevelUpCost{0, 150};
         },
         [] { return DataManager::partnerIdInGame[1] == PartnerId::Doro && PartnerOwnership::isBought[3]; },
         {2, 1, 5, 2, 1}},
        {"owned partner",
         [] { DataManager::partnerIdInGame[0] = {}; },
         [] {
             // An owned partner costs nothing and only needs its slot saved, which is why save 5
             // is absent from this case.
             return LevelUpCost{0, 0};
         },
         [] { return DataManager::partnerIdInGame[0] != PartnerId::None; },
         {2, 1}},
        {"partner levels",
         [] { DataManager::partnerLv[0] = 12; },
         [] {
             return LevelUpCost{11000, 65};
         },
         [] { return DataManager::partnerAtt[0].level == MAX_PARTNER_LEVEL; },
         {2, 1, 5}},
        {"weapon levels",
         [] { DataManager::weaponAttributeLv[0].bulletNum = 13; },
         [] {
             // The price is the table entry at 13 alone, so one more level completes the weapon.
             return LevelUpCost{DataManager::bulletNumInfo[0][13].needcookie, 0};
         },
         [] { return DataManager::isWeaponMaxed(0) && WeaponOwnership::isExtremeUnlock[0]; },
         {2, 3, 5}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SaveRecorder recorder;
        // Enough of both currencies for any case, so the offer cannot fail for lack of money.
        TestScreens screens(recorder, [&] { ownEverything(), each.change(), biscuits() = 50000, cheese() = 500; });
        // Forgets the saves made during setup, so the comparison sees only those of the taken
        // offer.
        recorder.takeSaves();
        screens.startStage(StageRow::Story, 4, ScreenWalk::Offer::Take);
        EXPECT_TRUE(each.isGranted());
        EXPECT_THAT(recorder.takeSaves(), ElementsAreArray(each.saves));
        EXPECT_THAT(screens.counted(145), ElementsAre(1));

        // Repeats the check on reloaded data and confirms that the price was paid once: the weapon
        // case, for example, leaves 500 - 260 = 240 cheese.
        screens.restart();
        EXPECT_TRUE(each.isGranted());
        EXPECT_EQ(biscuits(), 50000 - each.price().biscuits);
        EXPECT_EQ(cheese(), 500 - each.price().cheese);
    }
}

TEST(Recommendation, AnOfferThatIsTooDearCanBeLeftOrEarned) {
    TestScreens screens([] { cheese() = 130; });
    screens.open(HubButton::StageMap);
    // The first Enter starts the stage and brings up the offer, the second tries to take it.
    for (const auto key : {Enter, Enter}) screens.press(key);
    ASSERT_TRUE(screens.closeTip());
    // With 130 cheese in hand and 20 missing, the offer costs 150.
    EXPECT_EQ(screens.lastTip(), "还差20个奶酪");
    // A refused purchase must not be counted as a taken offer.
    EXPECT_THAT(screens.counted(145), IsEmpty());

    screens.press(Back);
    ASSERT_TRUE(GameRun::screen<MapScene>());
    screens.press(Enter);
    screens.game.tap(Left);
    // Waits for the video's 20 cheese, which make up exactly the missing amount; the purchase then
    // leaves 0.
    ASSERT_TRUE(screens.game.runUntil([] { return cheese() == 150; }));
    screens.closeTip();
    // Read before Enter, because the recommendation screen gives way to the battle afterwards.
    const WeaponId offered = screens.in<RecommendScene>().offer().weapon();
    screens.press(Enter);
    ASSERT_TRUE(GameRun::screen<GameScene>());
    EXPECT_EQ(cheese(), 0);
    EXPECT_THAT(DataManager::weaponIdInGame, ElementsAre(WeaponId::PopcornGun, offered));
}

TEST(Recommendation, AfterADefeatItOffersOnlyVideosAndLeadsToTheMap) {
    TestScreens screens([] { cheese() = 1000; });
    auto advice = RecommendScene_Ads::create(chooseRecommendation(true));
    // Both flags are set by hand to put the advice in the state it has after a battle's result.
    advice->fromResult = ResultState::isResult = true;
    // Hands over the test's only reference, so nothing here keeps the overlay alive once it
    // closes.
    screens.in<MainScene>().openOverlay(std::exchange(advice, nullptr));
    screens.press(Right);
    screens.game.tap(Enter);
    // Enter brings 20 cheese although 1000 would be plenty for a weapon; together with the empty
    // second slot checked below, this shows that nothing was bought.
    ASSERT_TRUE(screens.game.runUntil([] { return cheese() == 1020; }));
    screens.closeTip();
    ASSERT_TRUE(GameRun::screen<RecommendScene_Ads>());
    screens.press(Back);
    EXPECT_TRUE(GameRun::screen<MapScene>());
    EXPECT_EQ(DataManager::weaponIdInGame[1], WeaponId::None);

    // From the map, Enter brings up a new offer and Right declines it.
    for (const auto key : {Enter, Right}) screens.press(key);
    EXPECT_TRUE(GameRun::screen<GameScene>()) << "the next offer leads to its battle again";
}
