#include "rules/game/GameEnvironment.h"

namespace grumbleton {

HeroRoster& HeroRoster::operator=(const HeroRoster& other) {
    if (this != &other) {
        forget();
    }
    return *this;
}

const HeroRoster::Lists& HeroRoster::of(const HeroProfiles& heroes) const {
    if (listed_.load(std::memory_order_acquire)) {
        return lists_;
    }
    const std::scoped_lock lock(mutex_);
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
        }
        listed_.store(true, std::memory_order_release);
    }
    return lists_;
}

void HeroRoster::forget() {
    listed_.store(false, std::memory_order_relaxed);
}

} // namespace grumbleton
