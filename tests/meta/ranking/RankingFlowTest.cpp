/*
 * Plays the ranking window through the real lobby: opening it, changing tabs, looking at profiles
 * and reward bands, and recovering when the server refuses, stays silent or is gone. A test calls
 * enter to log in and reach the lobby, then openBoard, then tapTab for further boards; each helper
 * relies on the one before it. Loading is asynchronous, so the helpers wait until a board reports
 * itself loaded before rows or footers are read. Failures are arranged on the server before the
 * tap that sends the request.
 */
#include <algorithm>

#include "app/Connection.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "engine/text/BitmapFont.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/SharedScale.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/LobbyFlow.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "meta/ranking/GameRankingBoard.h"
#include "meta/ranking/GameRankingLayer.h"
#include "meta/ranking/GameRankingPlayerInfoLayer.h"
#include "meta/ranking/RankingFlow.h"
#include "meta/ranking/StandardRankDetailInfoLayer.h"
#include "net/AccountMessages.h"
#include "net/RankingMessages.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/Boards.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using Board = GameRankingLayer;

class RankingFlowTest : public OnlineTest {
protected:
    explicit RankingFlowTest(const HarnessOptions& options = {}) : OnlineTest(options) {
        // The list of flows is shared by the whole process. Emptying it first leaves the ranking
        // flow as the lobby's one flow, and the destructor empties it again so that nothing
        // carries over into the next test.
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<RankingFlow>();
    }
    ~RankingFlowTest() override { LobbyFlows::shared().clear(); }

    // Logs in as a fixed player and waits until the lobby has dropped its loading layer. A score
    // of 0 leaves the multiplayer standing untouched; a higher one comes with three settled games,
    // so that the player counts as having played.
    void enter(std::int32_t pvpScore = 0) {
        logIn([pvpScore](server::Account& account) {
            account.nickname = "Ragna";
            account.lordshipPoints = 1234;
            if (pvpScore > 0) {
                account.part<server::PvpStanding>().gamesSettled = 3;
                account.part<server::PvpStanding>().tableGames = 3;
                account.part<server::PvpStanding>().score = pvpScore;
            }
        });
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }
    RankingFlow& flow() const { return *lobby_->flow<RankingFlow>(); }
    Board* board() const { return flow().getBoard(); }
    /// The menu's ranking button.
    void tapRankingButton() { tap(lobby_->getMainMenuLayer()->getButton(LobbyEntry::Ranking)); }
    void openBoard() {
        tapRankingButton();
        ASSERT_TRUE(
            waitUntil([this] { return board() && board()->isLoaded(RankBoardKind::Lordship); }));
        wait(1.5F);
    }
    void tapTab(int tab, RankBoardKind kind) {
        tap(board()->getTab(tab));
        // The kind has to be the one that belongs to the tab, or the wait watches the wrong board.
        // For a board loaded earlier the condition holds at once, and the half second alone covers
        // the change of view.
        ASSERT_TRUE(waitUntil([&] { return board()->isLoaded(kind); }));
        wait(0.5F);
    }
    /// The rows of the board in front, top first.
    std::vector<GameRankingSinglePlayerSprite*> rows() const {
        // Reads the board in front, so a test must have chosen its tab first. The cast is
        // unchecked and relies on the list holding nothing but player rows.
        GameRankScrollContentLayer* list = board()->getBoard(board()->getRankModeType())->getList();
        std::vector<GameRankingSinglePlayerSprite*> found;
        for (Node* child : list->getChildren()) {
            found.push_back(static_cast<GameRankingSinglePlayerSprite*>(child));
        }
        // The order of the children says nothing about their place on the screen. Y grows upwards,
        // so the greatest Y is the top row.
        std::ranges::sort(found,
                          [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); });
        return found;
    }
    // Returns the first bitmap label found two levels below the own rank sprite, or an empty
    // string if there is none. It depends on the rank's label coming before other labels there.
    std::string ownRankText() const {
        for (Node* child : board()->getOwnRankSprite()->getChildren()) {
            for (Node* grandchild : child->getChildren()) {
                if (auto* label = dynamic_cast<ExLabelBMFont*>(grandchild)) {
                    return label->getString();
                }
            }
        }
        return "";
    }

    WeakRef<MainMenuScene> lobby_;
};

