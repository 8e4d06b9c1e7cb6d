/*
 * Defines the gallery screens of the multiplayer modes: choosers, waiting and matching panels,
 * settlement boards, ranked duels, the room and its chat. For the room and the standard and free
 * duel boards, sampleRoom fills the game's single room object, the layer gets a pointer to it, and
 * the harness waits until the animation reaches the moment to show. That object and playerInfo()
 * are shared, so a screen sets what it relies on before it creates its layer. Settlement, ranked
 * result and room screens call wireGame() first.
 */
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/Popups.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "harness/StagedTable.h"
#include "modes/pvp/ChatLayer.h"
#include "modes/pvp/GamePVP1V1ModeSelectLayer.h"
#include "modes/pvp/GamePVP1V1RankModeResultLayer.h"
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"
#include "modes/pvp/GamePVPModeSettlementLayers.h"
#include "modes/pvp/MatchingPanels.h"
#include "modes/pvp/ModeSelectLayer.h"
#include "modes/pvp/RankLadderLayers.h"
#include "modes/pvp/RoomLayer.h"
#include "widgets/profile/PlayerBaseDetailInfoSprite.h"

namespace grumbleton {
namespace {

constexpr std::uint16_t kMe = 1;

/// A finished room game of five, the local player in seat 1.
GameRoomAllPlayerInfo& sampleRoom(GameRoomMode mode, bool won) {
    // Seat 1 below gets the same id, which is what makes it the local player's seat.
    playerInfo().setPlayerID(kMe);
    GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
    room.setGameCurrentRoomMode(mode);
    // Empties the shared room first, so that players from an earlier fill do not stay beside the
    // new ones.
    room.setGameRoomAllPlayerInfo({});
    const char* names[] = {"Ragna", "Old Tom", "Mirelle", "Bram the Bold", "Sukie"};
    const GameRole roles[] = {GameRoleGuard, GameRoleLord, GameRoleTraitor, GameRoleIntruder,
                              GameRoleIntruder};
    const int seats = mode == GameRoomMode::OneVersusOne ? 2 : 5;
    for (int i = 0; i < seats; ++i) {
        // In a game of five the guard in seat 1 and the lord in seat 2 share a side. If it won,
        // those two get result 2 and the other three get 1; if it lost, the values change places.
        const bool lordsSide = i < 2;
        // i runs from 0 while ids, portraits and seats run from 1: in a room, i = 2 gives player
        // 3, Mirelle, seat 3, the traitor's role, hero 4 and 60 gold.
        room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = static_cast<std::uint16_t>(kMe + i),
             .role = mode == GameRoomMode::OneVersusOne
                         ? (i == 0 ? GameRoleGuard : GameRoleIntruder)
                         : roles[i],
             .gameResult = static_cast<std::uint8_t>(lordsSide == won ? 2 : 1),
             .rewardGold = static_cast<std::uint16_t>(40 + 10 * i),
             .heroID = static_cast<std::uint16_t>(2 + i),
             .nickName = names[i],
             .portraitID = static_cast<std::uint16_t>(1 + i),
             .seatNumber = static_cast<std::uint8_t>(1 + i)});
    }
    return room;
}

// Duels and rooms have reward ids of their own (the table's modes 1 and 0): the base gold, that of
// a double gold bought for a time, the experience and the diamonds. The experience's lordship and
// boost come in the game's bonus summary.
SettlementResults sampleResults(bool won, bool oneVersusOne) {
    const std::uint8_t gold = 1;
    const std::uint8_t goldBoost = oneVersusOne ? 6 : 10;
    const std::uint8_t experience = oneVersusOne ? 11 : 51;
    const std::uint8_t diamonds = oneVersusOne ? 21 : 61;
    return {{.playerID = kMe,
             .result = static_cast<std::uint8_t>(won ? 2 : 1),
             .rank = won ? 12U : 0U,
             .score = won ? 18 : -6,
             .goldRewards = {{gold, 60}, {goldBoost, 60}},
             .otherRewards = {{experience, 30}},
             .diamondRewards = {{diamonds, 4}}}};
}

