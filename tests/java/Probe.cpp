// The native half of the Java test: it uses the library as the game does.

#include <jni.h>

#include <string>

#include "engine/scene/Director.h"
#include "platform/DeviceHelper.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {
namespace {

const GooglePlayPaymentInterface& bridge() {
    return GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface();
}

/// Hands each login result straight back to Java, as a link to open.
class EchoScene : public engine::Scene, public ExternalLoginListener {
public:
    void handleAccountLoginSucceedEvent(const std::string& id, const std::string& name,
                                        const std::string& equipment,
                                        const std::string& type) override {
        bridge().handleConnectUsInFacebook(id + "|" + name + "|" + equipment + "|" + type);
    }

    void handleGooglePlusLoginFailedEvent(int code) override {
        bridge().handleConnectUsInFacebook("failed " + std::to_string(code));
    }
};

} // namespace

extern "C" JNIEXPORT void JNICALL Java_com_ostrel_grumbleton_Mulberrow_probe(JNIEnv*, jclass) {
    engine::Director::shared().replaceScene(engine::make<EchoScene>());
    engine::Director::shared().step();

    bridge().handleGameClientUseFacebookLoginEvent();
    bridge().handleGameClientUseGooglePlusLoginEvent();
    bridge().handleGameClientUseGooglePlusLogOutEvent();
    bridge().handleYouTuBeVideoPlay(DeviceHelper::getAndroidDeviceInfo());
    bridge().handleYouTuBeVideoPlay(DeviceHelper::GetPCMacAddress());
    engine::Director::shared().reset();
}

} // namespace grumbleton
