#include "modes/academy/AcademyFlow.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {} // namespace

AcademyFlow::AcademyFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Academy,
                    {.stars = RPGUnlockGameModeEnum::Academy, .lockTip = []() -> const TextList& {
                         return languageText().getAcademyButtonLockTipInfoTxt();
                     }});
}

} // namespace grumbleton
