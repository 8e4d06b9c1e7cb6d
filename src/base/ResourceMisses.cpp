/*
 * Collects failed lookups in one process-wide set under a mutex, until a caller takes them all and
 * leaves the set empty.
 */
#include "base/ResourceMisses.h"

#include <mutex>
#include <set>
#include <utility>

#include "base/Log.h"
#include "base/Singleton.h"

namespace grumbleton {
namespace {

struct Misses {
    std::mutex mutex;
    std::set<std::string> names;
};

} // namespace

void recordResourceMiss(std::string_view kind, std::string_view name) {
    Misses& misses = *Singleton<Misses>::getInstance();
    const std::scoped_lock lock(misses.mutex);
    // `second` is true only for a new entry, so repeats stay silent until the set is taken; after
    // that the same miss is logged again.
    if (misses.names.insert(fmt::format("{} {}", kind, name)).second) {
        logWarning("missing {} \"{}\"", kind, name);
    }
}

std::vector<std::string> takeResourceMisses() {
    Misses& misses = *Singleton<Misses>::getInstance();
    const std::scoped_lock lock(misses.mutex);
    // Swapped out under the lock, so no miss is lost between copying and clearing.
    const std::set<std::string> names = std::exchange(misses.names, {});
    return {names.begin(), names.end()};
}

} // namespace grumbleton
