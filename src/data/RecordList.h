#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "base/ArrayList.h"

namespace grumbleton {

/// Records by id, in the order in which their ids were first met. A record never moves and is
/// never dropped, so screens may keep pointers to it while its file is read again.
template <typename Record>
class RecordList {
public:
    struct Slot {
        Record& record;
        bool isNew;
    };

    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    /// The record with that id, which is appended if there is none.
    Slot obtain(std::uint32_t id) {
        const auto [place, isNew] = byId_.try_emplace(id, nullptr);
        if (isNew) {
            place->second = &records_.emplace_back();
        }
        return {*place->second, isNew};
    }

    Record* find(std::uint32_t id) { return lookUp(id); }
    const Record* find(std::uint32_t id) const { return lookUp(id); }

    ArrayList<Record*> pointers() {
        ArrayList<Record*> list;
        for (Record& record : records_) {
            list.add(&record);
        }
        return list;
    }

    const std::map<std::uint32_t, Record*>& pointersById() { return byId_; }

    std::size_t size() const { return records_.size(); }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    Record* lookUp(std::uint32_t id) const {
        const auto place = byId_.find(id);
        return place == byId_.end() ? nullptr : place->second;
    }

    std::deque<Record> records_;
    std::map<std::uint32_t, Record*> byId_;
};

} // namespace grumbleton
