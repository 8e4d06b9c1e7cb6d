// A room of people before its game starts, against a server that the input speaks for. The lobby
// asks to join a room of the mode that the input picks; the join's reply describes the room, its
// seats and its players: mostly one that a server would send, with the player in the seat that it
// names, now and then with seats, players or the owner out of range, twice over or missing. Its
// body is the front of the input, taken whole, when that reads as one, so that a seed is a real
// reply. Then the input sends the room's notices, about players who come, get ready, are made the
// host, are removed or leave, seats that close or open, the play time and chat lines, taps the
// room's controls and lets frames run; each request that goes out gets the reply of its type, a
// refusal, nothing, the reply twice or another message first, and now and then a message of any
// kind comes. None may crash the client, trip a sanitizer or run on; the room's record must keep
// each player in a seat of its own that the room has, the room must be left by its own button and
// the lobby destroyed once left, and no count that the player reads may be shown negative.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FedClient.h"
#include "FeedTarget.h"
#include "FuzzChecks.h"
#include "app/RequestFrame.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "engine/Engine.h"
#include "foundation/touch/TouchSprite.h"
#include "game/Wiring.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "lobby/MainMenuScene.h"
#include "modes/pvp/PvpFlow.h"
#include "modes/pvp/RoomFlow.h"
#include "modes/pvp/RoomLayer.h"
#include "net/NotificationQueue.h"
#include "net/RoomMessages.h"
#include "net/TeleClient.h"

namespace {

using namespace grumbleton;

/// The most messages, and actions, and frames between two of them, that one input plays.
constexpr int kMaxMessages = 48;
constexpr int kMaxActions = 32;
constexpr int kMaxFramesBetween = 30;

/// The modes that the multiplayer entry joins; the custom room and the eight seats have a room
/// screen, the others wait on a panel.
constexpr GameRoomMode kModes[] = {GameRoomMode::Custom, GameRoomMode::EightPlayers,
                                   GameRoomMode::Custom, GameRoomMode::FivePlayers,
                                   GameRoomMode::SevenPlayers};

GameRoomAllPlayerInfo& record() {
    return *gameData().getGameRoomAllPlayerInfoObjectPtr();
}

/// Turns the input into a room's fields: most of them what a server sends, one in sixteen not.
class RoomFields {
public:
    explicit RoomFields(FuzzedDataProvider& input) : input_(input) {}

    bool wrong() { return input_.ConsumeIntegralInRange<int>(0, 15) == 0; }
    std::uint8_t byte() { return input_.ConsumeIntegral<std::uint8_t>(); }
    std::uint8_t upTo(std::uint8_t most) {
        return wrong() ? byte() : input_.ConsumeIntegralInRange<std::uint8_t>(0, most);
    }
    /// A seat of the room, from 1, or now and then any number.
    std::uint8_t seat() {
        return wrong() ? byte()
                       : input_.ConsumeIntegralInRange<std::uint8_t>(
                             1, static_cast<std::uint8_t>(std::max(seats_, 1)));
    }
    std::string text() { return input_.ConsumeRandomLengthString(wrong() ? 2048 : 24); }

    GameRoomPlayerInfo player(std::uint8_t seat) {
        GameRoomPlayerInfo player{
            .playerID = static_cast<std::uint16_t>(playerInfo().getPlayerID() + 1 + upTo(40)),
            .nickName = text(),
            .portraitID = upTo(20),
            .level = upTo(60),
            .seatNumber = seat,
            .ownerMark = upTo(2),
            .readyState = upTo(2),
            .modeRank = input_.ConsumeIntegral<std::uint32_t>(),
            .modeScore = input_.ConsumeIntegral<std::uint16_t>(),
            .vipGrade = upTo(10),
            .lordshipLevel = wrong() ? input_.ConsumeIntegral<std::int32_t>() : upTo(30),
            .heroCount = input_.ConsumeIntegral<std::uint16_t>()};
        for (int medal = upTo(4); medal > 0; --medal) {
            player.medals.add({.medalID = byte(), .displayPosition = upTo(4)});
        }
        return player;
    }

    /// The room of the join's reply, with the player in it.
    GameRoomInfo room(GameRoomMode mode) {
        GameRoomInfo room{.roomID = input_.ConsumeIntegral<std::uint16_t>(),
                          .roomName = text(),
                          .roomMode = wrong() ? static_cast<GameRoomMode>(byte()) : mode,
                          .roomLevel = wrong() ? static_cast<PVPModeSelectRoomType>(byte())
                                               : PVPModeSelectRoomType::MultiPlayer,
                          .playTime = upTo(3)};
        seats_ = wrong() ? input_.ConsumeIntegralInRange<int>(0, 40) : roomSeatCount(mode);
        for (int index = 0; index < seats_; ++index) {
            room.seatStatuses.add(wrong() ? byte()
                                  : input_.ConsumeIntegralInRange<int>(0, 3) == 0
                                      ? GameRoomInfo::kSeatClosed
                                      : GameRoomInfo::kSeatOpen);
        }
        room.ownSeat = seat();
        room.ownerSeat = input_.ConsumeBool() ? room.ownSeat : seat();
        room.ownRank = input_.ConsumeIntegral<std::uint32_t>();
        room.ownScore = input_.ConsumeIntegral<std::int16_t>();
        GameRoomPlayerInfo own = player(room.ownSeat);
        own.playerID = static_cast<std::uint16_t>(playerInfo().getPlayerID());
        own.nickName = playerInfo().getNickName();
        room.players.add(own);
        std::set<int> taken{room.ownSeat};
        for (int others = upTo(static_cast<std::uint8_t>(std::max(seats_ - 1, 0))); others > 0;
             --others) {
            std::uint8_t at = seat();
            // Mostly each in a seat of its own, as a server seats them.
            for (int tries = 0; tries < seats_ && taken.contains(at) && !wrong(); ++tries) {
                at = static_cast<std::uint8_t>(at % std::max(seats_, 1) + 1);
            }
            taken.insert(at);
            room.players.add(player(at));
        }
        return room;
    }

