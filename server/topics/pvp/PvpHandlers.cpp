// Games against people: matching, rooms with a host, chat, and the ladder in the profile.

#include <algorithm>
#include <limits>

#include "net/GameRequests.h"
#include "net/RoomMessages.h"
#include "rules/hosts/AnswerRequests.h"
#include "server/topics/Topics.h"
#include "server/topics/pvp/Hall.h"
#include "server/topics/pvp/HostedGames.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/ComputerPlayers.h"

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
    // The client reads no reply, since it has left already; the reply is only for completeness.
    const PlayerId player = exchange.account().playerID;
    hall(exchange).leave(exchange, player, false);
    // A table that did not load in time sends its player back to the lobby, which leaves too.
    exchange.service<HostedGames>().leave(exchange, player);
    exchange.reply(PlayerExitFromRoomResponse());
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
    if (!hall(exchange).chat(exchange, request.message)) {
        exchange.service<HostedGames>().chat(exchange, request.message);
    }
}

void quickChat(Exchange& exchange, const PlayerChatSpecifiedInfoRequest& request) {
    exchange.service<HostedGames>().quickChat(exchange, request.target, request.expressionID,
                                              static_cast<std::uint8_t>(request.kind));
}

void loaded(Exchange& exchange,
            const ClientNoticeServerLoadingEndAndGameStartRequest& /*request*/) {
    exchange.service<HostedGames>().loaded(exchange.account().playerID);
}

void quitGame(Exchange& exchange,
              const ClientNoticeServerCurrentPlayerQuitGameRequest& /*request*/) {
    exchange.service<HostedGames>().leave(exchange, exchange.account().playerID);
}

/// One of the player's operations in a running game.
template <class Request>
void answerInGame(Exchange& exchange, const Request& request) {
    if (std::optional<PlayerAnswer> answer = answerFromRequest(request)) {
        exchange.service<HostedGames>().answer(exchange.account().playerID, *answer);
    }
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
    topics.handles(quickChat);
    topics.handles(loaded);
    topics.handles(quitGame);
    topics.handles(answerInGame<GameSelectHeroRequest>);
    topics.handles(answerInGame<GamePlayerSelectedHeroWhenServerAskPlayerRequest>);
    topics.handles(answerInGame<GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest>);
    topics.handles(answerInGame<GameSelectRageAbilityRequest>);
    topics.handles(answerInGame<ClientSendSurpluseHandCardListInfoRequest>);
    topics.handles(answerInGame<GamePlayCardRepuest>);
    topics.handles(answerInGame<PlayerReleaseAbilityRequest>);
    topics.handles(answerInGame<GamePlayerPlayCardWithPassivePlayCardPhaseRequest>);
    topics.handles(answerInGame<GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest>);
    topics.handles(answerInGame<GamePlayerReleasePassivePromptAbilityRequest>);
    topics.handles(answerInGame<GamePlayDiscardCardIDRequest>);
    topics.handles(answerInGame<CurrentPlayerSelectOtherPlayerCardRequest>);
    topics.handles(answerInGame<CurrentPlayerSelectedAGCardRequest>);
    topics.handles(answerInGame<GamePlayerSelectedCardNumberWhenServerAskPlayerRequest>);
    topics.handles(answerInGame<GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest>);
    topics.handles(answerInGame<GamePlayerClickCancelButtonRequest>);
    topics.handles(answerInGame<PlayerTrusteeshipRequest>);
    topics.whenPlayerLeaves([](Exchange& exchange, PlayerId player) {
        exchange.service<Hall>().leave(exchange, player, true);
        exchange.service<HostedGames>().leave(exchange, player);
    });
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        const PvpStanding& standing = exchange.account().part<PvpStanding>();
        // The profile's messages carry the score in 16 signed bits: a longer climb is told as
        // the most that they hold, where a larger number would fail the whole reply.
        profile.standardScore =
            std::min<std::int32_t>(standing.score, std::numeric_limits<std::int16_t>::max());
        // A player who has played is on the ladder from the login on, also after a restart, among
        // everyone whom the boards show.
        Ladder& ladder = exchange.service<Hall>().ladder();
        if (standing.tableGames > 0) {
            readyLadder(exchange);
            ladder.update(exchange.account().playerID, standing.score);
        }
        profile.standardRank = ladder.rankOf(exchange.account().playerID);
        profile.multiplayerBestScore = static_cast<std::uint32_t>(standing.bestScore);
        profile.multiplayerBestRank = standing.bestRank;
        profile.oneVersusOneStreak = standing.duelStreak;
        // The records by role that the boards count on, so that a new login shows them too.
        profile.standardRecords = roomRecords(standing);
        profile.free1V1Records = duelRecords(standing);
    });
}

} // namespace grumbleton::server
