/*
 * Runs the lobby and the room screen against a test server. A request can be lost or its reply
 * delayed, and the test pushes the server's messages itself, so it decides what arrives and when.
 * RoomFlowTest logs in and opens a room; its tests compare the room record, the seats and the
 * layer in front. The lobby must be entered before a room is joined. The later tests look at the
 * border between the two: the lobby's dialogs and news must wait while the room is in front and go
 * on when the player is back.
 */
#include "lobby/LobbyTest.h"

#include "app/StoredAccount.h"
#include "base/SettingsStore.h"

#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "lobby/guide/GuideFlow.h"
#include "meta/medals/MedalScreens.h"
#include "meta/medals/MedalWidgets.h"
#include "meta/signin/GameRegisterDetailInfoLayer.h"
#include "meta/signin/SignInFlow.h"
#include "modes/pvp/GameRoomPlayerSeatSprite.h"
#include "modes/pvp/PvpFlow.h"
#include "modes/pvp/RoomFlow.h"
#include "modes/pvp/RoomLayer.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/MailMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/RoomMessages.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/celebrations/LevelUpAnimations.h"
#include "widgets/profile/PlayerBaseDetailInfoSprite.h"
#include "widgets/progress/GameTaskAchievementCompleteAnimationLayer.h"

namespace grumbleton {
namespace {

using server::Mishap;

// The local player's id, which is also the player that the test server's messages are sent to.
constexpr std::uint16_t kMe = 1;

// The default ready state, 1, is that of a player who is seated but not ready, so a guest made
// here keeps the host from starting until a ready message comes.
GameRoomPlayerInfo seated(std::uint16_t player, std::uint8_t seat, std::uint8_t ready = 1) {
    return {.playerID = player,
            .nickName = "Guest " + std::to_string(player),
            .seatNumber = seat,
            .readyState = ready};
}

/// A room with a host, opened as a join reply opens it; the test speaks for the server.
class RoomFlowTest : public LobbyTest {
protected:
    explicit RoomFlowTest(const HarnessOptions& options = {}) : LobbyTest(options) {
        // The flows are registered before a lobby is made, because joinRoom and roomLayer ask the
        // lobby for them later.
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<MultiplayerFlow>();
        LobbyFlows::shared().add<PvpFlow>();
        LobbyFlows::shared().add<RoomFlow>();
        logIn([](server::Account& account) {
            account.storyProgress = "777";
            account.nickname = "Ragna";
        });
    }

    void push(const TelegramBase& message) {
        // The short wait lets the message arrive and be handled, so a test can check its effect on
        // the very next line.
        server().push(kMe, message);
        wait(0.3F);
    }
    /// Seats 1 (the player, host), 3 and 6 taken of `seats`, or the player alone.
    void openRoom(GameRoomMode mode = GameRoomMode::Custom, std::uint8_t seats = 7,
                  bool alone = false) {
        enter();
        joinRoom(mode, seats, alone);
    }
    /// The join, asked for by code and answered by the test, and the room screen in front.
    void joinRoom(GameRoomMode mode = GameRoomMode::Custom, std::uint8_t seats = 7,
                  bool alone = false) {
        // The real request is lost on purpose. Otherwise the server could answer it too, and its
        // reply would compete with the one pushed below.
        server().arrange(QuickJoinRoomRequest::kType, Mishap::LoseRequest);
        lobby_->flow<PvpFlow>()->onSendQuickJoinRomeEvent(mode, PVPModeSelectRoomType::MultiPlayer);
        GameRoomInfo room{
            .roomID = 4, .roomMode = mode, .playTime = 1, .ownerSeat = 1, .ownSeat = 1};
        for (std::uint8_t seat = 0; seat < seats; ++seat) {
            room.seatStatuses.add(GameRoomInfo::kSeatOpen);
        }
        // The host comes with ready state 2, so only the guests in seats 3 and 6 can hold up the
        // start.
        room.players = {seated(kMe, 1, 2)};
        if (!alone) {
            GameRoomPlayerInfo third = seated(3, 3);
            // Copied in as the room is built, so a test that needs medals has to set them before
            // it opens the room.
            third.medals = thirdMedals_;
            room.players.add(third);
            room.players.add(seated(6, 6));
        }
        push(QuickJoinRoomResponse(room));
        // A failed ASSERT leaves only the function it stands in, so the calling test would go on
        // after it.
        ASSERT_TRUE(
            waitUntil([this] { return roomLayer() != nullptr && roomLayer()->isVisible(); }));
        // Lets the room finish coming in before anything is tapped.
        wait(1);
    }
    // Null while no room is open, which is how the tests see that the player has left.
    RoomLayer* roomLayer() const { return lobby_->flow<RoomFlow>()->getRoomLayer(); }
    GameRoomAllPlayerInfo& record() const {
        return *gameData().getGameRoomAllPlayerInfoObjectPtr();
    }
    GameRoomPlayerSeatSprite* seat(int number) const {
        return roomLayer()->getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(number);
    }
    /// What the player in seat 3 has won.
    MedalList thirdMedals_;

