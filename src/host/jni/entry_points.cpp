// What libtamo_jni.so offers a Java host; README.md in this folder shows the Java side.

#include <dlfcn.h>

#include <map>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "host/common/hosted_game.h"
#include "host/jni/java_host.h"
#include "services/host_bridge.h"

namespace {

// The order of the members matters: the game keeps a reference to the host, so the host must be
// built first.
struct Application {
    JavaHost host;
    HostedGame game{host};
};

// Never destroyed: the virtual machine may exit while another thread is still running the frames.
Application* application = nullptr;

std::filesystem::path libraryFile() {
    Dl_info library = {};
    // The address of a variable in this library makes dladdr name the library's own file, where
    // the path of the running program would be that of the Java machine. Gives an empty path on
    // failure.
    return dladdr(&application, &library) != 0 ? std::filesystem::absolute(library.dli_fname) : "";
}

// Android key code 4 gives Back and 66 gives Enter; a code outside the table gives nothing, and
// the caller drops the key.
std::optional<engine::KeyCode> keyOf(int androidKey) {
    using enum engine::KeyCode;
    static const std::map<int, engine::KeyCode> keys = {
        {4, Back},    {7, Digit0},      {8, Digit1},  {9, Digit2},  {10, Digit3}, {11, Digit4}, {12, Digit5},
        {13, Digit6}, {14, Digit7},     {15, Digit8}, {16, Digit9}, {19, Up},     {20, Down},   {21, Left},
        {22, Right},  {23, DpadCenter}, {66, Enter},  {82, Menu},   {85, Play},
    };
    const auto found = keys.find(androidKey);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

extern "C" {

JNIEXPORT void appInitEntry(JNIEnv* /*env*/, jobject /*object*/) {
    engine::logVerbose("main: appInitEntry");
    // JNI_OnLoad has already come through here, so a later call keeps the existing application.
    if (!application) application = new Application;
}

// The virtual machine calls this while it loads the library, so the application exists before Java
// can call run. JNI_ERR makes the loading fail.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    appInitEntry(static_cast<JNIEnv*>(env), nullptr);
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_com_zqv_callJava_JavaHelper_backAction(JNIEnv* env, jobject /*object*/, jstring action,
                                                           jstring param) {
    backAction(textOf(env, action), textOf(env, param));
}

JNIEXPORT jint Java_tamo_Engine_run(JNIEnv* env, jclass /*engine*/) {
    Settings settings;
    const char* const programName = "tamo";
    // Only a program name is passed, so no options come from a command line.
    if (const auto exitCode = settings.parse(1, &programName, libraryFile())) return *exitCode;
    // An environment is valid only on its own thread. The thread that calls run is also the one
    // that play keeps until the game ends, so the host's calls can use it.
    application->host.attach(env);
    return application->game.play(settings);
}

JNIEXPORT void Java_tamo_Engine_key(JNIEnv* /*env*/, jclass /*engine*/, jint androidKey, jboolean isDown) {
    const auto key = keyOf(androidKey);
    if (!key) return;
    // The thread in run is busy with the frames, so key events come from another one and are
    // posted to the director. The key is copied because the local optional is gone by then.
    engine::director().post([key = *key, isDown] {
        engine::KeyQueue& keys = engine::director().keys();
        isDown ? keys.press(key) : keys.release(key);
    });
}

JNIEXPORT void Java_tamo_Engine_end(JNIEnv* /*env*/, jclass /*engine*/) {
    engine::director().end();
}

}  // extern "C"
