/*
 * Drives coroutines by polling: advance() asks the stored condition and resumes the coroutine when
 * it holds, or when none has been stored yet, as on the first call.
 */
#include "widgets/routine.h"

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::advance() {
    if (!frame || frame.done()) return true;
    const Condition& awaited = frame.promise().awaited;
    if (!awaited || awaited()) frame.resume();
    return frame.done();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Condition condition) {
    awaited = std::move(condition);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine routine) {
    inner = std::move(routine);
    awaited = [this] { return inner.advance(); };
    // The inner routine gets its first step at once; if it ends in that step, the outer one goes
    // on without a pause.
    return {{}, inner.advance()};
}

Condition nextFrame() {
    return [] { return true; };
}
