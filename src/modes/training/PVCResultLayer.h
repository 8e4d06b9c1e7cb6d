#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class CounterDownLabel;
class TreasurePanelSprite;

/// The end of a practice game that pays training distance: the result in floodlights, the hero
/// and role, the distance rolling up, the way to the next award, and the treasure panel walking
/// the gain; then the again and return buttons pop in. It stores the new distance in the profile.
class PVCResultLayer : public DialogLayer {
public:
    static constexpr int kPriority = -129;
    static constexpr int kButtonPriority = -130;
    static constexpr int kAgainTag = 262;
    static constexpr int kReturnTag = 263;

    CREATABLE(PVCResultLayer);
    PVCResultLayer(int gained, bool won, GameRole role, int heroId, ModeType mode);
    bool init() override;

    /// Each is passed its button.
    void registTouchEventListener(NodeCallback again, NodeCallback back);
    /// From the distance the game takes the player to, to the next stop; 0 past the last.
    int getNextAwardDistance() const;

    CounterDownLabel* getCounter() const { return counter_.get(); }
    TreasurePanelSprite* getPanel() const { return panel_.get(); }
    Node* getAgainButton() const { return again_.get(); }
    Node* getReturnButton() const { return return_.get(); }

private:
    void addBackground();
    void addFigures();
    void addRewardBoard();
    void addButtons();
    Node* addButtonPlate(const char* button, const char* caption, float x, int tag, bool again);
    void showButtons();

    int gained_;
    bool won_;
    GameRole role_;
    int heroId_;
    ModeType mode_;
    int before_; ///< The player's distance before the game.
    WeakRef<CounterDownLabel> counter_;
    WeakRef<TreasurePanelSprite> panel_;
    WeakRef<Node> again_;
    WeakRef<Node> return_;
    NodeCallback onAgain_;
    NodeCallback onReturn_;
};

// The animations of the board, each a new action.
Action getBGImageAnimation();
Action getTitleBGAnimation();
Action getShowTextAnimation();
Action getWinLoseAnimation();
Action getLeftBrokenStarAnimation();
Action getRightBrokenStarAnimation();
Action getBottomButtonAnimation();

} // namespace grumbleton
