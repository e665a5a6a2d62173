/*
 * Tests the level tables read from XML and the tables built into the code. The LevelTables fixture
 * works on a private copy of the XML folder, so its tests can overwrite or delete files before
 * FileManager reads them into DataManager. They cover good data, bad rows that are skipped and
 * missing rows that stop the launch. The BuiltInTables tests need no files of their own and query
 * the static tables directly.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/file_manager.h"
#include "data/stage_table.h"
#include "engine/files/files.h"
#include "pilot/temp_folder.h"
#include "support/log_capture.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class LevelTables : public testing::Test {
protected:
    // The copy must exist before the engine is pointed at it, and from then on assets are looked
    // up in the temporary folder.
    LevelTables() {
        std::filesystem::copy(TAMO_ASSETS "/xml", assets / "xml", std::filesystem::copy_options::recursive);
        engine::files::setAssetFolder(assets.path());
    }

    // Replaces the whole file. The stream is a temporary, so it is closed and the text written out
    // by the time this returns.
    void write(const std::string& file, const std::string& text) { std::ofstream(assets / file) << text; }

    TempFolder assets;
};

TEST_F(LevelTables, StartAtTheBuiltInNumbersAndImproveWithEveryPaidLevel) {
    // A copy, taken before init fills weaponInfo from the files.
    auto builtIn = DataManager::weaponInfo;
    FileManager::init();
    DataManager::init();
    for (int weapon = 0; weapon < WEAPON_COUNT; ++weapon) {
        SCOPED_TRACE(DataManager::weaponName[weapon].assetId);
        for (const WeaponAttribute attribute : WEAPON_ATTRIBUTES) {
            EXPECT_FLOAT_EQ(DataManager::weaponInfo[weapon][attribute], builtIn[weapon][attribute]);
        }
        // Read before any upgrade, because what remains to be paid shrinks with each level.
        const int wholeCost = DataManager::remainingCost(weapon);
        int paid = 0;
        for (const WeaponAttribute attribute : UPGRADE_ATTRIBUTES) {
            // A cost of zero means that the attribute has no further level, which ends the loop.
            while (const int cost = DataManager::upgradeCost(weapon, attribute)) {
                const float before = DataManager::weaponInfo[weapon][attribute];
                paid += cost;
                ++DataManager::weaponAttributeLv[weapon][attribute];
                // Raising the level alone does not change weaponInfo; the values have to be worked
                // out again before the gain is measured.
                DataManager::updateAllWeaponInfo();
                const float gain = DataManager::weaponInfo[weapon][attribute] - before;
                // For AddBulletSpeed a lower number is the improvement, so its sign is turned:
                // going from 0.5 to 0.4 counts as a gain of 0.1.
                EXPECT_GT(attribute == WeaponAttribute::AddBulletSpeed ? -gain : gain, 0);
            }
        }
        EXPECT_TRUE(DataManager::isWeaponMaxed(weapon));
        EXPECT_EQ(paid, wholeCost);
        EXPECT_EQ(DataManager::weaponBulletNum[weapon], DataManager::weaponInfo[weapon].bulletNum);
    }
}

TEST_F(LevelTables, SkipAndLogWhatIsBadAndKeepTheRest) {
    // Holds one example of each fault: an unknown weapon, levels below and above the range, and a
    // missing value. It also has a fraction and a level that is given twice.
    write("xml/weapon/shootdis.xml", R"(<any>
        <levels name="nobody"><level level_id="1" shootdis="1"/></levels>
        <levels name="baomihua">
            <level level_id="0" shootdis="2"/><level level_id="15" shootdis="3"/><level level_id="2"/>
            <level level_id="3" shootdis="170.9"/><level level_id="4" shootdis="4"/>
        </levels>
        <levels name="baomihua"><level level_id="4" shootdis="44"/></levels></any>)");
    const LogCapture log;
    FileManager::readShootDisConfig();

    const auto& rows = DataManager::shootDisInfo[0];
    // Level n sits in row n - 1. Level 2 had no value, so its row stays at 0; level 3 loses its
    // fraction, 170.9 becoming 170; and for level 4 the later entry, 44, replaces the earlier 4.
    EXPECT_EQ(rows[1].level, 0);
    EXPECT_EQ(rows[2].value, 170);
    EXPECT_EQ(rows[3].value, 44);
    EXPECT_EQ(DataManager::shootDisInfo[1][0].level, 0);
    EXPECT_THAT(log.text, AllOf(HasSubstr("shootdis.xml"), HasSubstr("nobody"), HasSubstr("no level 0"),
                                HasSubstr("no level 15"), HasSubstr("has no \"shootdis\"")));
}

TEST_F(LevelTables, AMissingRowStopsTheLaunchWithFileAndCause) {
    const auto failsWith = [](const char* cause) {
        // The message must name the file as well as the cause, so that a failed launch can be
        // traced to its table.
        return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("xml/player/lv.xml"), HasSubstr(cause)));
    };
    std::filesystem::remove(assets / "xml/player/lv.xml");
    EXPECT_THAT(FileManager::init, failsWith("missing"));
    write("xml/player/lv.xml", "<root><levels><level level_id=");
    EXPECT_THAT(FileManager::init, failsWith("not well-formed"));
    // Well-formed this time, but it ends after level 1, so the complaint has to be about level 2.
    write("xml/player/lv.xml", R"(<root><levels><level level_id="1" hp="9" checkrate="1"/></levels></root>)");
    EXPECT_THAT(FileManager::init, failsWith("level 2"));
}

// A character outside the code page would leave its whole text empty.
TEST(BuiltInTables, EveryDisplayTextFitsTheCodePage) {
    for (const auto& row : DataManager::weaponName) EXPECT_NE(row.displayName, "") << row.assetId;
    for (const auto& row : DataManager::partnerName) EXPECT_NE(row.displayName, "") << row.assetId;
    for (const auto& row : DataManager::itemInfo) EXPECT_NE(row.name, "") << toInt(row.id);
    for (const auto& row : DataManager::suitInfo) EXPECT_NE(row.name, "") << toInt(row.id);
    for (const auto& row : StageSelection::mapInfo) EXPECT_NE(row.story, "") << row.number;
    for (const auto& row : Achievement::info) EXPECT_TRUE(!row.title.empty() && !row.text.empty()) << row.id;
}

TEST(BuiltInTables, LookupsAnswerForWhatIsNotThere) {
    EXPECT_EQ(DataManager::getWeaponIndex(WeaponId::CoconutCannon), 13);
    // An id without a weapon gives the index -1, and an index past the end gives None, so callers
    // must check before they use either.
    EXPECT_EQ(DataManager::getWeaponIndex(WeaponId{14}), -1);
    EXPECT_EQ(DataManager::getWeaponIdByIndex(15), WeaponId::None);
    EXPECT_EQ(DataManager::getTypeByWeaponId(WeaponId{9}), WeaponFamily::None);
    EXPECT_EQ(DataManager::getRescueItemIndexById(13), -1);
    EXPECT_EQ(DataManager::getSuitIndexById(SuitId::Pharaoh), 34);
}

TEST(BuiltInTables, AFreeMapHasItsOwnFileButAStoryStagesEnemies) {
    StageSelection::typeIndex = StageRow::Free;
    EXPECT_EQ(StageSelection::selectedStage().mapName, "town/100_town_1");
    // A free map takes its name from its own row but its enemies' strength from a story stage.
    EXPECT_FLOAT_EQ(StageSelection::enemyStrengthStage().enemyHpFactor, 0.8f);
}

}  // namespace
