/*
 * Answers the game's calls to its host by POSIX means. Web links go to the stored opener, by
 * default a spawned `xdg-open`, and both logins go straight back through the payment interface as
 * a failure for the running scene. The guest id is looked for in memory, then in the id file, and
 * is made at random only when neither has a usable one. An id file that cannot be used is moved
 * aside before a new one is written.
 */
#include "platform/DesktopActivity.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <thread>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {
namespace {

// Joins the bytes with dashes, so that the bytes 10, 255, 0, 1, 2 and 3 give "0A-FF-00-01-02-03".
std::string randomId() {
    constexpr int kBytes = 6;
    std::random_device source;
    std::string id;
    for (int byte = 0; byte < kBytes; ++byte) {
        id += fmt::format("{}{:02X}", byte == 0 ? "" : "-", source() & 0xFF);
    }
    return id;
}

/// What the server takes as a device's id: printable, with no space, and not all zeros.
bool isUsableId(const std::string& id) {
    // The lookahead wants one letter or non-zero digit somewhere, which turns down
    // "00-00-00-00-00-00".
    static const Regex kUsable("(?=.*[1-9A-Za-z])[!-~]{1,64}");
    return kUsable.matches(id);
}

void reportUnavailableLogin() {
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface()
        .handleClientReceiveGooglePlusLoginFailedEvent(DesktopActivity::kLoginUnavailable);
}

} // namespace

DesktopActivity::DesktopActivity(std::filesystem::path dataFolder, LinkOpener opener)
    : idFile_(dataFolder / "install-id"), opener_(std::move(opener)) {}

void DesktopActivity::logInWithGooglePlus() {
    reportUnavailableLogin();
}

void DesktopActivity::logInWithFacebook() {
    reportUnavailableLogin();
}

void DesktopActivity::openLink(const std::string& url) {
    if (isWebAddress(url)) {
        opener_(url);
    } else {
        logWarning("\"{}\" is no web address and is not opened", url);
    }
}

void DesktopActivity::openInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The address is an argument of its own and no shell reads it, so a `&` or `;` in it needs no
    // quoting. The two strings are local copies because the argument list takes pointers to
    // non-const characters.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        logWarning("cannot open {}: xdg-open is not installed", url);
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::optional<std::string> DesktopActivity::getDeviceInfo() {
    utsname system{};
    if (uname(&system) != 0) {
        return std::nullopt;
    }
    return fmt::format("{} {}", system.sysname, system.machine);
}

int DesktopActivity::systemLanguage() {
    constexpr std::array<std::string_view, 8> kCodes{"en", "zh", "fr", "it",
                                                     "de", "es", "nl", "ru"};
    // The first variable that is set and not empty decides alone. With `LC_ALL=C` the answer is 0,
    // whatever `LANG` says; "de_DE.UTF-8" is cut to "de" and gives 4, its place in the list.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale != nullptr && *locale != '\0') {
            const auto* code = std::ranges::find(kCodes, std::string_view(locale).substr(0, 2));
            return code != kCodes.end() ? static_cast<int>(code - kCodes.begin()) : 0;
        }
    }
    return 0;
}

std::optional<std::string> DesktopActivity::getMacID() {
    if (id_.empty()) {
        if (const auto stored = readFile(idFile_)) {
            // Trimming takes off the line end that is written after the id below.
            id_ = trim(*stored);
            if (!isUsableId(id_)) {
                keepDamagedIdAside();
                id_.clear();
            }
        } else if (std::error_code error; std::filesystem::symlink_status(idFile_, error).type() !=
                                          std::filesystem::file_type::not_found) {
            // A folder or an unreadable file in its place: replacing it would lose the old id.
            keepDamagedIdAside();
        }
    }
    if (id_.empty()) {
        // The id stays in memory even when the write fails, so the answer does not change during
        // the run.
        id_ = randomId();
        if (!writeFileAtomically(idFile_, id_ + "\n")) {
            logError("cannot write {}: this guest account will be lost", idFile_.string());
        }
    }
    return id_;
}

void DesktopActivity::keepDamagedIdAside() const {
    std::filesystem::path aside = idFile_;
    aside += ".damaged";
    // Looks for a free name, so that an earlier damaged file is not overwritten:
    // "install-id.damaged", then "install-id.damaged-2", "install-id.damaged-3" and so on.
    for (int copy = 2; std::filesystem::exists(aside); ++copy) {
        aside = idFile_;
        aside += fmt::format(".damaged-{}", copy);
    }
    std::error_code error;
    std::filesystem::rename(idFile_, aside, error);
    logWarning("{} cannot be used and a new guest id is made; the old one is kept as {}{}",
               idFile_.string(), aside.string(),
               error ? ": cannot move it, " + error.message() : "");
}

} // namespace grumbleton
