/*
 * Looks up emblem shapes by name in the JSON file of an installed package. Lookups and searches
 * both go through one accessor, which fills a shared map under a mutex the first time it is
 * needed. The version comes from the lock file alone, so it can be had without parsing the shapes.
 */
#include "bake/art/Emblems.h"

#include "bake/core/Storage.h"

#include <fmt/format.h>
#include <json/json.h>

#include <sstream>

namespace grumbleton::bake {
namespace {

constexpr const char* kShapesFile = "node_modules/@iconify-json/game-icons/icons.json";
constexpr std::size_t kSuggestionsPerWord = 8;

// Removes the attribute with its leading space, wherever it occurs, as a body may hold several
// painted elements.
std::string withoutPaint(std::string body) {
    constexpr std::string_view kPaint = R"( fill="currentColor")";
    for (auto found = body.find(kPaint); found != std::string::npos; found = body.find(kPaint)) {
        body.erase(found, kPaint.size());
    }
    return body;
}

} // namespace

Emblems::Emblems(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {
    const auto lockFile = contentRoot_ / "package-lock.json";
    version_ = std::filesystem::exists(lockFile) ? hashOf(loadBytes(lockFile)) : "";
}

const std::string& Emblems::shape(const std::string& name) const {
    if (const auto found = shapes().find(name); found != shapes().end()) {
        return found->second;
    }
    std::vector<std::string> similar;
    std::istringstream words(name);
    for (std::string word; std::getline(words, word, '-');) {
        std::vector<std::string> names = search(word);
        // The minimum matters: resizing a shorter list to 8 would pad it with empty names. For
        // "wolf-head" up to 8 names with "wolf" come first, then up to 8 with "head".
        names.resize(std::min(names.size(), kSuggestionsPerWord));
        similar.insert(similar.end(), names.begin(), names.end());
    }
    throw std::runtime_error(
        fmt::format("unknown emblem '{}' (similar: {})", name, fmt::join(similar, ", ")));
}

std::vector<std::string> Emblems::search(const std::string& word) const {
    std::vector<std::string> names;
    for (const auto& [name, body] : shapes()) {
        if (name.find(word) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

// Callers read the returned map after the lock is released, so it must not change once filled. If
// the file can't be read the map stays empty, and the next call tries again.
const std::map<std::string, std::string>& Emblems::shapes() const {
    const std::scoped_lock lock(mutex_);
    if (shapes_.empty()) {
        const auto file = contentRoot_ / kShapesFile;
        Json::Value package;
        if (!std::filesystem::exists(file) || !Json::Reader().parse(loadBytes(file), package)) {
            throw std::runtime_error("the emblems are not installed: run 'npm ci' in " +
                                     contentRoot_.string());
        }
        const Json::Value& icons = package["icons"];
        for (auto icon = icons.begin(); icon != icons.end(); ++icon) {
            shapes_[icon.name()] = withoutPaint((*icon)["body"].asString());
        }
    }
    return shapes_;
}

} // namespace grumbleton::bake