    /// One of the notices of a room, about its seats and players.
    std::unique_ptr<TelegramBase> notice() {
        switch (input_.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
            return std::make_unique<JoinedRoomGotResponse>(player(seat()));
        case 1:
            return std::make_unique<ReadyInRoomGotResponse>(seat(), upTo(2));
        case 2:
            return std::make_unique<RoomSeatStatusChangeGotResponse>(
                seat(), wrong() ? byte() : input_.ConsumeIntegralInRange<std::uint8_t>(1, 2));
        case 3:
            return std::make_unique<SetedPlayerAsRoomerGotResponse>(seat());
        case 4:
            return std::make_unique<KickedPlayerGotResponse>(seat());
        case 5:
            return std::make_unique<PlayerExitedGotResponse>(seat());
        case 6:
            return std::make_unique<RoomPropertyChangedGotResponse>(upTo(3));
        case 7: {
            const auto& players = record().getGameRoomAllPlayerInfo();
            const std::uint16_t speaker =
                players.empty() || wrong()
                    ? input_.ConsumeIntegral<std::uint16_t>()
                    : players[input_.ConsumeIntegralInRange<std::size_t>(0, players.size() - 1)]
                          .playerID;
            return std::make_unique<OtherPlayerChatInputInfoGotResponse>(speaker, text());
        }
        case 8:
            return std::make_unique<StartedGameFromRoomGotResponse>(byte());
        default:
            return std::make_unique<PlayerLevelUpResponse>(seat());
        }
    }

private:
    FuzzedDataProvider& input_;
    int seats_ = 0;
};

using Stage = fuzz::FedStage;

/// Every player of the record sits in a seat of the room's, alone.
bool seatsAreSound() {
    const GameRoomAllPlayerInfo& room = record();
    const int seats = static_cast<int>(room.getSeatStatusArray().size());
    std::set<int> taken;
    for (const GameRoomPlayerInfo& player : room.getGameRoomAllPlayerInfo()) {
        if (player.seatNumber < 1 || player.seatNumber > seats ||
            !taken.insert(player.seatNumber).second) {
            std::fprintf(stderr, "player %d in seat %d of %d, or in a taken one\n", player.playerID,
                         player.seatNumber, seats);
            return false;
        }
    }
    return true;
}

int feed(Stage& here, FuzzedDataProvider& input) {
    Harness& harness = here.harness;
    fuzz::ServerAnswers answers(input, here.anyOf, kMaxMessages);
    answers.setWholeBody(QuickJoinRoomResponse::kType, fuzz::wholeBodyFromInput(input));
    RoomFields in(input);
    const GameRoomMode mode =
        kModes[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kModes) - 1)];
    answers.setMaker(QuickJoinRoomResponse::kType,
                     [&] { return std::make_unique<QuickJoinRoomResponse>(in.room(mode)); });

    // Past the first story task, so that the lobby opens as it does for a player of rooms.
    bool answering = true;
    WeakRef<MainMenuScene> lobby = fuzz::openLobby(here, answers, answering, "777");
    const auto inLobby = [&] { return fuzz::isShown(harness, lobby); };
    // As a player would: once the lobby's own requests are answered and the popups that they
    // bring are closed, the room is asked for.
    harness.wait(3);
    fuzz::closeScreensInFront(harness, lobby);
    if (inLobby() && lobby->getCurrentDisplayerLayerEnum() == GameDisplayerLayerEnum::Lobby &&
        !lobby->requests().isWaiting()) {
        lobby->flow<PvpFlow>()->onSendQuickJoinRomeEvent(mode, PVPModeSelectRoomType::MultiPlayer);
    }
    harness.wait(2);

    for (int action = 0; action < kMaxActions && inLobby() && !answers.exhausted(); ++action) {
        const int choice = input.ConsumeIntegralInRange<int>(0, 7);
        switch (choice) {
        case 0:
        case 1:
        case 2:
            answers.post(in.notice());
            break;
        default: // 3 to 5 a tap in the room, 6 a push, 7 nothing
            fuzz::tapOrPush(harness, input, answers, choice - 3, 3,
                            lobby->flow<RoomFlow>()->getRoomLayer());
            break;
        }
        fuzz::playFramesWatchingCounts(harness, input, kMaxFramesBetween, inLobby);
        fuzz::require(seatsAreSound());
    }

    // Nothing more comes: a request still awaited must give up within its time-out, and then the
    // room is left by its own button and the screens in front by theirs.
    fuzz::letAwaitedRequestGiveUp(harness, lobby, answering);
    fuzz::closeScreensInFront(harness, lobby);
    // A room that is still fading in shows its button a moment later.
    for (int tries = 0; tries < 3 && inLobby() && lobby->flow<RoomFlow>()->isOpen(); ++tries) {
        if (auto* back = harness.findByPicture("ui_button_return_normal.png",
                                               lobby->flow<RoomFlow>()->getRoomLayer())) {
            harness.tap(back);
        }
        harness.wait(2);
    }
    fuzz::require(!inLobby() || !lobby->flow<RoomFlow>()->isOpen());
    fuzz::endScene(harness, lobby);
    return 0;
}

} // namespace

GRUMBLETON_FEED_TARGET(Stage, feed)
