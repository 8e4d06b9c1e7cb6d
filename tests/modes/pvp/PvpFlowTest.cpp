/*
 * Drives the way from the lobby's choosers through the waiting panels into a PVP battle, with the
 * test answering in place of the server. The fixture unlocks the modes and has the server lose the
 * join request, so that joined() can send a room of the test's choice. Further pushes seat
 * players, remove them or start the game. The tests check the panel, the dimming and the scene
 * after each step, including refused joins, rooms that do not fit and lost connections. The last
 * test compares two ways of drawing the dimmed lobby.
 */
#include "engine/window/Display.h"
#include "lobby/LobbyTest.h"

#include "app/Connection.h"
#include "base/SettingsStore.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/ModeTable.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "modes/pvp/GamePVP1V1ModeSelectLayer.h"
#include "modes/pvp/MatchingPanels.h"
#include "modes/pvp/PVPGameScene.h"
#include "modes/pvp/PvpFlow.h"
#include "net/RoomMessages.h"

namespace grumbleton {
namespace {

using server::Mishap;

constexpr std::uint16_t kMe = 1;

// Builds a room entry for a player. Seats count from 1, and nothing here checks the number, so
// tests can also make seats that do not exist.
GameRoomPlayerInfo seated(std::uint16_t player, std::uint8_t seat) {
    return {.playerID = player, .nickName = "Guest", .seatNumber = seat};
}

class PvpFlowTest : public LobbyTest {
protected:
    PvpFlowTest() {
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<MultiplayerFlow>();
        LobbyFlows::shared().add<PvpFlow>();
        logIn([](server::Account& account) {
            account.storyProgress = "777";
            account.nickname = "Ragna";
        });
        SettingsStore& store = SettingsStore::shared();
        // Marks both mode buttons as already clicked once, so that a tap goes straight to the
        // mode.
        store.setBoolForKey("GamePVP5PeopleModeBtnFirstClickedFlag", true);
        store.setBoolForKey("GamePVP1V1FreeModeBtnFirstClickedFlag", true);
        LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
        locks.setPVP1V1FreeModeUnlockLevel(1);
        locks.setPVP1V1FreeModeUnlockLevelFlag(true);
        locks.setPVP5PeopleUnlockLevel(1);
        locks.setPVP5PeopSelectedModeClockLevelFlag(true);
        // The server hosts no games: the test answers for it.
        server().arrange(QuickJoinRoomRequest::kType, Mishap::LoseRequest);
    }

    void push(const TelegramBase& message) {
        server().push(kMe, message);
        wait(0.3F);
    }
    // Sends a room that fits: one open status per seat, and the player in seat 1 as ownSeat says.
    // The client refuses a room where these disagree, so keep them in step when changing this.
    void joined(GameRoomMode mode, std::uint8_t seats) {
        GameRoomInfo room{
            .roomID = 12, .roomMode = mode, .playTime = 1, .ownerSeat = 1, .ownSeat = 1};
        for (std::uint8_t seat = 0; seat < seats; ++seat) {
            room.seatStatuses.add(GameRoomInfo::kSeatOpen);
        }
        room.players = {seated(kMe, 1)};
        push(QuickJoinRoomResponse(room));
    }
    void choose(const char* picture) {
        tap(findByPicture(picture));
        wait(0.6F);
    }
    // Gives "none" when there is no matching panel, which keeps a closed panel apart from one that
    // counts nobody.
    std::string count() const {
        return find<GamePVPCustomModeMatchingLayer>()
                   ? std::to_string(find<GamePVPCustomModeMatchingLayer>()->getJoined())
                   : "none";
    }
};

TEST_F(PvpFlowTest, A1V1FreeGameWaitsOnItsPanelUntilTheStart) {
    enter();
    lobby_->open(LobbyEntry::OneVersusOne);
    wait(0.6F);
    ASSERT_NE(find<GamePVP1V1ModeSelectLayer>(), nullptr);
    // The fixture unlocks the free duel but not the rank one, so this tap must leave the chooser
    // open.
    choose("ui_button_1v1rank_normal.png");
    ASSERT_NE(find<GamePVP1V1ModeSelectLayer>(), nullptr) << "the rank game stays chained";
    choose("ui_button_1v1_normal.png");
    EXPECT_EQ(find<GamePVP1V1ModeSelectLayer>(), nullptr);
    ASSERT_NE(find<Game1V1ModePlayerWaittingLayer>(), nullptr);
    EXPECT_EQ(find<NetTransLayer>(), nullptr) << "the panel is the only sign of waiting";
    // The search is limited to the panel, so the same words elsewhere in the lobby would not
    // satisfy it.
    EXPECT_NE(findByText(languageText().getFreeRaceTxt(), find<Game1V1ModePlayerWaittingLayer>()),
              nullptr)
        << "the mode's picture carries its name";

    joined(GameRoomMode::OneVersusOne, 2);
    EXPECT_NE(find<Game1V1ModePlayerWaittingLayer>(), nullptr);
    push(StartGaneFromRoomResponse{});
    step(2);
    auto* battle = dynamic_cast<PVPGameScene*>(scene());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getModeType(), ModeType::OneVersusOneFree);
    // The room was sent with a playTime of 1, and the battle has to give 30 seconds for an answer.
    EXPECT_EQ(battle->getAnswerTime(), 30);
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), GameDisplayerLayerEnum::Room);
}

