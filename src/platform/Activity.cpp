#include "platform/Activity.h"

namespace grumbleton {
namespace {

std::unique_ptr<Activity>& installed() {
    static auto activity = std::make_unique<Activity>();
    return activity;
}

} // namespace

Activity& Activity::current() {
    return *installed();
}

void Activity::install(std::unique_ptr<Activity> activity) {
    installed() = activity ? std::move(activity) : std::make_unique<Activity>();
}

} // namespace grumbleton
