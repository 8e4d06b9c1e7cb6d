#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Activity.h"

namespace grumbleton {

/// The host on a Linux desktop. It has no external logins: they fail at once.
class DesktopActivity final : public Activity {
public:
    using LinkOpener = std::function<void(const std::string& url)>;

    /// The failure code of a login that this host does not have.
    static constexpr int kLoginUnavailable = -1;

    explicit DesktopActivity(std::filesystem::path dataFolder, LinkOpener opener = openInBrowser);

    void logInWithGooglePlus() override;
    void logInWithFacebook() override;
    void playVideo(const std::string& url) override { openLink(url); }

    /// Links come from data files, which a download can replace: only http and https are opened.
    void openLink(const std::string& url) override;
    std::optional<std::string> getDeviceInfo() override;

    /// A random id in the form of a hardware address, made once for each data folder. It is what
    /// the server knows a guest by.
    std::optional<std::string> getMacID() override;

    int getLanguage() override { return systemLanguage(); }
    /// From the locale's variables; English for a language that the game lacks. It needs no data
    /// folder, so it can be asked before there is one.
    static int systemLanguage();

private:
    /// Keeps a damaged or unreadable id file beside the new one, so that nothing is thrown away.
    void keepDamagedIdAside() const;

    static void openInBrowser(const std::string& url);

    std::filesystem::path idFile_;
    std::string id_;
    LinkOpener opener_;
};

} // namespace grumbleton
