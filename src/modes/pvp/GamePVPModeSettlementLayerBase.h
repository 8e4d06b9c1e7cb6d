#pragma once

#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/RoomRecords.h"
#include "model/SettlementRecords.h"
#include "modes/pvp/SettlementRewards.h"

namespace grumbleton {

class ClickableButtonSprite;
class ExLabelBMFont;
class GameRoomAllPlayerInfo;
class HeroUpgradeAnimationLayer;
class ZoomInOutButtonSprite;

using SettlementResults = ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo>;
using HeroGains = ArrayList<GameSingleHeroGotExpInfo>;

/// The board after a game that the server settles per player: won or lost, the local player's
/// portrait and role, gold and diamonds as two filling tubes, an icon per reward, the bonus notes,
/// and in room games the new rank and score. Its return button is its only way out. It writes the
/// standard-mode rank and score of the profile once, when it shows them.
class GamePVPModeSettlementLayerBase : public DialogLayer {
public:
    static constexpr float kEntrySeconds = 0.45F;
    static constexpr float kReturnWait = 2.45F;

    ~GamePVPModeSettlementLayerBase() override;

    void registerGamePVPModeReturnBtnFaceBookShareBtnTwitterShareBtnClickedDelegate(
        NodeCallback back) {
        back_ = std::move(back);
    }
    /// Shows or hides both tabs, and lets them be touched or not.
    void setCurrentLayerCutoverTabVisible(bool visible);
    void setm_GamePVPModeSettlementLayerScoringTabBtnSpriteVisible();
    void setGamePVPModeSettlementLayerOtherPlayerTabBtnSpriteVisible();

    HeroUpgradeAnimationLayer* getHeroUpgradeLayer() const;
    void setHeroUpgradeLayer(HeroUpgradeAnimationLayer* layer);

    const SettlementRewards& rewards() const { return rewards_; }

protected:
    GamePVPModeSettlementLayerBase(GameRoomAllPlayerInfo* room, SettlementResults results,
                                   GameRewardAssembleInfo bonuses, HeroGains heroes,
                                   NodeCallback heroClick);

    bool onInitDialog() override;
    /// A tab was chosen; the base swaps the tab pictures and empties the lower area.
    virtual void onResponseScoreBtnClickedEnd(Node* tab);
    virtual void onResponseOtherPlayerBtnClickedEnd(Node* tab);

    bool isOneVersusOne() const;
    /// The local player won; known once the dialog is built.
    bool won() const { return won_; }
    const SettlementResults& results() const { return results_; }
    GameRoomAllPlayerInfo* room() const { return room_; }
    /// A reward's icon with its amount; null for a reward that the table does not know.
    ZoomInOutButtonSprite* createRewardIcon(const SettlementReward& reward, float gridScale,
                                            bool wide, float labelDrop);
    /// Places icons on the plank's grid and keeps them among those shown.
    void adjustmentGamePlayerAllRewardSpriteCoordinate(const std::vector<Node*>& icons);
    /// Places player rows in two columns and keeps them.
    void adjustmentAllGamePlayerInfoSpriteCoordinate(const std::vector<Node*>& rows);
    void clearShown();
    Sprite* plank() const { return plank_.get(); }

private:
    void addFrame(bool won);
    void addIdentityBox(bool won);
    void addTabs();
    void addNothingEarnedNote();
    void playResultLayerAnimationHeroUpgrade();
    void dropIn(Node* node, float wait, float scaleX) const;
    void popIcon(Node* icon, float wait) const;
    void gameFlagAnimitionAfterCallBackFunctionRunGoldProgressTimer();
    void fillGoldTube(bool won);
    void fillDiamondTube();
    void writeTubeAmount(Node* tube, std::uint32_t amount, float rightX, bool struck);
    Point iconPlace(std::size_t index, const RewardGrid& grid, Size iconSize) const;

    void accordingOrderCreateGameRewardInfoSprite();
    void flyToCounter(const Node* icon, bool gold);
    void showPlayerPVPModeScoreChangeAnimation();
    void updateCurrentPlayerIntegralInfo();
    void updatePlayerScoreLabel();
    void createExpAddtionAnimate();
    void removeExpAdditionAnimate();
    void keepNoteInWindow(Node* note, float rightEnd);

    void onResponseBtnClickedBeginButton(Node* tab);
    void onResponseGameGoldProgressBarClickedBeginShowTip(Node* tube);
    void onResponseGameExpProgressBarClickedBeginShowTip(Node* tube);
    void onResponseGameRewardSpriteClickedBeginShowTip(Node* icon);
    void onResponseGameRewardSpriteClickedBeginRemoveTip(Node* node);
    void showTip(const std::string& text, float width);
    void onResponseGamePVPModeReturnBtnClicked();

    GameRoomAllPlayerInfo* room_;
    SettlementResults results_;
    GameRewardAssembleInfo bonuses_;
    HeroGains heroes_;
    NodeCallback heroClick_;
    NodeCallback back_;
    SettlementRewards rewards_;
    GameRole role_ = GameRoleNone;
    bool won_ = false;
    float delayBase_ = 0;
    std::size_t nextEntry_ = 0;
    ArrayList<std::uint16_t> bonusesLeft_;
    int scoreChange_ = 0;
    int scoreStep_ = 0;

    WeakRef<Sprite> box_;
    WeakRef<Sprite> plank_;
    WeakRef<Sprite> banner_;
    WeakRef<Sprite> rays_;
    std::vector<WeakRef<Node>> shownOnDrop_; ///< Flags, portrait and role.
    WeakRef<ZoomInOutButtonSprite> goldTube_;
    WeakRef<ZoomInOutButtonSprite> diamondTube_;
    WeakRef<Sprite> goldIcon_;
    WeakRef<Sprite> diamondIcon_;
    WeakRef<ClickableButtonSprite> scoreTab_;
    WeakRef<ClickableButtonSprite> othersTab_;
    WeakRef<ClickableButtonSprite> returnButton_;
    WeakRef<ExLabelBMFont> nothingEarned_;
    WeakRef<Sprite> scoreHalo_;
    WeakRef<ExLabelBMFont> scoreLabel_;
    WeakRef<HeroUpgradeAnimationLayer> heroUpgrade_;
    std::vector<WeakRef<Node>> shown_;
    std::vector<WeakRef<Node>> bonusNotes_;
    WeakRef<Node> tip_;
};

} // namespace grumbleton
