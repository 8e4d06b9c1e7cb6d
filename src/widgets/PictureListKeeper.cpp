/*
 * Loads the sheets of a picture list on construction and unloads the same ones on cleanup.
 */
#include "widgets/PictureListKeeper.h"

#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "foundation/Sheets.h"

namespace grumbleton {

PictureListKeeper::PictureListKeeper(std::string_view listKey)
    : sheets_(gameData().scenery().pictureList(listKey)) {
    for (const std::string& sheet : sheets_) {
        loadSheet(sheet);
    }
}

void PictureListKeeper::cleanup() {
    Node::cleanup();
    // The exchange empties the member, so a repeated cleanup unloads nothing twice.
    for (const std::string& sheet : std::exchange(sheets_, {})) {
        unloadSheet(sheet);
    }
}

} // namespace grumbleton
