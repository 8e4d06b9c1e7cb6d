#pragma once

#include "foundation/Engine.h"
#include "foundation/touch/TouchSprite.h"
#include "model/RankingRecords.h"

// One ranking board: its rows, its list, and the footer that it decorates.

namespace grumbleton {

class GameUiTip;

/// One row. Its tag is the player's id.
class GameRankingSinglePlayerSprite : public TouchSprite {
public:
    static constexpr int kPriority = -4;

    CREATABLE(GameRankingSinglePlayerSprite);
    explicit GameRankingSinglePlayerSprite(RankSinglePlayerInfoFromServer entry);
    bool init() override;

    Size getRankRowSize() const { return getContentSize(); }
    const RankSinglePlayerInfoFromServer& getEntry() const { return entry_; }

private:
    void addBadge();
    void addScore();
    void addRates();
    void addPlayer();

    RankSinglePlayerInfoFromServer entry_;
};

/// The rows of a board, best on top; short lists start at the top of a four-row window.
class GameRankScrollContentLayer : public Layer {
public:
    CREATABLE(GameRankScrollContentLayer);
    GameRankScrollContentLayer(ArrayList<RankSinglePlayerInfoFromServer> entries,
                               NodeCallback rowClicked);
    bool init() override;

    Size getViewSize() const { return viewSize_; }
    GameRankingSinglePlayerSprite* getRow(std::uint16_t playerId) const;

private:
    ArrayList<RankSinglePlayerInfoFromServer> entries_;
    NodeCallback rowClicked_;
    Size viewSize_;
};

/// A board: its list in a scroll view, and what it puts on its footer.
class GameRankingShowContentLayer : public Layer {
public:
    CREATABLE(GameRankingShowContentLayer);
    explicit GameRankingShowContentLayer(NodeCallback rowClicked)
        : rowClicked_(std::move(rowClicked)) {}

    /// The plaque that a footer strip is made with; a board writes its line over it.
    static constexpr int kFooterPlateTag = 1;

    /// A lordship board, or a multiplayer board with its footer.
    void updateStanderdRankLayer(const RankAllInfoFromServer& reply, Node* footer);
    /// A 3v3 board with its footer.
    void updatePlayerRankLayer(const RankAllInfoFromServer& reply, Node* footer);

    GameRankScrollContentLayer* getList() const { return list_; }
    GameUiTip* getActivityTip() const { return activityTip_; }

private:
    void addEmptyText(const RankAllInfoFromServer& reply);
    void createScrollViewLayer(const RankAllInfoFromServer& reply);
    void addRewardPlate(Node* footer, float scale);
    Node* addEventSeal(Node* footer);

    NodeCallback rowClicked_;
    WeakRef<GameRankScrollContentLayer> list_;
    WeakRef<GameUiTip> activityTip_;
};

} // namespace grumbleton
