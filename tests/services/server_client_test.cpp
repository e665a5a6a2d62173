#include <gmock/gmock.h>

#include "data/data_manager.h"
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
    ServerClient() {
        BlankScreen::show();
        game.step();
        server->takeRequests();
    }

    std::unique_ptr<ScriptedServer> server = std::make_unique<ScriptedServer>();
    GameRun game{{.firstScreen = std::nullopt, .serverUrl = server->url()}};
};

TEST_F(ServerClient, SendsEachRequestByteForByte) {
    HttpUtils::nickName = "Nick";
    StageSelection::chapterIndex = 7;
    client().saveGameData(SaveType::Chapter);
    client().saveGameData(SaveType{7});
    client().getGameData(SaveType::Weapons);
    client().savePropConsume("XimoVideo");
    client().saveOperation(4, 9);
    EXPECT_EQ(HttpUtils::sendNum, 5);
    EXPECT_FALSE(client().isFinished);
    game.step();
    EXPECT_TRUE(client().isFinished);

    const auto request = [](const std::string& endpoint, const std::string& fields, const std::string& sign) {
        return "/Zulbrax/CommonService/" + endpoint + ".ashx BossId=300&GameID=tvg735081&Account=pilot&" + fields +
               "&sign=" + sign + "&zqv=0";
    };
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
    DataManager::weaponIdInGame = {WeaponId::None, WeaponId::ToastCannon};
    client().saveGameData(SaveType::Weapons);
    game.step();
    EXPECT_THAT(server->takeRequests(),
                ElementsAre(HasSubstr("&Type=2&"), HasSubstr(R"(&Type=3&GameData={"isBattle":[21,0],)")));
    EXPECT_EQ(DataManager::weaponIdInGame[0], WeaponId::ToastCannon);
}

TEST_F(ServerClient, TakesARefusedOrEmptyLoadToMeanThatNothingIsSaved) {
    const std::string chapter5 = R"("Description":"{\"GameData\":\"{\\\"chapterIndex\\\":5}\",\"Type\":6}")";
    const std::pair<std::string, int> cases[] = {{R"({"Result":1,)" + chapter5 + "}", 0},
                                                 {"", 0},
                                                 {R"({"Result":0,"Description":""})", 0},
                                                 {"{" + chapter5 + "}", 5}};
    for (const auto& [reply, chapter] : cases) {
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
    engine::http::close();
    EXPECT_THAT(log.text, HasSubstr("saveGameData failed"));
}

struct Failure {
    const char* name;
    bool isSave;
    std::optional<ScriptedServer::Answer> answer;  // none: the server is down
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailedRequest : public ServerClient, public testing::WithParamInterface<Failure> {};

TEST_P(FailedRequest, ShowsTheNetworkErrorAndSavesNothingMore) {
    const Failure& failure = GetParam();
    if (failure.answer) {
        server->answerWith(*failure.answer);
        if (failure.answer->isSilent) HttpUtils::timeout = 200ms;
    } else {
        server.reset();
    }
    failure.isSave ? client().saveGameData(SaveType::Items) : client().getGameData(SaveType::Items);
    game.step(2);
    EXPECT_EQ(GameRun::popupText(), "网络无法连接导致游戏中断，请检查网络并重试");

    ScriptedServer recovered;
    HttpUtils::loginUrl = recovered.url();
    client().saveGameData(SaveType::Items);
    game.step(2);
    EXPECT_THAT(recovered.takeRequests(), IsEmpty());
    EXPECT_FALSE(client().isFinished);
    game.tap(engine::KeyCode::Enter);
    EXPECT_TRUE(GameRun::hasEnded());
}

const Failure FAILURES[] = {
    {"ServerDown", false, std::nullopt},
    {"ServerSilent", false, {{.isSilent = true}}},
    {"ErrorStatus", true, {{.status = 500}}},
    {"SaveRefused", true, {{.body = R"({"Result":3})"}}},
    {"SaveAnsweredWithGarbage", true, {{.body = "<html>Please log in</html>"}}},
    {"LoadAnsweredWithGarbage", false, {{.body = "\xFF\xFE{{"}}},
    {"LoadAnsweredWithANumber", false, {{.body = "404 not found"}}},
    {"LoadNestedWithoutEnd", false, {{.body = std::string(100'000, '[')}}},
};
INSTANTIATE_TEST_SUITE_P(, FailedRequest, testing::ValuesIn(FAILURES));

}  // namespace