TEST_F(RankingFlowTest, EveryBoardIsAskedForOnceAndShowsWhatAFreshLoginSays) {
    enter(1500);
    openBoard();
    EXPECT_EQ(board()->getRankModeType(), RankBoardKind::Lordship);
    ASSERT_EQ(rows().size(), server::kBoardRows) << "the regulars fill the board";
    EXPECT_EQ(rows().front()->getEntry().rankPosition, 1);
    GameRankingShowContentLayer* lordship = board()->getBoard(RankBoardKind::Lordship);

    tapTab(Board::kPvpTab, RankBoardKind::PVP);
    // Read now, because the next tab puts another board's own rank in the same place.
    const std::string pvpRank = ownRankText();
    tapTab(Board::kTeamTab, RankBoardKind::Asynchronous3V3);
    EXPECT_EQ(ownRankText(), "--") << "no team, no place";

    tap(board()->getTab(Board::kLordshipTab));
    wait(0.5F);
    EXPECT_EQ(board()->getBoard(RankBoardKind::Lordship), lordship) << "kept, not asked again";
    EXPECT_EQ(board()->getRankModeType(), RankBoardKind::Lordship);
    EXPECT_FALSE(isWaitingForServer());

    // What the login says of the multiplayer rank is what the board says.
    logIn();
    const std::uint32_t loginRank = playerInfo().getCurrentStandardModePlayerRankInfo();
    // Places 1 to 3 are written as a single space, later ones as digits, so 4 gives "4". A login
    // rank of 0 would be expected as a space too, while a player without a place reads "--"; the
    // score given to enter is what earns this player a place.
    EXPECT_EQ(pvpRank, loginRank <= 3 ? " " : std::to_string(loginRank));
}

// In Russian one tab's caption has to shrink; the other tab not chosen shrinks with it, whichever
// board is in front, so that neither reads smaller than its neighbour.
class RankingTabsInRussianTest : public RankingFlowTest {
protected:
    RankingTabsInRussianTest() : RankingFlowTest({.language = "ru"}) {}

    /// The size the caption's letters are drawn at within its tab.
    float captionSize(int tab) const { return drawnScale(*board()->getTab(tab)->getLabel()); }
};

TEST_F(RankingTabsInRussianTest, TheTabsNotChosenSetTheirCaptionsAtOneSize) {
    enter();
    openBoard();
    // Starts at the full size, 1.2. If no caption shrinks it stays there and the last check fails,
    // since the limit is 1.2 * 0.97 = 1.164; equal sizes alone would not show that shrinking took
    // place.
    float smallest = 1.2F;
    // The window opens on Lordship, so beginning with another tab and ending with Lordship makes
    // every tap a real change of board.
    for (const auto& [chosen, kind] : {std::pair{Board::kPvpTab, RankBoardKind::PVP},
                                       std::pair{Board::kTeamTab, RankBoardKind::Asynchronous3V3},
                                       std::pair{Board::kLordshipTab, RankBoardKind::Lordship}}) {
        if (chosen != Board::kLordshipTab) {
            tapTab(chosen, kind);
        } else {
            tap(board()->getTab(chosen));
            wait(0.5F);
        }
        std::vector<float> sizes;
        for (const int tab : {Board::kTeamTab, Board::kPvpTab, Board::kLordshipTab}) {
            // The chosen tab is left out, as the common size is a matter of the other two.
            if (tab != chosen) {
                sizes.push_back(captionSize(tab));
            }
        }
        ASSERT_EQ(sizes.size(), 2U);
        EXPECT_NEAR(sizes[0], sizes[1], 1e-3F) << chosen;
        smallest = std::min({smallest, sizes[0], sizes[1]});
    }
    EXPECT_LT(smallest, 1.2F * 0.97F) << "a caption had to shrink";
}

