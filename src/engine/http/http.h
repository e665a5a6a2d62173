#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The HTTP client: one worker thread and one kept-alive connection, so requests are sent and completed in order.
namespace engine::http {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Post;
    std::string url{};
    std::string body{};
    std::string tag{};  // comes back in the response
    std::vector<std::string> headers{};
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds readTimeout = std::chrono::seconds(10);  // for the whole exchange
};

struct Response {
    std::string tag;
    long status = 0;  // 0 when no reply came
    std::string body;
    std::string error;  // why it failed

    bool succeeded() const { return error.empty(); }  // a whole reply with a status from 200 to 299
};

// Returns at once. The completion runs on the main thread, at the start of a later frame. When a request times out,
// those queued behind it fail with it, so that a silent server holds up the program only once.
void send(Request request, std::function<void(const Response&)> completion);

// Blocks until every request has been answered or has failed; their completions then run in the next frame.
void waitUntilIdle();
// Ends the queue without waiting on the network: it gives the queue a fraction of a second to drain, so that what
// a server answers at once still goes out, then cuts off the request in flight and drops those behind it unsent,
// logging each, and hangs up. An answer that has come in is kept. A later request connects again. Ending the program
// does the same.
void close();

}  // namespace engine::http