TEST_F(PvpFlowTest, ARefusedJoinLeavesTheLobbyAsItWas) {
    enter();
    lobby_->open(LobbyEntry::OneVersusOne);
    wait(0.6F);
    choose("ui_button_1v1_normal.png");
    QuickJoinRoomResponse refused;
    // A nonzero error makes the reply a refusal, and the room in it is left unset.
    refused.setError(1);
    push(refused);
    answerPrompt(ErrorId::kRequestRefused);
    wait(0.5F);
    EXPECT_EQ(find<Game1V1ModePlayerWaittingLayer>(), nullptr);
    EXPECT_EQ(find<NetTransLayer>(), nullptr);
    EXPECT_FALSE(isDarkened());
}

// A reply whose room is not of the mode asked for, or has players where its mode has no seats, is
// refused as a refused join is: nothing of it is shown or kept, and the player leaves it.
TEST_F(PvpFlowTest, ARoomThatDoesNotFitTheModeAskedForIsRefusedAndLeft) {
    struct Case {
        const char* what;
        GameRoomMode asked;
        GameRoomMode sent;
        std::vector<std::uint8_t> seats; ///< Of the players; the player sits in the first.
        // Sent apart from the player list, so that a case can make the two disagree.
        std::uint8_t ownSeat;
    };
    // Each case breaks one rule. Seat 6 is outside a room of five even though ownSeat agrees with
    // it. With players in seats 2 and 3 and ownSeat 1, nobody sits where the player should. Seats
    // {1, 1} put two players in one place.
    const Case cases[] = {
        {"five seats asked, eight sent",
         GameRoomMode::FivePlayers,
         GameRoomMode::EightPlayers,
         {1, 2, 6, 7, 8},
         1},
        {"a duel asked, a room of three sent",
         GameRoomMode::OneVersusOne,
         GameRoomMode::Custom,
         {1, 2, 3},
         1},
        {"a mode without seats", GameRoomMode::FivePlayers, static_cast<GameRoomMode>(5), {}, 1},
        {"the player in no seat of the room",
         GameRoomMode::FivePlayers,
         GameRoomMode::FivePlayers,
         {6},
         6},
        {"the player not among the players",
         GameRoomMode::FivePlayers,
         GameRoomMode::FivePlayers,
         {2, 3},
         1},
        {"two players in one seat",
         GameRoomMode::OneVersusOne,
         GameRoomMode::OneVersusOne,
         {1, 1},
         1},
    };
    enter();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Set to 0 so that the check below can tell whether the refused room's id, 12, was stored.
        gameData().getGameRoomAllPlayerInfoObjectPtr()->setGameRoomID(0);
        // Arranged anew for each case, so that the server does not answer the join itself.
        server().arrange(QuickJoinRoomRequest::kType, Mishap::LoseRequest);
        // The flow is called directly instead of through the buttons, because the cases vary the
        // mode. The assertion makes sure that the request was accepted for sending.
        ASSERT_TRUE(lobby_->flow<PvpFlow>()->onSendQuickJoinRomeEvent(
            each.asked, each.asked == GameRoomMode::OneVersusOne
                            ? PVPModeSelectRoomType::OneVersusOneFree
                            : PVPModeSelectRoomType::MultiPlayer));
        wait(0.3F);
        // Taken after the join has gone out and before the reply is pushed, so the one request
        // more at the end is the client leaving the room.
        const auto requests = server().newestTraffic().requestsHandled;
        GameRoomInfo room{.roomID = 12,
                          .roomMode = each.sent,
                          .playTime = 1,
                          .ownerSeat = 1,
                          .ownSeat = each.ownSeat};
        for (int seat = 0; seat < roomSeatCount(each.sent); ++seat) {
            room.seatStatuses.add(GameRoomInfo::kSeatOpen);
        }
        for (const std::uint8_t seat : each.seats) {
            // Players get ids 1, 2, 3 in the order of their seats, so the first one is kMe. Seats
            // {2, 3} thus put the player in seat 2.
            room.players.add(seated(static_cast<std::uint16_t>(room.players.size() + 1), seat));
        }
        push(QuickJoinRoomResponse(room));
        answerPrompt(ErrorId::kRequestRefused);
        wait(0.5F);
        EXPECT_EQ(gameData().getGameRoomAllPlayerInfoObjectPtr()->getGameRoomID(), 0)
            << "the room is not kept";
        EXPECT_EQ(count(), "none");
        EXPECT_EQ(find<Game1V1ModePlayerWaittingLayer>(), nullptr);
        EXPECT_EQ(find<NetTransLayer>(), nullptr);
        EXPECT_FALSE(isDarkened());
        EXPECT_EQ(server().newestTraffic().requestsHandled, requests + 1) << "the room is left";
    }
}

