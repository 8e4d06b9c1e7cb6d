/*
 * Fills the lists that a `HeroRoster` keeps over a profile's heroes, and makes a sink want every
 * message type by default. The inline `of` comes to `list` while `listed_` is unset; `list` works
 * under the lock and sets the flag last, and `forget` unsets it.
 */
#include "rules/game/GameEnvironment.h"

namespace grumbleton {

const MessageTypes& EventSink::wantedTypes() const {
    static const MessageTypes every = MessageTypes().set();
    return every;
}

HeroRoster& HeroRoster::operator=(const HeroRoster& other) {
    if (this != &other) {
        // The other roster's `byId` points into the other profile's heroes, so nothing is taken
        // over.
        forget();
    }
    return *this;
}

const HeroRoster::Lists& HeroRoster::list(const HeroProfiles& heroes) const {
    const std::scoped_lock lock(mutex_);
    // Asked again under the lock: another thread may have listed while this one waited.
    if (!listed_.load(std::memory_order_relaxed)) {
        lists_ = {};
        lists_.owned.reserve(heroes.size());
        lists_.pool.reserve(heroes.size());
        for (const auto& [id, hero] : heroes) {
            if (hero.owned) {
                lists_.owned.push_back(id);
            }
            if (hero.inPool) {
                lists_.pool.push_back(id);
            }
            if (id < kPlacedIds) {
                if (id >= lists_.byId.size()) {
                    lists_.byId.resize(id + std::size_t{1});
                }
                lists_.byId[id] = &hero;
            } else {
                lists_.unplaced = true;
            }
        }
        listed_.store(true, std::memory_order_release);
    }
    return lists_;
}

const HeroProfile* HeroRoster::search(const HeroProfiles& heroes, HeroId hero) {
    const auto found = heroes.find(hero);
    return found != heroes.end() ? &found->second : nullptr;
}

void HeroRoster::forget() {
    listed_.store(false, std::memory_order_relaxed);
}

} // namespace grumbleton
