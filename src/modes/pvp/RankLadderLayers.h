#pragma once

#include <vector>

#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class ClickableButtonSprite;

/// Whether a 1v1 rank run is over: three games lost, or more than eight victories or a streak of
/// more than eight.
bool isRankRunOver(const ServerPVP1V1RankModeCurrentLatestInfo& run);

/// The offer of a ticket for a 1v1 rank run, for gold. It only reports the choice.
class GamePVP1V1RankModeBuyTicketLayer : public DialogLayer {
public:
    static constexpr int kFrameTag = 1001;
    static constexpr int kBuyButtonTag = 1001;

    CREATABLE(GamePVP1V1RankModeBuyTicketLayer);
    explicit GamePVP1V1RankModeBuyTicketLayer(unsigned price);

    void registerConfirmUseGoldBuyGamePVP1V1RankModeTicketBtnClickedEventDelegate(
        NodeCallback buy) {
        buy_ = std::move(buy);
    }
    void registerQuitBtnClickedEventDelegate(NodeCallback quit) { quit_ = std::move(quit); }
    ClickableButtonSprite* getBuyButton() const;

    void playAnimiateWhenCloseCurrentLayer() override;

private:
    bool onInitDialog() override;

    unsigned price_;
    NodeCallback buy_;
    NodeCallback quit_;
};

/// The state of a 1v1 rank run: lives, victories, streak, the rewards reached, the results so far,
/// and the ways on. When the run needs a ticket it offers one. Each button only calls back.
class GamePVP1V1RankModeLatestInfoDisplayLayer : public CommonDisplayrLayer {
public:
    static constexpr int kContentTag = 1000;

    CREATABLE(GamePVP1V1RankModeLatestInfoDisplayLayer);
    GamePVP1V1RankModeLatestInfoDisplayLayer(ServerPVP1V1RankModeCurrentLatestInfo run,
                                             bool animate);
    bool init() override;

    void registerGamePVP1V1RankModeLatestInfoDisplayLayerQuitBtnClickedDelegate(NodeCallback f) {
        quit_ = std::move(f);
    }
    void registerGamePVP1V1RankModeLatestInfoDisplayLayerChallengeNextRivalBtnClickedDelegate(
        NodeCallback f) {
        challenge_ = std::move(f);
    }
    void registerGamePVP1V1RankModeLatestInfoDisplayLayerGiveUpBtnClickedDelegate(NodeCallback f) {
        giveUp_ = std::move(f);
    }
    void registerGamePVP1V1RankModeLatestInfoDisplayLayerWithTrophyLeaveBtnClickedDelegate(
        NodeCallback f) {
        trophy_ = std::move(f);
    }
    void registerGamePVP1V1RankModeLatestInfoDisplayLayerBuyTicketBtnClickedDelegate(
        NodeCallback f) {
        buyTicket_ = std::move(f);
    }

    /// Shows the new state, and pops what changed.
    void checkServerPVP1V1RankModeCurrentLatestInfoDisplayerRewardAnimate(
        const ServerPVP1V1RankModeCurrentLatestInfo& run);
    void showBuyTicketDisplayLayer(unsigned price);
    /// The buy button may be pressed again.
    void updateBuyTicketDisplayLayer();
    void removeBuyTicketDisplayLayer();

    const ServerPVP1V1RankModeCurrentLatestInfo& getDisplayedRun() const { return run_; }

private:
    void updateCurrentGamePVP1V1RankModeLatestInfoDisplayLayer(bool animate);
    void addPlank(Node* content, float y, std::uint8_t count, int caption, int numberTag,
                  const ArrayList<RewardAmountInfo>& rewards, bool streakPlank);
    void createCurrentGamePVP1V1RankModeLatestInfoDisplayLayerAllBtnSprite(bool usable);
    void showTip(const std::string& text, Point near);
    void hideTip();

    ServerPVP1V1RankModeCurrentLatestInfo run_;
    bool animate_;
    std::vector<WeakRef<ClickableButtonSprite>> buttons_;
    WeakRef<GamePVP1V1RankModeBuyTicketLayer> ticket_;
    WeakRef<Node> tip_;
    NodeCallback quit_, challenge_, giveUp_, trophy_, buyTicket_;
};

} // namespace grumbleton
