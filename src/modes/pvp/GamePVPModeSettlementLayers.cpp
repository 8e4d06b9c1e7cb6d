/*
 * Refills the board's lower area for the chosen tab. Both tab handlers run the base's version
 * first, which empties that area, then build their nodes from the rewards or from the room's seats
 * and hand them to the base, which places them and keeps them for the next clearing. The 1v1 board
 * takes over the base's build and then hides the tabs.
 */
#include "modes/pvp/GamePVPModeSettlementLayers.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/pvp/GamePVPModeSettlementPlayerInfoSprite.h"
#include "modes/results/ResultBoard.h"

namespace grumbleton {

void GamePVPStandardModeSettlementLayer::onResponseScoreBtnClickedEnd(Node* tab) {
    GamePVPModeSettlementLayerBase::onResponseScoreBtnClickedEnd(tab);
    const SettlementRewards& own = rewards();
    const float drop = own.experience.size() + own.gold.size() <= 10 ? 18.0F : 8.0F;
    const RewardGrid grid = rewardGrid(own.all.size());
    std::vector<Node*> icons;
    for (const auto* list : {&own.experience, &own.gold, &own.diamonds}) {
        for (const SettlementReward& reward : *list) {
            // An unknown reward yields null and is dropped before places are given out, so the
            // icons after it close the gap.
            if (Node* icon = createRewardIcon(reward, grid.scale, true, drop)) {
                icons.push_back(icon);
            }
        }
    }
    adjustmentGamePlayerAllRewardSpriteCoordinate(icons);
}

void GamePVPStandardModeSettlementLayer::onResponseOtherPlayerBtnClickedEnd(Node* tab) {
    GamePVPModeSettlementLayerBase::onResponseOtherPlayerBtnClickedEnd(tab);
    ArrayList<GameRoomPlayerInfo> seats = room()->getGameRoomAllPlayerInfo();
    std::sort(seats.begin(), seats.end(),
              [](const auto& a, const auto& b) { return a.seatNumber < b.seatNumber; });
    std::vector<Node*> rows;
    for (const GameRoomPlayerInfo& seat : seats) {
        // The local player's own seat gets no row here; that player's rewards fill the other tab.
        if (static_cast<int>(seat.playerID) == playerInfo().getPlayerID()) {
            continue;
        }
        if (auto* row = GamePVPModeSettlementPlayerInfoSprite::create(seat)) {
            rows.push_back(row);
        }
    }
    adjustmentAllGamePlayerInfoSpriteCoordinate(rows);
}

bool GamePVP1V1FreeModeSettlementLayer::onInitDialog() {
    const bool built = GamePVPModeSettlementLayerBase::onInitDialog();
    setCurrentLayerCutoverTabVisible(false);
    return built;
}

} // namespace grumbleton
