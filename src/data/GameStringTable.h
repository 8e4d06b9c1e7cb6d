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

    /// Looks `value` up only if it contains "UiString".
    std::string resolveReference(std::string_view value) const;

private:
    std::map<std::string, std::string, std::less<>> strings_;
};

} // namespace grumbleton
