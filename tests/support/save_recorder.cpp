/*
 * Stands between a game run and a real GameServer as an HTTP relay, noting the type of each save
 * and spoiling a chosen one. The relay's handler runs on server threads while the test calls
 * takeSaves, failSave and heal, so the notes and the fault settings are shared under the mutex.
 */
#include "support/save_recorder.h"

#include <optional>

#include "services/http_utils.h"

namespace {

// The value of one field of a form body, or empty.
std::string fieldOf(const std::string& body, const std::string& name) {
    const std::string start = name + "=";
    for (std::size_t at = 0; at < body.size();) {
        const std::size_t end = std::min(body.find('&', at), body.size());
        // Compares only where a field starts, so a name inside another name or a value does not
        // match. In "a=1&Type=6&b=" the field Type starts at 4 and ends at 10, which gives "6".
        if (body.compare(at, start.size(), start) == 0) return body.substr(at + start.size(), end - at - start.size());
        at = end + 1;
    }
    return "";
}

// "http://host:port" of a URL.
std::string originOf(const std::string& url) {
    const std::size_t afterScheme = url.find("//") + 2;
    return url.substr(0, url.find('/', afterScheme));
}

// Sends the headers and breaks the connection where the body should be.
void breakConnection(httplib::Response& response) {
    // Promises one byte and then fails to provide it, so the client sees a broken reply and not an
    // empty one.
    response.set_content_provider(1, "application/json",
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

SaveRecorder::SaveRecorder()
    : server({.database = folder / "saves.db", .gameKey = GameRun::OUTSIDE_KEY}), forward(originOf(server.baseUrl())) {
    relay.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::optional<Fault> met;
        {
            // Held only for the decision, not while the request is passed on.
            const std::scoped_lock guard(mutex);
            if (request.path.ends_with("/SaveGameData.ashx")) {
                saves.push_back(std::stoi(fieldOf(request.body, "Type")));
                // With failSave(2, ...) two saves pass as the count goes from 2 to 0, and the
                // third meets the fault. The count is then below 0, so later saves pass.
                if (savesBeforeFault-- == 0) met = fault;
                if (met == Fault::Killed) isCutOff = true;
            }
            // Applies to loads and other requests too, until heal.
            if (isCutOff) met = Fault::Killed;
        }
        if (met == Fault::Refused) {
            response.set_content(R"({"Description":"refused","Result":1})", "application/json");
            return;
        }
        if (met == Fault::Erred) {
            response.status = 500;
            return;
        }
        if (met == Fault::Lost || met == Fault::Killed) {
            breakConnection(response);
            return;
        }
        const auto answer = forward.Post(request.path, request.body, request.get_header_value("Content-Type"));
        // Checked only after forwarding, because here the server must have kept the save.
        if (met == Fault::Unanswered) {
            breakConnection(response);
            return;
        }
        response.status = answer ? answer->status : 502;
        if (answer) response.body = answer->body;
    });
    port = relay.bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { relay.listen_after_bind(); });
    while (!relay.is_running()) std::this_thread::yield();
}

SaveRecorder::~SaveRecorder() {
    relay.stop();
}

void SaveRecorder::load(const Profile& profile) {
    const PlayerKey player{HttpUtils::bossId, HttpUtils::gameId, GameRun::ACCOUNT};
    for (const auto& [type, text] : profile) server.store().save(player, toInt(type), text);
}

std::string SaveRecorder::url() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/Zulbrax/";
}

std::vector<int> SaveRecorder::takeSaves() {
    const std::scoped_lock guard(mutex);
    return std::exchange(saves, {});
}

void SaveRecorder::failSave(int count, Fault chosen) {
    const std::scoped_lock guard(mutex);
    savesBeforeFault = count;
    fault = chosen;
}

void SaveRecorder::heal() {
    const std::scoped_lock guard(mutex);
    savesBeforeFault = -1;
    isCutOff = false;
}
