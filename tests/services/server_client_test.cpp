/*
 * Checks the client's side of the talk with the server: the exact requests, how replies are taken,
 * and what happens when the server is silent, down or answers badly. The fixture points a GameRun
 * at a ScriptedServer on the loopback address. A test queues requests on the shared HttpUtils
 * object and then steps the game, which is when they are finished. The failures run as one test
 * over the FAILURES table, and CutShortServer adds a reply that breaks off inside its headers.
 */
#include <gmock/gmock.h>
#include <json/json.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "engine/http/http.h"
#include "pilot/game_run.h"
#include "scripted_server.h"
#include "services/http_utils.h"
#include "support/blank_screen.h"
#include "support/log_capture.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

HttpUtils& client() {
    return *HttpUtils::getInstance();
}

class ServerClient : public testing::Test {
protected:
    // Clears away whatever the start of the game has sent, so that takeRequests gives a test only
    // its own requests.
    ServerClient() {
        BlankScreen::show();
        game.step();
        server->takeRequests();
    }

    // Declared before the game, whose options need its URL, and so destroyed after it. It is held
    // by pointer so that a test can take the server down in mid-run.
    std::unique_ptr<ScriptedServer> server = std::make_unique<ScriptedServer>();
    GameRun game{{.firstScreen = std::nullopt, .serverUrl = server->url()}};
};

TEST_F(ServerClient, SendsEachRequestByteForByte) {
    HttpUtils::nickName = "Nick";
    StageSelection::chapterIndex = 7;
    client().saveGameData(SaveType::Chapter);
    // No named type has the number 7 here; the request still goes out, with null as its data.
    client().saveGameData(SaveType{7});
    client().getGameData(SaveType::Weapons);
    client().savePropConsume("XimoVideo");
    client().saveOperation(4, 9);
    // All five are still waiting at this point; it takes the step below to finish them.
    EXPECT_EQ(HttpUtils::sendNum, 5);
    EXPECT_FALSE(client().isFinished);
    game.step();
    EXPECT_TRUE(client().isFinished);

    const auto request = [](const std::string& endpoint, const std::string& fields, const std::string& sign) {
        return "/Zulbrax/CommonService/" + endpoint + ".ashx BossId=300&GameID=tvg735081&Account=pilot&" + fields +
               "&sign=" + sign + "&zqv=0";
    };
    // ElementsAre also checks the order. The data goes into the body unescaped, with the newline
    // that ends it, and the signs are fixed texts, so a change in what is signed shows up here.
    EXPECT_THAT(
        server->takeRequests(),
        ElementsAre(
            request("SaveGameData",
                    "NickName=Nick&Type=6&GameData={\"chapterIndex\":7}\n&Extend=", "0a73966de8b896147e82c470b54776bb"),
            request("SaveGameData", "NickName=Nick&Type=7&GameData=null\n&Extend=", "1432fe714444c369a80686638482e12f"),
            request("LoadGameData", "Type=3", "11ee1a6000430e20c2dfddee79f16588"),
            request("SavePropConsume", "Extend=&PropName=XimoVideo", "c556064c762bdac51424e39c52ac10be"),
            request("SaveOperation", "Type=4&Count=9", "767caae372905cf841aa5f4775023c3b")));
}

TEST_F(ServerClient, SavesTheAchievementsBeforeWhatFedThemAndFillsTheFirstSlot) {
    // Leaves the first slot empty. The save must move the cannon up, both in the text, as [21,0],
    // and in the live fields.
    DataManager::weaponIdInGame = {WeaponId::None, WeaponId::ToastCannon};
    client().saveGameData(SaveType::Weapons);
    game.step();
    EXPECT_THAT(server->takeRequests(),
                ElementsAre(HasSubstr("&Type=2&"), HasSubstr(R"(&Type=3&GameData={"isBattle":[21,0],)")));
    EXPECT_EQ(DataManager::weaponIdInGame[0], WeaponId::ToastCannon);
}

// What the server keeps of one type, as its load reply carries it.
std::string loadReply(int type, const std::string& gameData) {
    // The reply is JSON within JSON: the description is written out as a text first, and that text
    // becomes a string in the outer object, so a reader has to parse twice.
    Json::Value description;
    description["GameData"] = gameData;
    description["Type"] = type;
    Json::Value reply;
    reply["Description"] = Json::FastWriter().write(description);
    reply["Result"] = 0;
    return Json::FastWriter().write(reply);
}

