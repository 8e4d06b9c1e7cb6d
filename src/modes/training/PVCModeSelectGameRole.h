#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/GameEnums.h"
#include "model/GameRewardSpriteInfo.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class SpecialCardConfigLayer;
class ZoomInOutPlusLabelButtonSprite;

/// The earlier form of the practice set-up: the role buttons with the reward of the picked role,
/// the special cards, and a start button that claims the reward. From a progress value above 7 on,
/// the special cards may be configured and the start is closed.
class PVCModeSelectGameRole : public DialogLayer {
public:
    static constexpr int kPriority = -1;
    static constexpr int kButtonPriority = -2;
    static constexpr int kFadeTag = 4103;

    struct Callbacks {
        NodeCallback close;
        NodeCallback reward;
        NodeCallback start;
        NodeCallback tip;
        NodeCallback buyCard; ///< The special-card screen's purchase.
        NodeCallback money;   ///< The special-card screen's currency button.
    };

    CREATABLE(PVCModeSelectGameRole);
    explicit PVCModeSelectGameRole(GameRoomMode mode);

    void registerCurrentLayerClickedResponseDelegate(Callbacks callbacks) {
        callbacks_ = std::move(callbacks);
    }
    std::uint8_t getCurrentPVCPracticeDojoModeGameProgressInfo() const { return progress_; }
    void setCurrentPVCPracticeDojoModeGameProgressInfo(std::uint8_t progress) {
        progress_ = progress;
    }
    GameRole getGamePlayerGameRole() const { return role_; }
    void setGamePlayerGameRole(GameRole role) { role_ = role; }
    bool getCurrentPVCPracticeDojoModeGameRewardReceiveFlag() const { return rewardReceived_; }
    void setCurrentPVCPracticeDojoModeGameRewardReceiveFlag(bool received) {
        rewardReceived_ = received;
    }
    SpecialCardConfigLayer* getCurrentSpecialCardConfigLayer() const { return cardScreen_.get(); }
    ZoomInOutPlusLabelButtonSprite* getSpecifiedCardInfoLookOverBtnSprite() const {
        return cardButton_.get();
    }
    const ArrayList<GameRewardSpriteInfo>& getCurrentGameRewardSpriteInfoArray() const {
        return rewards_;
    }
    Node* getStartButton() const { return start_.get(); }
    Node* getSelectionMark() const { return mark_.get(); }

    bool onTouchBegan(const Touch& touch) override;

private:
    bool onInitDialog() override;
    void addRoleButtons();
    void addCardPanel();
    void addStartPanel();
    void onRoleChosen(Node* button);
    void showReward();
    void handleConfigurationCanIntoGameCardEvent();
    void animitionAfterEnterSpecialCardConfigLayerCallBack();
    void onResposeGamePVCPVCPracticeDojoModeReceiveRewardBtnSpriteClickedEnd();

    std::uint8_t progress_;
    GameRole role_ = GameRoleLord;
    bool rewardReceived_ = false;
    Callbacks callbacks_;
    ArrayList<GameRewardSpriteInfo> rewards_;
    WeakRef<Sprite> paper_;
    WeakRef<Node> mark_;
    WeakRef<Node> preview_;
    WeakRef<Node> start_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> cardButton_;
    WeakRef<SpecialCardConfigLayer> cardScreen_;
};

} // namespace grumbleton
