/*
 * Takes actions from the host as a name and a text, and passes them to the login state, the HTTP
 * client and the ads. backAction hands a video result over on the calling thread, then posts every
 * action to the director, which runs myDoAction for the login, relayed replies and the end of the
 * intro. The two requests to the host go the other way and do nothing while there is no current
 * host.
 */
#include "services/host_bridge.h"

#include <algorithm>

#include "data/session_state.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "foundation/host.h"
#include "foundation/string_util.h"
#include "services/http_utils.h"
#include "services/my_vedio_ads.h"

namespace {

void logIn(const std::string& account) {
    if (!isValidAccount(account)) {
        engine::logWarning("login refused: the account is empty or holds \"&\", \"=\" or a control character");
        return;
    }
    HttpUtils::account = account;
    LoginState::isSuccess = true;
}

// A relayed load ends in "|flag|number".
std::string takeRelayStatus(const std::string& text, HttpUtils& client) {
    const std::vector<std::string> pieces = StringUtil::splitStr(text, "|");
    // "x|true|5" sets the result to 0 and the count to 5, and gives back "x". Without a "|" both
    // fields stay as they were.
    if (pieces.size() > 1) {
        client.relayResult = pieces[1] == "true" ? 0 : -1;
        client.relayCount = StringUtil::str2Int(pieces.back());
    }
    return pieces.front();
}

void relayReply(const std::string& param) {
    HttpUtils& client = *HttpUtils::getInstance();
    const std::size_t mark = param.find('#');
    // Only the first "#" divides, so the reply may hold more of them. Without one the whole text
    // is the tag and the reply is empty.
    const std::string tag = param.substr(0, mark);
    const std::string rest = mark == std::string::npos ? "" : param.substr(mark + 1);
    client.complete(tag, tag == RequestTag::LOAD ? takeRelayStatus(rest, client) : rest);
}

// The first stage now starts without passing the hub, which is what loads the progress. A player who has any would
// see it saved over with a beginner's.
void endIntro() {
    HttpUtils::getInstance()->getMissingGameData();
    TitleState::stage = TitleStage::IntroEnded;
}

}  // namespace

void backAction(const std::string& action, const std::string& param) {
    if (action == HostAction::VIDEO_RESULT_1) MyVedioAds::onResult(VideoChannel::First, param);
    if (action == HostAction::VIDEO_RESULT_2) MyVedioAds::onResult(VideoChannel::Second, param);
    // The lambda holds copies, since the caller's strings may be gone when it runs.
    engine::director().post([action, param] { myDoAction(action, param); });
}

void myDoAction(const std::string& action, const std::string& param) {
    if (action == HostAction::LOGIN) logIn(param);
    if (action == HostAction::RELAYED_REPLY) relayReply(param);
    if (action == HostAction::INTRO_ENDED && StringUtil::str2Int(param) == 0) endIntro();
}

bool isValidAccount(std::string_view account) {
    constexpr unsigned char DELETE = 0x7F;
    // In a Java string's bytes a zero character is these two.
    constexpr std::string_view JAVA_ZERO = "\xC0\x80";
    // Bytes are compared as unsigned, so those from 0x80 up, as in UTF-8 letters, pass; as signed
    // ones they would count as below a space.
    return !account.empty() && account.find(JAVA_ZERO) == std::string_view::npos &&
           std::ranges::none_of(account,
                                [](unsigned char c) { return c == '&' || c == '=' || c < ' ' || c == DELETE; });
}

void RequestVedioAds() {
    if (Host::current) Host::current->requestVedioAds();
}

void MessageBox_Exit(const std::string& title, const std::string& message) {
    if (Host::current) Host::current->showExitDialog(title, message);
}
