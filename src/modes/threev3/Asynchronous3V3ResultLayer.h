#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

class ClickableButtonSprite;
class HeroUpgradeAnimationLayer;
class NumCountDownLabel;

/// The board after a settled 3v3 fight. A win: the heroes' experience, the opponent's credit
/// falling under a red cross, the player's rising, the gold and diamonds won and their lordship
/// and boost bonuses one by one. A loss: the credit falling by half, the gold, and three ways to
/// grow stronger. The profile holds the settlement already; the board only shows it.
class Asynchronous3V3ResultLayer : public DialogLayer {
public:
    static constexpr int kPriority = -15;
    static constexpr int kButtonPriority = -16;
    /// Children that the animation finds again.
    enum Tag {
        kOpponentFrameTag = 1,
        kCrossTag = 2,
        kDropArrowTag = 3,
        kOpponentNameTag = 4,
        kWinBadgeTag = 5,
        kRiseArrowTag = 6,
        kReturnTag = 7,
        kTraceTag = 8,
        kCoinHolderTag = 9,
        kCreditIconTag = 20,
        kCounterTag = 21,
        kLossShareTag = 22,
    };
    static constexpr std::uint8_t kWon = 1;

    static Asynchronous3V3ResultLayer* create(const Game3V3ModeGameOverServerResultInfo& result,
                                              const Game3V3ModeCounterpartPlayerInfo& opponent,
                                              const Game3V3ModeSelfPlayerInfo& own,
                                              NodeCallback portraitEvent, std::uint8_t outcome) {
        return make<Asynchronous3V3ResultLayer>(result, opponent, own, std::move(portraitEvent),
                                                outcome);
    }
    Asynchronous3V3ResultLayer(Game3V3ModeGameOverServerResultInfo result,
                               Game3V3ModeCounterpartPlayerInfo opponent,
                               const Game3V3ModeSelfPlayerInfo& own, NodeCallback portraitEvent,
                               std::uint8_t outcome);

    void registerExitGameEvent(NodeCallback exit) { exit_ = std::move(exit); }
    /// Passed the pressed card's button, whose tag is the lobby's view to open.
    void registexitGameGoToGuideEvent(NodeCallback guide) { guide_ = std::move(guide); }

    HeroUpgradeAnimationLayer* getHeroUpgradeLayer() const { return upgrade_.get(); }
    NumCountDownLabel* counter() const;
    ClickableButtonSprite* returnButton() const;
    /// The heroes shown: the team's, the one the player led second.
    const ArrayList<GameSingleHeroGotExpInfo>& displayHeroes() const { return heroes_; }

    /// The heroes of the result that are in the team, the led one (slot 2) put second.
    static ArrayList<GameSingleHeroGotExpInfo> heroesToShow(
        const ArrayList<GameSingleHeroGotExpInfo>& results,
        const ArrayList<Game3V3ModeSingleHeroInfo>& team);

private:
    bool onInitDialog() override;
    /// The time the board waits for the heroes' experience before its own steps.
    float afterUpgrade();
    void addUpgrade();

    // The win (Asynchronous3V3ResultLayer.cpp).
    void buildWin();
    void playWinAnimationHeroUpgrade();
    void playerWinPlayCounterCupAndLabelAnimation();
    void playerWinplaySelfRewardAnimation();
    void createAdditionAnimation();
    void addBonusRow(std::size_t index, float delayBefore);
    void addExperienceRows();

    // The loss and the common steps (Asynchronous3V3ResultLoss.cpp).
    void buildLoss();
    void playLoseAnimationHeroUpgrade();
    void playDropScoreAnimate();
    void uparrowAndCupFadeOut();
    void playExitButtonAnimation();
    void addReturnButton(float labelDrop);
    void exitGame(Node* button);
    void exitGameGoToGuide(Node* button);
    Node* addRow(Point place, int z, std::string_view icon, float iconScale, std::size_t title,
                 std::uint16_t amount, const char* unit);
    /// The credit before the fight, from the credit after it and its change: none below zero,
    /// even where a server's change is larger than the credit it says that it led to.
    static int creditBefore(std::uint16_t credit, std::int16_t change);

    Game3V3ModeGameOverServerResultInfo result_;
    Game3V3ModeCounterpartPlayerInfo opponent_;
    ArrayList<GameSingleHeroGotExpInfo> heroes_;
    /// Lordship and boost experience, gold and diamonds, each 0 once its row has been shown.
    std::uint16_t pending_[6] = {};
    bool won_;
    NodeCallback portraitEvent_;
    NodeCallback exit_;
    NodeCallback guide_;
    WeakRef<HeroUpgradeAnimationLayer> upgrade_;
    WeakRef<NumCountDownLabel> diamondCounter_;
    std::vector<WeakRef<Node>> experienceRows_;
    std::vector<WeakRef<Node>> rewardRows_;
    int goldShown_ = 0;
    int diamondsShown_ = 0;
};

} // namespace grumbleton
