/*
 * Merges the index files on the search paths into one map from frame name to list. A refresh
 * parses them only when the set of files or a write time differs from the last read.
 */
#include "engine/sprites/FrameIndex.h"

#include "base/SearchPaths.h"

namespace grumbleton::engine {

void FrameIndex::refresh() {
    const SearchPaths& paths = SearchPaths::shared();
    std::vector<Source> sources;
    for (const auto& folder : paths.getSearchPaths()) {
        const auto file = paths.getRoot() / folder / "FrameIndex.plist";
        std::error_code absent;
        const auto written = std::filesystem::last_write_time(file, absent);
        if (!absent) {
            sources.emplace_back(file, written);
        }
    }
    if (sources == sources_) {
        return;
    }
    sources_ = std::move(sources);
    lists_.clear();
    for (const auto& [file, written] : sources_) {
        const Plist index = readPlistFile(file);
        for (std::size_t place = 0; place < index.keys().size(); ++place) {
            // An entry already present is left alone, so the order of the sources decides which
            // folder wins.
            lists_.try_emplace(index.keys()[place], index.items()[place].text());
        }
    }
}

std::string_view FrameIndex::listOf(std::string_view frameName) const {
    const auto found = lists_.find(frameName);
    // The view points into the map and ends with the next refresh that rereads.
    return found != lists_.end() ? found->second : std::string_view();
}

} // namespace grumbleton::engine
