#pragma once

#include <httplib.h>

#include <condition_variable>
#include <optional>
#include <string>
#include <thread>

// A server that records every request and answers each as the test says.
class ScriptedServer {
public:
    struct Answer {
        int status = 200;
        // None: what a server that has nothing saved says, a load's reply being of the type asked for.
        std::optional<std::string> body{};
        bool isSilent = false;
    };

    explicit ScriptedServer(const Answer& first) : answer(first) {
        http.set_keep_alive_max_count(1);
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock guard(mutex);
            received.push_back(request.path + " " + request.body);
            response.status = answer.status;
            response.body = answer.body.value_or(emptyReplyTo(request));
            wakeUp.wait(guard, [this] { return !answer.isSilent; });
        });
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ScriptedServer() : ScriptedServer(Answer{}) {}

    ~ScriptedServer() {
        answerWith({});
        http.stop();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/Zulbrax/"; }

    void answerWith(const Answer& next) {
        const std::scoped_lock guard(mutex);
        answer = next;
        wakeUp.notify_all();
    }

    // Each request since the last call: its path, a space and its body.
    std::vector<std::string> takeRequests() {
        const std::scoped_lock guard(mutex);
        return std::exchange(received, {});
    }

private:
    static std::string emptyReplyTo(const httplib::Request& request) {
        if (!request.path.ends_with("/LoadGameData.ashx")) return R"({"Result":0})";
        const std::size_t type = request.body.find("&Type=") + 6;
        const std::string number = request.body.substr(type, request.body.find('&', type) - type);
        return R"({"Description":"{\"GameData\":\"\",\"Type\":)" + number + R"(}","Result":0})";
    }

    std::mutex mutex;
    std::condition_variable wakeUp;
    Answer answer;
    std::vector<std::string> received;
    httplib::Server http;
    int port = 0;
    std::jthread listener;
};
