#pragma once

#include <jni.h>

#include <string>

#include "foundation/host.h"

// The Java application as the game's host. A class or method that it lacks, or one that throws, gives no reply.
class JavaHost : public Host {
public:
    // Every call is made through this environment, which is that of the thread that runs the frames.
    void attach(JNIEnv* mainThread) { env = mainThread; }

    std::string callJava(const std::string& command) override;
    void requestVedioAds() override;
    void showExitDialog(const std::string& title, const std::string& message) override;

private:
    JNIEnv* env = nullptr;
};

// Empty for null.
std::string textOf(JNIEnv* env, jstring text);
