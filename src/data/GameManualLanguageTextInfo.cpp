/*
 * Splits the language file into single texts and lists and looks them up by key. Loading resolves
 * references once and stores the results, so a later lookup only searches a map.
 */
#include "data/GameManualLanguageTextInfo.h"

#include "base/Plist.h"
#include "base/ResourceMisses.h"
#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {

void GameManualLanguageTextInfo::readGameManualLanguageTextInfoByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("GameManualLanguageTextInfo.plist");
    // Both maps are emptied first so that keys dropped from the file do not linger.
    texts_.clear();
    lists_.clear();
    for (const std::string& key : file.keys()) {
        // Whatever is not a text goes to the lists, and a value that is no list either becomes an
        // empty one.
        if (file.plist()[key].isText()) {
            setText(key, file.readStringForPlistKey(key));
        } else {
            setList(key, file.readArrayForPlistKey(key));
        }
    }
}

const std::string& GameManualLanguageTextInfo::text(std::string_view key) const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNothing;
    if (const std::string* found = findRecord(texts_, key)) {
        return *found;
    }
    recordResourceMiss("text", key);
    return kNothing;
}

const TextList& GameManualLanguageTextInfo::list(std::string_view key) const {
    static const TextList kNothing("(missing list)", {});
    if (const TextList* found = findRecord(lists_, key)) {
        return *found;
    }
    recordResourceMiss("text list", key);
    return kNothing;
}

void GameManualLanguageTextInfo::setText(const std::string& key, std::string value) {
    texts_[key] = std::move(value);
}

void GameManualLanguageTextInfo::setList(const std::string& key, std::vector<std::string> entries) {
    lists_[key] = TextList(key, std::move(entries));
}

} // namespace grumbleton
