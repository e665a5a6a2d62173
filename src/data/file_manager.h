#pragma once

#include <optional>
#include <string>

// Reads the XML level tables of the weapons, the hero and the partners into DataManager. A bad file, element or row is
// logged with its cause and skipped.
class FileManager {
public:
    static FileManager* getInstance();

    // Reads all eight files. Throws engine::AssetError, naming the file and what went wrong in it, when a level that
    // the game can reach is left without a row.
    static void init();

    static void readWeaponXml();
    static void readPlayerXml() { readPlayerLvConfig(); }
    static void readPartnerXml() { readPartnerLvConfig(); }

    static void readPowerConfig();
    static void readBulletNumConfig();
    static void readAddSpeedConfig();
    static void readShootDisConfig();
    static void readShootSpeedConfig();
    static void readCritConfig();
    static void readPlayerLvConfig();
    static void readPartnerLvConfig();

    // These two files are parsed, but the game keeps nothing of them.
    static void readActivityInfo();
    static void readMonsterXml();

    static std::optional<std::string> readXMLFileData(const std::string& path);
};
