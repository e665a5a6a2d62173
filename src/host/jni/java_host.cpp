/*
 * Passes the host's calls on to static Java methods. Each call is a temporary StaticCall: its
 * constructor opens a frame for local references and looks the method up, one of its two call
 * methods invokes it, and its destructor deals with an exception and frees the frame.
 */
#include "host/jni/java_host.h"

namespace {

constexpr const char* CALL_CLASS = "com/zqv/callJava/Call";
constexpr const char* ENGINE_CLASS = "tamo/Engine";

// One call of a static method. The game never returns to Java while it runs, so each call frees its own references.
class StaticCall {
public:
    StaticCall(JNIEnv* env, const char* className, const char* name, const char* signature) : env(env) {
        // A call makes three at most: the class with two texts, or the class with one text and the
        // reply.
        constexpr int REFERENCES_NEEDED = 4;
        env->PushLocalFrame(REFERENCES_NEEDED);
        owner = env->FindClass(className);
        if (owner) method = env->GetStaticMethodID(owner, name, signature);
        // A failed lookup leaves an exception pending, with which further JNI calls are not
        // allowed. From here a null method alone marks the lack.
        env->ExceptionClear();
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall() {
        if (env->ExceptionCheck()) env->ExceptionDescribe();  // which also clears it
        env->PopLocalFrame(nullptr);
    }

    template <typename... Texts>
    void withoutResult(const Texts&... texts) {
        // Makes one Java string for each text, so the number of texts must match the signature:
        // none for "()V", two for the exit dialog.
        if (method) env->CallStaticVoidMethod(owner, method, env->NewStringUTF(texts.c_str())...);
    }

    std::string withTextResult(const std::string& text) {
        if (!method) return "";
        jobject reply = env->CallStaticObjectMethod(owner, method, env->NewStringUTF(text.c_str()));
        // After an exception the reply means nothing, and textOf may not ask for its characters.
        // Otherwise the text is copied before the destructor frees the reply.
        return env->ExceptionCheck() ? "" : textOf(env, static_cast<jstring>(reply));
    }

private:
    JNIEnv* env;
    jclass owner = nullptr;
    jmethodID method = nullptr;
};

}  // namespace

std::string textOf(JNIEnv* env, jstring text) {
    const char* bytes = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    // Null stands for a null string or for characters that could not be fetched; in both cases
    // there is nothing to release.
    if (!bytes) return "";
    std::string copy = bytes;
    env->ReleaseStringUTFChars(text, bytes);
    return copy;
}

std::string JavaHost::callJava(const std::string& command) {
    return StaticCall(env, CALL_CLASS, "callJava", "(Ljava/lang/String;)Ljava/lang/String;").withTextResult(command);
}

void JavaHost::requestVedioAds() {
    StaticCall(env, ENGINE_CLASS, "RequestVedioAds", "()V").withoutResult();
}

void JavaHost::showExitDialog(const std::string& title, const std::string& message) {
    StaticCall(env, ENGINE_CLASS, "showExitDialog", "(Ljava/lang/String;Ljava/lang/String;)V")
        .withoutResult(title, message);
}
