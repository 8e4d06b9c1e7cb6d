#pragma once

#include <cstdint>

#include "foundation/Engine.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

class ExLabelBMFont;

/// What the mode dialog shows of an opponent that a search found: the profile plate with the
/// portrait, name and credit, and the credit a win over that opponent would bring.
class Asynchronous3V3OpponentPanel : public Node {
public:
    static constexpr int kPortraitPriority = -9;

    CREATABLE(Asynchronous3V3OpponentPanel);

    /// Called with the portrait frame when a press on it begins and when it ends.
    void registerPortraitTip(NodeCallback show, NodeCallback hide) {
        showTip_ = std::move(show);
        hideTip_ = std::move(hide);
    }

    /// Replaces what was shown by this opponent, fading in.
    void showCounterpartPlayerCreditAndGameRewardInfo(
        const Game3V3ModeCounterpartPlayerInfo& opponent, std::uint16_t ownCredit);
    /// After an attack moved the own credit.
    void updateCurrentPlayerCreditInfoAndWinGotGoldInfo(std::uint16_t ownCredit);

    ExLabelBMFont* getRewardLabel() const { return reward_.get(); }

private:
    void showReward(std::uint32_t reward);

    std::uint16_t opponentCredit_ = 0;
    WeakRef<ExLabelBMFont> caption_;
    WeakRef<ExLabelBMFont> reward_;
    WeakRef<Sprite> coin_;
    NodeCallback showTip_;
    NodeCallback hideTip_;
};

} // namespace grumbleton
