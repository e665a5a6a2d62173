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

// A load is applied only when its reply can be read whole, since the progress that it brings is saved again as soon
// as anything changes: a reply that is cut short or garbled would otherwise put nothing in the place of what the
// server holds, and the next save would write that nothing over it. Only a text that is plainly empty says that
// nothing has been saved of the type.
bool applyLoad(const Json::Value& description, std::optional<SaveType> asked) {
    const auto load = description.isString() ? parseJsonObject(description.asString()) : std::nullopt;
    if (!load || !(*load)["Type"].isInt() || !(*load)["GameData"].isString()) return false;
    const int type = (*load)["Type"].asInt();
    const std::string text = (*load)["GameData"].asString();
    // The reply of another type would be applied in the place of the one asked for, which then stays unread.
    if (asked && toInt(*asked) != type) return false;
    if (!text.empty() && !parseJsonObject(text)) return false;
    engine::logVerbose("loaded: ", type, " ", text);
    restoreProgress(static_cast<SaveType>(type), text);
    return true;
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
    save(type, false);
}

void HttpUtils::saveGameDataOnceKept(SaveType type) {
    save(type, true);
}

void HttpUtils::save(SaveType type, bool waitsUntilKept) {
    // The failed request may have been a load, and then the data model holds defaults where the server holds progress.
    if (hasFailed) return;
    if (type == SaveType::Weapons) DataManager::fillFirstWeaponSlot();
    const bool feedsAchievements = reportToAchievements(type);
    if (feedsAchievements) postSave(SaveType::Achievements, waitsUntilKept);
    postSave(type, waitsUntilKept && !feedsAchievements);
    if (type == SaveType::Weapons) WeaponOwnership::updateUnlock();
}

void HttpUtils::postSave(SaveType type, bool waitsUntilKept) {
    const std::string text = progressText(type);
    engine::logVerbose("saving: ", toInt(type), " ", text);
    param = engine::concat(toInt(type), "|", text);
    post("SaveGameData",
         {{"NickName", nickName}, {"Type", std::to_string(toInt(type))}, {"GameData", text}, {"Extend", ""}},
         {.tag = RequestTag::SAVE,
          .name = engine::concat("the save of type ", toInt(type)),
          .waitsUntilKept = waitsUntilKept});
}

void HttpUtils::getGameData(SaveType type) {
    requestedTypes.insert(type);
    param = std::to_string(toInt(type));
    post("LoadGameData", {{"Type", std::to_string(toInt(type))}},
         {.tag = RequestTag::LOAD, .name = engine::concat("the load of type ", toInt(type)), .loaded = type});
}

void HttpUtils::getMissingGameData() {
    for (const SaveType type : SAVE_TYPES) {
        if (!requestedTypes.contains(type)) getGameData(type);
    }
}

void HttpUtils::savePropConsume(const std::string& propName) {
    post("SavePropConsume", {{"Extend", ""}, {"PropName", propName}},
         {.tag = RequestTag::REPORT, .name = "the report of " + propName});
}

void HttpUtils::saveOperation(int type, int count) {
    param = std::to_string(type);
    post("SaveOperation", {{"Type", std::to_string(type)}, {"Count", std::to_string(count)}},
         {.tag = RequestTag::REPORT, .name = engine::concat("the report of operation ", type)});
}

// The values go into the body as they are: the server expects no escaping. The body is made now, so that a request
// that waits still says what was true when it was made.
void HttpUtils::post(const std::string& endpoint, const Form& ownFields, Request request) {
    Form form = {{"BossId", bossId}, {"GameID", gameId}, {"Account", account}};
    form.insert(form.end(), ownFields.begin(), ownFields.end());

    std::map<std::string, std::string> signedValues(form.begin(), form.end());
    signedValues.erase("NickName");

    for (const auto& [key, value] : form) request.body += engine::concat(key, "=", value, "&");
    request.body += "sign=" + getSign(signedValues) + "&zqv=0";
    request.url = loginUrl + "CommonService/" + endpoint + ".ashx";
    held.push_back(std::move(request));
    sendHeld();
}

