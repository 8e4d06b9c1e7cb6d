/*
 * Settles whether an entry is locked: the sign's own rule decides alone if there is one, otherwise
 * the player's story stars must reach the mode's number.
 */
#include "lobby/LobbySign.h"

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"

namespace grumbleton {

bool isUnlocked(const LobbySign& sign) {
    if (sign.isOpen) {
        return sign.isOpen();
    }
    return sign.stars == RPGUnlockGameModeEnum::None ||
           playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
               GameType::Story) >=
               gameData().story().getSpecifiedGameModeNeedRPGStarNumber(sign.stars);
}

} // namespace grumbleton
