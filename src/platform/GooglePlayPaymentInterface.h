#pragma once

#include <string>
#include <string_view>

namespace grumbleton {

namespace engine {
class Scene;
}

/// A scene that wants the results of external logins also derives from this.
class ExternalLoginListener {
public:
    virtual ~ExternalLoginListener() = default;

    /// The account type is "FaceBook" or "Google+".
    virtual void handleAccountLoginSucceedEvent(const std::string& /*accountId*/,
                                                const std::string& /*accountName*/,
                                                const std::string& /*equipmentType*/,
                                                const std::string& /*accountType*/) {}
    virtual void handleGooglePlusLoginFailedEvent(int /*code*/) {}
};

/// External logins, videos and links: calls go to the activity, results to the running scene.
/// A result may arrive before the call that asked for it has returned.
class GooglePlayPaymentInterface {
public:
    static GooglePlayPaymentInterface& sharedGooglePlayPaymentInterface();

    void handleGameClientUseGooglePlusLoginEvent() const;
    void handleGameClientUseFacebookLoginEvent() const;
    void handleGameClientUseGooglePlusLogOutEvent() const;
    void handleYouTuBeVideoPlay(const std::string& url) const;
    void handleConnectUsInFacebook(const std::string& url) const;

    /// The running scene, when its class name contains the fragment.
    engine::Scene* getRuningScene(std::string_view fragment) const;
    bool isSceneLike(std::string_view fragment) const;

    void handleClientReceiveGooglePlusAndFacebookLoginSucceedEvent(
        const std::string& accountId, const std::string& accountName,
        const std::string& equipmentType, const std::string& accountType) const;
    void handleClientReceiveGooglePlusLoginFailedEvent(int code) const;
};

} // namespace grumbleton
