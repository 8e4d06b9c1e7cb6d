/*
 * Declares a dialog that reports a wish to close through one callback and its going through
 * another. The owner registers both, then answers the first by calling
 * playAnimiateWhenCloseCurrentLayer.
 */
#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/RankingRecords.h"

namespace grumbleton {

class GamePlayerInfoCommonLayer;

/// A ranked player's profile over the ranking board. It keeps its own copy of what it shows.
class GameRankingPlayerInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -8;

    CREATABLE(GameRankingPlayerInfoLayer);
    GameRankingPlayerInfoLayer(RankSinglePlayerInfoFromServer entry,
                               RankModeSinglePlayerDetailInfo details);
    bool init() override;

    void registerCloseButtonClickedDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }
    void setOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }
    // Serves the cross and outside touches alike, so the sender is ignored.
    void onResponseCloseButtonClicked(Node* sender);
    void playAnimiateWhenCloseCurrentLayer() override;
    bool onTouchBegan(const Touch& touch) override;

    const RankSinglePlayerInfoFromServer& getEntry() const { return entry_; }
    GamePlayerInfoCommonLayer* getCard() const { return card_; }

private:
    RankSinglePlayerInfoFromServer entry_;
    RankModeSinglePlayerDetailInfo details_;
    NodeCallback onClose_;
    Callback<> onGone_;
    // Weak, because the node tree holds the children; test it before use, as onTouchBegan does.
    WeakRef<Node> frame_;
    WeakRef<GamePlayerInfoCommonLayer> card_;
    bool leaving_ = false;
};

} // namespace grumbleton
