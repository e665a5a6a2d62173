#pragma once

#include <string>
#include <string_view>

// The host's way into the game, and the two requests that the game makes beside its command texts.

namespace HostAction {
constexpr const char* LOGIN = "login";                      // with the account
constexpr const char* RELAYED_REPLY = "httpConnection";     // with the request's tag, "#" and the reply
constexpr const char* INTRO_ENDED = "endVideo";             // with "0"
constexpr const char* VIDEO_RESULT_1 = "requestVedioAds1";  // with a VideoReply
constexpr const char* VIDEO_RESULT_2 = "requestVedioAds2";
}  // namespace HostAction

// For any thread: the action is carried out at the start of the next frame, in the order of arrival.
void backAction(const std::string& action, const std::string& param);
// Carries an action out; main thread only.
void myDoAction(const std::string& action, const std::string& param);

// An account goes unescaped into every request, so it must not be empty or hold "&", "=" or a control character.
bool isValidAccount(std::string_view account);

void RequestVedioAds();
void MessageBox_Exit(const std::string& title, const std::string& message);
