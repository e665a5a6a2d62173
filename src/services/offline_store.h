#pragma once

#include <string>

#include "data/ids.h"
#include "engine/files/value.h"

// Values by key, kept in a property-list file.
class ScriptSystem {
public:
    // A missing file is an empty map. A damaged one is logged and gives false, and is then never written over.
    bool openFile(const std::string& filePath);
    // A key that has no value gets a null one.
    engine::Value& getValue(const std::string& key) { return entries[key]; }
    // Replaces the file in one step; false, with a line in the log, when it cannot.
    bool saveFile() const;

private:
    std::string path;
    engine::ValueMap entries;
    bool isDamaged = false;
};

// For development without a server: keeps the saved texts in gamedata.plist in the writable folder. The game itself
// never uses it.
class Client {
public:
    static Client* getInstance();
    bool init();

    bool saveGameData_NoServer(SaveType type, const std::string& json);
    // Restores the type at once, through the same reply handler as a load from the server.
    void getGameData_NoServer(SaveType type);
    void myCallJava_NoServer(const std::string& /*command*/) {}

private:
    Client() { init(); }

    ScriptSystem store;
};
