#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/SearchPaths.h"
#include "base/Singleton.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {

/// Parsed files by name, read on first use with `Description::read`. Nodes share what they show,
/// so an entry can be dropped at any time.
template <class Description>
class DescriptionCache {
public:
    static DescriptionCache& shared() { return *Singleton<DescriptionCache>::getInstance(); }

    DescriptionCache() {
        Director::shared().addPurgeHook([this] { entries_.clear(); });
    }

    std::shared_ptr<const Description> get(const std::string& file) {
        if (generation_ != SearchPaths::shared().generation()) {
            generation_ = SearchPaths::shared().generation();
            entries_.clear();
        }
        auto& entry = entries_[file];
        if (!entry) {
            entry = std::make_shared<const Description>(Description::read(file));
        }
        return entry;
    }

    void remove(const std::string& file) { entries_.erase(file); }

private:
    std::map<std::string, std::shared_ptr<const Description>> entries_;
    unsigned generation_ = 0;
};

} // namespace grumbleton::engine
