/*
 * Queues only real changes of a key's state and hands them out in order, a frame at a time.
 */
#include "engine/input/keys.h"

namespace engine {

void KeyQueue::press(KeyCode key) {
    if (down_.insert(key).second) waiting_.push_back({key, true});
}

void KeyQueue::release(KeyCode key) {
    if (down_.erase(key) > 0) waiting_.push_back({key, false});
}

void KeyQueue::releaseAll() {
    while (!down_.empty()) release(*down_.begin());
}

std::vector<KeyEvent> KeyQueue::takeFrame() {
    std::vector<KeyEvent> due;
    std::set<KeyCode> changed;
    // A press and release of one key are spread over two frames; whatever was queued behind the
    // repeated key waits with it.
    while (!waiting_.empty() && changed.insert(waiting_.front().key).second) {
        due.push_back(waiting_.front());
        waiting_.pop_front();
    }
    return due;
}

}  // namespace engine
