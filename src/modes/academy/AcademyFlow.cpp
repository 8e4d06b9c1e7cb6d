#include "modes/academy/AcademyFlow.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "modes/academy/PractisingHeroes.h"

namespace grumbleton {
namespace {} // namespace

AcademyFlow::AcademyFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Academy,
                    {.stars = RPGUnlockGameModeEnum::Academy, .lockTip = []() -> const TextList& {
                         return languageText().getAcademyButtonLockTipInfoTxt();
                     }});
}

void AcademyFlow::updateAcademyHeroPracticeStatus() {
    MainMenuLayer* menu = lobby().getMainMenuLayer();
    if (menu == nullptr) {
        return;
    }
    MenuButton* academy = menu->getButton(LobbyEntry::Academy);
    if (showPractisingHeroes(*menu->getUnderlay()) > 0 || academy->getIsBtnLock()) {
        menu->setFigure(LobbyEntry::Academy, nullptr);
    } else if (menu->getFigure(LobbyEntry::Academy) == nullptr) {
        menu->setFigure(LobbyEntry::Academy,
                        addNode(academy, Armature::create("college_nobody"),
                                {academy->getWidth() / 2 - 23, academy->getHeight() + 15},
                                {.scale = 0.9F, .z = 1, .tag = kAcademyFigureTag}));
    }
}

} // namespace grumbleton