// The room goes with the connection: the panel does not look for a rival for good, and YES, once
// the server is back, searches again.
TEST_F(PvpFlowTest, A1V1SearchThatLosesItsServerAsksToReconnectAndSearchesAgain) {
    enter();
    lobby_->open(LobbyEntry::OneVersusOne);
    wait(0.6F);
    choose("ui_button_1v1_normal.png");
    joined(GameRoomMode::OneVersusOne, 2);
    ASSERT_NE(find<Game1V1ModePlayerWaittingLayer>(), nullptr);

    stopServer();
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected, 1)) << describe();
    // The panel must be gone as soon as the prompt is up, before the question is answered.
    EXPECT_EQ(find<Game1V1ModePlayerWaittingLayer>(), nullptr);
    startServer();
    // Arranged on the restarted server before YES is given, because YES sends the join again.
    server().arrange(QuickJoinRoomRequest::kType, Mishap::LoseRequest);
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([this] { return find<Game1V1ModePlayerWaittingLayer>() != nullptr; }, 5))
        << describe();
    joined(GameRoomMode::OneVersusOne, 2);
    push(StartGaneFromRoomResponse{});
    step(2);
    EXPECT_NE(dynamic_cast<PVPGameScene*>(scene()), nullptr);
}

// A join whose answer never comes cuts the connection: the panel does not outlive it.
TEST_F(PvpFlowTest, A1V1JoinThatTimesOutClosesItsPanel) {
    enter();
    lobby_->open(LobbyEntry::OneVersusOne);
    wait(0.6F);
    choose("ui_button_1v1_normal.png");
    // No reply is pushed, so the join lost by the fixture's arrangement runs into its time limit.
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([] { return isConnected(); }, 5));
    // Leaves time for a panel to come back after the reconnection. Unlike the search that had
    // already been given a room, this one must not start again.
    wait(1);
    EXPECT_EQ(find<Game1V1ModePlayerWaittingLayer>(), nullptr);
    EXPECT_FALSE(isDarkened());
}

