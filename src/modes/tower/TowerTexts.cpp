/*
 * Fetches the tower's word list from the current language text and builds the floor title from it,
 * passing the colour before the number, so the text's placeholders must keep that order.
 */
#include "modes/tower/TowerTexts.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {
namespace {

constexpr std::size_t kFloorText = 17;

} // namespace

const TextList& towerTexts() {
    return languageText().getGameGameVarezoProgressInfoLayerTextInfo();
}

std::string towerFloorTitle(int floor, const char* color) {
    return formatText(towerTexts()[kFloorText], color, floor);
}

} // namespace grumbleton
