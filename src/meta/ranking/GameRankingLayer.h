#pragma once

#include <array>
#include <optional>

#include "foundation/dialogs/DialogLayer.h"
#include "model/RankingRecords.h"

namespace grumbleton {

class ClickableButtonSprite;
class GameRankingShowContentLayer;
class ZoomInOutPlusLabelButtonSprite;

/// The ranking dialog: a tab per board, the player's own rank above the list, and the footers of
/// the multiplayer and 3v3 boards. Each board is asked for once per opening and kept; a reply for
/// a board that is not in front is kept without being shown.
class GameRankingLayer : public DialogLayer {
public:
    // The tabs, by tag.
    static constexpr int kTeamTab = 13;
    static constexpr int kPvpTab = 15;
    static constexpr int kLordshipTab = 17;
    static constexpr int kTitlePlateTag = 14;
    static constexpr int kWaitRingTag = 10;
    static constexpr int kStripTag = 11;
    static constexpr int kNoRankTag = 20;
    static constexpr int kQuestionTag = 22;
    static constexpr int kFrameTag = 1001;

    CREATABLE(GameRankingLayer);
    explicit GameRankingLayer(NodeCallback rowClicked);
    ~GameRankingLayer() override;
    bool init() override;
    void cleanup() override;

    void registerCloseButtonClickedDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }
    void registerRefreshRankLayerDelegate(NodeCallback callback) {
        onRefresh_ = std::move(callback);
    }
    RankBoardKind getRankModeType() const { return mode_; }
    /// Just before the closed dialog goes, so that the owner can drop its backdrop.
    void setOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }

    void playerRequestRankWaitGrayLayer();
    void playerRequestRankInfoFailure();
    void playerRequestRankInfoTimeOut();
    void updateCurrentSelectedRankingList(const RankAllInfoFromServer& reply);

    /// An empty entry when the board shown last has no such player.
    RankSinglePlayerInfoFromServer getRankSinglePlayerInfoByPlayerID(std::uint16_t playerId) const;
    void playAnimiateWhenCloseCurrentLayer() override;

    void rankModeSelectCallBackFunc(int tab);
    /// Null for a board that is not built.
    GameRankingShowContentLayer* getBoard(RankBoardKind kind) const;
    bool isLoaded(RankBoardKind kind) const { return kept(kind).has_value(); }
    Node* getOwnRankSprite() const { return ownRank_; }
    Node* getFooter(RankBoardKind kind) const;
    ClickableButtonSprite* getTab(int tag) const;

    bool onTouchBegan(const Touch& touch) override;

private:
    static int slotOf(RankBoardKind kind);
    std::optional<RankAllInfoFromServer>& kept(RankBoardKind kind);
    const std::optional<RankAllInfoFromServer>& kept(RankBoardKind kind) const;

    void addFrame();
    void createRankTabButton(int tab, Point top, std::string_view title);
    void rejustModeSelectButton(int tab);
    void addTitlePlate();
    void handleGameServerDelayReturnNotDisplayRankingList(const RankAllInfoFromServer& reply);
    void displaySelectRankingList(const RankAllInfoFromServer& reply);
    GameRankingShowContentLayer* buildBoard(const RankAllInfoFromServer& reply);
    void addQuestionButton(Node* footer);
    void onQuestionClicked();
    void displaySelfRankingItemInfo(const RankAllInfoFromServer& reply);
    void showStrip(int text, float lineWidth);
    struct SwordPlace {
        Point position;
        float scale;
    };
    std::optional<SwordPlace> swordPlace(const Node& sword) const;
    void playSwordAnimation();
    void startSwordLight();
    void onCloseClicked();

    NodeCallback rowClicked_;
    NodeCallback onClose_;
    NodeCallback onRefresh_;
    Callback<> onGone_;
    RankBoardKind mode_ = RankBoardKind::Lordship;
    std::array<std::optional<RankAllInfoFromServer>, 3> replies_;
    std::array<Ref<GameRankingShowContentLayer>, 3> boards_;
    std::optional<RankAllInfoFromServer> shownLast_;
    Ref<Node> teamFooter_;
    Ref<Node> pvpFooter_;
    WeakRef<Node> frame_;
    WeakRef<Node> ownRank_;
    bool isFirstSelection_ = true;
    bool leaving_ = false;
};

} // namespace grumbleton
