#pragma once

#include <vector>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/GameRewardSpriteInfo.h"
#include "model/MailRecords.h"

namespace grumbleton {

class GraySprite;
class GameUiTip;

/// One mail over the mail box: its paragraphs, up to six attachment slots and, while they are not
/// taken, the take button. Every callback gets the dialog.
class GameSpecifiedEmailDetailInfoLayer : public DialogLayer {
public:
    static constexpr int kFrameTag = 2353;
    static constexpr int kTouchPriority = -12;
    /// The duration labels of speed-up items, from the first slot's on.
    static constexpr int kDurationTag = 2323;

    CREATABLE(GameSpecifiedEmailDetailInfoLayer);
    explicit GameSpecifiedEmailDetailInfoLayer(ServerSingleEmailDetailInfo detail);
    bool init() override;

    const ServerSingleEmailDetailInfo& getServerSingleEmailDetailInfo() const { return detail_; }
    void registerGameSpecifiedEmailDetailInfoLayerCloseBtnClickedEndEventDelegate(
        NodeCallback close, NodeCallback take, NodeCallback outside);

    /// The presentation of the shown attachments, from where their icons stand.
    const ArrayList<GameRewardSpriteInfo>& getCurrentGameRewardSpriteInfoArray() const {
        return rewards_;
    }
    /// The taken look: no take button, every slot and icon grey.
    void deleteCurrentLayerSubCommitRewardBtnSprite();
    bool hasTakeButton() const { return static_cast<bool>(takeButton_); }

    void playAnimiateWhenCloseCurrentLayer() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void addBody();
    void addTakeButton();
    void showCurrentEmailAllRewardSprite(bool grey);
    void addAttachment(std::size_t slot, const SingleEmailRewardInfo& attachment, bool grey);
    void onCloseCurrentLayerFromParent();
    void onResponseReceiveRewardeBtnClickedEndCallBack();
    void onTipBegan(Node* icon);
    void onTipEnded(Node* icon);

    ServerSingleEmailDetailInfo detail_;
    ArrayList<GameRewardSpriteInfo> rewards_;
    std::vector<WeakRef<GraySprite>> slots_;
    std::vector<WeakRef<GraySprite>> icons_;
    std::vector<WeakRef<Node>> durations_;
    WeakRef<Node> frame_;
    WeakRef<Node> takeButton_;
    WeakRef<Node> takeBackground_;
    WeakRef<GameUiTip> tip_;
    NodeCallback onClose_;
    NodeCallback onTake_;
    NodeCallback onOutside_;
};

} // namespace grumbleton
