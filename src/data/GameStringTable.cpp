#include "data/GameStringTable.h"

#include "base/Plist.h"
#include "base/ResourceMisses.h"
#include "data/DataSource.h"

namespace grumbleton {
namespace {

bool isReference(std::string_view value) {
    return containsText(value, "UiString");
}

} // namespace

void GameStringTable::readGameStringPlist(const DataSource& source) {
    const DataRow file = source.dictionary("GameString.plist");
    strings_.clear();
    for (const std::string& key : file.keys()) {
        if (const Plist& value = file.plist()[key]; value.isText()) {
            strings_.emplace(key, value.text());
        }
    }
}

std::string GameStringTable::getGameStringForKey(std::string_view key) const {
    if (const auto found = strings_.find(key); found != strings_.end()) {
        return found->second;
    }
    recordResourceMiss("game string", key);
    return {};
}

std::string GameStringTable::getUiStringForKey(std::string_view value) const {
    if (const auto found = strings_.find(value); found != strings_.end()) {
        return found->second;
    }
    if (isReference(value)) {
        recordResourceMiss("game string", value);
    }
    return std::string(value);
}

std::string GameStringTable::resolveReference(std::string_view value) const {
    return isReference(value) ? getUiStringForKey(value) : std::string(value);
}

} // namespace grumbleton
