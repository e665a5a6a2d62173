/*
 * Checks that progress survives being saved and restored: through the server across a restart,
 * from single texts handed to restoreProgress, and through the offline store's file. Progress
 * lives in static fields, so each load case first calls restoreLoadTimeState. makeSomeProgress and
 * textsOfThatProgress belong together: the first sets the fields, the second spells out the exact
 * texts that they must be saved as, and a change to one needs a change to the other.
 */
#include "services/saved_progress.h"

#include <gmock/gmock.h>

#include <fstream>

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "engine/files/files.h"
#include "pilot/game_run.h"
#include "pilot/load_time_state.h"
#include "pilot/profiles.h"
#include "services/http_utils.h"
#include "services/offline_store.h"
#include "support/log_capture.h"

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The text brings its own comma, leading or trailing, as its place in the JSON needs: times(2,
// ",false") gives ",false,false". A count of zero or less gives an empty text.
std::string times(int count, const std::string& text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// A saved text, and what the data model saves once it has been restored from it alone.
struct LoadCase {
    SaveType type;
    std::string loaded;
    // Need only occur somewhere in the saved text, so a case can name just the part that it is
    // about.
    std::string becomes;
};

// Each case starts from the progress that the game has when it is loaded, and logs what the matcher expects.
template <std::size_t Count>
void expectEachToLoad(const LoadCase (&cases)[Count], const testing::Matcher<std::string>& logged) {
    for (const auto& [type, loaded, becomes] : cases) {
        restoreLoadTimeState();
        // Made after the reset and anew for each case, so the text holds only what this one load
        // logs.
        const LogCapture log;
        restoreProgress(type, loaded);
        EXPECT_THAT(progressText(type), HasSubstr(becomes)) << loaded;
        EXPECT_THAT(log.text, logged) << loaded;
    }
}

void makeSomeProgress() {
    DataManager::partnerIdInGame = {PartnerId::Velna, PartnerId::None};
    PartnerOwnership::isBought[2] = true;
    DataManager::partnerLv[2] = 5;
    DataManager::weaponIdInGame = {WeaponId::CornConeGun, WeaponId::PopcornGun};
    DataManager::weaponAttributeLv[0] = {4, 14, 4};
    WeaponOwnership::isNew[2] = WeaponNovelty::Seen;
    DataManager::wornSuit(SuitSlot::Hat) = SuitId{102};
    SuitOwnership::isBought[1] = true;
    DataManager::itemNumInGame = {1200, 35, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    StageSelection::chapterIndex = 7;
    HttpUtils::introStage = 4;
    // The fraction is there to be lost: the expected text has 350.
    DataManager::playerInfo = {7, 350.9f};
    Achievement::updateInfo[0] = {0, true, 1, true};
}

// Achievement rows go by position, so the counts given to times() matter. Row 0, eight plain rows,
// rows 9 to 12, eleven plain rows, row 24 and three plain rows put [0,1,10,0] at row 28, the one
// whose completed flag the round trip checks.
Profile textsOfThatProgress() {
    const std::string untouched = "[0,0,0,0],";
    Profile texts = {
        {SaveType::Partners,
         R"({"isBattle":[3,0],"isBought":[false,false,true,false,false,false],"lv":[1,1,5,1,1,1]})"},
        {SaveType::Achievements,
         R"({"achievementInfo":[[0,1,1,1],)" + times(8, untouched) + "[9,0,0,0],[10,0,0,0],[0,0,0,0],[12,0,0,0]," +
             times(11, untouched) + "[0,1,1,0]," + times(3, untouched) +
             "[0,1,10,0],[29,0,0,0],[30,0,0,0],[31,0,0,0],[32,0,0,0]," + times(5, untouched) +
             "[0,1,20,0],[39,0,0,0],[0,0,12,0],[41,0,0,0],[0,0,9,0],[43,0,0,0],[0,0,3,0],[0,0,3,0]," +
             times(3, untouched) + "[0,0,0,0]]}"},
        {SaveType::Weapons, R"({"isBattle":[20,10],"isBought":[true,false,false,false,true)" + times(10, ",false") +
                                R"(],"isNew":[2,2,2,0,2,2,0,0,0,0,0,0,0,0,0],"lvInfo":[[4,14,4])" +
                                times(14, ",[1,1,1]") + "]}"},
        {SaveType::Costumes, R"({"isBattle":[0,102,0,0],"isBought":[false,true)" + times(36, ",false") + "]}"},
        {SaveType::Items, R"({"itemNum":[1200,35,1,2,3,4,5,6,7,8,9]})"},
        {SaveType::Chapter, R"({"chapterIndex":7})"},
        {SaveType::Tutorial, R"({"introStage":4})"},
        {SaveType::Hero, R"({"playerInfo":[7,350]})"},
    };
    // The saved texts end in a newline and are compared whole, so the expected ones need it too.
    for (auto& entry : texts) entry.second += "\n";
    return texts;
}

TEST(SavedProgress, EveryTypeGoesThroughTheServerAndBack) {
    GameRun game({.firstScreen = std::nullopt});
    makeSomeProgress();
    for (const SaveType type : SAVE_TYPES) HttpUtils::getInstance()->saveGameData(type);
    HttpUtils::getInstance()->saveOperation(1, 2);
    game.step();
    EXPECT_TRUE(HttpUtils::getInstance()->isFinished);
    EXPECT_EQ(game.saves(), textsOfThatProgress());

    // Stopping at the login screen shows the chapter back at 0, so nothing was carried over in
    // memory. What is found after the second restart has to come from the saves.
    game.restart(SceneId::Login);
    EXPECT_EQ(StageSelection::chapterIndex, 0);
    game.restart(std::nullopt);
    for (const auto& [type, text] : textsOfThatProgress()) EXPECT_EQ(progressText(type), text);
    EXPECT_TRUE(WeaponOwnership::isExtremeUnlock[0]);
    EXPECT_TRUE(WeaponOwnership::isUnLock[8]);
    // Levels count from 1 and the table from 0, so the saved level 4 reads entry 3. The texts hold
    // the level but not the power, which the load has to work out again.
    EXPECT_EQ(DataManager::weaponInfo[0].power, DataManager::powerInfo[0][3].value);
    EXPECT_EQ(DataManager::partnerAtt[2].level, 5);
    EXPECT_TRUE(AchievementRecords::achievementVector[28]->completed);
    EXPECT_FALSE(AchievementRecords::achievementVector[29]->hidden);
}

TEST(SavedProgress, NothingInALoadedTextIsTrusted) {
    // Numbers are brought into range, wrong kinds give the default and surplus entries are
    // ignored: levels [0,21,"x",4.5,1,1,1,1] become [1,20,1,4,1,1]. In the costume case twelve
    // zeros and a 1 mark only the thirteenth suit as bought, which is 201, so 101 is dropped and
    // 201 stays on.
    const LoadCase cases[] = {
        {SaveType::Partners, R"({"isBattle":[7,2,3],"isBought":[0,1],"lv":[0,21,"x",4.5]})", R"({"isBattle":[0,2],)"},
        {SaveType::Partners, R"({"lv":[0,21,"x",4.5,1,1,1,1]})", R"("lv":[1,20,1,4,1,1])"},
        {SaveType::Partners, R"({"isBought":["yes",1,{}],"lv":7})", "[false,true,false,"},
        {SaveType::Achievements, R"({"achievementInfo":[[51,1,-4,0],"x",[-1]]})", "[[0,1,0,0],[0,0,0,0],[0,0,0,0],"},
        {SaveType::Weapons, R"({"isBattle":[14,99]})", R"("isBattle":[10,0])"},
        {SaveType::Weapons, R"({"isBattle":[0,0]})", R"("isBattle":[10,0])"},
        {SaveType::Weapons, R"({"lvInfo":[[0,99,2],[3],5]})", "[[1,14,2],[3,1,1],[1,1,1],"},
        {SaveType::Weapons, R"({"isNew":[9,-1]})", R"("isNew":[2,0,)"},
        {SaveType::Costumes, R"({"isBattle":[101,113,201,1e30],"isBought":[)" + times(12, "0,") + "1]}",
         R"("isBattle":[0,0,201,0])"},
        {SaveType::Items, R"({"itemNum":[-5,1e30,18446744073709551615]})", "[0,999999999,999999999,"},
        {SaveType::Chapter, R"({"chapterIndex":99})", ":19}"},
        {SaveType::Chapter, "[3]", ":0}"},
        {SaveType::Tutorial, R"({"introStage":-2})", ":0}"},
        {SaveType::Hero, R"({"playerInfo":[31,-1,5]})", "[30,0]"},
    };
    // Any log line will do, but a load that mends a text silently fails.
    expectEachToLoad(cases, testing::Ne(""));
}

TEST(SavedProgress, ALoadPutsIntoItsSlotsOnlyWhatIsBoughtAndEachThingOnce) {
    // A dropped weapon leaves no gap: with 21 not bought, [21,20] becomes [20,0]. When no weapon
    // is left, 10 takes the first slot, while partners and suits may end up all 0.
    const LoadCase cases[] = {
        {SaveType::Weapons, R"({"isBattle":[13,13]})", R"("isBattle":[10,0])"},
        {SaveType::Weapons, R"({"isBattle":[21,20]})", R"("isBattle":[20,0])"},
        {SaveType::Weapons, R"({"isBattle":[21,21],"isBought":[1,0,0,0,1,1]})", R"("isBattle":[21,0])"},
        {SaveType::Partners, R"({"isBattle":[3,4]})", R"("isBattle":[0,0])"},
        {SaveType::Partners, R"({"isBattle":[6,6],"isBought":[0,0,0,0,0,1]})", R"("isBattle":[6,0])"},
        {SaveType::Costumes, R"({"isBattle":[401,0,0,301]})", R"("isBattle":[0,0,0,0])"},
        {SaveType::Costumes, R"({"isBattle":[0,101,201,0],"isBought":[1]})", R"("isBattle":[0,101,0,0])"},
    };
    expectEachToLoad(cases, HasSubstr("so it is dropped"));
}

// What the game itself saves: a text may buy what it carries, the first weapons need no purchase, and an accessory
// stays on under a full set.
TEST(SavedProgress, ASoundLoadKeepsAllThatItCarriesAndWears) {
    const LoadCase cases[] = {
        {SaveType::Weapons, R"({"isBattle":[21,0],"isBought":[1,0,0,0,1,1]})", R"("isBattle":[21,0])"},
        {SaveType::Weapons, R"({"isBattle":[20,10],"isBought":[)" + times(14, "0,") + "0]}", R"("isBattle":[20,10])"},
        {SaveType::Partners, R"({"isBattle":[6,3],"isBought":[0,0,1,0,0,1]})", R"("isBattle":[6,3])"},
        {SaveType::Costumes, R"({"isBattle":[401,0,0,310],"isBought":[)" + times(33, "0,") + "1,1]}",
         R"("isBattle":[401,0,0,310])"},
    };
    // LogCapture also takes verbose lines, so a sound text must load without a word.
    expectEachToLoad(cases, testing::Eq(""));
}

TEST(SavedProgress, TheGameStartsWithoutTheUnboughtThingsThatTheServerHolds) {
    Profile profile = profileWith([] { HttpUtils::introStage = HttpUtils::TUTORIAL_DONE; });
    // None of these three texts has an isBought list, so what they put into the slots counts as
    // not bought.
    profile[SaveType::Weapons] = R"({"isBattle":[51,51]})";
    profile[SaveType::Partners] = R"({"isBattle":[5,5]})";
    profile[SaveType::Costumes] = R"({"isBattle":[404,0,0,0]})";
    const GameRun game({.firstScreen = SceneId::Hub, .profile = profile});
    EXPECT_THAT(DataManager::weaponIdInGame, ElementsAre(WeaponId::PopcornGun, WeaponId::None));
    EXPECT_THAT(DataManager::partnerIdInGame, Each(PartnerId::None));
    EXPECT_THAT(DataManager::suitIdInGame, Each(SuitId::None));
}

TEST(OfflineStore, RestoresFromItsFileAndNeverWritesOverADamagedOne) {
    const TempFolder folder;
    // Comes before the store is first used, so that its gamedata.plist is kept in the temporary
    // folder.
    engine::files::setWritablePath(folder.path());
    Client& store = *Client::getInstance();
    const std::string weapons = textsOfThatProgress()[SaveType::Weapons];
    store.getGameData_NoServer(SaveType::Items);
    EXPECT_TRUE(store.saveGameData_NoServer(SaveType::Weapons, weapons));

    EXPECT_TRUE(store.init());
    store.getGameData_NoServer(SaveType::Weapons);
    EXPECT_EQ(progressText(SaveType::Weapons), weapons);

    // Cuts the plist off inside a tag. The unnamed stream closes at the end of the statement, so
    // the text is on disk before init reads it. After that failed init a save must be refused too,
    // or it would replace a file from which something might still be rescued.
    std::ofstream(folder / "gamedata.plist") << "<plist><dict><key";
    EXPECT_FALSE(store.init());
    EXPECT_FALSE(store.saveGameData_NoServer(SaveType::Weapons, weapons));
    EXPECT_EQ(engine::files::read(folder / "gamedata.plist"), "<plist><dict><key");
}

}  // namespace
