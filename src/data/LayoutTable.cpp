/*
 * Loads numbered layout files into one map each and finds a row by trying those maps from the most
 * specific to the base one. Required rows go through getGameNodeInfoById, which records a miss,
 * while findGameNodeInfo stays silent.
 */
#include "data/LayoutTable.h"

#include <fmt/core.h>

#include "base/ResourceMisses.h"
#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {

std::string GameNodeInfo::labelText(std::size_t index) const {
    if (index < AdditionalInfo.size()) {
        return AdditionalInfo[index];
    }
    recordResourceMiss("layout text", fmt::format("{}[{}]", NodeId, index));
    return {};
}

void LayoutTable::readGameNodeInfoByPlist(const DataSource& source, std::uint8_t index) {
    if (index < tables_.size()) {
        return;
    }
    auto& table = tables_.emplace_back();
    for (const DataRow& row : source.rows(fmt::format("GameNodeInfo{}.plist", index))) {
        // emplace keeps the first row when a NodeId occurs twice in one file; later ones are
        // dropped.
        table.emplace(
            row.plainText("NodeId"),
            GameNodeInfo{
                .NodeId = row.plainText("NodeId"),
                .ImageName = row.readStringForPlistKey("ImageName"),
                .LabelValue = source.strings().getUiStringForKey(row.plainText("LabelValue")),
                .NodePositionX = row.real("NodePositionX"),
                .NodePositionY = row.real("NodePositionY"),
                .NodeScaleX = row.real("NodeScaleX"),
                .NodeScaleY = row.real("NodeScaleY"),
                .NodeZOrder = row.real("NodeZOrder"),
                .AdditionalInfo = row.readArrayForPlistKey("AdditionalInfo"),
            });
    }
}

GameNodeInfo LayoutTable::getGameNodeInfoById(std::string_view id) const {
    const GameNodeInfo* row = findGameNodeInfo(id);
    if (row == nullptr) {
        recordResourceMiss("layout row", id);
    }
    return copyOrEmpty(row);
}

const GameNodeInfo* LayoutTable::findGameNodeInfo(std::string_view id) const {
    // With table 2 selected the order is 2, 1, 0. With 0 or 1 selected it is 1, 1, 0, where the
    // repeat costs a second search but changes nothing. A selected table that is not loaded is
    // skipped by the bounds check below.
    const std::size_t searchOrder[] = {std::max(selectedTable_, kStoryTable), kStoryTable, 0};
    for (const std::size_t index : searchOrder) {
        if (const GameNodeInfo* row =
                index < tables_.size() ? findRecord(tables_[index], id) : nullptr) {
            return row;
        }
    }
    return nullptr;
}

} // namespace grumbleton
