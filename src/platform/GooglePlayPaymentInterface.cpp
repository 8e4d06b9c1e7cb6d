/*
 * Passes requests for logins, videos and links on to the current activity, and passes login
 * results to whichever scene is running when they arrive. It keeps no record of who asked: if the
 * scene has changed in between, the new one gets the result. A result is dropped when no scene
 * runs or the scene is no `ExternalLoginListener`.
 */
#include "platform/GooglePlayPaymentInterface.h"

#include <typeinfo>

#include "base/Singleton.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "platform/Activity.h"

namespace grumbleton {

GooglePlayPaymentInterface& GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface() {
    return *Singleton<GooglePlayPaymentInterface>::getInstance();
}

void GooglePlayPaymentInterface::handleGameClientUseGooglePlusLoginEvent() const {
    Activity::current().logInWithGooglePlus();
}

void GooglePlayPaymentInterface::handleGameClientUseFacebookLoginEvent() const {
    Activity::current().logInWithFacebook();
}

void GooglePlayPaymentInterface::handleGameClientUseGooglePlusLogOutEvent() const {
    Activity::current().signOutOfGooglePlus();
}

void GooglePlayPaymentInterface::handleYouTuBeVideoPlay(const std::string& url) const {
    Activity::current().playVideo(url);
}

void GooglePlayPaymentInterface::handleConnectUsInFacebook(const std::string& url) const {
    Activity::current().openLink(url);
}

engine::Scene* GooglePlayPaymentInterface::getRuningScene(std::string_view fragment) const {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    // The null test has to come first, as `typeid` of a null scene throws. The name is that of the
    // object's own class in the compiler's spelling, which with GCC and Clang is mangled and
    // includes the namespaces, so a fragment can match those too.
    return scene != nullptr && containsText(typeid(*scene).name(), fragment) ? scene : nullptr;
}

bool GooglePlayPaymentInterface::isSceneLike(std::string_view fragment) const {
    return getRuningScene(fragment) != nullptr;
}

void GooglePlayPaymentInterface::handleClientReceiveGooglePlusAndFacebookLoginSucceedEvent(
    const std::string& accountId, const std::string& accountName, const std::string& equipmentType,
    const std::string& accountType) const {
    // A cast across from the scene to its other base class, which only a dynamic cast can do; it
    // gives null for a null scene as well.
    if (auto* listener = dynamic_cast<ExternalLoginListener*>(getRuningScene(""))) {
        listener->handleAccountLoginSucceedEvent(accountId, accountName, equipmentType,
                                                 accountType);
    }
}

void GooglePlayPaymentInterface::handleClientReceiveGooglePlusLoginFailedEvent(int code) const {
    if (auto* listener = dynamic_cast<ExternalLoginListener*>(getRuningScene(""))) {
        listener->handleGooglePlusLoginFailedEvent(code);
    }
}

} // namespace grumbleton