// The board is created last and then runs for the given seconds, so the caller picks the moment
// seen: 4.4 and 8 show different stages of the same board. The room and the results take the same
// won flag and so agree on the local player's outcome.
void showBoard(Harness& stage, bool oneVersusOne, bool won, float seconds, bool rewarded = true,
               bool doubleGoldEvent = false) {
    wireGame();
    StagedTable::show(stage, {.seats = oneVersusOne ? 2 : 5});
    playerInfo().setCurrentStandardModePlayerScore(240);
    GameRoomAllPlayerInfo& room =
        sampleRoom(oneVersusOne ? GameRoomMode::OneVersusOne : GameRoomMode::FivePlayers, won);
    // The bonus summary is separate from the reward lists, so an unrewarded game needs both
    // changed: a default summary here and empty lists below.
    const GameRewardAssembleInfo bonuses =
        rewarded ? GameRewardAssembleInfo{30, 1, 30, 0} : GameRewardAssembleInfo{};
    SettlementResults results = sampleResults(won, oneVersusOne);
    if (doubleGoldEvent) {
        // Replaces the gold list with one that has the event's entry, id 3, between the base gold
        // and the bought boost. The boost's id still depends on the mode, 6 for a duel and 10 for
        // a room, as in sampleResults.
        results[0].goldRewards = {
            {1, 60}, {3, 60}, {oneVersusOne ? std::uint8_t{6} : std::uint8_t{10}, 60}};
    }
    if (!rewarded) {
        results[0].goldRewards = {};
        results[0].otherRewards = {};
        results[0].diamondRewards = {};
    }
    // The two layers are of different pointer types, which the conditional operator cannot join by
    // itself, so one side is cast to Node* and the other then converts to it.
    Node* board = oneVersusOne ? static_cast<Node*>(GamePVP1V1FreeModeSettlementLayer::create(
                                     &room, results, bonuses, HeroGains{}, NodeCallback{}))
                               : GamePVPStandardModeSettlementLayer::create(
                                     &room, results, bonuses, HeroGains{}, NodeCallback{});
    stage.scene()->addChild(board, kPopupZ);
    stage.wait(seconds);
}

const GalleryScreen kChooser("pvp-1v1-chooser", [](Harness& stage) {
    LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
    locks.setPVP1V1FreeModeUnlockLevel(1);
    locks.setPVP1V1FreeModeUnlockLevelFlag(true);
    stage.add(GamePVP1V1ModeSelectLayer::create());
    stage.wait(1);
});

const GalleryScreen kWaiting("pvp-1v1-waiting", [](Harness& stage) {
    stage.add(Game1V1ModePlayerWaittingLayer::create(PVPModeSelectRoomType::OneVersusOneFree),
              {0, 40});
    stage.wait(1);
});

const GalleryScreen kMatching("pvp-matching", [](Harness& stage) {
    auto* panel = stage.add(GamePVPCustomModeMatchingLayer::create(GameRoomMode::FivePlayers, 2));
    stage.wait(0.5F);
    panel->playersJoinInRoom(3);
    stage.wait(1);
});

const GalleryScreen kStandardWin("pvp-board-win",
                                 [](Harness& stage) { showBoard(stage, false, true, 8); });

// While the multiplayer games' offer runs, the winner's gold comes again on the event's own line.
const GalleryScreen kStandardEvent("pvp-board-event", [](Harness& stage) {
    showBoard(stage, false, true, 8, true, true);
});

const GalleryScreen kStandardOthers("pvp-board-players", [](Harness& stage) {
    showBoard(stage, false, false, 8);
    stage.tap(stage.findByText(languageText().getOtherPlayerTxt()));
    stage.wait(0.5F);
});

const GalleryScreen kFreeWin("pvp-1v1-board",
                             [](Harness& stage) { showBoard(stage, true, true, 8); });

// A lost duel that earned nothing.
const GalleryScreen kFreeBareLoss("pvp-1v1-board-bare-loss",
                                  [](Harness& stage) { showBoard(stage, true, false, 8, false); });

// While the duel's promotion runs, a won duel shows the streak under the title, and its gold
// again on the event's own line.
const GalleryScreen kFreeStreak("pvp-1v1-board-streak", [](Harness& stage) {
    playerInfo().setFirstChargeDetailInfoArrayList({{FirstChargeCommodityEnum::OneVersusOne, 0}});
    playerInfo().setPlayerPVP1V1StreakTimes(7);
    showBoard(stage, true, true, 8, true, true);
});

