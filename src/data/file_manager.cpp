/*
 * Loads the per-level tables of the weapons, the hero and the partners from XML into the arrays of
 * DataManager, then checks that no level up to its maximum lacks a row. A table passes through
 * readFile and readLevels to a small function that turns one element into one row. A fault is
 * caught at the nearest skipIfBad, so it costs a row, a <levels> group or a file and no more. The
 * first fault of a file stays in firstFault, which the closing check quotes in its error. That
 * check has to come after the readers, as it looks at the rows they filled.
 */
#include "data/file_manager.h"

#include <algorithm>
#include <functional>
#include <map>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/files/parsing.h"
#include "engine/files/value.h"
#include "engine/files/xml.h"
#include "foundation/string_util.h"

namespace {

using engine::malformed;
using Element = engine::XmlElement;

enum class Number { Integer, Real };

struct WeaponFile {
    const char* path;
    const char* valueName;
    Number kind;
    // When false, needcookie and needpart are not looked up in the rows and are stored as 0.
    bool isPriced;
};

// A new entry also needs a reader called from readWeaponXml, since requireReachableLevels goes
// through the whole map and looks for its rows too.
const std::map<WeaponAttribute, WeaponFile> WEAPON_FILES = {
    {WeaponAttribute::Power, {"xml/weapon/powers.xml", "power", Number::Integer, true}},
    {WeaponAttribute::BulletNum, {"xml/weapon/bulletnum.xml", "bulletnum", Number::Integer, true}},
    {WeaponAttribute::AddBulletSpeed, {"xml/weapon/addbulletspeed.xml", "addbulletspeed", Number::Real, true}},
    {WeaponAttribute::ShootDis, {"xml/weapon/shootdis.xml", "shootdis", Number::Integer, false}},
    {WeaponAttribute::ShootSpeed, {"xml/weapon/shootspeed.xml", "shootspeed", Number::Real, false}},
    {WeaponAttribute::Crit, {"xml/weapon/crit.xml", "crit", Number::Integer, false}},
};
constexpr const char* HERO_FILE = "xml/player/lv.xml";
constexpr const char* PARTNER_FILE = "xml/partner/lv.xml";

// By file, to explain a missing row.
std::map<std::string, std::string> firstFault;

// Runs `read`; a fault in it is logged and skips the rest of it.
void skipIfBad(const std::string& path, const std::string& place, const std::function<void()>& read) {
    // Only a FormatError is absorbed here; other exceptions pass through to the caller.
    try {
        read();
    } catch (const engine::FormatError& fault) {
        // try_emplace leaves an existing entry alone, so later faults of the same file are logged
        // but do not replace the first.
        firstFault.try_emplace(path, place + fault.what());
        engine::logWarning(path, ": ", place, fault.what());
    }
}

int integer(const Element& element, const char* name) {
    return StringUtil::str2Int(element.string(name));
}

float number(const Element& element, const char* name, Number kind) {
    // Both kinds end up as float, so that one row type can hold the values of either sort of file.
    if (kind == Number::Integer) return static_cast<float>(integer(element, name));
    return engine::Value(element.string(name)).asFloat();
}

// A file that cannot be read is turned into a fault like bad content, so both take the same way
// through skipIfBad and the other files are still read.
void readFile(const std::string& path, const std::function<void(const Element& root)>& readRoot) {
    skipIfBad(path, "", [&] {
        std::optional<std::string> content = FileManager::readXMLFileData(path);
        if (!content) malformed("the file is missing or unreadable");
        readRoot(Element::parse(std::move(*content)));
    });
}

// Fills a table from a level file. `rowsOf` picks the rows that a <levels> element is for.
template <typename RowsOf, typename ReadRow>
void readLevels(const std::string& path, RowsOf rowsOf, ReadRow readRow) {
    const auto readGroup = [&](const Element& group) {
        // Choosing the table comes before any row is read, so a group with an unknown name is
        // skipped whole.
        auto& rows = rowsOf(group);
        const std::string place = group.has("name") ? group.string("name") + ": " : "";
        // From the first <level> on, each child is read as a row whatever its name. Without a
        // <level> the range is empty and the table stays as it was.
        const auto firstRow = std::ranges::find(group.children, "level", &Element::name);
        for (const Element& row : std::ranges::subrange(firstRow, group.children.end())) {
            // This inner guard confines a fault to one row; the loop goes on with the next.
            skipIfBad(path, place, [&] {
                const int level = integer(row, "level_id");
                // Levels count from 1 and rows from 0. With 30 rows, levels 1 to 30 go to rows 0
                // to 29, while 0 and 31 are faults.
                if (level < 1 || level > std::ssize(rows)) malformed("there is no level ", level);
                // The row is assigned only once readRow has returned, so a fault halfway through
                // leaves the old row whole. A level that occurs twice keeps its later row.
                rows[level - 1] = readRow(level, row);
            });
        }
    };
    readFile(path, [&](const Element& root) {
        for (const Element& group : root.children) {
            // Elements with another name are passed over without a log entry.
            if (group.name == "levels") skipIfBad(path, "", [&] { readGroup(group); });
        }
    });
}

// Makes the `rowsOf` argument of readLevels for a file whose groups carry names. The result refers
// to `table`, which must outlive it, and returns a reference so that the rows are written in place
// and not into a copy.
template <typename Table>
auto rowsByName(Table& table, int (*indexOf)(std::string_view)) {
    return [&table, indexOf ](const Element& group) -> auto& {
        const int index = indexOf(group.string("name"));
        if (index < 0) malformed("nothing is named \"", group.string("name"), '"');
        return table[index];
    };
}

void readWeaponFile(WeaponAttribute attribute) {
    const WeaponFile& file = WEAPON_FILES.at(attribute);
    readLevels(file.path, rowsByName(DataManager::levelTable(attribute), DataManager::getWeaponIndexByName),
               [&file](int level, const Element& row) {
                   return WeaponLevelRow{.level = level,
                                         .value = number(row, file.valueName, file.kind),
                                         .needcookie = file.isPriced ? integer(row, "needcookie") : 0,
                                         .needpart = file.isPriced ? integer(row, "needpart") : 0};
               });
}

// The readers store the level in the row itself, so a row whose level differs from its place was
// not filled by them. `topLevel` must not exceed the number of rows.
template <typename Rows>
void requireRows(const std::string& path, const std::string& owner, const Rows& rows, int topLevel) {
    for (int level = 1; level <= topLevel; ++level) {
        if (rows[level - 1].level == level) continue;
        // The quoted fault is the first one of the file and may concern another row than the
        // missing one.
        const std::string cause = firstFault.contains(path) ? " (" + firstFault[path] + ")" : "";
        throw engine::AssetError(path, engine::concat("no row for level ", level, " of ", owner, cause));
    }
}

// A weapon is checked only up to its own maximum for each attribute, so a bad row above that is
// logged but does not stop the start. The hero and the partners are checked up to their fixed top
// levels.
void requireReachableLevels() {
    for (const auto& [attribute, file] : WEAPON_FILES) {
        for (int index = 0; index < WEAPON_COUNT; ++index) {
            requireRows(file.path, DataManager::weaponName[index].assetId, DataManager::levelTable(attribute)[index],
                        DataManager::weaponAttributeMaxLv[index][attribute]);
        }
    }
    requireRows(HERO_FILE, "the hero", DataManager::playerLvAttribute, MAX_HERO_LEVEL);
    for (int index = 0; index < PARTNER_COUNT; ++index) {
        requireRows(PARTNER_FILE, DataManager::partnerName[index].assetId, DataManager::partnerAllAtt[index],
                    MAX_PARTNER_LEVEL);
    }
}

}  // namespace