TEST_F(RankingFlowTest, ARowOpensThatPlayersProfileAndAStandardRowItsMultiplayerPage) {
    enter();
    openBoard();
    tapTab(Board::kPvpTab, RankBoardKind::PVP);
    GameRankingSinglePlayerSprite* top = rows().front();
    // Copied before the tap, so the comparison further down does not depend on the row.
    const std::string nickname = top->getEntry().rankNickName;
    tap(top);
    ASSERT_TRUE(waitUntil([this] { return flow().getPlayerDetail() != nullptr; }));
    wait(1.5F);
    EXPECT_EQ(flow().getPlayerDetail()->getEntry().rankNickName, nickname);
    EXPECT_EQ(flow().getPlayerDetail()->getEntry().rankKind, RankBoardKind::PVP);
    EXPECT_NE(findByText(nickname, flow().getPlayerDetail()), nullptr);

    tap(findByPicture("ui_button_close_normal.png", flow().getPlayerDetail()));
    wait(1);
    // Two separate things must be gone: the flow's own reference to the page and the page in the
    // scene.
    EXPECT_EQ(flow().getPlayerDetail(), nullptr);
    EXPECT_EQ(find<GameRankingPlayerInfoLayer>(), nullptr);
}

// The Russian countdown is long; the team board's event seal stands over the footer's left end.
TEST_F(RankingTabsInRussianTest, TheSeasonCountdownKeepsClearOfTheEventSeal) {
    enter();
    // Set after the login and before the window opens, so that the team board is built with the
    // event already on.
    playerInfo().setFirstChargeDetailInfoArrayList(
        {{FirstChargeCommodityEnum::Asynchronous3V3, 0}});
    openBoard();
    tapTab(Board::kTeamTab, RankBoardKind::Asynchronous3V3);
    const Node* seal =
        findByPicture("ui_icon_mode_event.png", board()->getBoard(RankBoardKind::Asynchronous3V3));
    ASSERT_NE(seal, nullptr) << "an event for the teams is on";
    const Node* countdown = nullptr;
    for (const Node* child : board()->getFooter(RankBoardKind::Asynchronous3V3)->getChildren()) {
        if (child->getDisplayedText().find("сезона") != std::string::npos) {
            countdown = child;
        }
    }
    ASSERT_NE(countdown, nullptr);
    // Both boxes are in world coordinates because the two nodes have different parents. Touching
    // edges still pass.
    EXPECT_GE(countdown->getWorldBoundingBox().minX(), seal->getWorldBoundingBox().maxX());
}

TEST_F(RankingFlowTest, EachFooterKeepsItsPlaqueUnderTheLineItsBoardWrites) {
    enter(5000);
    openBoard();
    for (const auto& [tab, kind] : {std::pair{Board::kPvpTab, RankBoardKind::PVP},
                                    std::pair{Board::kTeamTab, RankBoardKind::Asynchronous3V3}}) {
        tapTab(tab, kind);
        Node* footer = board()->getFooter(kind);
        ASSERT_NE(footer->getParent(), nullptr);
        EXPECT_NE(findByPicture("ui_leaderboard_explain.png", footer), nullptr);
        EXPECT_NE(findByPicture("ui_goldbg.png", footer), nullptr);
        EXPECT_NE(footer->getChildByTag(Board::kQuestionTag), nullptr);
    }
}

