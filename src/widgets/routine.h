#pragma once

#include <coroutine>
#include <functional>
#include <utility>

// Something a routine waits for. It is first asked on the frame after the wait began.
using Condition = std::function<bool()>;

// A sequence that spans many frames, such as a screen's entry, written top to bottom. It may
// `co_await` a condition or another routine. It moves on only when its owner advances it, so it
// stands still together with its screen: under an overlay, or while the server is being asked.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    // Runs to the next wait if the present one is over. True once the routine has ended.
    bool advance();

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool isOver = false;
        bool await_ready() const noexcept { return isOver; }
    };

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Pause await_transform(Condition condition);
    Pause await_transform(Routine routine);

    Condition awaited;
    Routine inner;
};

Condition nextFrame();
