#pragma once

#include <map>
#include <string>
#include <string_view>

namespace grumbleton {

class DataSource;

/// "GameString.plist": texts by key. Any value of any data file can refer to one of them.
class GameStringTable {
public:
    void readGameStringPlist(const DataSource& source);

    /// The text under `key`. An unknown key gives the empty text and is a recorded miss.
    std::string getGameStringForKey(std::string_view key) const;

    /// The text whose key is the whole of `value`, or `value` itself when there is none.
    /// A value that looks like a reference and does not resolve is a recorded miss.
    std::string getUiStringForKey(std::string_view value) const;

    /// What `getUiStringForKey` gives, in the form that `language`'s words take after `count`
    /// (base/Plural.h). The forms are kept under the key followed by "_Counted", in the order of
    /// the language's rule and separated by "|": "Hidden Bash|Hidden Bashes". A value with no
    /// such text is the same after every count; one with fewer forms than the rule gives its last.
    std::string getCountedUiStringForKey(std::string_view value, std::string_view language,
                                         long long count) const;

    /// Looks `value` up only if it contains "UiString".
    std::string resolveReference(std::string_view value) const;

private:
    std::map<std::string, std::string, std::less<>> strings_;
};

} // namespace grumbleton
