#include "engine/http/http.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/director.h"

namespace engine::http {
namespace {

// A kept-alive connection; curl opens a new one when it has to.
class Connection {
public:
    Response perform(const Request& request) {
        Response response;
        response.tag = request.tag;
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

        const CURLcode result = curl_easy_perform(curl_.get());
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &response.status);
        hasTimedOut_ = result == CURLE_OPERATION_TIMEDOUT;
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (response.status / 100 != 2) {
            response.error = concat("HTTP status ", response.status);
        }
        return response;
    }

    bool hasTimedOut() const { return hasTimedOut_; }

private:
    using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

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

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
    bool hasTimedOut_ = false;
};

// The thread that works through the queue. It starts with the first request.
class Worker {
public:
    // Ending the program waits for the queue.
    ~Worker() { finish(); }

    void finish() {
        update([this] { ending_ = true; });
        if (thread_.joinable()) thread_.join();
        ending_ = false;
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

    // The job stays in the queue until it is done. Null when the worker is to end and nothing is left.
    Job* nextJob() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        return jobs_.empty() ? nullptr : &jobs_.front();
    }

    void work() {
        Connection connection;
        while (Job* job = nextJob()) {
            Response response = connection.perform(job->request);
            update([&] {
                finishFirst(std::move(response));
                while (connection.hasTimedOut() && !jobs_.empty()) {
                    finishFirst({jobs_.front().request.tag, 0, "", "the request before it timed out"});
                }
            });
        }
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
