#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace grumbleton {

/// An http or https address of printable characters: the only kind a host is asked to open.
bool isWebAddress(std::string_view url);

/// The host that the game runs in. This base class is a host that can do nothing.
/// A login answers through `GooglePlayPaymentInterface`, on the main thread.
class Activity {
public:
    virtual ~Activity() = default;

    static Activity& current();

    /// Null goes back to the host that can do nothing.
    static void install(std::unique_ptr<Activity> activity);

    virtual void logInWithGooglePlus() {}
    virtual void logInWithFacebook() {}
    virtual void signOutOfGooglePlus() {}
    virtual void playVideo(const std::string& /*url*/) {}
    virtual void openLink(const std::string& /*url*/) {}
    virtual std::optional<std::string> getDeviceInfo() { return std::nullopt; }
    virtual std::optional<std::string> getMacID() { return std::nullopt; }
    /// 0 English, 1 Chinese, 2 French, 3 Italian, 4 German, 5 Spanish, 6 Dutch, 7 Russian.
    virtual int getLanguage() { return 0; }
};

} // namespace grumbleton
