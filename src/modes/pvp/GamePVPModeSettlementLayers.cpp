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

namespace {
// The first row of reward icons starts this far under the plank's top edge; the note that none
// were earned stands half an icon lower, clear of the banner across the plank's foot.
constexpr float kRewardGridTop = 48;
constexpr float kNothingEarnedDrop = 55;
} // namespace

void GamePVPStandardModeSettlementLayer::onResponseScoreBtnClickedEnd(Node* tab) {
    GamePVPModeSettlementLayerBase::onResponseScoreBtnClickedEnd(tab);
    const SettlementRewards& own = rewards();
    const float drop = own.experience.size() + own.gold.size() <= 10 ? 18.0F : 8.0F;
    const RewardGrid grid = rewardGrid(own.all.size());
    std::vector<Node*> icons;
    for (const auto* list : {&own.experience, &own.gold, &own.diamonds}) {
        for (const SettlementReward& reward : *list) {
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
    // The plank holds only the local player's reward icons here; a game that earned nothing
    // says so on it, where the icons would stand, in words that suit a win or a loss.
    if (built && rewards().all.empty()) {
        Sprite* sheet = plank();
        sheet->setCascadeOpacityEnabled(true);
        const Size size = sheet->getContentSize();
        ExLabelBMFont* note =
            addLabel(sheet,
                     gameString(won() ? "UiString_Settlement_NothingEarnedWon"
                                      : "UiString_Settlement_NothingEarned"),
                     {size.width / 2, size.height - kRewardGridTop - kNothingEarnedDrop},
                     {.font = kFontBody,
                      .color = kInkColor,
                      .width = size.width - 80,
                      .alignment = TextAlignment::Center});
        note->setBalancedLines(true);
    }
    return built;
}

} // namespace grumbleton
