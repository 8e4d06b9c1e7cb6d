/*
 * Plays battles of PVPGameScene while the test itself sends the server's messages, then checks
 * which scene the player ends on and what the player's data holds. The fixture's constructor logs
 * in and fills the shared room data with two players. enter() shows the scene and lets it load,
 * start() sends the start that brings up the table, and push() delivers what follows. The order
 * matters, since messages about the table have nothing to act on before start(). The battles end
 * by a refused start, silence, quitting or a result.
 */
#include "modes/pvp/PVPGameScene.h"

#include "app/SceneRouter.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/GameLayer.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/pvp/GamePVP1V1RankModeResultLayer.h"
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"
#include "modes/pvp/GamePVPModeSettlementLayers.h"
#include "net/AccountMessages.h"
#include "net/GameEventMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/SettlementMessages.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using server::Mishap;

constexpr std::uint16_t kMe = 1;
constexpr std::uint16_t kRival = 2;

/// A battle against a server that this test speaks for: it pushes what a server hosting the game
/// would send, and the real server answers the rest.
class PVPGameSceneTest : public OnlineTest {
protected:
    struct MainMenu : Scene {};

    PVPGameSceneTest() {
        SceneRouter::shared().mainMenu = [] { return make<MainMenu>(); };
        logIn();
        gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
        GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
        room.setGameCurrentRoomMode(GameRoomMode::OneVersusOne);
        // The room is part of the shared game data, so it is emptied before the two players are
        // added. Seats count from 1 here, while the messages of a running battle count positions
        // from 0: the player in seat 1 is position 0 in start().
        room.setGameRoomAllPlayerInfo({});
        room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = kMe, .role = GameRoleGuard, .seatNumber = 1});
        room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = kRival, .role = GameRoleIntruder, .seatNumber = 2});
        // A streak of 4 differs from both outcomes that the tests look for, 5 after a win and 0
        // after an escape.
        playerInfo().setPlayerPVP1V1StreakTimes(4);
    }

    // Null once another scene is shown, so use the result only while the battle is still running.
    PVPGameScene* battle() const { return dynamic_cast<PVPGameScene*>(scene()); }
    bool isInLobby() const { return dynamic_cast<MainMenu*>(scene()) != nullptr; }

    /// Until the loading has ended and the start has been asked for.
    void enter(ModeType mode = ModeType::OneVersusOneFree) {
        // The server does not host games, so these go unanswered.
        server().arrange(ClientNoticeServerLoadingEndAndGameStartRequest::kType,
                         Mishap::LoseRequest);
        server().arrange(ClientNoticeServerCurrentPlayerQuitGameRequest::kType,
                         Mishap::LoseRequest);
        runScene(PVPGameScene::create(30, mode, GameType::PVP, 2));
        wait(3);
    }
    // The frames after the push let the client take the message in. Their 0.3 seconds count
    // towards the times that the tests measure.
    void push(const TelegramBase& message) {
        server().push(kMe, message);
        wait(0.3F);
    }
    void start() {
        push(GameStartGotResponse({{kMe, 0}, {kRival, 1}}));
        ASSERT_NE(battle()->getGameLayer(), nullptr) << describe();
    }
    // In this message result 2 marks the winner and 1 the loser. The 40 gold goes to the local
    // player whichever side wins.
    ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse freeResult(bool won) const {
        ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse over;
        over.players = {{.playerID = kMe,
                         .result = static_cast<std::uint8_t>(won ? 2 : 1),
                         .goldRewards = {{1, 40}}},
                        {.playerID = kRival, .result = static_cast<std::uint8_t>(won ? 1 : 2)}};
        over.winningStreak = won ? 5 : 0;
        return over;
    }
    // The local player is the guard in this room, and that role's games are kept at index 0. The
    // numbers are wins, losses and escapes, so {0, 0, 1} is one escape. An empty record reads as
    // zeros.
    static GameWinRataInfo guardSide() {
        const auto record = playerInfo().getSpecial1V1FreeModeInfo();
        return record.empty() ? GameWinRataInfo{} : record.at(0);
    }
};

