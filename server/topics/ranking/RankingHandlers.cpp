// The ranking boards, a ranked player's profile, and the medals that a profile shows.

#include <algorithm>

#include "net/ProfileMessages.h"
#include "net/RankingMessages.h"
#include "server/store/AccountStore.h"
#include "server/store/Document.h"
#include "server/topics/Topics.h"
#include "server/topics/pvp/Hall.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/Boards.h"
#include "server/topics/ranking/ComputerPlayers.h"
#include "server/topics/ranking/RankRewards.h"
#include "server/topics/ranking/RankingState.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {

// The quoted names are the keys of the stored medal and differ from some members: isSeen is kept
// as "seen". A changed key would no longer match accounts already stored.
void describe(Document& field, OwnedMedal& medal) {
    field("id", medal.id);
    field("slot", medal.slot);
    field("seen", medal.isSeen);
    field("wonOn", medal.wonOn);
}

void describe(Document& field, RankingAccount& account) {
    field("computerMade", account.isComputerMade);
    field("medals", account.medals);
    field("lastRewardDay", account.lastRewardDay);
    field("rewardSeason", account.rewardSeason);
}

namespace {

// The kind comes with the client's request, so it may hold a value that is none of the three
// boards. The handlers ask this before they use it.
bool isBoard(RankBoardKind kind) {
    return kind == RankBoardKind::Lordship || kind == RankBoardKind::PVP ||
           kind == RankBoardKind::Asynchronous3V3;
}

/// So that the rank in the profile is the rank on the board, with this exchange's edits.
void teachLadder(Exchange& exchange) {
    // Must come before the player's own update: its first run passes on the stored scores, which
    // would replace a newer score from this exchange with the older one.
    readyLadder(exchange);
    const PvpStanding& own = exchange.account().part<PvpStanding>();
    // A player without table games is not put on the ladder, where a score alone would give them a
    // rank.
    if (own.tableGames > 0) {
        exchange.service<Hall>().ladder().update(exchange.account().playerID, own.score);
    }
}

// Serves both the ranked player's details and the player's own profile, so the two list medals
// alike, including those with slot 0.
ArrayList<ServerSingleMedalInfo> medalsOf(const Account& account) {
    ArrayList<ServerSingleMedalInfo> medals;
    for (const OwnedMedal& medal : account.part<RankingAccount>().medals) {
        medals.add({.medalID = medal.id,
                    .firstGotFlag = static_cast<std::uint8_t>(medal.isSeen ? 1 : 0),
                    .displayPosition = medal.slot,
                    .gotDateText = medal.wonOn});
    }
    return medals;
}

// Reads the current rank from the ladder, so the caller has to run readyLadder first. The account
// may be the asker's or one loaded from the store.
RankModeSinglePlayerDetailInfo detailsOf(Exchange& exchange, const Account& account) {
    const Standing standing = standingOf(exchange.tables(), account);
    const PvpStanding& pvp = account.part<PvpStanding>();
    const ThreeV3Account& team = account.part<ThreeV3Account>();
    RankModeSinglePlayerDetailInfo details{.lordshipLevel = standing.lordshipLevel,
                                           .lordshipPoints = standing.lordshipPoints,
                                           .medals = medalsOf(account),
                                           .heroCount = standing.heroCount,
                                           .averageHeroLevel = standing.averageHeroLevel};
    PVPMultiModeGamePlayerInfo& rooms = details.multiPlayerRecord;
    rooms.bestRank = static_cast<std::int32_t>(pvp.bestRank);
    rooms.bestScore = pvp.bestScore;
    rooms.careerRecords = roomRecords(pvp);
    rooms.currentRank =
        static_cast<std::int32_t>(exchange.service<Hall>().ladder().rankOf(account.playerID));
    rooms.currentScore = pvp.score;
    rooms.seasonRecords = roomRecords(pvp);
    details.asynchronous3V3Record.statistics = team.statistics;
    // Comes after the copy of the whole statistics, which would otherwise overwrite it. The credit
    // is the team's current score.
    details.asynchronous3V3Record.statistics.currentScore = team.credit;
    for (const TeamHero& hero : team.team) {
        details.asynchronous3V3Record.lineUp.add({.heroID = hero.heroID,
                                                  .level = hero.level,
                                                  .skinID = hero.skinID,
                                                  .rageSkillID = hero.rageSkillID,
                                                  .rageSkillEnhanced = hero.rageSkillEnhanced,
                                                  .slot = hero.slot});
    }
    details.oneVersusOneRecords = duelRecords(pvp);
    return details;
}

void sendBoard(Exchange& exchange, const ClientNoticeServerSendRankInfoRequest& request) {
    // A player without a nickname gets no board, and since the refusal returns here, no rank
    // rewards are posted either.
    if (!isBoard(request.kind) || exchange.account().nickname.empty()) {
        exchange.refuse();
        return;
    }
    // Both the board and the rewards below read ranks, so the ladder has to know the asker's score
    // before either.
    teachLadder(exchange);
    exchange.reply(GetRankInfoTaleResponse(boardOf(exchange, request.kind)));
    postRankRewards(exchange);
}

/// Anybody on a board may be looked at, but nobody else.
void sendPlayer(Exchange& exchange,
                const ClientNoticeServerSendRankSignalPlayerInfoRequest& request) {
    if (!isBoard(request.kind)) {
        exchange.refuse();
        return;
    }
    std::optional<Account> other;
    // The asker's own account is taken from the exchange and not loaded, so the details include
    // what this exchange has changed.
    if (request.playerID != exchange.account().playerID) {
        try {
            // An account that can't be loaded throws, and the asker gets the same refusal as for a
            // player who is not on the board.
            other = exchange.store().load(request.playerID);
        } catch (const std::runtime_error&) {
            exchange.refuse();
            return;
        }
    }
    // Refers either to the loaded copy or to the exchange's account, so other has to live until
    // the reply is built.
    const Account& account = other ? *other : exchange.account();
    if (!isOnBoard(request.kind, standingOf(exchange.tables(), account))) {
        exchange.refuse();
        return;
    }
    readyLadder(exchange);
    exchange.reply(
        ClientNoticeServerSendRankSignalPlayerInfoResponse(detailsOf(exchange, account)));
}

/// Shows a medal in a slot, taking the slot from the medal that held it.
void showMedal(Exchange& exchange, const ClientNoticeServerMedalIsSetInfoRequest& request) {
    // The checks read the account without opening it for editing, so a refused request changes
    // nothing. Position 0 is refused too: a medal leaves its slot only when another takes it.
    const std::vector<OwnedMedal>& owned = exchange.account().part<RankingAccount>().medals;
    if (request.displayPosition < 1 || request.displayPosition > kMedalSlots ||
        std::ranges::find(owned, request.medalID, &OwnedMedal::id) == owned.end()) {
        exchange.refuse();
        return;
    }
    for (OwnedMedal& medal : exchange.edit().part<RankingAccount>().medals) {
        // This test comes first so that a medal already in the wanted slot isn't cleared by the
        // second branch. If medal 4 moves from slot 2 to slot 3, where medal 7 is shown, medal 7
        // gets slot 0 and slot 2 stays empty; the two aren't swapped.
        if (medal.id == request.medalID) {
            medal.slot = request.displayPosition;
        } else if (medal.slot == request.displayPosition) {
            medal.slot = 0;
        }
    }
    exchange.reply(ClientNoticeServerMedalIsSetInfoResponse());
}

} // namespace

// Ties the ranking part of the account, its three requests and the medals of the profile to the
// server. The name "ranking" belongs to the stored part, so it has to stay the same for existing
// accounts.
void addRankingTopic(Topics& topics) {
    topics.keeps<RankingAccount>("ranking");
    topics.handles(sendBoard);
    topics.handles(sendPlayer);
    topics.handles(showMedal);
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        profile.medals = medalsOf(exchange.account());
    });
}

} // namespace grumbleton::server
