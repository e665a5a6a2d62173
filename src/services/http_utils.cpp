#include "services/http_utils.h"

#include <md5.h>

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/session_state.h"
#include "engine/core/log.h"
#include "engine/http/http.h"
#include "foundation/message_scene.h"
#include "services/json_text.h"
#include "services/own_store.h"
#include "services/saved_progress.h"

namespace {

bool isRefusal(const Json::Value& reply) {
    return reply["Result"].isInt64() && reply["Result"].asInt64() != 0;
}

void applyLoad(const Json::Value& description) {
    const auto load = description.isString() ? parseJsonObject(description.asString()) : std::nullopt;
    if (!load || !(*load)["Type"].isInt()) return;
    const Json::Value& gameData = (*load)["GameData"];
    const int type = (*load)["Type"].asInt();
    const std::string text = gameData.isString() ? gameData.asString() : "";
    engine::logVerbose("loaded: ", type, " ", text);
    restoreProgress(static_cast<SaveType>(type), text);
}

// True when this kind of progress counts toward achievements.
bool reportToAchievements(SaveType type) {
    switch (type) {
        case SaveType::Partners: AchievementRecords::reportPartners(); return true;
        case SaveType::Weapons: AchievementRecords::reportWeapons(); return true;
        case SaveType::Costumes: AchievementRecords::reportCostume(); return true;
        default: return false;
    }
}

}  // namespace

HttpUtils* HttpUtils::getInstance() {
    static HttpUtils httpUtils;
    return &httpUtils;
}

void HttpUtils::saveGameData(SaveType type) {
    // The failed request may have been a load, and then the data model holds defaults where the server holds progress.
    if (hasFailed) return;
    if (type == SaveType::Weapons) DataManager::fillFirstWeaponSlot();
    if (reportToAchievements(type)) postSave(SaveType::Achievements);
    postSave(type);
    if (type == SaveType::Weapons) WeaponOwnership::updateUnlock();
}

void HttpUtils::postSave(SaveType type) {
    const std::string text = progressText(type);
    engine::logVerbose("saving: ", toInt(type), " ", text);
    param = engine::concat(toInt(type), "|", text);
    post("SaveGameData", RequestTag::SAVE,
         {{"NickName", nickName}, {"Type", std::to_string(toInt(type))}, {"GameData", text}, {"Extend", ""}});
}

void HttpUtils::getGameData(SaveType type) {
    requestedTypes.insert(type);
    param = std::to_string(toInt(type));
    post("LoadGameData", RequestTag::LOAD, {{"Type", std::to_string(toInt(type))}});
}

void HttpUtils::getMissingGameData() {
    for (const SaveType type : SAVE_TYPES) {
        if (!requestedTypes.contains(type)) getGameData(type);
    }
}

void HttpUtils::savePropConsume(const std::string& propName) {
    post("SavePropConsume", RequestTag::REPORT, {{"Extend", ""}, {"PropName", propName}});
}

void HttpUtils::saveOperation(int type, int count) {
    param = std::to_string(type);
    post("SaveOperation", RequestTag::REPORT, {{"Type", std::to_string(type)}, {"Count", std::to_string(count)}});
}

// The values go into the body as they are: the server expects no escaping.
void HttpUtils::post(const std::string& endpoint, const std::string& tag, const Form& ownFields) {
    Form form = {{"BossId", bossId}, {"GameID", gameId}, {"Account", account}};
    form.insert(form.end(), ownFields.begin(), ownFields.end());

    std::map<std::string, std::string> signedValues(form.begin(), form.end());
    signedValues.erase("NickName");

    std::string body;
    for (const auto& [key, value] : form) body += engine::concat(key, "=", value, "&");
    body += "sign=" + getSign(signedValues) + "&zqv=0";
    sendTag = tag;
    sendData(loginUrl + "CommonService/" + endpoint + ".ashx", body);
}

std::string HttpUtils::getSign(const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& entry : values) text += entry.second;
    text += gameKey;
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest.data());
}

void HttpUtils::sendData(const std::string& url, const std::string& body) {
    isFinished = false;
    ++sendNum;
    requestResult = RequestResult::Pending;
    getRequestTag = replyBody = "NULL";
    engine::http::send({.url = url, .body = body, .tag = sendTag, .connectTimeout = timeout, .readTimeout = timeout},
                       [this](const engine::http::Response& response) { onHttpRequestCompleted(response); });
}

void HttpUtils::onHttpRequestCompleted(const engine::http::Response& response) {
    if (response.succeeded()) {
        complete(response.tag, response.body);
    } else {
        fail(response.tag, response.error,
             response.status == 0 ? RequestResult::FailedWithoutResponse : RequestResult::FailedWithResponse);
    }
}

void HttpUtils::complete(const std::string& tag, const std::string& body) {
    if (!handleData(tag, body)) {
        fail(tag, "the server refused it or its reply is not JSON", RequestResult::FailedWithResponse);
        return;
    }
    engine::logVerbose("answered: ", tag);
    requestResult = RequestResult::Answered;
    getRequestTag = tag;
    replyBody = body;
    sendNum = std::max(sendNum - 1, 0);
    isFinished = sendNum == 0 && !hasFailed;
}

void HttpUtils::fail(const std::string& tag, const std::string& cause, RequestResult result) {
    engine::logWarning("the request ", tag, " failed: ", cause);
    requestResult = result;
    sendNum = std::max(sendNum - 1, 0);
    isFinished = false;
    hasFailed = true;
    // A full disk under the game's own server is no fault of the network, and the player is told what to mend.
    if (!LoginState::m_bShowMessageExit) OwnStore::cannotWrite() ? MessageBox_StoreFailed() : MessageBox_NetError();
    LoginState::m_bShowMessageExit = true;
}

bool HttpUtils::handleData(const std::string& tag, const std::string& body) {
    const bool isLoad = tag == RequestTag::LOAD;
    if (body.empty() || (!isLoad && tag != RequestTag::SAVE)) return true;
    const auto reply = parseJsonObject(body);
    // The server always answers with a JSON object. Anything else, such as a page from a network in the way, shows
    // that nothing has been kept, and the player is told of a network error rather than playing on unsaved.
    if (!reply) return false;
    // A server may refuse a load to say that nothing has been saved. A refused save, though, has kept nothing, and so
    // it fails like a lost one: the player learns of it rather than playing on unsaved.
    if (isRefusal(*reply)) return isLoad;
    if (isLoad) applyLoad((*reply)["Description"]);
    return true;
}
