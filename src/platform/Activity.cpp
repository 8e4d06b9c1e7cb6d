/*
 * Holds the one installed host, which is never null, and tests web addresses.
 */
#include "platform/Activity.h"

#include "base/Regex.h"

namespace grumbleton {
namespace {

std::unique_ptr<Activity>& installed() {
    static auto activity = std::make_unique<Activity>();
    return activity;
}

} // namespace

bool isWebAddress(std::string_view url) {
    static const Regex kWebAddress("(?i)https?://[!-~]+");
    return kWebAddress.matches(url);
}

Activity& Activity::current() {
    return *installed();
}

void Activity::install(std::unique_ptr<Activity> activity) {
    // The previous host is destroyed here, so a reference from current() must not outlive an
    // install.
    installed() = activity ? std::move(activity) : std::make_unique<Activity>();
}

} // namespace grumbleton