void HttpUtils::sendHeld() {
    while (!held.empty() && (!held.front().waitsUntilKept || ownInFlight == 0)) {
        const Request request = std::move(held.front());
        held.pop_front();
        send(request);
    }
    if (!held.empty()) isFinished = false;
}

std::string HttpUtils::getSign(const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& entry : values) text += entry.second;
    text += gameKey;
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest.data());
}

void HttpUtils::sendData(const std::string& url, const std::string& body) {
    send({.url = url, .body = body, .tag = sendTag});
}

void HttpUtils::send(const Request& request) {
    sendTag = request.tag;
    isFinished = false;
    ++sendNum;
    ++ownInFlight;
    requestResult = RequestResult::Pending;
    getRequestTag = replyBody = "NULL";
    engine::http::send(
        {.url = request.url, .body = request.body, .tag = sendTag, .connectTimeout = timeout, .readTimeout = timeout},
        [this, asked = request.loaded](const engine::http::Response& response) {
            onHttpRequestCompleted(response, asked);
        });
}

void HttpUtils::onHttpRequestCompleted(const engine::http::Response& response, std::optional<SaveType> asked) {
    --ownInFlight;
    if (response.succeeded()) {
        complete(response.tag, response.body, asked);
    } else {
        fail(response.tag, response.error,
             response.status == 0 ? RequestResult::FailedWithoutResponse : RequestResult::FailedWithResponse);
    }
}

void HttpUtils::complete(const std::string& tag, const std::string& body, std::optional<SaveType> asked) {
    if (!handleData(tag, body, asked)) {
        fail(tag, "the server refused it, or its reply cannot be read", RequestResult::FailedWithResponse);
        return;
    }
    engine::logVerbose("answered: ", tag);
    requestResult = RequestResult::Answered;
    getRequestTag = tag;
    replyBody = body;
    sendNum = std::max(sendNum - 1, 0);
    isFinished = sendNum == 0 && !hasFailed;
    sendHeld();
}

// What waits is dropped: a price is never saved when what it paid for may not have been kept. When a price's own
// save is the one that fails, the player keeps what he bought and his currency too; that is the lesser fault.
void HttpUtils::fail(const std::string& tag, const std::string& cause, RequestResult result) {
    engine::logWarning("the request ", tag, " failed: ", cause);
    dropHeld("a request before it has failed");
    requestResult = result;
    sendNum = std::max(sendNum - 1, 0);
    isFinished = false;
    hasFailed = true;
    // A full disk under the game's own server is no fault of the network, and the player is told what to mend.
    if (!LoginState::m_bShowMessageExit) OwnStore::cannotWrite() ? MessageBox_StoreFailed() : MessageBox_NetError();
    LoginState::m_bShowMessageExit = true;
}

void HttpUtils::forgetWaiting() {
    dropHeld("the game ends");
}

void HttpUtils::dropHeld(const std::string& why) {
    for (const Request& dropped : held) engine::logWarning(dropped.name, " is not sent: ", why);
    held.clear();
}

bool HttpUtils::handleData(const std::string& tag, const std::string& body, std::optional<SaveType> asked) {
    const bool isLoad = tag == RequestTag::LOAD;
    if (!isLoad && tag != RequestTag::SAVE) return true;
    const auto reply = parseJsonObject(body);
    // The server always answers with a JSON object. Anything else, such as a page from a network in the way, or
    // nothing at all from a connection that broke, shows that nothing has been kept or cannot be read, and the
    // player is told of a network error rather than playing on unsaved.
    if (!reply) return false;
    // A refused save has kept nothing, and so it fails like a lost one. A refused load is no sign that nothing has
    // been saved, and taking it for one would save a beginner's progress over the player's.
    if (isRefusal(*reply)) return false;
    return !isLoad || applyLoad((*reply)["Description"], asked);
}