FileManager* FileManager::getInstance() {
    static FileManager instance;
    return &instance;
}

void FileManager::init() {
    // Without this, a fault from an earlier call could be quoted as the cause of a row that is
    // missing now.
    firstFault.clear();
    readWeaponXml();
    readPlayerXml();
    readPartnerXml();
    requireReachableLevels();
}

void FileManager::readWeaponXml() {
    readPowerConfig();
    readBulletNumConfig();
    readAddSpeedConfig();
    readShootDisConfig();
    readShootSpeedConfig();
    readCritConfig();
}

void FileManager::readPowerConfig() {
    readWeaponFile(WeaponAttribute::Power);
}

void FileManager::readBulletNumConfig() {
    readWeaponFile(WeaponAttribute::BulletNum);
}

void FileManager::readAddSpeedConfig() {
    readWeaponFile(WeaponAttribute::AddBulletSpeed);
}

void FileManager::readShootDisConfig() {
    readWeaponFile(WeaponAttribute::ShootDis);
}

void FileManager::readShootSpeedConfig() {
    readWeaponFile(WeaponAttribute::ShootSpeed);
}

void FileManager::readCritConfig() {
    readWeaponFile(WeaponAttribute::Crit);
}

void FileManager::readPlayerLvConfig() {
    // The hero has a single table, so each <levels> element of the file fills it and no name is
    // needed.
    const auto heroRows = [](const Element&) -> auto& {
        return DataManager::playerLvAttribute;
    };
    readLevels(HERO_FILE, heroRows, [](int level, const Element& row) {
        return HeroLevelRow{.level = level,
                            .hp = number(row, "hp", Number::Integer),
                            .checkrate = number(row, "checkrate", Number::Real)};
    });
}

void FileManager::readPartnerLvConfig() {
    readLevels(PARTNER_FILE, rowsByName(DataManager::partnerAllAtt, DataManager::getPartnerAttIndexByName),
               [](int level, const Element& row) {
                   return PartnerLevelRow{.level = level,
                                          .hp = number(row, "hp", Number::Integer),
                                          .power = number(row, "power", Number::Real),
                                          .cookie = number(row, "cookie", Number::Integer),
                                          .gem = number(row, "gem", Number::Integer),
                                          .shootSpeed = number(row, "shootSpeed", Number::Real),
                                          .shootDistance = number(row, "shootDistance", Number::Integer)};
               });
}

// With an empty callback the parse serves only to log faults. They are recorded under a path that
// requireReachableLevels does not ask about, so they cannot make init fail.
void FileManager::readActivityInfo() {
    readFile(engine::files::writablePath() + "activityInfo/activityInfo.xml", [](const Element&) {});
}

void FileManager::readMonsterXml() {
    readFile("xml/enemy/monster.xml", [](const Element&) {});
}

std::optional<std::string> FileManager::readXMLFileData(const std::string& path) {
    try {
        return engine::files::read(path);
    } catch (const engine::AssetError&) {
        // The empty result lets the caller decide what a failed read means; readFile makes it a
        // fault of that file.
        return std::nullopt;
    }
}
