#pragma once

#include <atomic>
#include <string>

enum class eNetState { LoggedIn = 1, Idle = 15 };

// The state of the set-top box's own SDK. The host does the real login, so every operation here succeeds at once.
class MyTvsdk {
public:
    static MyTvsdk* getInstance() {
        static MyTvsdk m_pInstance_MyTvsdk;
        return &m_pInstance_MyTvsdk;
    }

    static bool init() { return true; }
    static bool login() { return true; }
    static void close() {}
    static void update() {}
    static std::string myCallJava_Win32(const std::string& /*command*/) { return ""; }

    // The body of a login thread.
    static void* call_login(void* /*unused*/) {
        login();
        getInstance()->setState(eNetState::LoggedIn);
        return nullptr;
    }

    void setState(eNetState state) { netState = state; }
    eNetState getState() const { return netState; }

private:
    std::atomic<eNetState> netState = eNetState::Idle;
};