TEST_F(PVPGameSceneTest, WithoutAStartTheBattleGoesBackToTheLobby) {
    enter();
    EXPECT_FALSE(isInLobby());
    GameStartGotResponse refused;
    refused.setError(1);
    push(refused);
    EXPECT_TRUE(isInLobby()) << "a refused start";
    EXPECT_TRUE(gameData().getMarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag());

    // The refused start has set this flag, so it is cleared before the second battle begins.
    gameData().setMarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag(false);
    enter();
    // enter() has already let 3 seconds pass, so this check falls kStartSeconds + 1 after the
    // scene was shown, and the next one kStartSeconds + 3 after it. A limit counted from the
    // moment the scene appears would fail here: the count has to begin later, during the loading
    // or at its end.
    wait(PVPGameScene::kStartSeconds - 2);
    EXPECT_FALSE(isInLobby());
    wait(2);
    EXPECT_TRUE(isInLobby()) << "no start in time";

    // With no connection at all, no start can come: the loading screen must not stay.
    stopServer();
    disconnectFromServer();
    runScene(PVPGameScene::create(30, ModeType::OneVersusOneFree, GameType::PVP, 2));
    ASSERT_TRUE(waitUntil([this] { return isInLobby(); }, 10));
}

TEST_F(PVPGameSceneTest, AServerThatFallsSilentAfterTheStartEndsTheBattle) {
    enter();
    // Before the table these have nothing to act on.
    push(PlayerEnterCertainStatusResponse(0, PlayerStatusDead, kNoSeatNumber));
    push(ServerSendClientHeartbeatInfoResponse{});
    start();
    // start() has used 0.3 seconds, so the silence has lasted kHeartbeatSeconds - 0.7 here, just
    // too short for the prompt. Two seconds later it is 1.3 seconds over the limit.
    wait(PVPGameScene::kHeartbeatSeconds - 1);
    EXPECT_EQ(findPrompt(ErrorId::kGameDisconnected), nullptr);
    wait(2);
    answerPrompt(ErrorId::kGameDisconnected);
    EXPECT_TRUE(isInLobby());
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(),
              GameDisplayerLayerEnum::OneVersusOneChooser);
}

TEST_F(PVPGameSceneTest, LeavingAliveIsAnEscapeAndEndsTheStreak) {
    enter();
    start();
    // The return button's handler is called directly. The first question is declined and must
    // leave the battle running; the second is accepted.
    battle()->onResponseGamePVPModeReturnBtnClickedWithGameScene();
    answerPrompt(ErrorId::kConfirmQuitPVP, false);
    EXPECT_FALSE(isInLobby());
    battle()->onResponseGamePVPModeReturnBtnClickedWithGameScene();
    answerPrompt(ErrorId::kConfirmQuitPVP);
    EXPECT_TRUE(isInLobby());
    // enter() has the quit request lost, so the escape and the cleared streak are the client's own
    // bookkeeping and not the effect of a reply.
    EXPECT_EQ(guardSide(), (GameWinRataInfo{0, 0, 1}));
    EXPECT_EQ(playerInfo().getPlayerPVP1V1StreakTimes(), 0);
}

