// The training road: how far the player has come, the start of a training game, and its result,
// which walks the road and pays each chest that it passes once.

#include <algorithm>

#include "data/DojoTable.h"
#include "data/GameTables.h"
#include "net/TrainingMessages.h"
#include "server/Energy.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/training/TrainingAccount.h"

namespace grumbleton::server {
namespace {

using Start = ClientSendStartAITrainingGameInfoRequest;
using Result = ClientSendAITrainingGameOverInfoResponse;

constexpr GameEnergyModeType kMode = GameEnergyModeType::Practice;

void sendRoad(Exchange& exchange, const ClientSendGotAITrainingRoadInfoRequest& /*request*/) {
    exchange.reply(ClientSendGotAITrainingRoadInfoResponse(
        exchange.account().part<TrainingAccount>().distance));
}

/// A start that carries the number of the paid game that has not been reported yet is that start
/// sent again after a lost reply, since the client keeps a number only until its start is answered:
/// it is answered as before, with the energy as it now stands, and charges nothing. It may have
/// been sent from another tap for the other kind of game, which then is the one paid for.
void startGame(Exchange& exchange, const Start& request) {
    if (request.roomType != Start::kOneVersusOne && request.roomType != Start::kFivePlayers) {
        exchange.refuseWith(ClientSendStartAITrainingGameInfoResponse(energyOf(exchange, kMode)),
                            kRefused);
        return;
    }
    const TrainingAccount& paid = exchange.account().part<TrainingAccount>();
    if (request.startNumber != 0 && paid.isUnsettled && paid.startNumber == request.startNumber) {
        if (paid.roomType != request.roomType) {
            exchange.edit().part<TrainingAccount>().roomType = request.roomType;
        }
        exchange.reply(ClientSendStartAITrainingGameInfoResponse(energyOf(exchange, kMode)));
        return;
    }
    if (!spendEnergy(exchange, kMode)) {
        exchange.refuseWith(ClientSendStartAITrainingGameInfoResponse(energyOf(exchange, kMode)),
                            kNoEnergy);
        return;
    }
    TrainingAccount& training = exchange.edit().part<TrainingAccount>();
    training.isUnsettled = true;
    training.roomType = request.roomType;
    training.startNumber = request.startNumber;
    exchange.reply(ClientSendStartAITrainingGameInfoResponse(energyOf(exchange, kMode)));
}

/// Walks the road from `from` to `to` and pays the chest at the end of every stretch passed.
TrainingSettlement walk(Exchange& exchange, Rewards& rewards, int from, int to) {
    TrainingSettlement paid{.gained = to - from};
    int end = 0;
    for (const AITrainAward& award : exchange.tables().dojo().getAITrainAwardInfo()) {
        end += award.getDistance();
        if (from < end && end <= to) {
            paid.gold += award.getChestGold();
            paid.diamonds += award.getChestDiamonds();
        }
    }
    rewards.addGold(static_cast<std::uint32_t>(paid.gold));
    rewards.addDiamonds(static_cast<std::uint32_t>(paid.diamonds));
    return paid;
}

int roadLength(const Exchange& exchange) {
    int length = 0;
    for (const AITrainAward& award : exchange.tables().dojo().getAITrainAwardInfo()) {
        length += award.getDistance();
    }
    return length;
}

void settleGame(Exchange& exchange, const ClientSendAITrainingGameOverInfoRequest& request) {
    Rewards rewards(exchange);
    const bool isNew = exchange.account().part<TrainingAccount>().isUnsettled;
    if (isNew) {
        TrainingAccount& training = exchange.edit().part<TrainingAccount>();
        const bool duel = training.roomType == Start::kOneVersusOne;
        const int from = training.distance;
        const int to =
            std::min(roadLength(exchange),
                     from + exchange.tables().dojo().trainingDistance(duel, request.won));
        training.isUnsettled = false;
        training.lastSettlement = walk(exchange, rewards, from, std::max(from, to));
        training.distance = std::max(from, to);
    }
    const TrainingAccount& training = exchange.account().part<TrainingAccount>();
    Result result;
    result.gained = training.lastSettlement.gained;
    result.distance = training.distance;
    result.gold = training.lastSettlement.gold;
    result.diamonds = training.lastSettlement.diamonds;
    exchange.reply(result);
    rewards.announce();
    if (isNew) {
        recordProgress(exchange,
                       {{ProgressCounter::GamesPlayed}, {ProgressCounter::PracticeGames}});
    }
}

} // namespace

void addTrainingTopic(Topics& topics) {
    topics.keeps<TrainingAccount>("training");
    topics.handles(sendRoad);
    topics.handles(startGame);
    topics.handles(settleGame);
}

} // namespace grumbleton::server
