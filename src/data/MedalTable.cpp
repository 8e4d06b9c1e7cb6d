/*
 * Loads medals into a map and looks them up by a one-byte key, setting id and image only on first
 * sight.
 */
#include "data/MedalTable.h"

#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {

void MedalTable::readMedalInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.rows("GameMedalInfo.plist")) {
        const auto id = row.integer<std::uint32_t>("MedalID");
        // The key keeps only the low byte: ids 1 and 257 share key 1, where the later row changes
        // just the description.
        const auto [place, isNew] = medals_.try_emplace(static_cast<std::uint8_t>(id));
        GameMedalInfo& medal = place->second;
        medal.setMedalDescription(row.readStringForPlistKey("MedalDescription"));
        if (isNew) {
            medal.setMedalID(id);
            medal.setMedalImageName(row.plainText("MedalImageName"));
        }
    }
}

const GameMedalInfo* MedalTable::getSingleGameMedalInfo(std::uint8_t id) const {
    return findRecord(medals_, id);
}

} // namespace grumbleton
