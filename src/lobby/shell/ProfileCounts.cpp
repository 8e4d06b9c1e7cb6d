/*
 * Works out the profile badges afresh from the game and player data at each call, so no count is
 * stored here that could go stale.
 */
#include "lobby/shell/ProfileCounts.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {

int getPlayerPortraitBandageCountNumber() {
    return static_cast<int>(
        std::ranges::count_if(gameData().portraits().all(), [](const PortraitInfo& portrait) {
            // A portrait leaves the count once its flag is set, though it stays unlocked.
            return portrait.getUnClock() && !portrait.getIsPlayAnimationFlag();
        }));
}

int getPlayerMedalBandageCountNumber() {
    // Without medal pages the player could not clear such a badge, so new medals add nothing to
    // the total either.
    if (!ProfileViews::shared().medalPages) {
        return 0;
    }
    return static_cast<int>(std::ranges::count(playerInfo().getPlayerMedalList(), 0,
                                               &ServerSingleMedalInfo::firstGotFlag));
}

int getPlayerProfileBandageCountNumber() {
    return getPlayerPortraitBandageCountNumber() + getPlayerMedalBandageCountNumber();
}

} // namespace grumbleton
