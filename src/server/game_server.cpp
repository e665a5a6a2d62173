/*
 * Takes signed forms by HTTP POST and keeps what they bring in the SaveStore. The constructor
 * opens the store, registers the endpoints and only then listens, on a thread that the destructor
 * stops and joins. Requests to the endpoints take one path, set up in addEndpoint: read the body,
 * parse the form, check the signature, name the player, run the handler. A failure on the way is
 * thrown and turned into a refusal there.
 */
#include "server/game_server.h"

#include <httplib.h>
#include <json/json.h>

#include <iostream>
#include <random>

#include "server/signed_form.h"

namespace {

constexpr const char* BASE_PATH = "/Zulbrax/";
constexpr int WORKER_COUNT = 8;
constexpr int REQUESTS_PER_CONNECTION = 1000;
constexpr int IDLE_CONNECTION_SECONDS = 1;  // stopping waits for idle connections to end

enum HttpStatus { BadRequest = 400, Forbidden = 403, PayloadTooLarge = 413, InternalServerError = 500 };

struct Refusal {
    HttpStatus status;
    std::string reason;
};

// Read by hand, since httplib would decode the body as an escaped form and puts no limit on a chunked one.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) throw MalformedForm("a multipart body");
    std::string body;
    // Returning false stops the reading, so a chunked body of unknown length is given up at the
    // first piece that passes the limit.
    const bool isWhole = reader([&body](const char* data, std::size_t size) {
        return body.append(data, size).size() <= GameServer::MAX_BODY_BYTES;
    });
    // Tested before isWhole, because a body cut off for its size is not whole either and would be
    // reported as incomplete.
    if (body.size() > GameServer::MAX_BODY_BYTES) throw Refusal{PayloadTooLarge, "the body is too large"};
    if (!isWhole) throw MalformedForm("an incomplete body");
    return body;
}

void reply(httplib::Response& response, int result, const std::string& description) {
    Json::Value body;
    body["Result"] = result;
    body["Description"] = description;
    response.set_content(Json::FastWriter().write(body), "application/json");
}

void refuse(httplib::Response& response, const Refusal& refusal) {
    response.status = refusal.status;
    response.set_header("Connection", "close");  // part of the body may be unread
    reply(response, refusal.status, refusal.reason);
}

// httplib's default would let a second server share the port.
void allowQuickRestart(socket_t socket) {
    // Lets a restarted server take its port again while old connections are still winding down.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

GameServer::GameServer(Options chosen)
    : options(std::move(chosen)), saves(options.database), http(std::make_unique<httplib::Server>()) {
    // Tests the member, since chosen has been moved from.
    if (options.gameKey.empty()) throw std::runtime_error("the game server needs a game key");
    http->new_task_queue = [] { return new httplib::ThreadPool(WORKER_COUNT); };
    http->set_socket_options(allowQuickRestart);
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    http->set_keep_alive_timeout(IDLE_CONNECTION_SECONDS);
    // Twice the limit of readBody, so that a body slightly too large still gets its refusal there:
    // 70 KiB passes httplib's limit of 128 KiB and fails at 64 KiB. A declared length of 200 KiB
    // is already turned down by httplib.
    http->set_payload_max_length(2 * MAX_BODY_BYTES);
    addEndpoints();
    listen();
}

GameServer::~GameServer() {
    // The listening call returns only when its workers have finished, so after the join no handler
    // uses the store any more, and the members can go.
    http->stop();
    listener.join();
}

std::string GameServer::randomKey() {
    std::random_device entropy;
    std::string key = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
    for (char& digit : key) {
        // Only the X places change and the hyphens stay. 32 hexadecimal digits of 4 bits make 128
        // random bits.
        if (digit == 'X') digit = "0123456789ABCDEF"[entropy() % 16];
    }
    return key;
}

std::string GameServer::baseUrl() const {
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + options.host + "]" : options.host;
    return "http://" + host + ":" + std::to_string(options.port) + BASE_PATH;
}

void GameServer::addEndpoints() {
    addEndpoint("SaveGameData", {"NickName", "Type", "GameData", "Extend"}, [this](auto& player, auto& form) {
        saves.save(player, form.number("Type"), form.text("GameData"));
        return "";
    });
    addEndpoint("LoadGameData", {"Type"}, [this](auto& player, auto& form) {
        Json::Value description;
        description["Type"] = form.number("Type");
        description["GameData"] = saves.load(player, form.number("Type"));
        // The description is itself JSON, written as text inside the JSON reply, so a client
        // parses twice.
        return Json::FastWriter().write(description);
    });
    addEndpoint("SavePropConsume", {"Extend", "PropName"}, [this](auto& player, auto& form) {
        saves.addConsumption(player, form.text("PropName"));
        return "";
    });
    addEndpoint("SaveOperation", {"Type", "Count"}, [this](auto& player, auto& form) {
        saves.addOperation(player, form.number("Type"), form.number("Count"));
        return "";
    });
}

void GameServer::addEndpoint(const std::string& name, const std::vector<std::string>& ownKeys, const Handler& handler) {
    std::vector<std::string> keys = {"BossId", "GameID", "Account"};
    keys.insert(keys.end(), ownKeys.begin(), ownKeys.end());

    // Copies the keys and the handler, because httplib keeps this function long after addEndpoint
    // has returned.
    const auto serve = [this, keys, handler](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& reader) {
        try {
            const SignedForm form(readBody(request, reader), keys);
            // Comes before the handler, so a wrongly signed form never reaches the store.
            if (!form.isSignedWith(options.gameKey)) throw Refusal{Forbidden, "the signature is wrong"};
            const PlayerKey player = {form.text("BossId"), form.text("GameID"), form.text("Account")};
            if (player.account.empty()) throw MalformedForm("no Account");
            reply(response, 0, handler(player, form));
        } catch (const Refusal& refusal) {
            refuse(response, refusal);
        } catch (const MalformedForm& error) {
            // When httplib's own limit stops the body, readBody sees only an incomplete one, but
            // the response already has status 413, which is kept.
            refuse(response, {response.status == PayloadTooLarge ? PayloadTooLarge : BadRequest, error.what()});
        } catch (const StorageError& error) {
            std::cerr << error.what() << '\n';
            // The cause, which names the database file, goes to the error output and not to the
            // client.
            refuse(response, {InternalServerError, "the storage failed"});
        }
    };
    // httplib takes the path as a regular expression, hence the escaped dot.
    http->Post(BASE_PATH + ("CommonService/" + name) + "\\.ashx", serve);
}

void GameServer::listen() {
    const int wanted = options.port;
    // Stores the port that the system chose, which baseUrl needs; a negative one means failure.
    // The error below still names the port that was asked for.
    if (wanted == 0) options.port = http->bind_to_any_port(options.host);
    if (wanted == 0 ? options.port < 0 : !http->bind_to_port(options.host, wanted)) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(wanted));
    }
    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that comes before this would be lost.
    while (!http->is_running()) std::this_thread::yield();
}