    // The word is not enough: it stays on show while the button is off, so the button that holds
    // it is asked whether it takes touches.
    bool canStart() const {
        return findByText("Start") != nullptr &&
               dynamic_cast<ClickableButtonSprite*>(findByText("Start")->getParent())
                   ->getIsCanTouch();
    }
};

// The start button follows each message at once, in both directions, and depends only on players
// who sit in this room.
TEST_F(RoomFlowTest, TheHostStartsOnlyWhenEveryoneIsReady) {
    openRoom();
    EXPECT_FALSE(canStart());
    push(ReadyInRoomGotResponse(3, GameRoomPlayerInfo::kReady));
    push(ReadyInRoomGotResponse(6, GameRoomPlayerInfo::kReady));
    EXPECT_TRUE(canStart());

    // The room has seven seats. If the player for seat 9 were taken in, or the waiting state for
    // seat 12 counted, the button would go off again.
    push(JoinedRoomGotResponse(seated(9, 9)));
    push(ReadyInRoomGotResponse(12, GameRoomPlayerInfo::kWaiting));
    EXPECT_EQ(record().getGameRoomAllPlayerInfo().size(), 3U)
        << "seats 9 and 12 are none of the room's";
    EXPECT_TRUE(canStart());

    push(JoinedRoomGotResponse(seated(4, 4)));
    EXPECT_FALSE(canStart()) << "a newcomer is not ready";
    EXPECT_TRUE(seat(4)->getMarkCurrentSeartWhetherHasPlayerFlag());
    // With the only unready player gone, the start is free again without any new ready message.
    push(PlayerExitedGotResponse(4));
    EXPECT_TRUE(canStart());
    EXPECT_FALSE(seat(4)->getMarkCurrentSeartWhetherHasPlayerFlag());
}

// Seat 0 and seat 8 are none of a seven-seat room's: no notice that names them changes the room.
TEST_F(RoomFlowTest, SeatNoticesForSeatsThatTheRoomLacksAreIgnored) {
    openRoom();
    // A copy taken before the messages, so the comparison in the loop is against the untouched
    // state.
    const auto statuses = record().getSeatStatusArray();
    // The two numbers just outside the range: 0 lies below the first seat, and 8 is one past the
    // last.
    for (const std::uint8_t seat : {0, 8}) {
        SCOPED_TRACE(int{seat});
        push(ReadyInRoomGotResponse(seat, GameRoomPlayerInfo::kReady));
        push(RoomSeatStatusChangeGotResponse(seat, GameRoomInfo::kSeatClosed));
        push(SetedPlayerAsRoomerGotResponse(seat));
        push(KickedPlayerGotResponse(seat));
        push(PlayerExitedGotResponse(seat));
        push(PlayerLevelUpResponse(seat));
        push(JoinedRoomGotResponse(seated(20, seat)));
        EXPECT_EQ(record().getGameRoomAllPlayerInfo().size(), 3U);
        EXPECT_EQ(record().getHomeownerSeatNumber(), 1);
        EXPECT_EQ(record().getSeatStatusArray(), statuses);
        EXPECT_NE(roomLayer(), nullptr) << "the room stays open";
        // Seats 3 and 6 were never made ready, so the start must still be off after the ready
        // message for a seat that does not exist.
        EXPECT_FALSE(canStart());
    }
}

TEST_F(RoomFlowTest, TheLastTwoOpenSeatsCannotBeClosed) {
    openRoom(GameRoomMode::Custom, 7, true);
    // Closing seats 2 to 6 leaves two of the seven open: the host's own and seat 7.
    for (const std::uint8_t closed : {2, 3, 4, 5, 6}) {
        push(RoomSeatStatusChangeGotResponse(closed, GameRoomInfo::kSeatClosed));
    }
    EXPECT_TRUE(seat(5)->isClosed());
    EXPECT_EQ(record().getAreadyCloseSeatCountNumber(), 5);
    // Taken before the tap, so that an unchanged count shows that the refusal was made on this
    // side.
    const auto requests = server().newestTraffic().requestsHandled;
    tap(findByPicture("ui_button_kick_normal.png", seat(7)));
    ASSERT_TRUE(waitForPrompt(ErrorId::kTooFewOpenSeats));
    EXPECT_EQ(server().newestTraffic().requestsHandled, requests)
        << "nothing is asked of the server";
    answerPrompt(ErrorId::kTooFewOpenSeats);
    EXPECT_FALSE(seat(7)->isClosed());
}

TEST_F(RoomFlowTest, AChatLineIsShownAndLeavesAPendingRequestWaiting) {
    openRoom();
    // With the start request lost, no reply ends the waiting. Only the chat line could end it, and
    // that is what must not happen.
    server().arrange(StartGaneFromRoomRequest::kType, Mishap::LoseRequest);
    // Both guests have to be ready, or the tap on the start button would send nothing.
    push(ReadyInRoomGotResponse(3, GameRoomPlayerInfo::kReady));
    push(ReadyInRoomGotResponse(6, GameRoomPlayerInfo::kReady));
    tap(findByText("Start"));
    wait(0.3F);
    ASSERT_TRUE(lobby_->requests().isWaiting());
    push(OtherPlayerChatInputInfoGotResponse(3, "Another round!"));
    EXPECT_TRUE(lobby_->requests().isWaiting()) << "a chat line is no reply";
    EXPECT_NE(findByText("Another round!"), nullptr);
}

TEST_F(RoomFlowTest, TheInfoPanelPagesThroughThePlayersFromTheOneTapped) {
    // The order starts at the seat given and wraps round after the last. Without seats there is
    // nothing to go through, and the list is empty.
    EXPECT_EQ(seatOrderFrom(8, 3), (std::vector{3, 4, 5, 6, 7, 8, 1, 2})) << "eight seats too";
    EXPECT_TRUE(seatOrderFrom(0, 1).empty());

    openRoom(GameRoomMode::EightPlayers, 8);
    tap(seat(3));
    wait(1.5F);
    auto* panel = find<RoomPlayerInfoPanel>();
    ASSERT_NE(panel, nullptr);
    // The first page is the seat that was tapped, and each turn then adds the seat it leads to.
    std::vector<int> seen{panel->getViewedPlayer().seatNumber};
    for (int page = 0; page < 3; ++page) {
        // The arrow lies 432 to the left of the centre, so its place is worked out from the
        // window's size.
        tap(Point{winWidth() / 2 - 432, winHeight() / 2});
        wait(0.5F);
        seen.push_back(panel->getViewedPlayer().seatNumber);
    }
    // Only the taken seats 1, 3 and 6 have pages. From 6 the next one passes the empty seats 7 and
    // 8, wraps to 1, and the third turn is back at 3.
    EXPECT_EQ(seen, (std::vector{3, 6, 1, 3}));
}

/// At the usual window and at 21:9, where the page stands off the window's left edge.
class RoomPageMedalTest : public RoomFlowTest, public testing::WithParamInterface<HarnessOptions> {
protected:
    RoomPageMedalTest() : RoomFlowTest(GetParam()) {}
};

TEST_P(RoomPageMedalTest, AMedalOnAPlayersPageOpensItsDescriptionInFrontUntilTouched) {
    offerMedalViews();
    // Set before the room opens, since joinRoom copies the medals into the player of seat 3.
    thirdMedals_ = {
        {.medalID = 2, .firstGotFlag = 1, .displayPosition = 1, .gotDateText = "2026/11/30"}};
    openRoom();
    tap(seat(3));
    wait(1.5F);
    auto* panel = find<RoomPlayerInfoPanel>();
    ASSERT_NE(panel, nullptr);
    auto* flag = find<PlayerBaseDetailInfoSprite>(panel);
    ASSERT_NE(flag, nullptr);
    // The child's tag is the medal's id, 2, and not its display position, 1.
    Node* medal = flag->getChildByTag(2);
    ASSERT_NE(medal, nullptr);
    tap(medal);
    wait(0.2F);
    auto* description = find<PlayerMedalClickShowDescriptionLayer>();
    ASSERT_NE(description, nullptr) << describe(panel);
    // A touch that comes too early must be ignored, so the tap that opened the description, or one
    // right after it, cannot close it unseen.
    tap(winCenter());
    EXPECT_NE(find<PlayerMedalClickShowDescriptionLayer>(), nullptr) << "not while it opens";
    wait(0.6F);
    EXPECT_NE(findByText("Guest 3", description), nullptr) << "the owner's name in the title";
    const Node* picture = findByPicture("ui_medal_02.png", description);
    ASSERT_NE(picture, nullptr);
    const Point centre = centerOf(picture);
    // Measured from the window and not from the page, which shows up an offset of the page in the
    // wide window. A difference of 1 is allowed for rounding.
    EXPECT_NEAR(centre.x, winWidth() / 2, 1) << "at the window's centre";
    EXPECT_NEAR(centre.y, winHeight() / 2 + 17, 1);
    EXPECT_NE(findByText(gameString("UiString_Medal_2"), description), nullptr);
    tap(winCenter());
    wait(0.5F);
    EXPECT_EQ(find<PlayerMedalClickShowDescriptionLayer>(), nullptr);
    // The closing touch belongs to the description alone and must not reach the page behind it.
    EXPECT_EQ(find<RoomPlayerInfoPanel>(), panel) << "the page stays";
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomPageMedalTest,
                         testing::Values(HarnessOptions{},
                                         HarnessOptions{.width = 2016, .height = 864}),
                         [](const auto& info) {
                             // The suffixes must differ, since they become part of the test names;
                             // the width is enough to tell these two windows apart.
                             return info.param.width == 1024 ? "Usual" : "Wide";
                         });

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

TEST_F(RoomFlowTest, LeavingTheRoomFreesItsPicturesAndTellsTheServer) {
    openRoom();
    // The picture has to be loaded at this point, or finding it gone at the end would prove
    // nothing.
    ASSERT_NE(TextureCache::shared().textureForKey("pvp_room.png"), nullptr);
    const auto requests = server().newestTraffic().requestsHandled;
    tap(findByPicture("ui_button_return_normal.png", roomLayer()));
    wait(2);
    EXPECT_EQ(roomLayer(), nullptr);
    // Exactly one request more than before the tap.
    EXPECT_EQ(server().newestTraffic().requestsHandled, requests + 1) << "the exit request";
    EXPECT_EQ(TextureCache::shared().textureForKey("pvp_room.png"), nullptr);
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

// The room that the swap finds is of eight seats: the room that is open stays until the OK leads
// out of it, and no room of the wrong mode is ever shown.
TEST_F(RoomFlowTest, ASwapThatFindsARoomOfAnotherModeIsRefusedAndItsOkLeadsOut) {
    openRoom();
    // The swap's own request is lost, so the pushed room of eight is the only answer it gets.
    server().arrange(QuickJoinRoomRequest::kType, Mishap::LoseRequest);
    tap(findByText("Swap room"));
    wait(0.3F);
    GameRoomInfo other{.roomID = 8, .roomMode = GameRoomMode::EightPlayers, .ownSeat = 8};
    for (int seat = 0; seat < 8; ++seat) {
        other.seatStatuses.add(GameRoomInfo::kSeatOpen);
    }
    other.players = {seated(kMe, 8)};
    const RoomLayer* before = roomLayer();
    push(QuickJoinRoomResponse(other));
    ASSERT_TRUE(waitForPrompt(ErrorId::kRequestRefused, 1));
    // The same layer object, not merely some room: the screen was neither closed nor built again.
    EXPECT_EQ(roomLayer(), before);
    EXPECT_EQ(record().getGameRoomID(), 4);
    answerPrompt(ErrorId::kRequestRefused);
    wait(2);
    EXPECT_EQ(roomLayer(), nullptr);
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

/// With the day's sign-in due as the lobby opens.
class RoomAndSignInTest : public RoomFlowTest {
protected:
    RoomAndSignInTest() {
        LobbyFlows::shared().add<GuideFlow>();
        LobbyFlows::shared().add<SignInFlow>();
        // A last login time of 0 makes the day's sign-in due. It is written after the base class
        // has logged in and before a lobby reads it.
        SettingsStore::shared().setIntegerForKey(AccountKeys::kLoginTime, 0);
    }
    /// The day's sign-in dialog, where it is shown.
    GameRegisterDetailInfoLayer* signIn() const { return find<GameRegisterDetailInfoLayer>(); }
    /// The top bar's own backdrops and popups, the room left out.
    int lobbyLayersInFront() const {
        int count = 0;
        for (Node* child : lobby_->getCommonUILayer()->getChildren()) {
            // Each comparison adds 1 or 0. Popups and backdrops both count, as both are colour
            // layers.
            count += child != roomLayer() && dynamic_cast<ColorLayer*>(child) != nullptr;
        }
        return count;
    }
    void leaveRoom() {
        tap(findByPicture("ui_button_return_normal.png", roomLayer()));
        wait(3);
        ASSERT_EQ(roomLayer(), nullptr);
    }
};

// The join goes out as the lobby is made, before the day's sign-in opens, and the calendar comes
// only once the room is in front: the dialog belongs to the lobby, and opens when the player is
// back in it.
TEST_F(RoomAndSignInTest, TheDaysSignInWaitsForTheLobbyWhileARoomIsJoined) {
    // Holds the calendar back so that it can be let through once the room is in front.
    server().arrange(ClientSendGotGameRegisterInfoRequest::kType, Mishap::DelayReply);
    // The lobby is made by hand here, so that the join can go out as soon as the flow exists.
    lobby_ = runScene(MainMenuScene::create());
    ASSERT_TRUE(waitUntil([this] { return lobby_->flow<PvpFlow>() != nullptr; }));
    joinRoom();
    wait(1);
    server().releaseDelayedReplies();
    wait(1);
    EXPECT_EQ(signIn(), nullptr) << "nothing of the lobby covers the room";
    leaveRoom();
    // Lets through a reply that may have been held since the first release, as the calendar may be
    // asked for again on the way back.
    server().releaseDelayedReplies();
    wait(1);
    EXPECT_NE(signIn(), nullptr) << "the day's sign-in opens in the lobby";
}

// The day's sign-in is open when a join comes: the room comes in front, and the dialog waits with
// the lobby for the player's return.
TEST_F(RoomAndSignInTest, TheDaysSignInWaitsWithTheLobbyWhileARoomIsInFront) {
    enter();
    // A weak reference keeps nothing alive, so if the room destroyed the dialog, the comparison at
    // the end would fail.
    const WeakRef<GameRegisterDetailInfoLayer> dialog = signIn();
    ASSERT_NE(dialog, nullptr);
    const int inFront = lobbyLayersInFront();
    ASSERT_GE(inFront, 2) << "the dialog and its backdrop";
    joinRoom();
    wait(1);
    // The search finds nothing, although the dialog still exists: it has been put away with the
    // lobby.
    EXPECT_EQ(signIn(), nullptr) << "nothing of the lobby covers the room";
    EXPECT_EQ(lobbyLayersInFront(), 0);
    tap(seat(3));
    wait(1.5F);
    // Were a backdrop of the lobby still in front, it would take the tap on the seat and no page
    // would open.
    EXPECT_NE(find<RoomPlayerInfoPanel>(), nullptr) << "the room answers touches";
    tap(findByPicture("ui_button_close_normal.png", find<RoomPlayerInfoPanel>()));
    wait(1);
    leaveRoom();
    EXPECT_EQ(signIn(), dialog.get()) << "the same dialog, back with the lobby";
    EXPECT_EQ(lobbyLayersInFront(), inFront);
}

// The news of progress belongs to the top bar, whose place the room takes: a banner that is playing
// as the room comes in stops where it is, and news that comes while the room is in front waits;
// both play once the player is back in the lobby.
TEST_F(RoomFlowTest, NewsOfProgressWaitsWithTheLobbyWhileTheRoomIsInFront) {
    using Banner = GameTaskAchievementCompleteAnimationLayer;
    enter();
    push(ServerNoticeClientReceiveNewEmailInfoResponse());
    // The first banner is playing as the room is joined. The weak reference tells later whether it
    // was kept, finished or replaced.
    const WeakRef<Banner> banner = find<Banner>();
    ASSERT_NE(banner, nullptr);
    joinRoom();
    HeroCardInfo* reward = gameData().heroes().getSingleHeroDetailInfo(
        gameData().heroes().getGameAsynchronous3V3ModeRewardHeroID());
    ASSERT_NE(reward, nullptr);
    // The hero must not be owned yet, so that the notice below is what makes it the player's.
    reward->setHeroBoughtStatus(false);
    push(LevelUpdateGotResponse(9, 10, 400));
    push(ServerNoticeClientReceiveNewEmailInfoResponse());
    push(ServerNoticeSelfBeAttackedInfoResponse(
        static_cast<std::uint16_t>(reward->getHeroGotNeedConditionInfo())));
    EXPECT_EQ(find<GamePlayerLevelUpAnimationLayer>(), nullptr)
        << "nothing of the lobby's news over the room";
    EXPECT_EQ(find<GameHeroOrModeAnimationLayer>(), nullptr);
    EXPECT_EQ(find<Banner>(), nullptr);
    // Longer than a banner needs to play, so news that was only slow to appear would have shown up
    // by now.
    wait(6);
    EXPECT_EQ(find<GamePlayerLevelUpAnimationLayer>(), nullptr);
    EXPECT_EQ(find<GameHeroOrModeAnimationLayer>(), nullptr);
    EXPECT_EQ(find<Banner>(), nullptr);
    // The records take the news at once; only its display waits for the lobby.
    EXPECT_TRUE(reward->getHeroBoughtStatus()) << "the hero is the player's already";
    EXPECT_EQ(playerInfo().getLevel(), 9) << "the profile has the news already";
    EXPECT_NE(banner, nullptr) << "the banner waits, unfinished";

    tap(findByPicture("ui_button_return_normal.png", roomLayer()));
    EXPECT_TRUE(waitUntil([&] { return find<GamePlayerLevelUpAnimationLayer>() != nullptr; }, 2));
    EXPECT_NE(find<GameHeroOrModeAnimationLayer>(), nullptr);
    EXPECT_EQ(roomLayer(), nullptr);
    EXPECT_EQ(find<Banner>(), banner.get()) << "the same banner goes on";
    // The kept banner must play to its end and be released before the one that came during the
    // room is shown, so the two never overlap.
    EXPECT_TRUE(waitUntil([&] { return banner == nullptr; }, 5));
    EXPECT_TRUE(waitUntil([&] { return find<Banner>() != nullptr; }, 1)) << "then the next";
}

TEST_F(RoomFlowTest, ARoomThatLosesItsServerSaysSoAndItsOkLeadsOut) {
    openRoom();
    stopServer();
    // The room raises this prompt by itself, with no request from the player; answering it is what
    // leads back to the lobby.
    answerPrompt(ErrorId::kSendFailed);
    wait(2);
    EXPECT_EQ(roomLayer(), nullptr);
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

} // namespace
} // namespace grumbleton