TEST_F(PVPGameSceneTest, AFinishedGameIsNoEscapeWhenThePlayerComesBackOffline) {
    enter();
    start();
    const int gold = playerInfo().getGold();
    push(freeResult(true));
    EXPECT_NE(find<GamePVP1V1FreeModeSettlementLayer>(), nullptr);
    EXPECT_EQ(playerInfo().getGold(), gold + 40);
    EXPECT_EQ(guardSide(), (GameWinRataInfo{1, 0, 0}));
    EXPECT_EQ(playerInfo().getPlayerPVP1V1StreakTimes(), 5);

    disconnectFromServer();
    // The result has already been recorded when the connection goes. Leaving through this prompt
    // must not count as quitting alive does, which would turn the record into {1, 0, 1} and the
    // streak into 0.
    battle()->updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(0);
    answerPrompt(ErrorId::kDisconnectedInBackground);
    EXPECT_TRUE(isInLobby());
    EXPECT_EQ(guardSide(), (GameWinRataInfo{1, 0, 0}));
    EXPECT_EQ(playerInfo().getPlayerPVP1V1StreakTimes(), 5);
}

TEST_F(PVPGameSceneTest, TheBoardOfARoomGameCountsToTheNewScoreAndLetsThePlayerGo) {
    GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
    room.setGameCurrentRoomMode(GameRoomMode::FivePlayers);
    playerInfo().setCurrentStandardModePlayerScore(120);
    enter(ModeType::FiveSeats);
    start();
    GamePVPStandardModeOverResponse over;
    // The score change of -3 takes 120 to 117. Player 77 was never added to the room, so the board
    // also has to cope with a result for somebody it has no entry for.
    over.players = {
        {.playerID = kMe,
         .result = 1,
         .rank = 0,
         .score = -3,
         .goldRewards = {{1, 30}},
         .otherRewards = {{51, 12}, {99, 7777}},
         .diamondRewards = {{61, 2}}},
        {.playerID = kRival, .result = 2, .rank = 4, .score = 9, .goldRewards = {{1, 60}}},
        {.playerID = 77, .result = 2, .goldRewards = {{1, 500}}}};
    push(over);
    ASSERT_NE(find<GamePVPStandardModeSettlementLayer>(), nullptr);
    EXPECT_EQ(playerInfo().getCurrentStandardModePlayerScore(), 120) << "the board stores it";

    const float returnWait = GamePVPModeSettlementLayerBase::kReturnWait +
                             4 * GamePVPModeSettlementLayerBase::kEntrySeconds;
    // The score is stored during this wait and not when the message arrives, so the new value and
    // its text are looked for after the counts have run.
    wait(returnWait);
    EXPECT_EQ(playerInfo().getCurrentStandardModePlayerScore(), 117);
    EXPECT_NE(findByText("117"), nullptr) << "the count ends on the stored score";
    EXPECT_NE(findByText("Unranked"), nullptr);
    EXPECT_EQ(findByText("+7777"), nullptr) << "reward 99 is unknown, and shows no icon";
    EXPECT_NE(findByText("+12"), nullptr);
    wait(1);
    tap(findByPicture("ui_button_Scoreboard_return.png"));
    wait(0.5F);
    EXPECT_TRUE(isInLobby()) << "no question once the game is over";
    // The chooser to return to follows the mode: this five-player room leads to the multiplayer
    // one, while a duel leads to the one-versus-one chooser.
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(),
              GameDisplayerLayerEnum::MultiplayerChooser);
}

