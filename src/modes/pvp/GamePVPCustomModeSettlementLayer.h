#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/GameEnums.h"

namespace grumbleton {

class ClickableButtonSprite;

/// The board of a game that is settled without rewards: a winner sees the title and the role, a
/// loser the title and the ways to grow stronger.
class GamePVPCustomModeSettlementLayer : public DialogLayer {
public:
    /// The return button stays out of reach this long.
    static constexpr float kWonReturnWait = 9.5F;
    static constexpr float kLostReturnWait = 1.7F;

    CREATABLE(GamePVPCustomModeSettlementLayer);
    GamePVPCustomModeSettlementLayer(bool won, GameRole role);

    /// For the return button, which does not remove the board.
    void registClickButtonEventListener(NodeCallback exit) { exit_ = std::move(exit); }
    /// Passed a guide card's button, whose tag is the lobby view to open; the board then goes.
    void registexitGameGoToGuideEvent(NodeCallback guide) { guide_ = std::move(guide); }
    /// Called with the board on every touch that it takes.
    void registTouchEventListener(NodeCallback touched) { touched_ = std::move(touched); }

    bool onTouchBegan(const Touch& touch) override;

private:
    bool onInitDialog() override;
    void initWinUI();
    void initLoseUI();
    void exitGame();
    void exitGameGoToGuide(Node* button);

    bool won_;
    GameRole role_;
    NodeCallback exit_;
    NodeCallback guide_;
    NodeCallback touched_;
    WeakRef<ClickableButtonSprite> returnButton_;
};

} // namespace grumbleton
