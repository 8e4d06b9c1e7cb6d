#pragma once

#include <algorithm>
#include <map>
#include <memory>

namespace grumbleton {

/// The record under `key` of a map, or null.
template <typename Map, typename Key>
auto* findRecord(Map& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : std::addressof(found->second);
}

/// The first record of a list that `matches` accepts, or null.
template <typename List, typename Predicate>
auto* findRecordIf(List& records, Predicate matches) {
    const auto found = std::find_if(records.begin(), records.end(), matches);
    return found == records.end() ? nullptr : std::addressof(*found);
}

/// Moves the first record that `matches` accepts to the end of the list and returns it, or null.
template <typename List, typename Predicate>
auto* moveToEnd(List& records, Predicate matches) {
    const auto found = std::find_if(records.begin(), records.end(), matches);
    return found == records.end() ? nullptr
                                  : std::addressof(*std::rotate(found, found + 1, records.end()));
}

/// Removes the first record of an ArrayList that `matches` accepts.
template <typename List, typename Predicate>
void removeFirstIf(List& records, Predicate matches) {
    if (moveToEnd(records, matches) != nullptr) {
        records.removeAt(records.count() - 1);
    }
}

/// A copy of the record, or an empty one for null.
template <typename Record>
Record copyOrEmpty(const Record* record) {
    return record != nullptr ? *record : Record{};
}

/// The addresses of a map's records, under the same keys.
template <typename Key, typename Record>
std::map<Key, Record*> addressesOf(std::map<Key, Record>& records) {
    std::map<Key, Record*> addresses;
    for (auto& [key, record] : records) {
        addresses.emplace(key, &record);
    }
    return addresses;
}

} // namespace grumbleton