TEST_F(RankingFlowTest, TheQuestionMarkListsTheBandsAndMarksTheOwnOne) {
    // The high score is what makes band 1 the player's own, and so the highlighted one below.
    enter(5000); // first place
    openBoard();
    tapTab(Board::kPvpTab, RankBoardKind::PVP);
    tap(board()->getFooter(RankBoardKind::PVP)->getChildByTag(Board::kQuestionTag));
    wait(1.5F);
    auto* list = find<StandardRankDetailInfoLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isHighlighted(1));
    EXPECT_FALSE(list->isHighlighted(2));
    EXPECT_NE(list->getRow(7), nullptr);

    tap(Point{5, 5}); // outside the panel
    wait(1.5F);
    EXPECT_EQ(find<StandardRankDetailInfoLayer>(), nullptr);
}

TEST_F(RankingFlowTest, ARefusedBoardShowsTheStripAndATapOnItAsksAgain) {
    enter();
    server().arrange(TELE_DETAIL_TYPE::ClientNoticeServerSendRankInfoRequest,
                     server::Mishap::Refuse);
    tapRankingButton();
    ASSERT_TRUE(waitUntil([this] { return board() && board()->getChildByTag(Board::kStripTag); }));
    EXPECT_FALSE(board()->isLoaded(RankBoardKind::Lordship));
    wait(1.5F);
    // The refusal arranged above is used up by the first request, so this second one is answered
    // normally.
    tap(board()->getChildByTag(Board::kStripTag));
    ASSERT_TRUE(waitUntil([this] { return board()->isLoaded(RankBoardKind::Lordship); }));
    EXPECT_EQ(board()->getChildByTag(Board::kStripTag), nullptr);
    EXPECT_EQ(rows().size(), server::kBoardRows);
}

// The time-out cuts the connection, so the answer never comes: once the player has reconnected,
// the board offers to ask again rather than wait on.
TEST_F(RankingFlowTest, ABoardThatIsNeverAnsweredOffersToAskAgainAfterTheReconnection) {
    enter();
    server().arrange(TELE_DETAIL_TYPE::ClientNoticeServerSendRankInfoRequest,
                     server::Mishap::LoseRequest);
    tapRankingButton();
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([] { return isConnected(); }, 20));
    ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }, 20));
    ASSERT_NE(board()->getChildByTag(Board::kStripTag), nullptr) << describe();
    tap(board()->getChildByTag(Board::kStripTag));
    ASSERT_TRUE(waitUntil([this] { return board()->isLoaded(RankBoardKind::Lordship); }));
    EXPECT_EQ(rows().size(), server::kBoardRows);
}

TEST_F(RankingFlowTest, WithoutAConnectionTheStripOffersToReconnectAndTheBoardFollows) {
    enter();
    stopServer();
    // The client has to notice the loss before the tap. Otherwise the window could still open as
    // if connected and send its request.
    ASSERT_TRUE(waitUntil([] { return !isConnected(); }));
    tapRankingButton();
    ASSERT_TRUE(waitUntil([this] { return board() && board()->getChildByTag(Board::kStripTag); }));
    // Opening the window without a connection shows the strip and nothing more; the prompt to
    // reconnect is raised by the tap on the strip.
    EXPECT_EQ(findPrompt(ErrorId::kNotConnected), nullptr) << "the opening asks nothing";
    wait(1.5F);
    tap(board()->getChildByTag(Board::kStripTag));
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected));
    startServer();
    // Answered once the server is back. No further tap on the strip follows, so the board has to
    // load on its own after the login.
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([this] { return board()->isLoaded(RankBoardKind::Lordship); }, 20))
        << "the board is asked for again after the login";
    EXPECT_EQ(rows().size(), server::kBoardRows);
}

TEST_F(RankingFlowTest, ClosingTheBoardTakesItsBackdropAway) {
    enter();
    openBoard();
    tap(findByPicture("ui_button_close_normal.png", board()));
    wait(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(find<GameRankingLayer>(), nullptr);
    // The backdrop is a node of its own in the common layer. Left behind, it would go on darkening
    // the lobby after the window has closed.
    EXPECT_EQ(find<ColorLayer>(lobby_->getCommonUILayer()), nullptr);
}

} // namespace
} // namespace grumbleton
