#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/ids.h"

namespace engine::http {
struct Response;
}

namespace RequestTag {
constexpr const char* SAVE = "saveGameData";
constexpr const char* LOAD = "getGameData";
constexpr const char* REPORT = "saveOperation";
}  // namespace RequestTag

// The client of the game server, which holds all of a player's progress. Requests return at once and complete on the
// main thread, in order; screens stand still until isFinished. A request that fails shows the network-error pop-up,
// or the store's when the game's own server could not write it, after which nothing more is saved. A save that pays for
// something waits until what it paid for has been kept.
class HttpUtils {
public:
    static constexpr int TUTORIAL_DONE = 6;

    static inline std::string loginUrl;  // ends in "Zulbrax/"
    static inline std::string gameKey;   // signs the requests and is never sent
    static inline std::string account = "gm418607";
    static inline std::string gameId = "tvg735081";
    static inline std::string bossId = "300";
    static inline std::string nickName;
    static inline std::chrono::milliseconds timeout = std::chrono::seconds(10);  // to connect, and to be answered

    static inline std::string sendTag;        // the tag of the next request
    static inline std::string getRequestTag;  // of the last answered request; "NULL" while one is pending
    static inline std::string param;          // the type of the last save or load, and a save's text
    static inline int sendNum = 0;            // requests in flight
    static inline int introStage = 0;         // the tutorial's progress, up to TUTORIAL_DONE

    static HttpUtils* getInstance();

    // Saving partners, weapons or costumes also reports to the achievements, and saves those first.
    void saveGameData(SaveType type);
    // The same, but the save goes out only once every request before it has been answered and kept, and never when
    // one of them fails; requests made after it wait behind it. This is how a price is saved: after what it bought.
    void saveGameDataOnceKept(SaveType type);
    void getGameData(SaveType type);
    // Asks for each kind of progress that has not been asked for in this run.
    void getMissingGameData();
    void savePropConsume(const std::string& propName);
    void saveOperation(int type, int count);

    // The MD5 of the values, in the order of their keys, and the game key.
    static std::string getSign(const std::map<std::string, std::string>& values);
    // Posts the body with sendTag.
    void sendData(const std::string& url, const std::string& body);
    // Writes a load's reply into the data model. False when the reply shows that its request has failed: a save or a
    // load that is not answered with a JSON object, a refused one, and a load whose reply is not of the type asked for
    // (when that is known) or cannot be read whole.
    static bool handleData(const std::string& tag, const std::string& body, std::optional<SaveType> asked = {});
    // Counts one request as answered by this reply, whether the client or the host has received it.
    void complete(const std::string& tag, const std::string& body, std::optional<SaveType> asked = {});
    // The game ends: what still waits is never sent, and the log says so.
    void forgetWaiting();

    enum class RequestResult { Pending = -1, Answered = 0, FailedWithResponse = 1, FailedWithoutResponse = 2 };

    bool isFinished = true;  // no request is in flight
    std::string replyBody;   // of the last answered request; "NULL" while one is pending
    RequestResult requestResult = RequestResult::Answered;
    int relayResult = -1;  // what the host said about the last load that it relayed
    int relayCount = 0;

private:
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string url{};
        std::string body{};
        std::string tag{};
        std::string name{};                // for the log
        std::optional<SaveType> loaded{};  // the type that a load asks for
        bool waitsUntilKept = false;
    };

    void post(const std::string& endpoint, const Form& ownFields, Request request);
    void save(SaveType type, bool waitsUntilKept);
    void postSave(SaveType type, bool waitsUntilKept);
    void send(const Request& request);
    // Sends what waits, as far as the requests in flight allow.
    void sendHeld();
    void onHttpRequestCompleted(const engine::http::Response& response, std::optional<SaveType> asked);
    void fail(const std::string& tag, const std::string& cause, RequestResult result);
    void dropHeld(const std::string& why);

    std::set<SaveType> requestedTypes;
    std::deque<Request> held;  // behind a save that waits until what is in flight has been kept
    // Sent by the client and not yet completed. Unlike sendNum, a reply that the host relays leaves it alone: that may
    // answer a request of the host's own, and a save that waits must not take it for the keeping of what came before.
    int ownInFlight = 0;
    bool hasFailed = false;
};