TEST_F(PvpFlowTest, TheMatchingPanelCountsTheSeatsTakenAndCancelIsOffWhileFull) {
    enter();
    lobby_->open(LobbyEntry::Multiplayer);
    wait(0.6F);
    choose("ui_button_expert_normal.png");
    joined(GameRoomMode::FivePlayers, 5);
    EXPECT_EQ(count(), "1");
    EXPECT_NE(findByText("(1/5)"), nullptr);

    // Player 2 takes seat 2 and makes the count 2. The next two messages must change nothing.
    push(JoinedRoomGotResponse(seated(2, 2)));
    push(JoinedRoomGotResponse(seated(3, 9)));
    push(JoinedRoomGotResponse(seated(4, 2)));
    EXPECT_EQ(count(), "2") << "seat 9 is no seat, and seat 2 is taken";
    push(PlayerLevelUpResponse(4));
    EXPECT_EQ(count(), "2") << "nobody sat in seat 4";
    // Seats 3 to 5 are filled by players of the same number, which brings the count from 2 to 5.
    for (std::uint8_t seat = 3; seat <= 5; ++seat) {
        push(JoinedRoomGotResponse(seated(seat, seat)));
    }
    EXPECT_NE(findByText("(5/5)"), nullptr);
    // The pointer is used for both taps, which works because the first tap must leave the panel
    // open.
    auto* cancel = find<ClickableButtonSprite>(find<GamePVPCustomModeMatchingLayer>());
    tap(cancel);
    wait(0.5F);
    EXPECT_EQ(count(), "5") << "a full room cannot be left";

    // One free seat is enough to turn cancel on again: the count falls to 4, and the same tap now
    // closes the panel.
    push(PlayerExitedGotResponse(5));
    EXPECT_EQ(count(), "4");
    tap(cancel);
    wait(0.5F);
    EXPECT_EQ(count(), "none");
    EXPECT_FALSE(isDarkened());
}

TEST_F(PvpFlowTest, AnAutoMatchedGameStartsWithTheSeatsThatTheRoomHolds) {
    enter();
    lobby_->open(LobbyEntry::Multiplayer);
    wait(0.6F);
    choose("ui_button_expert_normal.png");
    joined(GameRoomMode::FivePlayers, 5);
    for (std::uint8_t seat = 2; seat <= 5; ++seat) {
        push(JoinedRoomGotResponse(seated(seat, seat)));
    }
    // This room starts by a different message from the duel's, and both have to lead to the
    // battle.
    push(StartedGameFromRoomGotResponse(0));
    step(2);
    auto* battle = dynamic_cast<PVPGameScene*>(scene());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getModeType(), ModeType::FiveSeats);
    EXPECT_EQ(battle->getAnswerTime(), 30);
}

// The chooser's backdrop dims the whole lobby, toolbar and offer column included, in the window
// drawn part by part as in the scene drawn whole.
TEST_F(PvpFlowTest, TheLobbyUnderThe1V1ChooserIsDimmedAlikeWhenDrawnPartByPart) {
    enter();
    Display& display = *Director::shared().getDisplay();
    constexpr Size kPixels{683, 384};
    // Draws the lobby once before the loop, so that the frames that follow can be drawn as changes
    // to it.
    display.update(scene(), winSize(), kPixels);
    for (int frame = 0; frame < 60; ++frame) {
        // Five frames pass with the plain lobby before the chooser opens, so the comparison covers
        // the bright lobby, the change and the dimmed state.
        if (frame == 5) {
            lobby_->open(LobbyEntry::OneVersusOne);
        }
        step();
        // A pixel or two of an odd width rounds apart at a picture's edge.
        ASSERT_LE(pixelsUnlikeWhole(kPixels, 4), 4) << "frame " << frame;
    }
    // Without this the test could pass with no chooser open, since an undimmed lobby would also
    // look the same drawn both ways.
    EXPECT_TRUE(isDarkened());
}

} // namespace
} // namespace grumbleton
