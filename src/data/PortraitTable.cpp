/*
 * Builds the portrait list from a property list and overlays the player's seen marks from the
 * settings store. Rows are matched to portraits by id, while the marks are matched by position, so
 * the two readings must run in that order. Lookups hand out pointers into the deque, which
 * appending at the end leaves valid.
 */
#include "data/PortraitTable.h"

#include "base/SettingsStore.h"
#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {
namespace {

// Marks already saved are found only under this exact key, so changing the text would lose them.
constexpr const char* kSeenMarksKey = "playerPortraitOwnIsuseString";

PortraitInfo readPortrait(const DataRow& row, int id) {
    PortraitInfo portrait;
    portrait.setPortraitID(id);
    portrait.setImagePath(row.readStringForPlistKey("PortraitImageName"));
    portrait.setSmallImagePath(row.readStringForPlistKey("PortraitSmallImageName"));
    portrait.setUnClock(row.flag("PortraitClockStatus"));
    portrait.setIsPlayAnimationFlag(row.flag("PortraitUseStatus"));
    portrait.setPortraitWhetherDisplayFlag(row.integer<std::uint8_t>("PortraitWhetherDisplayFlag"));
    return portrait;
}

auto hasID(int id) {
    return [id](const PortraitInfo& portrait) { return portrait.getPortraitID() == id; };
}

} // namespace

// A row with a known id changes only the tip, so the portrait keeps its place and its unlocked
// state. The marks come last because they need the finished list.
void PortraitTable::readProtraitInfoPlist(const DataSource& source) {
    for (const DataRow& row : source.rows("PlayerPortrait.plist")) {
        const int id = row.integer("PortraitID");
        PortraitInfo* portrait = getSinglePortraitInfoObject(id);
        if (portrait == nullptr) {
            portrait = &portraits_.emplace_back(readPortrait(row, id));
        }
        portrait->setPortraitUnClockTipInfo(row.readStringForPlistKey("PortraitUnClockTipInfo"));
    }
    if (source.store() != nullptr) {
        readProtraitInfoXML(*source.store());
    }
}

// With the marks "10" and three portraits, the first becomes seen, the second unseen, and the
// third keeps the flag from its row. Surplus digits are ignored.
void PortraitTable::readProtraitInfoXML(const SettingsStore& store) {
    const std::string marks = store.getStringForKey(kSeenMarksKey);
    for (std::size_t index = 0; index < std::min(marks.size(), portraits_.size()); ++index) {
        portraits_[index].setIsPlayAnimationFlag(marks[index] == '1');
    }
}

// An empty list returns early, since writing it would replace the stored marks with an empty text.
void PortraitTable::writeProtraitInfoXML(SettingsStore& store) const {
    if (portraits_.empty()) {
        return;
    }
    std::string marks;
    for (const PortraitInfo& portrait : portraits_) {
        marks += portrait.getIsPlayAnimationFlag() ? '1' : '0';
    }
    store.setStringForKey(kSeenMarksKey, marks);
    store.flush();
}

PortraitInfo* PortraitTable::getSinglePortraitInfoObject(int id) {
    return findRecordIf(portraits_, hasID(id));
}

const PortraitInfo* PortraitTable::getSinglePortraitInfoObject(int id) const {
    return findRecordIf(portraits_, hasID(id));
}

ArrayList<PortraitInfo*> PortraitTable::getAllPortraitInfoObject() {
    ArrayList<PortraitInfo*> portraits;
    for (PortraitInfo& portrait : portraits_) {
        portraits.add(&portrait);
    }
    return portraits;
}

} // namespace grumbleton
