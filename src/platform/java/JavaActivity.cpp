// The bridge to a Java activity, in both directions. Compiled only where a JDK is found.

#include <jni.h>
#include <utf8cpp/utf8.h>

#include <iterator>

#include "base/Log.h"
#include "base/Utf8.h"
#include "platform/Activity.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {
namespace {

// The exported functions at the end spell this same class in their names, with underscores for
// slashes. If the Java class is renamed or moved, both must change, or Java no longer finds them.
constexpr const char* kActivityClass = "com/ostrel/grumbleton/Mulberrow";
constexpr jint kJniVersion = JNI_VERSION_1_6;

// Texts cross as UTF-16: Java's own "UTF" functions encode characters beyond U+FFFF differently.

std::string fromJava(JNIEnv& java, jstring text) {
    if (text == nullptr) {
        return {};
    }
    // The length counts UTF-16 units, not characters: an emoji beyond U+FFFF takes two. The region
    // is copied into our own buffer, so there is nothing to release afterwards.
    std::vector<jchar> units(java.GetStringLength(text));
    java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string converted;
    try {
        // A lone surrogate makes the conversion throw. What was converted before it is kept: "ab",
        // a lone surrogate and "c" give "ab".
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(converted));
    } catch (const utf8::exception&) {
        logWarning("the activity passed a malformed text");
    }
    return converted;
}

jstring toJava(JNIEnv& java, const std::string& text) {
    // The text goes through a decode and an encode first because `utf8to16` throws on malformed
    // UTF-8.
    const std::string valid = utf::encode(utf::decode(text));
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    // The new string is a local reference. The frame that `withMethod` opens around the call
    // releases it.
    return java.NewString(units.data(), static_cast<jsize>(units.size()));
}

/// Clears a pending Java exception, and tells whether there was one.
bool failed(JNIEnv& java) {
    const bool pending = java.ExceptionCheck() == JNI_TRUE;
    // Clearing does nothing when no exception is pending, so this may be called after any step.
    // While one is pending, few JNI functions may be used.
    java.ExceptionClear();
    return pending;
}

/// Calls the activity's static methods. One that is missing, or throws, does nothing.
class JavaActivity final : public Activity {
public:
    // The class must be a global reference, since it is used long after the call that found it has
    // returned.
    JavaActivity(JavaVM& machine, jclass activityClass)
        : machine_(machine), class_(activityClass) {}

    void logInWithGooglePlus() override { call("handleGamePlayerUseGooglePlusLogin"); }
    void logInWithFacebook() override { call("handleGamePlayerUseFacebookLogin"); }
    void signOutOfGooglePlus() override { call("handleGamePlayerUseGooglePlusSignOut"); }
    void playVideo(const std::string& url) override {
        call("handleGamePlayerPlayYoutubeVideo", url);
    }
    void openLink(const std::string& url) override { call("handleConnectUsInFacebook", url); }
    std::optional<std::string> getDeviceInfo() override { return ask("getDeviceInfo"); }
    std::optional<std::string> getMacID() override { return ask("getMacID"); }

private:
    /// Runs `use(java, method)` in a frame that releases the Java objects it makes.
    template <typename Use>
    void withMethod(const char* name, const char* signature, Use use) const {
        JNIEnv* java = nullptr;
        // The environment belongs to one thread and is therefore asked for at each call, not
        // stored. A thread that is not attached to the machine gets none.
        if (machine_.GetEnv(reinterpret_cast<void**>(&java), kJniVersion) != JNI_OK) {
            logError("{} was called from a thread that Java does not know", name);
            return;
        }
        // For a missing method this returns null and leaves a `NoSuchMethodError` pending, so
        // `use` runs only after `failed` has found nothing.
        jmethodID method = java->GetStaticMethodID(class_, name, signature);
        if (!failed(*java) && java->PushLocalFrame(2) == JNI_OK) {
            use(*java, method);
            java->PopLocalFrame(nullptr);
        }
        // Clears what the called method threw, or what a failed `PushLocalFrame` left. Left
        // pending, it would spoil the next JNI call or surface in Java once native code returns.
        failed(*java);
    }

    void call(const char* name) const {
        withMethod(name, "()V", [&](JNIEnv& java, jmethodID method) {
            java.CallStaticVoidMethod(class_, method);
        });
    }

    void call(const char* name, const std::string& text) const {
        withMethod(name, "(Ljava/lang/String;)V", [&](JNIEnv& java, jmethodID method) {
            java.CallStaticVoidMethod(class_, method, toJava(java, text));
        });
    }

    // The answer stays empty when the method is missing or throws. A Java null is an answer,
    // though, and comes back as an empty text.
    std::optional<std::string> ask(const char* name) const {
        std::optional<std::string> answer;
        withMethod(name, "()Ljava/lang/String;", [&](JNIEnv& java, jmethodID method) {
            jobject text = java.CallStaticObjectMethod(class_, method);
            // The exception is tested before the result is touched, as the returned reference
            // means nothing while one is pending.
            if (!failed(java)) {
                answer = fromJava(java, static_cast<jstring>(text));
            }
        });
        return answer;
    }

    JavaVM& machine_;
    jclass class_;
};

} // namespace
} // namespace grumbleton

using grumbleton::fromJava;
using grumbleton::GooglePlayPaymentInterface;

extern "C" {

// Java runs this once, when it loads the library. `JNI_ERR` makes the load fail; a missing
// activity class does not, and merely leaves the activity that was there before.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* java = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&java), grumbleton::kJniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    // The class is looked up here because `FindClass` uses the loader of the library's own class
    // during this call. On a thread attached by native code it would use the system loader, which
    // may not know the activity.
    jclass activityClass = java->FindClass(grumbleton::kActivityClass);
    if (!grumbleton::failed(*java)) {
        grumbleton::Activity::install(std::make_unique<grumbleton::JavaActivity>(
            *machine, static_cast<jclass>(java->NewGlobalRef(activityClass))));
    }
    return grumbleton::kJniVersion;
}

// Both touch the running scene, so the activity calls them on the thread of the frame loop.

JNIEXPORT void JNICALL
Java_com_ostrel_grumbleton_Mulberrow_nativeHandleGamePlayerUseGooglePlusAndFacebookLoginSucceedEvent(
    JNIEnv* java, jclass /*activity*/, jstring accountId, jstring accountName,
    jstring equipmentType, jstring accountType) {
    // The four texts are copied before the scene sees them, so none of the Java strings has to
    // outlive this call.
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface()
        .handleClientReceiveGooglePlusAndFacebookLoginSucceedEvent(
            fromJava(*java, accountId), fromJava(*java, accountName),
            fromJava(*java, equipmentType), fromJava(*java, accountType));
}

JNIEXPORT void JNICALL
Java_com_ostrel_grumbleton_Mulberrow_nativeHandleGamePlayerUseGooglePlusLoginFailedEvent(
    JNIEnv* /*java*/, jclass /*activity*/, jint code) {
    // The code goes to the scene as it comes; `DesktopActivity` sends its own failure code down
    // the same path.
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface()
        .handleClientReceiveGooglePlusLoginFailedEvent(code);
}

} // extern "C"
