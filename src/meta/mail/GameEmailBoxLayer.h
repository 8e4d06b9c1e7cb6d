#pragma once

#include <cstdint>
#include <vector>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/TouchSprite.h"
#include "model/MailRecords.h"

namespace grumbleton {

/// One row of the mail box; its tag is its mail id. A finished touch calls the notice callback for
/// a notice and the reward callback for any other kind, with the row.
class GameEmailBoxSingleEmailSprite : public TouchSprite {
public:
    static constexpr int kIconTag = 1;

    CREATABLE(GameEmailBoxSingleEmailSprite);
    explicit GameEmailBoxSingleEmailSprite(ServerSingleEmailSummaryInfo summary);
    bool init() override;

    const ServerSingleEmailSummaryInfo& getServerSingleEmailSummaryInfo() const { return summary_; }
    void registerGameEmailBoxReadNoticeBtnAndReadRewardInfoBtnDelegate(NodeCallback notice,
                                                                       NodeCallback reward);
    /// Greys the labels and swaps the icon for its done look.
    void updateReadRewardInfoBtnSprite();
    void removeNewReceiveEmailMarkSprite();
    /// Keeps the row's copy of its summary in step with the box.
    void setSummary(const ServerSingleEmailSummaryInfo& summary) { summary_ = summary; }

private:
    void onReleased(Node* row);

    ServerSingleEmailSummaryInfo summary_;
    WeakRef<LabelTTF> title_;
    WeakRef<LabelTTF> date_;
    WeakRef<Node> newMark_;
    NodeCallback onNotice_;
    NodeCallback onReward_;
};

/// The mail box: the player's mail as rows, unread first, with a pigeon on the frame. Rows are
/// found in the content layer by their mail id.
class GameEmailBoxLayer : public DialogLayer {
public:
    static constexpr int kScrollViewTag = 1001;
    static constexpr int kTouchPriority = -10;

    CREATABLE(GameEmailBoxLayer);
    GameEmailBoxLayer(ArrayList<ServerSingleEmailSummaryInfo> summaries, NodeCallback notice,
                      NodeCallback reward);
    bool init() override;
    void cleanup() override;

    void registerGameEmailBoxLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        onClose_ = std::move(close);
    }

    /// Runs at the end of the closing, before the box goes: the owner takes its backdrop away.
    void setOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }

    void setScrollViewLayerHideOrShow(bool visible);
    Node* getGameEmailBoxScrollViewContentLayer() const { return content_; }
    GameEmailBoxSingleEmailSprite* getRow(std::uint32_t mailID) const;
    const ArrayList<ServerSingleEmailSummaryInfo>& getSummaries() const { return summaries_; }

    /// Marks the first summary of that id read.
    void setSpecifiedEmailAlreadyViewed(std::uint32_t mailID);
    /// Marks it taken, so that the next placing sorts it with the finished mail.
    void setSpecifiedEmailAttachmentsTaken(std::uint32_t mailID);
    void updateCurrentAllGameEmailBoxSingleEmailSpritePosition();
    std::size_t getClientNotReadEmailCountNumber() const;

    void playAnimiateWhenCloseCurrentLayer() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void addFrame();
    void addList();
    void onCloseCurrentLayerFromParent();
    void playBirdAnimation();

    ArrayList<ServerSingleEmailSummaryInfo> summaries_;
    std::vector<WeakRef<GameEmailBoxSingleEmailSprite>> rows_;
    NodeCallback onNotice_;
    NodeCallback onReward_;
    NodeCallback onClose_;
    Callback<> onGone_;
    bool leaving_ = false;
    WeakRef<Node> frame_;
    WeakRef<Node> content_;
    WeakRef<Node> scrollView_;
    std::vector<WeakRef<Sprite>> beams_;
    WeakRef<Node> closeButton_;
    WeakRef<Sprite> pigeon_;
    int lastBird_ = 0;
};

} // namespace grumbleton