TEST_F(ServerClient, TakesOnlyAPlainlyEmptyLoadToMeanThatNothingIsSaved) {
    const std::pair<std::string, int> cases[] = {{loadReply(6, ""), 0},
                                                 {loadReply(6, R"({"chapterIndex":5})"), 5},
                                                 {R"({"Description":"{\"GameData\":\"{}\",\"Type\":6}"})", 0}};
    for (const auto& [reply, chapter] : cases) {
        // Without this, the 5 loaded by the second case would still be there in the third, which
        // expects 0.
        StageSelection::chapterIndex = 0;
        server->answerWith({.body = reply});
        client().getGameData(SaveType::Chapter);
        game.step();
        EXPECT_TRUE(client().isFinished) << reply;
        EXPECT_EQ(StageSelection::chapterIndex, chapter) << reply;
    }
}

TEST_F(ServerClient, WaitsForASilentServerOnlyOnce) {
    server->answerWith({.isSilent = true});
    HttpUtils::timeout = 500ms;
    // Only the first load may use up the timeout. The others must be given up with it, or each
    // would hold the game for another half second.
    for (const SaveType type : SAVE_TYPES) client().getGameData(type);
    game.step();
    EXPECT_EQ(HttpUtils::sendNum, 0);
    EXPECT_LE(server->takeRequests().size(), 1);
}

TEST_F(ServerClient, LogsASaveThatIsLostAsTheGameEnds) {
    server->answerWith({.isSilent = true});
    HttpUtils::timeout = 500ms;
    const LogCapture log;
    client().saveGameData(SaveType::Items);
    // Closes the HTTP layer instead of stepping the game, so the save is still unanswered when it
    // ends, and the log is the only place checked for its loss.
    engine::http::close();
    EXPECT_THAT(log.text, HasSubstr("saveGameData failed"));
}

struct Failure {
    const char* name;
    bool isSave;
    std::optional<ScriptedServer::Answer> answer;  // none: the server is down
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Failure. Without it a failing case would be shown as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailedRequest : public ServerClient, public testing::WithParamInterface<Failure> {};

TEST_P(FailedRequest, ShowsTheNetworkErrorAndSavesNothingMore) {
    const Failure& failure = GetParam();
    // Values that a wrongly accepted reply would change: the cut text starts itemNum with 0, and
    // the reply of type 3 marks the second weapon as bought.
    DataManager::itemCount(ItemId::Biscuits) = 5000;
    WeaponOwnership::isBought[1] = false;
    if (failure.answer) {
        server->answerWith(*failure.answer);
        if (failure.answer->isSilent) HttpUtils::timeout = 200ms;
    } else {
        // Frees the port, so the request finds nothing listening.
        server.reset();
    }
    failure.isSave ? client().saveGameData(SaveType::Items) : client().getGameData(SaveType::Items);
    game.step(2);
    EXPECT_EQ(GameRun::popupText(), "网络无法连接导致游戏中断，请检查网络并重试");
    EXPECT_EQ(DataManager::itemCount(ItemId::Biscuits), 5000);
    EXPECT_FALSE(WeaponOwnership::isBought[1]);

    // Even with a healthy server at hand, nothing may be sent after the failure. The game stays
    // unfinished until Enter ends it.
    ScriptedServer recovered;
    HttpUtils::loginUrl = recovered.url();
    client().saveGameData(SaveType::Items);
    game.step(2);
    EXPECT_THAT(recovered.takeRequests(), IsEmpty());
    EXPECT_FALSE(client().isFinished);
    game.tap(engine::KeyCode::Enter);
    EXPECT_TRUE(GameRun::hasEnded());
}

// The loads ask for Items, which is type 5, so a 5 in a reply is the right type and the 3 in the
// last row is the wrong one. Most bodies come with status 200, so the client has to find the fault
// in the text itself. The row of 100,000 open brackets checks that deep nesting ends in the same
// error and not in a crash.
const Failure FAILURES[] = {
    {"ServerDown", false, std::nullopt},
    {"ServerSilent", false, {{.isSilent = true}}},
    {"ErrorStatus", true, {{.status = 500}}},
    {"SaveRefused", true, {{.body = R"({"Result":3})"}}},
    {"SaveAnsweredWithGarbage", true, {{.body = "<html>Please log in</html>"}}},
    {"SaveAnsweredWithNothing", true, {{.body = ""}}},
    {"LoadAnsweredWithGarbage", false, {{.body = "\xFF\xFE{{"}}},
    {"LoadAnsweredWithANumber", false, {{.body = "404 not found"}}},
    {"LoadNestedWithoutEnd", false, {{.body = std::string(100'000, '[')}}},
    {"LoadAnsweredWithNothing", false, {{.body = ""}}},
    {"LoadRefused", false, {{.body = R"({"Result":1,"Description":"nothing"})"}}},
    {"LoadWithoutDescription", false, {{.body = R"({"Result":0})"}}},
    {"LoadDescribedByAnObject", false, {{.body = R"({"Description":{"GameData":"","Type":5}})"}}},
    {"LoadWithGameDataAnObject", false, {{.body = R"({"Description":"{\"GameData\":{},\"Type\":5}"})"}}},
    {"LoadWithoutGameData", false, {{.body = R"({"Description":"{\"Type\":5}"})"}}},
    {"LoadWithGameDataCut", false, {{.body = loadReply(5, R"({"itemNum":[0,)")}}},
    {"LoadWithoutType", false, {{.body = R"({"Description":"{\"GameData\":\"\"}"})"}}},
    {"LoadWithTypeAsText", false, {{.body = R"({"Description":"{\"GameData\":\"\",\"Type\":\"5\"}"})"}}},
    {"LoadOfAnotherType", false, {{.body = loadReply(3, R"({"isBought":[true,true]})")}}},
};
INSTANTIATE_TEST_SUITE_P(, FailedRequest, testing::ValuesIn(FAILURES));

// Answers every request with the start of a status line and its first header, and hangs up, which the HTTP layer
// takes for a whole reply of status 200 with nothing in it.
class CutShortServer {
public:
    CutShortServer() {
        // Port 0 lets the system pick a free one, which getsockname reads back for url().
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listening, generic, size) != 0 || listen(listening, 4) != 0 || getsockname(listening, generic, &size))
            throw std::runtime_error("cannot listen");
        port = ntohs(address.sin_port);
        serving = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const int connection = accept(listening, nullptr, nullptr);
                if (connection < 0) return;
                // The request is read though its content is not used: closing a socket with unread
                // data can reset the connection, and the client might then lose the bytes sent
                // below.
                std::string request(4096, '\0');
                [[maybe_unused]] const auto received = recv(connection, request.data(), request.size(), 0);
                const std::string cut = "HTTP/1.1 200 OK\r\nContent-Type: applic";
                // MSG_NOSIGNAL keeps a client that has already hung up from ending the test
                // program with SIGPIPE.
                [[maybe_unused]] const auto sent = send(connection, cut.data(), cut.size(), MSG_NOSIGNAL);
                close(connection);
            }
        });
    }
    ~CutShortServer() {
        serving.request_stop();
        // Wakes the thread out of accept, which then fails and ends the loop. Closing alone need
        // not wake it, and the jthread's destructor would wait forever.
        shutdown(listening, SHUT_RDWR);
        close(listening);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/Zulbrax/"; }

private:
    int listening = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::jthread serving;
};

TEST_F(ServerClient, KeepsNothingOfAReplyCutInsideItsHeaders) {
    const CutShortServer cutShort;
    HttpUtils::loginUrl = cutShort.url();
    for (const SaveType type : {SaveType::Items, SaveType::Chapter}) {
        StageSelection::chapterIndex = 3;
        type == SaveType::Items ? client().saveGameData(type) : client().getGameData(type);
        game.step(2);
        EXPECT_EQ(GameRun::popupText(), "网络无法连接导致游戏中断，请检查网络并重试");
        EXPECT_FALSE(client().isFinished);
        EXPECT_EQ(StageSelection::chapterIndex, 3);
    }
}

}  // namespace