TEST_F(PVPGameSceneTest, ARankDefeatTakesTheLivesThatTheServerReports) {
    ServerPVP1V1RankModeCurrentLatestInfo run;
    run.lives = 3;
    playerInfo().setServerPVP1V1RankModeCurrentLatestInfo(run);
    enter(ModeType::OneVersusOneRank);
    start();
    // Result 2 goes with a defeat in this message, whereas freeResult() uses 2 for the winner. The
    // stored lives go from 3 to the 2 sent here.
    push(ServerNoticeClientPVPStandard1V1RankModeGameOverResponse({.result = 2, .livesLeft = 2}));
    ASSERT_NE(find<GamePVP1V1RankModeResultLayer>(), nullptr);
    EXPECT_EQ(playerInfo().getServerPVP1V1RankModeCurrentLatestInfo().lives, 2);
    wait(1);
    EXPECT_NE(findByPicture("ui_1v1rank_hp_0.png"), nullptr) << "the leftmost heart empties";
    wait(GamePVP1V1RankModeResultLayer::kReturnWait);
    tap(findByPicture("ui_button_Scoreboard_return.png"));
    wait(0.5F);
    EXPECT_TRUE(isInLobby());
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

TEST_F(PVPGameSceneTest, AFallenGuardIsToldThatTheGameGoesOnWithoutIt) {
    enter(ModeType::FiveSeats);
    start();
    push(GameRolesGotResponse({{0, GameRoleGuard, true}, {1, GameRoleLord, true}}));
    // Read from the language table, so that the search follows whatever wording the table holds.
    const std::string banner = languageText().getGameUITipTitleInfoTxt()[22];
    push(PlayerEnterCertainStatusResponse(1, PlayerStatusDead, kNoSeatNumber));
    EXPECT_EQ(findByText(banner), nullptr) << "another seat's death";
    push(PlayerEnterCertainStatusResponse(0, PlayerStatusDead, kNoSeatNumber));
    EXPECT_NE(findByText(banner), nullptr);
    // Once the game is over the board says how it went, and the band no longer shows under it.
    GamePVPStandardModeOverResponse over;
    over.players = {{.playerID = kMe, .result = 1, .goldRewards = {{1, 30}}}};
    push(over);
    ASSERT_NE(find<GamePVPStandardModeSettlementLayer>(), nullptr);
    EXPECT_EQ(findByText(banner), nullptr);
    EXPECT_EQ(findByPicture("ui_bg_rpg_starlist_txtbg.png"), nullptr);
}

// The host's wait and the table's bar end together only within a frame or two: when the hero's fall
// comes first, its question goes with it, and the next hero's choice counts down on a bar of its
// own, which runs unseen: the choice's countdown shows the time.
TEST_F(PVPGameSceneTest, AHeroThatFallsWhileAskedForABeerTakesItsPromptAndBarAlong) {
    enter();
    start();
    GameLayer& table = *battle()->getGameLayer();
    // Finds the local player's countdown bar, or null if there is none. It looks at the layer's
    // children and not at visibility, so it also finds a bar that runs hidden.
    const auto localBar = [&](GameLayer& on) -> ProgressTimer* {
        for (Node* child : on.localPanel().getProgressLayer()->getChildren()) {
            if (auto* bar = dynamic_cast<ProgressTimer*>(child)) {
                return bar;
            }
        }
        return nullptr;
    };
    push(NoticeSelfNeedPlayCardDetailTypeResponse(0, BEER, BluffCause{}, 1));
    ASSERT_NE(table.texts().tipBox(), nullptr);
    // With the 0.3 seconds of the push this makes 15 of the 30 seconds, hence 50 percent. The
    // tolerance of 2 percent is 0.6 seconds.
    wait(14.7F);
    ASSERT_NE(localBar(table), nullptr);
    EXPECT_NEAR(localBar(table)->getPercentage(), 50, 2) << "the host waits 30 seconds";

    push(PlayerEnterCertainStatusResponse(0, PlayerStatusDead, kNoSeatNumber));
    EXPECT_EQ(table.texts().tipBox(), nullptr);
    EXPECT_EQ(localBar(table), nullptr);
    push(ServerAskClientCertainPlayerSelectHeroResponse(0));
    EXPECT_EQ(table.texts().tipBox(), nullptr);
    // The layer is hidden, yet the new bar must still run in it, as the percentage below shows.
    EXPECT_FALSE(table.localPanel().getProgressLayer()->isVisible());
    // Again 0.3 seconds have gone in the push: 30 of 60 seconds is 50 percent. A bar still set to
    // 30 seconds would have run out by now.
    wait(29.7F);
    ASSERT_NE(localBar(table), nullptr);
    EXPECT_NEAR(localBar(table)->getPercentage(), 50, 2) << "the host waits twice as long";
}

} // namespace
} // namespace grumbleton
