// The practice dojo: its energy and the settlement of its games.

#include "data/DojoTable.h"
#include "data/GameTables.h"
#include "net/DojoMessages.h"
#include "server/Energy.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/dojo/PracticeGame.h"

namespace grumbleton::server {
namespace {

using Report = ClientReceivePVCPracticeDojoModeGameWinInfoRequest;
using Settlement = ClientReceivePVCPracticeDojoModeGameWinInfoResponse;

constexpr GameEnergyModeType kMode = GameEnergyModeType::Practice;

void sendEnergy(Exchange& exchange, const ClientJoinPVCPracticeDojoModeGameInfoRequest& /*join*/) {
    exchange.reply(ClientJoinPVCPracticeDojoModeGameInfoResponse(energyOf(exchange, kMode)));
}

/// The start carries nothing to tell it from another, so a start while the paid game is neither
/// settled nor given up is that start sent again after a lost reply: it is answered as before, with
/// the energy as it now stands, and charges nothing.
void startGame(Exchange& exchange, const ClientSendStartPVEGameInfoRequest& /*request*/) {
    const PracticeGame& paid = exchange.account().part<PracticeGame>();
    if (paid.isUnsettled && !paid.isGivenUp) {
        exchange.reply(ClientSendStartPVEGameInfoResponse(energyOf(exchange, kMode)));
        return;
    }
    if (!spendEnergy(exchange, kMode)) {
        exchange.refuseWith(ClientSendStartPVEGameInfoResponse(energyOf(exchange, kMode)),
                            kNoEnergy);
        return;
    }
    exchange.edit().part<PracticeGame>() = {.isUnsettled = true};
    exchange.reply(ClientSendStartPVEGameInfoResponse(energyOf(exchange, kMode)));
}

void payWin(Exchange& exchange, const Report& report, Rewards& rewards) {
    const BattleReward reward = exchange.tables().dojo().winReward(report.playerCount, report.role);
    if (reward == BattleReward{}) {
        return;
    }
    PracticeGame& game = exchange.edit().part<PracticeGame>();
    game.experience = rewards.experienceWithBonus(reward.experience);
    game.gold = rewards.goldWithBonus(reward.gold);
    game.diamonds = rewards.diamondsWithBonus(reward.diamonds);
    rewards.addGold(game.gold.total());
    rewards.addDiamonds(game.diamonds.total());
    if (!report.heroIDs.empty()) {
        if (const auto gain =
                rewards.addHeroExperience(report.heroIDs.at(0), game.experience.total())) {
            game.heroResults.add(*gain);
        }
    }
}

/// A paid start is good for one finished game, so a game that is given up and started over from
/// the table still counts. Any later report of a win is told what that game earned.
void settleGame(Exchange& exchange, const Report& report) {
    const bool won = report.result == ReportedResult::Won;
    Rewards rewards(exchange);
    const bool isUnsettled = exchange.account().part<PracticeGame>().isUnsettled;
    const bool isNew = isUnsettled && report.result != ReportedResult::Abandoned;
    if (isUnsettled && !isNew && !exchange.account().part<PracticeGame>().isGivenUp) {
        exchange.edit().part<PracticeGame>().isGivenUp = true;
    }
    if (isNew) {
        exchange.edit().part<PracticeGame>().isUnsettled = false;
        if (won) {
            payWin(exchange, report, rewards);
        }
    }
    Settlement settlement;
    if (won) {
        const auto& game = exchange.account().part<PracticeGame>();
        settlement.heroResults = game.heroResults;
        settlement.experience = game.experience;
        settlement.gold = game.gold;
        settlement.diamonds = game.diamonds;
    }
    settlement.lordship = rewards.lordship();
    exchange.reply(settlement);
    rewards.announce();
    if (isNew && won) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed},
                                  {ProgressCounter::PracticeGames},
                                  {ProgressCounter::GamesWon},
                                  {ProgressCounter::PracticeWins}});
    } else if (isNew) {
        recordProgress(exchange,
                       {{ProgressCounter::GamesPlayed}, {ProgressCounter::PracticeGames}});
    }
}

/// The settlement has paid everything, so there is never a reward left to claim.
void claimReward(Exchange& exchange,
                 const ClientReceivePVCPracticeDojoModeGameRewardInfoRequest& /*request*/) {
    exchange.refuse();
}

} // namespace

void addDojoTopic(Topics& topics) {
    topics.keeps<PracticeGame>("practice");
    topics.handles(sendEnergy);
    topics.handles(startGame);
    topics.handles(settleGame);
    topics.handles(claimReward);
}

} // namespace grumbleton::server
