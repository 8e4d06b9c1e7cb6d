/*
 * Decides which report of a 3v3 fight's end goes to the server, and writes the server's settlement
 * into the player's profile. The game's end and the time limit both go through end, which marks
 * the fight finished and keeps the result; after that the reporting methods return nothing. The
 * settlement step is static and uses none of this state, only the response and the profile.
 */
#include "modes/threev3/ThreeV3Fight.h"

#include "app/AccountImport.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "net/Asynchronous3V3Messages.h"

namespace grumbleton {

ClientAsynchronous3V3SGameOverInfoRequest ThreeV3Fight::end(ReportedResult result) {
    isFinished_ = true;
    result_ = result;
    return ClientAsynchronous3V3SGameOverInfoRequest(result);
}

std::optional<ClientAsynchronous3V3SGameOverInfoRequest> ThreeV3Fight::onGameOver(bool won) {
    if (isFinished_) {
        return std::nullopt;
    }
    return end(won ? ReportedResult::Won : ReportedResult::Lost);
}

std::optional<ClientAsynchronous3V3SGameOverInfoRequest> ThreeV3Fight::onTimeLimit() {
    if (isFinished_) {
        return std::nullopt;
    }
    return end(ReportedResult::Abandoned);
}

std::optional<ClientAsynchronous3V3SGameOverInfoRequest> ThreeV3Fight::onLeft() const {
    if (isFinished_) {
        return std::nullopt;
    }
    // Leaves the fight unfinished and result_ untouched, so a second call would give the report
    // again.
    return ClientAsynchronous3V3SGameOverInfoRequest(ReportedResult::Abandoned);
}

bool ThreeV3Fight::applySettlement(const ClientAsynchronous3V3SGameOverInfoResponse& settlement,
                                   GameConfigDataManage& data) {
    const Game3V3ModeGameOverServerResultInfo& result = settlement.result;
    PlayerInfo& player = *data.getPlayerInfo();
    importHeroResults(result.heroResults, data);
    player.setPlayerAsynchronous3V3Credit(result.ownCredit);
    // The best credit only rises: with a best of 1200, a new credit of 1150 leaves it at 1200.
    if (player.getAsynchronous3V3ModeHistoryHighestIntegral() < result.ownCredit) {
        player.setAsynchronous3V3ModeHistoryHighestIntegral(result.ownCredit);
    }
    importLordship(result.lordship, player);
    player.setGold(balanceAfterReward(player.getGold(), result.gold.total()));
    player.setDiamond(balanceAfterReward(player.getDiamond(), result.diamonds.total()));

    HeroTable& heroes = data.heroes();
    HeroCardInfo* reward =
        heroes.getSingleHeroDetailInfo(heroes.getGameAsynchronous3V3ModeRewardHeroID());
    // Reaching the needed credit exactly is enough. A hero already owned returns false, so only
    // the settlement that unlocks it returns true.
    if (reward == nullptr || reward->getHeroBoughtStatus() ||
        result.ownCredit < reward->getHeroGotNeedConditionInfo()) {
        return false;
    }
    reward->setHeroBoughtStatus(true);
    return true;
}

} // namespace grumbleton
