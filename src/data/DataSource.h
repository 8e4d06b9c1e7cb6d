#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/DataRow.h"
#include "data/GameStringTable.h"

namespace grumbleton {

class SettingsStore;

/// Gives the root of a data file by name, or an empty value when the file is missing or unreadable.
using DataFileLoader = std::function<Plist(const std::string& fileName)>;

/// What a table reads from: the data files, the game strings that their texts refer to, and the
/// settings store. It borrows all three.
class DataSource {
public:
    DataSource(const DataFileLoader& loader, const GameStringTable& strings, SettingsStore* store);

    /// The root of a file of any shape.
    DataRow dictionary(const std::string& fileName) const;

    /// The entries of a file whose root is an array; none for any other root.
    std::vector<DataRow> rows(const std::string& fileName) const;

    const GameStringTable& strings() const { return strings_; }

    /// Null where nothing is kept between runs, as on the server.
    SettingsStore* store() const { return store_; }

private:
    const DataFileLoader& loader_;
    const GameStringTable& strings_;
    SettingsStore* store_;
};

} // namespace grumbleton
