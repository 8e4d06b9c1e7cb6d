/*
 * Hands out one manual text by its position, which must lie inside the list.
 */
#include "meta/manual/ManualTexts.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {

const std::string& manualTextAt(std::size_t index) {
    return languageText().getGameManualLayerContentTextInfo()[index];
}

} // namespace grumbleton
