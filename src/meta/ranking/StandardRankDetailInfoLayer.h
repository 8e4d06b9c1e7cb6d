#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/TouchSprite.h"
#include "model/RankingRecords.h"

namespace grumbleton {

class GameStandardRankingRewardInfo;
class GameUiTip;

/// One band of the reward list. Every second row goes without its background, so that the list is
/// striped.
class StandardRankSignalDetailInfoSprite : public TouchSprite {
public:
    CREATABLE(StandardRankSignalDetailInfoSprite);
    StandardRankSignalDetailInfoSprite(int index, const GameStandardRankingRewardInfo& band,
                                       RankBoardKind mode);
    bool init() override;

    Size getRankRowSize() const { return getContentSize(); }

private:
    void addRange();
    void addReward(float x, int amount, bool withBonus);

    int index_;
    const GameStandardRankingRewardInfo& band_;
    RankBoardKind mode_;
};

/// The reward bands of the multiplayer or the 3v3 board, with the player's own band marked. It
/// slides up from below the window and back down when touched outside.
class StandardRankDetailInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -132;

    CREATABLE(StandardRankDetailInfoLayer);
    explicit StandardRankDetailInfoLayer(RankAllInfoFromServer reply);
    bool init() override;

    Node* getPanel() const { return panel_; }
    /// Null for a band that the list leaves out.
    Node* getRow(int index) const;
    bool isHighlighted(int index) const;
    bool onTouchBegan(const Touch& touch) override;
    void playCloseCurrentLayerAnimate();

private:
    void createPVPMultiModeRankRewardListLayer();
    void createAsynchrous3v3ModeRankRewardListLayer();
    void addEventBanner();
    void updateStanderdRankLayer();
    void frameTheList();

    RankAllInfoFromServer reply_;
    WeakRef<Node> panel_;
    WeakRef<Node> list_;
    WeakRef<GameUiTip> activityTip_;
    WeakRef<Node> banner_;
    bool leaving_ = false;
};

} // namespace grumbleton
