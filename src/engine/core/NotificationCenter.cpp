/*
 * Keeps lists of observers by name and calls them synchronously when a notice is posted. Removal
 * only empties an observer's weak target; the entry itself goes at the next add() under that name,
 * or with clear(). Because post() walks a copy that shares the Observer objects, handlers may add
 * and remove observers while it runs.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Singleton.h"

namespace grumbleton::engine {

void* Payload::find(const std::type_info& type) const {
    // Both views are tried because a Derived posted through a Base* can be asked for as either.
    // Each keeps its own address, since the two can differ under multiple inheritance.
    for (const View& view : {declared_, actual_}) {
        if (view.type != nullptr && *view.type == type) {
            return const_cast<void*>(view.address);
        }
    }
    return nullptr;
}

struct NotificationCenter::Observer {
    WeakRef<const Trackable> target; ///< Empty once removed.
    Receiver receive;
};

NotificationCenter& NotificationCenter::shared() {
    return *Singleton<NotificationCenter>::getInstance();
}

void NotificationCenter::add(const Trackable* target, std::string_view name, Receiver receive) {
    auto& observers = observers_[std::string(name)];
    // Purging drops removed and destroyed targets, so a target that was removed can register
    // again, at the end of the order.
    std::erase_if(observers, [](const auto& observer) { return !observer->target; });
    const auto isTarget = [target](const auto& observer) { return observer->target == target; };
    if (std::ranges::none_of(observers, isTarget)) {
        observers.push_back(std::make_shared<Observer>(Observer{target, std::move(receive)}));
    }
}

void NotificationCenter::removeObserver(const Trackable* target, std::string_view name) {
    const auto found = observers_.find(name);
    if (found == observers_.end()) {
        return;
    }
    for (const auto& observer : found->second) {
        if (observer->target == target) {
            // Resetting instead of erasing lets a post already under way see the removal, and
            // leaves the map intact for removeAllObservers(), which is iterating over it.
            observer->target.reset();
        }
    }
}

void NotificationCenter::removeAllObservers(const Trackable* target) {
    for (const auto& [name, observers] : observers_) {
        removeObserver(target, name);
    }
}

bool NotificationCenter::hasObserver(std::string_view name) const {
    const auto found = observers_.find(name);
    return found != observers_.end() &&
           std::ranges::any_of(found->second,
                               [](const auto& observer) { return observer->target != nullptr; });
}

void NotificationCenter::post(std::string_view name, const Payload& payload) {
    const auto found = observers_.find(name);
    if (found == observers_.end()) {
        return;
    }
    // Copied, not bound by reference: a handler that adds an observer could reallocate the vector,
    // and clear() would destroy it.
    const auto [notice, observers] = *found;
    for (const auto& observer : observers) {
        if (observer->target && !observer->receive(payload)) {
            logError("An observer of {} expects another type than was posted", notice);
        }
    }
}

void NotificationCenter::clear() {
    observers_.clear();
}

} // namespace grumbleton::engine
