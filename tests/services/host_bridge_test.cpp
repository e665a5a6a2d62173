/*
 * Plays the part of the host: it hands actions to the game and checks what they change. Actions
 * sent through act come from another thread and take effect with the next frame, while myDoAction
 * is called straight from the test's thread. The tests cover login, replies that the host relays
 * to the HTTP client, and rewards for videos, with the saves, popups and globals that result.
 */
#include "services/host_bridge.h"

#include <gmock/gmock.h>

#include <thread>

#include "data/data_manager.h"
#include "data/session_state.h"
#include "data/stage_table.h"
#include "engine/audio/audio.h"
#include "pilot/game_run.h"
#include "scripted_server.h"
#include "services/http_utils.h"
#include "services/my_vedio_ads.h"
#include "support/blank_screen.h"
#include "support/log_capture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class HostBridge : public testing::Test {
protected:
    HostBridge() {
        Host::current = nullptr;  // the test is the host
        BlankScreen::show();
        game.step();
    }

    // Joining the thread means the action has been handed over when this returns, so successive
    // calls keep their order.
    static void act(const std::string& action, const std::string& param) {
        std::thread(backAction, action, param).join();
    }

    GameRun game{{.firstScreen = std::nullopt}};
    HttpUtils& client = *HttpUtils::getInstance();
};

TEST_F(HostBridge, ActionsWaitForTheMainThreadAndKeepTheirOrder) {
    act("login", "first");
    act("login", "ab12");
    act("dance", "");
    act("endVideo", "1");
    EXPECT_EQ(HttpUtils::account, GameRun::ACCOUNT);
    game.step();
    // The later of the two logins holds, which shows the order was kept. The unknown "dance" is
    // passed over, and "endVideo" with "1" does not end the intro; only "0" does.
    EXPECT_EQ(HttpUtils::account, "ab12");
    EXPECT_EQ(TitleState::stage, TitleStage::Showing);

    act("endVideo", "0");
    game.step();
    EXPECT_EQ(TitleState::stage, TitleStage::IntroEnded);
}

TEST_F(HostBridge, RefusesAnAccountThatCouldChangeARequest) {
    LoginState::isSuccess = false;
    // These characters could end a field of the form body or start another one, as "a&Type=5"
    // would.
    for (const std::string account : {"", "a&Type=5", "a=b", "a\nb", "a\x7F"}) {
        const LogCapture log;
        myDoAction("login", account);
        EXPECT_FALSE(LoginState::isSuccess);
        EXPECT_EQ(HttpUtils::account, GameRun::ACCOUNT);
        EXPECT_THAT(log.text, HasSubstr("refused"));
    }
    // A space and letters outside ASCII are allowed, so the check must not reject bytes above
    // 0x7F.
    myDoAction("login", "塔莫 2");
    EXPECT_TRUE(LoginState::isSuccess);
}

TEST_F(HostBridge, ARelayedReplyCompletesOneRequestAndLosesNoQueuedSave) {
    // Behind the JSON come a success flag and a number, which end up in relayResult and
    // relayCount. The item list sits in JSON nested three deep, hence the repeated backslashes.
    const std::string relayed =
        R"(getGameData#{"Description":"{\"GameData\":\"{\\\"itemNum\\\":[77]}\",\"Type\":5}"}|true|3)";
    StageSelection::chapterIndex = 4;
    client.saveGameData(SaveType::Hero);
    client.saveGameData(SaveType::Chapter);

    myDoAction("httpConnection", relayed);
    EXPECT_EQ(DataManager::itemCount(ItemId::Biscuits), 77);
    EXPECT_EQ(client.relayResult, 0);
    EXPECT_EQ(client.relayCount, 3);
    // Two saves are outstanding and one reply completes one of them, so the client is finished
    // only after the second reply.
    EXPECT_FALSE(client.isFinished);
    myDoAction("httpConnection", relayed);
    EXPECT_TRUE(client.isFinished);

    game.step();
    // Although a relayed reply has completed its request, the queued chapter save must still reach
    // the store.
    EXPECT_EQ(game.saved(SaveType::Chapter), "{\"chapterIndex\":4}\n");
    EXPECT_EQ(HttpUtils::sendNum, 0);
}

// The relayed replies may answer requests of the host's own; a price that took them for the keeping of its purchase
// would go out, and be kept, though the purchase is refused.
TEST_F(HostBridge, ARelayedReplyLetsNoPriceGoBeforeWhatItPaidFor) {
    const std::string refusal = R"({"Result":1})";
    // Silent at first, so the purchase is still unanswered when the relayed replies arrive.
    ScriptedServer server({.body = refusal, .isSilent = true});
    HttpUtils::loginUrl = server.url();
    client.saveGameData(SaveType::Partners);
    client.saveGameDataOnceKept(SaveType::Items);
    const std::string relayed = R"(getGameData#{"Description":"{\"GameData\":\"\",\"Type\":5}"}|true|1)";
    // As many replies as there are saves, so that a count of completed requests alone would let
    // the price go.
    for (int reply = 0; reply < 2; ++reply) myDoAction("httpConnection", relayed);

    server.answerWith({.body = refusal});
    ASSERT_TRUE(game.runUntil([] { return !GameRun::popupText().empty(); }));
    game.step();
    // Items are saved as type 5. Once the purchase has been refused, no request of that type may
    // have gone out.
    EXPECT_THAT(server.takeRequests(), testing::Each(testing::Not(HasSubstr("&Type=5&"))));
}

TEST_F(HostBridge, AVideoPaysOnceAndOnlyWhenItWasAskedFor) {
    // This reply comes before the request, though one frame handles both. It has to be judged by
    // when it arrived and pay nothing.
    act("requestVedioAds1", "reward");
    MyVedioAds::requestAds();
    game.step();
    EXPECT_EQ(GameRun::popupText(), "");

    // Two replies follow a single request; the 20 cheese and the one consumption show that just
    // one of them paid.
    act("requestVedioAds2", "reward");
    act("requestVedioAds1", "reward");
    game.step(2);
    EXPECT_EQ(GameRun::popupText(), "成功获得20个奶酪");
    EXPECT_THAT(game.saved(SaveType::Items), HasSubstr("[0,20,"));
    EXPECT_THAT(game.consumptions(), ElementsAre("XimoVideo"));
    EXPECT_EQ(engine::audio::currentMusic(), "music/bgm_mainmenu.ogg");
}

TEST_F(HostBridge, AVideoThatWasNotWatchedOnlySaysSo) {
    for (const auto& [reply, tip] : {std::pair{"no reward", "获得奶酪失败"}, {"timeout", "请求不到数据"}}) {
        MyVedioAds::requestAds();
        act("requestVedioAds1", reply);
        game.step();
        EXPECT_EQ(GameRun::popupText(), tip);
        // Closes the popup, so the next round's text cannot be confused with this one's.
        game.tap(engine::KeyCode::Enter);
    }
    EXPECT_EQ(DataManager::itemCount(ItemId::Cheese), 0);
}

}  // namespace
