/*
 * Gives the academy's code short ways to fetch a text in the chosen language and to report a
 * completed operation through the shared game data.
 */
#include "modes/academy/AcademyTexts.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {

const std::string& academyText(int index) {
    return languageText().getGameAcademyHeroPracticeLayerTextInfo()[index];
}

void reportAcademyOperation(PlayerOperation operation, std::uint16_t hero) {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(operation,
                                                                OperationReport::kCompleted, hero);
}

} // namespace grumbleton
