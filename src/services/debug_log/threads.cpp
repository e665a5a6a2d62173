/*
 * Turns exceptions from the standard thread and mutex calls into return codes, and keeps the last
 * error of each thread in one map behind a mutex.
 */
#include "services/debug_log/threads.h"

#include <pthread.h>

#include <system_error>

int CLightThread::CreateThread(void (*body)(void*), void* argument) {
    try {
        std::thread(body, argument).detach();
        return 0;
    } catch (const std::system_error& error) {
        return error.code().value();
    }
}

void CLightThread::EndThread() {
    pthread_exit(nullptr);
}

int CLightThreadMutex::Lock() {
    try {
        mutex.lock();
        return 0;
    } catch (const std::system_error&) {
        return -1;
    }
}

int CLightThreadMutex::TryLock(int ms) {
    // Tries before it looks at the time. The pause of 20 ms can outlast the limit: with 5, a
    // second try comes after about 20 ms.
    for (const CMyTimeSpan waited; !mutex.try_lock(); CLightThread::DiscardTimeSlice()) {
        if (waited.GetSpaninMilliseconds() > ms) return -1;
    }
    return 0;
}

CThreadError& CThreadError::operator=(const Error& error) {
    const std::scoped_lock guard(mutex);
    // Replaces the thread's earlier error.
    errors[std::this_thread::get_id()] = {error.errorNo, error.message.substr(0, MAX_MESSAGE_LENGTH)};
    return *this;
}

CThreadError::Error CThreadError::GetLastErrorStruct() const {
    const std::scoped_lock guard(mutex);
    const auto found = errors.find(std::this_thread::get_id());
    return found == errors.end() ? Error{} : found->second;
}
