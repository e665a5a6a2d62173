#pragma once

#include <httplib.h>

#include <condition_variable>
#include <thread>

// A server that records every request and answers each as the test says.
class ScriptedServer {
public:
    struct Answer {
        int status = 200;
        std::string body = R"({"Result":0})";
        bool isSilent = false;
    };

    explicit ScriptedServer(const Answer& first) : answer(first) {
        http.set_keep_alive_max_count(1);
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock guard(mutex);
            received.push_back(request.path + " " + request.body);
            response.status = answer.status;
            response.body = answer.body;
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
    std::mutex mutex;
    std::condition_variable wakeUp;
    Answer answer;
    std::vector<std::string> received;
    httplib::Server http;
    int port = 0;
    std::jthread listener;
};