const GalleryScreen kRankLoss("pvp-rank-loss", [](Harness& stage) {
    wireGame();
    StagedTable::show(stage, {.seats = 2});
    sampleRoom(GameRoomMode::OneVersusOne, false);
    ServerPVP1V1RankModeCurrentLatestInfo run;
    // The stored run still has two lives while the result below reports one left: the state before
    // the duel and the state after it.
    run.lives = 2;
    playerInfo().setServerPVP1V1RankModeCurrentLatestInfo(run);
    // In this result 2 goes with the lost duel and 1, in kRankWin, with the won one; gameResult in
    // sampleRoom has them the other way round.
    stage.scene()->addChild(GamePVP1V1RankModeResultLayer::create(
                                ServerPVP1V1RankModeGameOverInfo{.result = 2, .livesLeft = 1}, kMe),
                            kPopupZ);
    stage.wait(3);
});

const GalleryScreen kRankWin("pvp-rank-win", [](Harness& stage) {
    wireGame();
    StagedTable::show(stage, {.seats = 2});
    sampleRoom(GameRoomMode::OneVersusOne, true);
    // A run that has lost one of its three lives before this win.
    ServerPVP1V1RankModeCurrentLatestInfo run;
    run.lives = 2;
    playerInfo().setServerPVP1V1RankModeCurrentLatestInfo(run);
    stage.scene()->addChild(GamePVP1V1RankModeResultLayer::create(
                                ServerPVP1V1RankModeGameOverInfo{.result = 1, .livesLeft = 2}, kMe),
                            kPopupZ);
    stage.wait(3);
});

const GalleryScreen kCustomLoss("pvp-custom-loss", [](Harness& stage) {
    wireGame();
    StagedTable::show(stage, {.seats = 5});
    stage.scene()->addChild(GamePVPCustomModeSettlementLayer::create(false, GameRoleTraitor),
                            kPopupZ);
    stage.wait(3);
});

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// Shows a custom room with players in seats 1 to 4, seen from seat 1, as host or as a guest of the
// host in seat 2. The room is finished before the layer is created: seats filled, one player taken
// out, owner marks set, then one player made ready.
void showRoom(Harness& stage, bool asHost) {
    wireGame();
    GameRoomAllPlayerInfo& room = sampleRoom(GameRoomMode::Custom, true);
    room.setGameRoomID(27);
    room.setGameCurrentRoomLevel(PVPModeSelectRoomType::MultiPlayer);
    room.setGameStartTime(2);
    room.setSeatStatusArray({2, 2, 2, 2, 2, 1, 2});
    const std::uint8_t hostSeat = asHost ? 1 : 2;
    room.setHomeownerSeatNumber(hostSeat);
    room.setCurrentPlayerSeatNumber(1);
    // sampleRoom gives players 1 to 5 the seats 1 to 5, so 5 means the same player, Sukie, whether
    // it is read as id or seat.
    room.deleteSpecifiedPlayerInfoFromGameRoomAllPlayerInfo(5);
    // The owner marks are changed in this local list and reach the room through
    // setGameRoomAllPlayerInfo below.
    ArrayList<GameRoomPlayerInfo> players = room.getGameRoomAllPlayerInfo();
    for (GameRoomPlayerInfo& player : players) {
        player.ownerMark =
            player.seatNumber == hostSeat ? GameRoomPlayerInfo::kOwner : GameRoomPlayerInfo::kGuest;
    }
    room.setGameRoomAllPlayerInfo(players);
    // Done after the list is put back, since the list taken above knows nothing of a later ready
    // mark and would replace it.
    room.updateSpecifiedPlayerReadyStatusBySeatNumber(3, GameRoomPlayerInfo::kReady);
    stage.add(RoomLayer::create(&room));
    stage.wait(1.5F);
}

const GalleryScreen kRoomHost("pvp-room-host", [](Harness& stage) { showRoom(stage, true); });

