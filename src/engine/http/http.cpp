#include "engine/http/http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/director.h"

namespace engine::http {
namespace {

// Ending gives the queue this long to drain. A server that answers at once takes what was queued just before in a few
// milliseconds; one that hangs holds the program no longer than this.
constexpr auto DRAIN_GRACE = std::chrono::milliseconds(400);
// How long a wait for the network may last before curl looks at its own time-outs again.
constexpr int LONGEST_WAIT_MS = 1000;

constexpr const char* CUT_OFF = "cut off before its answer came";
constexpr const char* UNSENT = "dropped unsent";

// A kept-alive connection; curl opens a new one when it has to.
class Connection {
public:
    Response perform(const Request& request) {
        Response response;
        response.tag = request.tag;
        if (isCutOff_) {
            response.error = UNSENT;
            return response;
        }
        const HeaderList headers = headerListOf(request);
        curl_easy_reset(curl_.get());
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.readTimeout.count()));
        set(CURLOPT_WRITEFUNCTION, &append);
        set(CURLOPT_WRITEDATA, &response.body);
        if (isLoopback(request.url)) set(CURLOPT_PROXY, "");
        if (request.method == Method::Post) {
            set(CURLOPT_POSTFIELDS, request.body.data());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }

        const std::optional<CURLcode> result = exchange();
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &response.status);
        hasTimedOut_ = result == CURLE_OPERATION_TIMEDOUT;
        if (!result) {
            response.error = CUT_OFF;
        } else if (*result != CURLE_OK) {
            response.error = curl_easy_strerror(*result);
        } else if (response.status / 100 != 2) {
            response.error = concat("HTTP status ", response.status);
        }
        return response;
    }

    // From any thread: the exchange in flight ends at once, unanswered, and no other is sent.
    void cutOff() {
        isCutOff_ = true;
        curl_multi_wakeup(multi_.get());
    }

    bool hasTimedOut() const { return hasTimedOut_; }

private:
    using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    // Runs the transfer until it is done, or until it is cut off, which gives nothing. The cut-off is looked at only
    // after curl has read what has come in, so that an answer which has arrived is taken whole.
    std::optional<CURLcode> exchange() {
        curl_multi_add_handle(multi_.get(), curl_.get());
        std::optional<CURLcode> result;
        for (;;) {
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            result = finished();
            if (result || isCutOff_) break;
            curl_multi_poll(multi_.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
        }
        // Which hangs up, when the answer is not whole.
        curl_multi_remove_handle(multi_.get(), curl_.get());
        return result;
    }

    std::optional<CURLcode> finished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            if (message->msg == CURLMSG_DONE) return message->data.result;
        }
        return std::nullopt;
    }

    static HeaderList headerListOf(const Request& request) {
        curl_slist* list = curl_slist_append(nullptr, "Expect:");  // no round trip to ask before a long body
        for (const std::string& header : request.headers) list = curl_slist_append(list, header.c_str());
        return {list, curl_slist_free_all};
    }

    // A proxy named in the environment cannot reach a server on this machine.
    static bool isLoopback(std::string_view url) {
        return url.starts_with("http://127.") || url.starts_with("http://localhost") || url.starts_with("http://[::1]");
    }

    static std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, std::string* body) {
        constexpr std::size_t LargestBody = 16 << 20;
        if (body->size() + count > LargestBody) return 0;
        body->append(bytes, count);
        return count;
    }

    template <typename T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(curl_.get(), option, value);
    }

    // The multi handle keeps the connection between transfers, and goes first.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    bool hasTimedOut_ = false;
    std::atomic<bool> isCutOff_ = false;
};

// The thread that works through the queue. It starts with the first request.
class Worker {
public:
    ~Worker() { finish(); }

    // Gives the queue a short grace to drain, then cuts off the request in flight and drops those behind it unsent.
    void finish() {
        {
            std::unique_lock lock(mutex_);
            ending_ = true;
            changed_.notify_all();
            if (!changed_.wait_for(lock, DRAIN_GRACE, [this] { return jobs_.empty(); })) {
                isCutOff_ = true;
                if (connection_) connection_->cutOff();
            }
        }
        if (thread_.joinable()) thread_.join();
        ending_ = isCutOff_ = false;
    }

    void add(Request request, std::function<void(const Response&)> completion) {
        update([&] {
            jobs_.push_back({std::move(request), std::move(completion)});
            if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
        });
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return jobs_.empty(); });
    }

private:
    struct Job {
        Request request;
        std::function<void(const Response&)> completion;
    };

    void update(const std::function<void()>& change) {
        const std::lock_guard lock(mutex_);
        change();
        changed_.notify_all();
    }

    // The job stays in the queue until it is done. Null when the worker is to end and nothing is left to send.
    Job* nextJob() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (isCutOff_) failAll(UNSENT);
        return jobs_.empty() ? nullptr : &jobs_.front();
    }

    void work() {
        Connection connection;
        update([&] { connection_ = &connection; });
        while (Job* job = nextJob()) {
            Response response = connection.perform(job->request);
            update([&] {
                finishFirst(std::move(response));
                if (connection.hasTimedOut()) failAll("the request before it timed out");
            });
        }
        update([&] { connection_ = nullptr; });
    }

    // Holding the lock.
    void failAll(const char* cause) {
        while (!jobs_.empty()) finishFirst({jobs_.front().request.tag, 0, "", cause});
        changed_.notify_all();
    }

    void finishFirst(Response response) {
        // No frame will run the completion any more, so the log is all that tells of the loss.
        if (ending_ && !response.succeeded()) {
            logWarning("the request ", response.tag, " failed as the program ended: ", response.error);
        }
        director().post([response = std::move(response), completion = std::move(jobs_.front().completion)] {
            if (completion) completion(response);
        });
        jobs_.pop_front();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool ending_ = false;
    bool isCutOff_ = false;
    Connection* connection_ = nullptr;  // while the worker runs
    std::thread thread_;
};

Worker& worker() {
    // curl sets itself up first, so that its libraries are still whole while the worker finishes at exit.
    [[maybe_unused]] static const CURLcode curlReady = curl_global_init(CURL_GLOBAL_DEFAULT);
    static Worker instance;
    return instance;
}

}  // namespace

void send(Request request, std::function<void(const Response&)> completion) {
    worker().add(std::move(request), std::move(completion));
}

void waitUntilIdle() {
    worker().waitUntilIdle();
}

void close() {
    worker().finish();
}

}  // namespace engine::http
