// Games against people: matching, rooms with a host, chat, and the ladder in the profile.

#include <algorithm>
#include <limits>

#include "net/GameRequests.h"
#include "net/RoomMessages.h"
#include "server/topics/Topics.h"
#include "server/topics/pvp/Hall.h"
#include "server/topics/pvp/Ladder.h"

namespace grumbleton::server {
namespace {

Hall& hall(Exchange& exchange) {
    return exchange.service<Hall>();
}

void joinRoom(Exchange& exchange, const QuickJoinRoomRequest& request) {
    hall(exchange).join(exchange, request);
}

void changePlayTime(Exchange& exchange, const ChangeRoomPropertyRequest& request) {
    hall(exchange).changePlayTime(exchange, request.playTime);
}

void kickPlayer(Exchange& exchange, const KickPlayerRequest& request) {
    hall(exchange).kick(exchange, request.seat);
}

void leaveRoom(Exchange& exchange, const PlayerExitFromRoomRequest& /*request*/) {
    // The client reads no reply: it has left already.
    hall(exchange).leave(exchange, exchange.account().playerID, false);
}

void startRoom(Exchange& exchange, const StartGaneFromRoomRequest& /*request*/) {
    hall(exchange).start(exchange);
}

void toggleReady(Exchange& exchange, const ReadyInRoomRequest& /*request*/) {
    hall(exchange).toggleReady(exchange);
}

void toggleSeat(Exchange& exchange, const ChangeSeatStatusRepuest& request) {
    hall(exchange).toggleSeat(exchange, request.seat);
}

void chat(Exchange& exchange, const PlayerChatInputInfoRequest& request) {
    hall(exchange).chat(exchange, request.message);
}

} // namespace

void addPvpTopic(Topics& topics) {
    topics.keeps<PvpStanding>("pvp");
    topics.handles(joinRoom);
    topics.handles(changePlayTime);
    topics.handles(kickPlayer);
    topics.handles(leaveRoom);
    topics.handles(startRoom);
    topics.handles(toggleReady);
    topics.handles(toggleSeat);
    topics.handles(chat);
    topics.whenPlayerLeaves([](Exchange& exchange, PlayerId player) {
        exchange.service<Hall>().leave(exchange, player, true);
    });
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        const PvpStanding& standing = exchange.account().part<PvpStanding>();
        profile.standardScore =
            std::min<std::int32_t>(standing.score, std::numeric_limits<std::uint16_t>::max());
        profile.standardRank =
            exchange.service<Hall>().ladder().rankOf(exchange.account().playerID);
        profile.multiplayerBestScore = static_cast<std::uint32_t>(standing.bestScore);
        profile.multiplayerBestRank = standing.bestRank;
        profile.oneVersusOneStreak = standing.duelStreak;
    });
}

} // namespace grumbleton::server
