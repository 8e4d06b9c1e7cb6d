#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

namespace grumbleton {

class GameStringTable;
class Plist;

/// A value of a data file, usually a dictionary. It keeps its file alive and is cheap to copy; it
/// borrows the game strings. Reading never fails: a key that is missing, or holds another kind of
/// value, reads as empty, zero or false.
class DataRow {
public:
    /// A row with nothing in it.
    DataRow();
    DataRow(Plist root, const GameStringTable& strings);

    bool has(std::string_view key) const;
    bool empty() const;

    /// The text under `key`; one that contains "UiString" is replaced by that game string.
    std::string readStringForPlistKey(std::string_view key) const;
    /// The texts of the list under `key`, each resolved in the same way.
    std::vector<std::string> readArrayForPlistKey(std::string_view key) const;
    /// The text under `key` as it is written.
    const std::string& plainText(std::string_view key) const;

    /// The number under `key`, cut to the width of `T`, which may be an enumeration.
    template <typename T = int>
    T integer(std::string_view key) const {
        return static_cast<T>(toInt64(readStringForPlistKey(key)));
    }
    float real(std::string_view key) const;
    bool flag(std::string_view key) const;

    template <typename T = int>
    std::vector<T> integers(std::string_view key) const {
        std::vector<T> numbers;
        for (const std::string& entry : readArrayForPlistKey(key)) {
            numbers.push_back(static_cast<T>(toInt64(entry)));
        }
        return numbers;
    }
    std::vector<float> reals(std::string_view key) const;

    /// The value under `key`, and the entries of the list under `key`.
    DataRow row(std::string_view key) const;
    std::vector<DataRow> rows(std::string_view key) const { return row(key).items(); }

    /// This value's keys if it is a dictionary, its entries if it is a list, and its resolved text
    /// if it is a text.
    const std::vector<std::string>& keys() const;
    std::vector<DataRow> items() const;
    std::string text() const;

    const Plist& plist() const { return *value_; }

private:
    DataRow child(const Plist& value) const;
    std::string resolve(const Plist& value) const;

    std::shared_ptr<const Plist> value_;
    const GameStringTable* strings_ = nullptr;
};

} // namespace grumbleton
