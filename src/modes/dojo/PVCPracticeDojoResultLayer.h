#pragma once

#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class ClickableButtonSprite;
class HeroUpgradeAnimationLayer;
class TouchSprite;

/// How a practice game ended. A defeat shows none of the gains.
struct PracticeResult {
    bool won = false;
    GameRole role = GameRoleNone;
    ArrayList<AIPlayerSettlementInfo> computerSeats = {};
    ArrayList<GameSingleHeroGotExpInfo> heroes = {};
    GameRewardAssembleInfo experience = {};
    GameRewardAssembleInfo gold = {};
};

/// The board over a finished practice game: the computer players' outcomes, and the rewards of a
/// win or some advice after a loss. It only shows what it is given.
class PVCPracticeDojoResultLayer : public DialogLayer {
public:
    CREATABLE(PVCPracticeDojoResultLayer);

    /// `heroClick` is passed the card of a hero that has gained a level.
    PVCPracticeDojoResultLayer(PracticeResult result, NodeCallback heroClick);

    /// For the return button, which does not remove the board.
    void registClickButtonEventListener(NodeCallback exit) { exit_ = std::move(exit); }
    /// Passed a suggestion's button, whose tag is the view of the main menu to open. The board then
    /// removes itself.
    void registexitGameGoToGuideEvent(NodeCallback guide) { guide_ = std::move(guide); }

    /// Null after a loss.
    HeroUpgradeAnimationLayer* getHeroUpgradeLayer() const;

private:
    struct ComputerSeat {
        WeakRef<TouchSprite> plate;
        WeakRef<Sprite> hero;
    };

    bool onInitDialog() override;
    void initWinUI();
    void initLoseUI();
    void palyResultLayerAnimationHeroUpgrade();
    void playexitButtonAnimation();

    void addComputerSeats();
    ComputerSeat createAIHeroDisplaySprite(const AIPlayerSettlementInfo& seat);
    void revealComputerSeats(float wait);
    void showHeroTip(Node* plate);
    void hideHeroTip();

    void exitGame();
    void exitGameGoToGuide(Node* button);

    PracticeResult result_;
    NodeCallback heroClick_;
    NodeCallback exit_;
    NodeCallback guide_;
    std::vector<ComputerSeat> seats_;
    WeakRef<Sprite> rays_;
    WeakRef<Sprite> roleBadge_;
    WeakRef<ClickableButtonSprite> returnButton_;
    WeakRef<HeroUpgradeAnimationLayer> heroUpgrade_;
    WeakRef<Node> heroTip_;
};

} // namespace grumbleton
