/*
 * Keeps the saved texts in a property list, each under the number of its type. The file is read
 * when the client is created, and a save writes the whole map again. A load wraps its text in the
 * kind of reply that the common handler expects, so that it is restored by the same path.
 */
#include "services/offline_store.h"

#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/files/plist.h"
#include "services/http_utils.h"
#include "services/json_text.h"

bool ScriptSystem::openFile(const std::string& filePath) {
    path = filePath;
    entries.clear();
    isDamaged = false;
    try {
        if (engine::files::exists(path)) entries = engine::readPlist(path);
    } catch (const engine::AssetError& error) {
        engine::logWarning(error.what());
        isDamaged = true;
    }
    return !isDamaged;
}

bool ScriptSystem::saveFile() const {
    const bool isSaved = !isDamaged && engine::writePlist(path, entries);
    if (!isSaved) engine::logWarning(path, " has not been written");
    return isSaved;
}

Client* Client::getInstance() {
    static Client m_pInstance_Clinet;
    return &m_pInstance_Clinet;
}

bool Client::init() {
    return store.openFile(engine::files::writablePath() + "gamedata.plist");
}

bool Client::saveGameData_NoServer(SaveType type, const std::string& json) {
    store.getValue(std::to_string(toInt(type))) = json;
    return store.saveFile();
}

void Client::getGameData_NoServer(SaveType type) {
    Json::Value load;
    load["GameData"] = store.getValue(std::to_string(toInt(type))).asString();
    load["Type"] = toInt(type);
    Json::Value reply;
    // Description holds the load as text, not as a nested object, hence the two passes through
    // compactJson.
    reply["Description"] = compactJson(load);
    HttpUtils::handleData(RequestTag::LOAD, compactJson(reply));
}
