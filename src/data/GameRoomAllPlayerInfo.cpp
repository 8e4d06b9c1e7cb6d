/*
 * Keeps the seat states and player records of one room and updates them as people join, leave, get
 * ready and play. Records are found by room seat or by player id, and updates to them go through
 * `moveToEnd`, so a record's place in the list shifts and only its seat number stays a steady
 * handle. `bindGameSeats` therefore stores room seats, worked out by `roomSeatsOf`, and has to run
 * before the role and hero updates, where `recordOf` uses the binding to tell one computer from
 * another.
 */
#include "data/GameRoomAllPlayerInfo.h"

#include <algorithm>
#include <vector>

#include "data/Lookup.h"
#include "data/PlayerInfo.h"
#include "model/GameEnums.h"

namespace grumbleton {
namespace {

auto inSeat(int seat) {
    return [seat](const GameRoomPlayerInfo& player) { return player.seatNumber == seat; };
}

auto withID(int playerID) {
    return [playerID](const GameRoomPlayerInfo& player) { return player.playerID == playerID; };
}

/// Seat statuses and ready states are both 1 or 2.
std::uint8_t changedState(std::uint8_t current, std::uint8_t requested) {
    // Any value other than the toggle is stored as it comes, without a check that it is 1 or 2.
    if (requested != GameRoomAllPlayerInfo::kToggle) {
        return requested;
    }
    // A toggle turns 1 into 2 and everything else into 1, so a state that was neither ends up as
    // 1.
    return current == 1 ? 2 : 1;
}

} // namespace

void GameRoomAllPlayerInfo::setGameRoomName(const std::string&) {
    // The id is read at the time of the call, so `GameRoomID_` must be set first: id 12 gives
    // "ROOM 12", and a later change of id leaves the old name in place.
    name_ = "ROOM " + std::to_string(GameRoomID_);
}

std::uint8_t GameRoomAllPlayerInfo::getSingleGameRoomSeatOpenOrCloseInfoBySeatNumber(
    int seat) const {
    // Seats count from 1 and the array from 0, so seat 3 is index 2. The 0 for a missing seat
    // differs from both real statuses, 1 and 2.
    return SeatStatusArray_.hasIndex(seat - 1) ? SeatStatusArray_[seat - 1] : 0;
}

int GameRoomAllPlayerInfo::getAreadyCloseSeatCountNumber() const {
    return static_cast<int>(std::ranges::count(SeatStatusArray_, GameRoomInfo::kSeatClosed));
}

void GameRoomAllPlayerInfo::updateSpecifiedSeatStatusBySeatNumber(int seat, std::uint8_t status) {
    if (SeatStatusArray_.hasIndex(seat - 1)) {
        SeatStatusArray_[seat - 1] = changedState(SeatStatusArray_[seat - 1], status);
    }
}

GameRoomPlayerInfo GameRoomAllPlayerInfo::getSingleGameRoomPlayerInfoBySeatNumber(int seat) const {
    return copyOrEmpty(findRecordIf(GameRoomAllPlayerInfo_, inSeat(seat)));
}

GameRoomPlayerInfo GameRoomAllPlayerInfo::getSingleGameRoomPlayerInfoByPlayerID(
    int playerID) const {
    return copyOrEmpty(findRecordIf(GameRoomAllPlayerInfo_, withID(playerID)));
}

void GameRoomAllPlayerInfo::addSpecifiedPlayerInfoWithNewPlayerJoinRoom(GameRoomPlayerInfo player) {
    GameRoomAllPlayerInfo_.add(std::move(player));
}

void GameRoomAllPlayerInfo::addCurrentPlayerInfoWithGameRoomAllPlayerInfo(
    const PlayerInfo& profile) {
    GameRoomPlayerInfo player;
    player.playerID = static_cast<std::uint16_t>(profile.getPlayerID());
    player.nickName = profile.getNickName();
    player.portraitID = static_cast<std::uint16_t>(profile.getImageIndex());
    player.level = static_cast<std::uint8_t>(profile.getLevel());
    player.lordshipLevel = profile.getPlayerLordShipLevel();
    player.lordshipPoints = static_cast<std::uint32_t>(profile.getPlayerLordShipNumber());
    player.medals = profile.getPlayerMedalList();
    player.vipGrade = profile.getPlayerCurrentVIPGradeValue();
    player.membership = profile.getPlayerCurrentMembershipEnumValue();
    player.seatNumber = CurrentPlayerSeatNumber_;
    // Both seat numbers must be set before this call. The mark is worked out once, from their
    // values now, and a later change of owner does not reach this record by itself.
    player.ownerMark = CurrentPlayerSeatNumber_ == HomeownerSeatNumber_
                           ? GameRoomPlayerInfo::kOwner
                           : GameRoomPlayerInfo::kGuest;
    player.modeRank = CurrentPlayerRankInfo_;
    // The score is signed here and unsigned in the cast, so a negative one wraps: -1 becomes
    // 65535.
    player.modeScore = static_cast<std::uint16_t>(CurrentPlayerIntegralInfo_);
    GameRoomAllPlayerInfo_.add(std::move(player));
}

void GameRoomAllPlayerInfo::deleteSpecifiedPlayerInfoFromGameRoomAllPlayerInfo(int seat) {
    removeFirstIf(GameRoomAllPlayerInfo_, inSeat(seat));
}

void GameRoomAllPlayerInfo::updateSpecifiedPlayerReadyStatusBySeatNumber(int seat,
                                                                         std::uint8_t state) {
    if (GameRoomPlayerInfo* player = moveToEnd(GameRoomAllPlayerInfo_, inSeat(seat))) {
        // The record has already moved to the end here, so the pointer is to its new place, and
        // the toggle works on the state it had before the move.
        player->readyState = changedState(player->readyState, state);
    }
}

void GameRoomAllPlayerInfo::bindGameSeats(const ArrayList<std::uint16_t>& playersBySeat) {
    // Seats bound for an earlier game must go, or a computer in the new game could resolve to a
    // room seat of the old one.
    roomSeatOfGameSeat_.clear();
    const ArrayList<std::uint8_t> roomSeats = roomSeatsOf(playersBySeat);
    for (int seat = 0; seat < roomSeats.count(); ++seat) {
        // A 0 means that no record matched. Leaving that seat unbound makes `recordOf` fall back
        // to the player id instead of searching for room seat 0.
        if (roomSeats[seat] != 0) {
            roomSeatOfGameSeat_[seat] = roomSeats[seat];
        }
    }
}

ArrayList<std::uint8_t> GameRoomAllPlayerInfo::roomSeatsOf(
    const ArrayList<std::uint16_t>& playersBySeat) const {
    // Pointers are sorted rather than the records, so the room's own order of arrival stays as it
    // is.
    std::vector<const GameRoomPlayerInfo*> bySeat;
    for (const GameRoomPlayerInfo& record : GameRoomAllPlayerInfo_) {
        bySeat.push_back(&record);
    }
    std::ranges::sort(bySeat, {}, &GameRoomPlayerInfo::seatNumber);
    const auto firstPerson = std::ranges::find_if(bySeat, [](const GameRoomPlayerInfo* record) {
        return record->playerID != kComputerPlayerId;
    });
    // Turns the seat order so that it starts at the first person. With a computer in seat 1,
    // person A in 2, a computer in 3 and person B in 4, the order becomes 2, 3, 4, 1. A room of
    // computers alone keeps plain seat order.
    if (firstPerson != bySeat.end()) {
        std::rotate(bySeat.begin(), firstPerson, bySeat.end());
    }
    ArrayList<std::uint8_t> roomSeats;
    std::size_t nextComputer = 0;
    for (const std::uint16_t player : playersBySeat) {
        const GameRoomPlayerInfo* record = nullptr;
        if (player == kComputerPlayerId) {
            // Takes the next unused computer in the turned order. In the example above, a game
            // listing A, computer, B, computer gives room seats 2, 3, 4, 1. The index never goes
            // back, so no computer record is used twice.
            while (nextComputer < bySeat.size() && bySeat[nextComputer]->playerID != player) {
                ++nextComputer;
            }
            if (nextComputer < bySeat.size()) {
                record = bySeat[nextComputer++];
            }
        } else {
            record = findRecordIf(GameRoomAllPlayerInfo_, withID(player));
        }
        // The 0 is added rather than skipped, to keep the result in step with `playersBySeat`,
        // index for index.
        roomSeats.add(record != nullptr ? record->seatNumber : std::uint8_t{0});
    }
    return roomSeats;
}

GameRoomPlayerInfo* GameRoomAllPlayerInfo::recordOf(int playerID, int gameSeat) {
    const auto bound = roomSeatOfGameSeat_.find(gameSeat);
    // Only computers need the binding, as they share one id. For a person the game seat is ignored
    // and the id decides.
    if (playerID == kComputerPlayerId && bound != roomSeatOfGameSeat_.end()) {
        return moveToEnd(GameRoomAllPlayerInfo_, inSeat(bound->second));
    }
    return moveToEnd(GameRoomAllPlayerInfo_, withID(playerID));
}

void GameRoomAllPlayerInfo::setSpecifiedPlayerRole(int playerID, int gameSeat, GameRole role) {
    if (GameRoomPlayerInfo* player = recordOf(playerID, gameSeat)) {
        player->role = role;
    }
}

void GameRoomAllPlayerInfo::setSpecifiedPlayerUsingHeroID(int playerID, int gameSeat,
                                                          std::uint16_t heroID,
                                                          std::uint8_t heroLevel) {
    if (GameRoomPlayerInfo* player = recordOf(playerID, gameSeat)) {
        player->heroID = heroID;
        player->heroLevel = heroLevel;
    }
}

void GameRoomAllPlayerInfo::setSpecifiedplayerWinOrLoseInfo(int playerID, std::uint8_t result) {
    // Goes by player id alone, so the bindings from `bindGameSeats` play no part here.
    if (GameRoomPlayerInfo* player = moveToEnd(GameRoomAllPlayerInfo_, withID(playerID))) {
        player->gameResult = result;
    }
}

void GameRoomAllPlayerInfo::setSpecifiedPlayerRewardGoldValue(int playerID, std::uint16_t gold,
                                                              std::uint16_t diamonds) {
    if (GameRoomPlayerInfo* player = moveToEnd(GameRoomAllPlayerInfo_, withID(playerID))) {
        player->rewardGold = gold;
        player->rewardDiamonds = diamonds;
    }
}

bool GameRoomAllPlayerInfo::getCurrentGameRoomWhetherCanStartGame() const {
    const auto isWaiting = [](const GameRoomPlayerInfo& player) {
        return player.readyState == GameRoomPlayerInfo::kWaiting;
    };
    // Only a count of exactly 1 is refused outright. `none_of` is true for an empty list, so a
    // room without records passes both tests.
    return GameRoomAllPlayerInfo_.count() != 1 &&
           std::ranges::none_of(GameRoomAllPlayerInfo_, isWaiting);
}

} // namespace grumbleton
