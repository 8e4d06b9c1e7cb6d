#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

class DataSource;

/// One row of a layout table.
struct GameNodeInfo {
    std::string NodeId;
    std::string ImageName;
    std::string LabelValue;
    float NodePositionX = 0; ///< The offset from a point that the screen chooses.
    float NodePositionY = 0;
    float NodeScaleX = 0; ///< 0 leaves the node's scale as it is.
    float NodeScaleY = 0;
    float NodeZOrder = 0;
    std::vector<std::string> AdditionalInfo;

    /// An entry of AdditionalInfo. One that the row lacks gives the empty text and is a recorded
    /// miss.
    std::string labelText(std::size_t index) const;
};

/// Scales `node` and places it at `point` plus the row's offset. The z order is left to the caller.
template <typename Point, typename NodePointer>
void setNodeAttribute(const Point& point, const GameNodeInfo& row, const NodePointer& node) {
    if (row.NodeScaleX != 0) {
        node->setScaleX(row.NodeScaleX);
    }
    if (row.NodeScaleY != 0) {
        node->setScaleY(row.NodeScaleY);
    }
    node->setPosition(Point{point.x + row.NodePositionX, point.y + row.NodePositionY});
}

/// The numbered layout tables. Table 1 overrides table 0, and the selected table overrides both.
class LayoutTable {
public:
    static constexpr std::uint8_t kStoryTable = 1;
    static constexpr std::uint8_t kFestivalTable = 2;

    /// Appends "GameNodeInfo<index>.plist" unless more than `index` tables are loaded, so tables
    /// must be read in order.
    void readGameNodeInfoByPlist(const DataSource& source, std::uint8_t index);
    void clear() { tables_.clear(); }

    /// An unknown id gives an empty row and is a recorded miss.
    GameNodeInfo getGameNodeInfoById(std::string_view id) const;
    /// For rows that are optional: null, and no miss, when no table holds `id`.
    const GameNodeInfo* findGameNodeInfo(std::string_view id) const;

    std::uint8_t getGameNodeInfoIndex() const { return selectedTable_; }
    void setGameNodeInfoIndex(std::uint8_t index) { selectedTable_ = index; }

private:
    std::vector<std::map<std::string, GameNodeInfo, std::less<>>> tables_;
    std::uint8_t selectedTable_ = 0;
};

} // namespace grumbleton
