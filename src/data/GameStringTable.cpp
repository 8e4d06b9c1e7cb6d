/*
 * Holds the game's texts by key and answers lookups with different fallbacks: an empty text, the
 * value itself, or a plural form chosen by count. `readGameStringPlist` replaces the whole table
 * and must run before lookups can find anything.
 */
#include "data/GameStringTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/Plist.h"
#include "base/Plural.h"
#include "base/ResourceMisses.h"
#include "base/Text.h"
#include "data/DataSource.h"

namespace grumbleton {
namespace {

bool isReference(std::string_view value) {
    // The marker may stand anywhere in the value, not just at its start.
    return containsText(value, "UiString");
}

} // namespace

void GameStringTable::readGameStringPlist(const DataSource& source) {
    const DataRow file = source.dictionary("GameString.plist");
    strings_.clear();
    for (const std::string& key : file.keys()) {
        // Entries that are not text are left out, so looking one up counts as a miss.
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
    // Plain wording may be passed in as well as keys, so only a value that looks like a key is
    // recorded.
    if (isReference(value)) {
        recordResourceMiss("game string", value);
    }
    return std::string(value);
}

std::string GameStringTable::getCountedUiStringForKey(std::string_view value,
                                                      std::string_view language,
                                                      long long count) const {
    const auto found = strings_.find(fmt::format("{}_Counted", value));
    if (found == strings_.end()) {
        return getUiStringForKey(value);
    }
    const std::vector<std::string> forms = split(found->second, '|');
    const auto form = static_cast<std::size_t>(pluralIndex(language, count));
    // Too high an index falls back to the last form: with "Hidden Bash|Hidden Bashes", index 2
    // becomes min(2, 1) = 1, "Hidden Bashes".
    return forms.empty() ? std::string() : forms[std::min(form, forms.size() - 1)];
}

std::string GameStringTable::resolveReference(std::string_view value) const {
    return isReference(value) ? getUiStringForKey(value) : std::string(value);
}

} // namespace grumbleton