/// A guest's room with the page of the player in seat 3, who has these medals.
void showPlayerPage(Harness& stage, const MedalList& medals) {
    showRoom(stage, false);
    RoomPlayerRing players;
    // Goes over the seats of a seven-seat room, where 5, 6 and 7 have no player. A playerID of 0
    // marks such a seat, so only players 1 to 4 enter the ring.
    for (const int seat : seatOrderFrom(7, 3)) {
        const GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
        GameRoomPlayerInfo player = room.getSingleGameRoomPlayerInfoBySeatNumber(seat);
        if (player.playerID != 0) {
            if (seat == 3) {
                // Changes the copy that goes into the ring; the room's own record keeps the medals
                // it had.
                player.medals = medals;
            }
            players.insert(player);
        }
    }
    stage.find<RoomLayer>()->showRoomPlayerInfoPanelLayer(3, GameRoomMode::Custom, players);
    stage.wait(1.5F);
}

const GalleryScreen kRoomGuest("pvp-room-guest", [](Harness& stage) { showPlayerPage(stage, {}); });

const GalleryScreen kRoomMedal("pvp-room-player-medal", [](Harness& stage) {
    showPlayerPage(
        stage,
        {{.medalID = 2, .firstGotFlag = 1, .displayPosition = 1, .gotDateText = "2026/11/30"},
         {.medalID = 5, .firstGotFlag = 1, .displayPosition = 2, .gotDateText = "2026/12/02"}});
    stage.tap(stage.find<PlayerBaseDetailInfoSprite>()->getChildByTag(2));
    stage.wait(2.5F);
});

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// The figures agree with each other: results holds four wins (2) and one loss (1), which gives
// four victories and leaves two of three lives. The two wins after the loss make the streak of 2.
ServerPVP1V1RankModeCurrentLatestInfo sampleRun() {
    ServerPVP1V1RankModeCurrentLatestInfo run;
    run.ticketPrice = 500;
    run.lives = 2;
    run.victories = 4;
    run.victoryRewards = {{1, 300}, {2, 120}, {3, 1}};
    run.streak = 2;
    run.streakRewards = {{1, 100}, {5, 2}};
    run.results = {2, 2, 1, 2, 2};
    return run;
}

const GalleryScreen kLadder("pvp-rank-ladder", [](Harness& stage) {
    stage.add(GamePVP1V1RankModeLatestInfoDisplayLayer::create(sampleRun(), false));
    stage.wait(1);
});

const GalleryScreen kTicket("pvp-rank-ticket", [](Harness& stage) {
    ServerPVP1V1RankModeCurrentLatestInfo run;
    run.status = ServerPVP1V1RankModeCurrentLatestInfo::kNoTicket;
    run.ticketPrice = 500;
    stage.add(GamePVP1V1RankModeLatestInfoDisplayLayer::create(run, false));
    stage.wait(1);
});

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

const GalleryScreen kChatWindow("pvp-chat-window", [](Harness& stage) {
    auto* chat = stage.add(ChatLayer::create());
    for (const char* line : {"Who brought the dice?", "",
                             "A round for the house, and another for the Bouncer who keeps it"}) {
        chat->getContentLayer()->addChatMessage("ORBELD", line, 1);
    }
    stage.wait(0.5F);
});

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

const GalleryScreen kDifficulty("pvp-difficulty", [](Harness& stage) {
    auto* chooser = stage.add(ModeSelectLayer::create(GameRoomMode::FivePlayers, 0, nullptr));
    stage.wait(0.6F);
    // The callbacks are called directly, without a tap on the buttons. Both run once the layer has
    // had 0.6 seconds to open, and the 3 seconds after them let the animations play.
    chooser->NoviceButtonPlayAnimationCallBack();
    chooser->ExpertButtonPlayAnimationCallBack();
    stage.wait(3);
});

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

const GalleryScreen kRoomChatBox("pvp-room-chatbox", [](Harness& stage) {
    auto* box = stage.add(RoomMessageNode::create());
    box->addChatMessage("Guest 3: Ready when you are.");
    // The message goes in before the button's handler is called, so the box already has a line
    // when the handler runs.
    box->onClickCallChatSrtBtn();
    stage.wait(1);
});

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// When the last bonus note has come to rest under the first, before they fade.
const GalleryScreen kStandardBonuses("pvp-board-bonuses",
                                     [](Harness& stage) { showBoard(stage, false, true, 4.4F); });

} // namespace
} // namespace grumbleton
