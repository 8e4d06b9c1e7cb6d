/*
 * Drives the attack mode for teams of three over real connections: two guests save teams, search
 * for an opponent, start a fight and report its result, while the tests read the replies and the
 * stored accounts. A fight goes through these steps in that order, and the server keeps its stage
 * in the account, so that it outlives a restart or a new login. Gold, credit, energy, shields and
 * fight records are checked against the replies and again in the account. Time comes from the
 * test's clock, which is moved by hand to end a fight, a shield or a season. The tests at the end
 * cover the ladder, whose teams stand in as opponents and also attack by themselves, and the push
 * that tells of a fight out of time.
 */
#include <thread>

#include "data/GameTables.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/ShopMessages.h"
#include "server/Energy.h"
#include "server/store/AccountStore.h"
#include "server/topics/threev3/Ladder.h"
#include "server/topics/threev3/ThreeV3Account.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using State = GotServerAsynchronous3V3ModeInfoResponse;
using Found = ClientAsynchronous3V3SearchOppenentInfoResponse;
using Started = SendAsynchronous3V3GameStartInfoResponse;
using Settled = ClientAsynchronous3V3SGameOverInfoResponse;
using Records = ClientSendAsynchronous3V3GotFightRecordInfoResponse;

// The ids follow the order of the first logins in logIn(): "0A-01" comes first and is player 1,
// "0A-02" is player 2. Changing that order would swap the two accounts under the tests.
constexpr PlayerId kAttacker = 1;
constexpr PlayerId kDefender = 2;

/// Every new account owns heroes 2, 3 and 4.
ArrayList<Game3V3ModeSingleHeroInfo> team(std::uint16_t left = 2, std::uint16_t middle = 3,
                                          std::uint16_t right = 4) {
    // Only hero and slot are given; the other fields keep their defaults. The tests that need a
    // wrong team start from this one and spoil a single field.
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
    lineUp.add({.heroID = left, .slot = 1});
    lineUp.add({.heroID = middle, .slot = 2});
    lineUp.add({.heroID = right, .slot = 3});
    return lineUp;
}

// Keeps the order of the line-up, so comparing two results also compares who stands where. Sort
// both first where the slots do not matter.
std::vector<std::uint16_t> heroesOf(const ArrayList<Game3V3ModeSingleHeroInfo>& lineUp) {
    std::vector<std::uint16_t> heroes;
    for (const auto& hero : lineUp) {
        heroes.push_back(hero.heroID);
    }
    return heroes;
}

// The base class has its server running before this constructor's body, so the two guests can log
// in at once. Each test thus begins with two fresh accounts that have no saved team, and the
// ladder supplies the opponents until a second player saves one.
class ThreeV3Test : public ServerTest {
protected:
    ThreeV3Test() { logIn(); }

    // emplace() drops a peer that is still there before it connects the new one. The same guest
    // names lead back to the same accounts, so a later call goes on with the stored state rather
    // than with new players.
    void logIn() {
        attacker_.emplace(server_->port()).logInAsGuest("0A-01");
        defender_.emplace(server_->port()).logInAsGuest("0A-02");
    }
    // Both clients go before their server does, and logIn() asks the new server for its port.
    // Pushes that were not yet read are lost with the old connections, so expect them before
    // calling this.
    void restartServer() {
        attacker_.reset();
        defender_.reset();
        restart();
        logIn();
    }

    const TestPeer& attacker() const { return *attacker_; }
    const TestPeer& defender() const { return *defender_; }

    static State state(const TestPeer& peer) {
        return peer.ask<State>(GotServerAsynchronous3V3ModeInfoRequest());
    }
    static bool save(const TestPeer& peer, ArrayList<Game3V3ModeSingleHeroInfo> lineUp) {
        return !peer.ask<SendAsynchronous3V3ReplaceHeroResponse>(
                        SendAsynchronous3V3ReplaceHeroRequest(std::move(lineUp)))
                    .failed();
    }
    // Target 0 takes whoever the server finds; the id of a player asks for revenge on that player.
    // A plain search costs 10 gold, a revenge nothing.
    static Found search(const TestPeer& peer, std::uint16_t target = 0) {
        return peer.ask<Found>(ClientAsynchronous3V3SearchOppenentInfoRequest(target));
    }
    static Started start(const TestPeer& peer) {
        return peer.ask<Started>(SendAsynchronous3V3GameStartInfoRequest());
    }
    static Settled report(const TestPeer& peer, ReportedResult result) {
        return peer.ask<Settled>(ClientAsynchronous3V3SGameOverInfoRequest(result));
    }
    static Records records(const TestPeer& peer) {
        return peer.ask<Records>(ClientSendAsynchronous3V3GotFightRecordInfoRequest());
    }
    static bool buyShield(const TestPeer& peer, std::uint16_t shield) {
        return !peer.ask<BuyProductResponse>(BuyProductRequest(PlayerBoughtType::Shield, shield))
                    .failed();
    }
    // This is a copy of the state at the time of the call. Call it again after each request, since
    // an older copy does not follow the account.
    ThreeV3Account modeOf(PlayerId player) {
        return server_->account(player).part<ThreeV3Account>();
    }
    void setCredit(PlayerId player, std::uint16_t credit) {
        server_->editAccount(
            player, [&](Account& account) { account.part<ThreeV3Account>().credit = credit; });
    }
    /// Gives both players these credits and starts the attacker's fight; its gold before.
    std::int32_t startFight(std::uint16_t attackerCredit, std::uint16_t defenderCredit) {
        // Both teams must be saved before, as the replies of the search and the start are not
        // checked here. The gold is read after the search took its 10, so callers add just the
        // reward to it.
        setCredit(kAttacker, attackerCredit);
        setCredit(kDefender, defenderCredit);
        search(attacker());
        start(attacker());
        return server_->account(kAttacker).gold;
    }

    std::optional<TestPeer> attacker_;
    std::optional<TestPeer> defender_;
};

// Follows one attack through to its revenge. The credits move by the same amount on both sides:
// 100 + 21 = 121 and 120 - 21 = 99 for the attack, then 121 + 19 = 140 for the attacker when the
// defender's revenge, fought from 99, is lost.
TEST_F(ThreeV3Test, AnAttackIsSettledOnceForBothPlayersAndOpensARevenge) {
    ASSERT_TRUE(save(attacker(), team()));
    ASSERT_TRUE(save(defender(), team(4, 2, 3)));
    setCredit(kAttacker, 100);
    setCredit(kDefender, 120);
    const std::int32_t goldBefore = server_->account(kAttacker).gold;

    const Found found = search(attacker());
    ASSERT_FALSE(found.failed());
    EXPECT_EQ(found.opponent.statistics.currentScore, 120U) << "the closest credit is the player's";
    EXPECT_EQ(heroesOf(found.opponent.lineUp), (std::vector<std::uint16_t>{4, 2, 3}));
    EXPECT_EQ(server_->account(kAttacker).gold, goldBefore - 10) << "the band of 0 to 399";
    EXPECT_EQ(start(attacker()).energy.remainingEnergy, 4);

    const Settled first = report(attacker(), ReportedResult::Won);
    ASSERT_FALSE(first.failed());
    EXPECT_EQ(first.result.ownCreditChange, 21);
    EXPECT_EQ(first.result.ownCredit, 121);
    EXPECT_EQ(first.result.opponentCreditChange, -21);
    EXPECT_EQ(first.result.opponentCredit, 99);
    // Worked out, 0.3 × 100 / 220 is about 0.136, so the second part is 120 × 0.236, or about
    // 28.4, and is rounded up to 29. Rounding down would give 28 and a total of 128.
    const std::uint32_t gold = 100 + 29; // 100 + ⌈120 × (0.1 + 0.3 × 100 / 220)⌉
    EXPECT_EQ(first.result.gold, (GameRewardAssembleInfo{gold}));
    EXPECT_EQ(first.result.heroResults.count(), 3);
    // Read before the restart below, which closes the connection that this push came on.
    EXPECT_EQ(defender().expect<ServerNoticeSelfBeAttackedInfoResponse>().credit, 99);

    // Resent, also after a restart: the same settlement, paid once.
    restartServer();
    // Comparing whole frames covers every field of the reply at once. The account checks after it
    // show that neither the gold nor the defender's credit moved a second time: the 10 for the
    // search and the 129 of reward are each counted once.
    EXPECT_EQ(encodeFrame(report(attacker(), ReportedResult::Won)), encodeFrame(first));
    EXPECT_EQ(server_->account(kAttacker).gold, goldBefore - 10 + static_cast<int>(gold));
    EXPECT_EQ(modeOf(kDefender).credit, 99);
    EXPECT_EQ(attacker().profile().asynchronous3V3Credit, 121);

    // The defender sees it, with a shield, and takes revenge at no cost.
    EXPECT_TRUE(defender().profile().hasNewFightRecord);
    EXPECT_EQ(state(defender()).player.shieldSeconds, 8 * 3600U);
    // Reading the records also clears the mark for new ones: the profile shows it before this
    // request and no longer after it.
    const Records seen = records(defender());
    ASSERT_EQ(seen.defenceRecords.count(), 1);
    EXPECT_TRUE(seen.attackRecords.empty());
    EXPECT_EQ(seen.defenceRecords[0].playerID, kAttacker);
    EXPECT_EQ(seen.defenceRecords[0].creditChange, -21);
    EXPECT_EQ(seen.defenceRecords[0].revengeState, Game3V3ModeSinglFightRecordInfo::kRevengeOpen);
    EXPECT_FALSE(defender().profile().hasNewFightRecord);
    EXPECT_EQ(records(attacker()).attackRecords.at(0).playerID, kDefender);

    const std::int32_t defenderGold = server_->account(kDefender).gold;
    const Found revenge = search(defender(), kAttacker);
    ASSERT_FALSE(revenge.failed());
    EXPECT_EQ(revenge.opponent.statistics.currentScore, 121U);
    EXPECT_EQ(server_->account(kDefender).gold, defenderGold);
    start(defender());
    // The eight hours from being attacked were still running, since the clock has not moved; the
    // start of the revenge took them away.
    EXPECT_EQ(state(defender()).player.shieldSeconds, 0U) << "attacking ends the shield";
    EXPECT_EQ(report(defender(), ReportedResult::Lost).result.ownCreditChange, -19);
    EXPECT_EQ(attacker().expect<ServerNoticeSelfBeAttackedInfoResponse>().credit, 140);
    EXPECT_NE(records(defender()).defenceRecords.at(0).revengeState,
              Game3V3ModeSinglFightRecordInfo::kRevengeOpen);
    EXPECT_EQ(search(defender(), kAttacker).getErrorCode(), 5) << "revenge is taken once";
}

// Two players are equally far from 1180: player 2 with 1200 and player 3 with 1160, both 20 away.
// Player 4 with 1170 would be closest, at 10, but its stored document is overwritten behind the
// server's back, and the search has to go on past it instead of failing.
TEST_F(ThreeV3Test, TheSearchTakesTheClosestCreditLowerIdsFirstAndPassesOverADamagedRecord) {
    const TestPeer third = connect();
    const TestPeer fourth = connect();
    third.logInAsGuest("0A-03");
    fourth.logInAsGuest("0A-04");
    for (const TestPeer* peer : {&attacker(), &defender(), &third, &fourth}) {
        ASSERT_TRUE(save(*peer, team()));
    }
    // The ladder's nearest are 120 away.
    setCredit(kAttacker, 1180);
    setCredit(kDefender, 1200);
    setCredit(3, 1160);
    setCredit(4, 1170);
    const std::vector<const char*> applied(AccountStore::schemaVersion(), "");
    Database(database(), applied).run(R"(UPDATE accounts SET document = '{"level": 4000}'
                                         WHERE id = 4)");

    EXPECT_EQ(search(attacker()).opponent.statistics.currentScore, 1200U);
    EXPECT_EQ(modeOf(kAttacker).fight.playerID, kDefender);
    EXPECT_EQ(search(attacker()).opponent.statistics.currentScore, 1160U)
        << "the one just found is passed over";
    EXPECT_EQ(modeOf(kAttacker).fight.playerID, 3);
    // Just the last opponent found is passed over, not all earlier ones. The second search skipped
    // player 2 and gave player 3, so the third skips player 3 and comes back to player 2.
    EXPECT_EQ(search(attacker()).opponent.statistics.currentScore, 1200U);
}

// A search whose answer may have been lost must not cost twice, while a player who saw the answer
// and searches again has to pay. The cases run one after another on the same account, so gold and
// searches are read afresh in each round.
TEST_F(ThreeV3Test, ASearchSentAgainAfterItsConnectionClosedIsAnsweredAsBeforeAndPaidOnce) {
    ASSERT_TRUE(save(attacker(), team()));
    ASSERT_TRUE(save(defender(), team(4, 2, 3)));
    enum class Between { Nothing, Reconnecting, AskingThenReconnecting, Restarting };
    struct Case {
        const char* between;
        Between steps;
        int paid; ///< Searches.
    };
    for (const Case& test :
         {Case{"nothing: a new search on the same connection", Between::Nothing, 2},
          Case{"a lost answer and a new login", Between::Reconnecting, 1},
          Case{"a server that stopped before the answer", Between::Restarting, 1},
          Case{"a request after the answer came", Between::AskingThenReconnecting, 2}}) {
        SCOPED_TRACE(test.between);
        const std::int32_t gold = server_->account(kAttacker).gold;
        const std::uint8_t searches = modeOf(kAttacker).searchesToday;
        const Found first = search(attacker());
        ASSERT_FALSE(first.failed());
        if (test.steps == Between::AskingThenReconnecting) {
            // A further request on the same connection shows that the answer to the search
            // arrived. The search after the new login then counts as a new one, unlike in the case
            // without this request.
            records(attacker());
        }
        if (test.steps == Between::Reconnecting || test.steps == Between::AskingThenReconnecting) {
            attacker_.reset();
            attacker_.emplace(server_->port()).logInAsGuest("0A-01");
        } else if (test.steps == Between::Restarting) {
            restartServer();
        }
        const Found second = search(attacker());
        ASSERT_FALSE(second.failed());
        // With paid at 2 the gold is 20 lower than at the start of the round, with 1 it is 10
        // lower.
        EXPECT_EQ(server_->account(kAttacker).gold, gold - 10 * test.paid);
        EXPECT_EQ(modeOf(kAttacker).searchesToday, searches + test.paid);
        // Checks both directions in one line: the frames must be equal when one search was paid,
        // and must differ when two were, as the second then passes over the opponent just found.
        EXPECT_EQ(encodeFrame(second) == encodeFrame(first), test.paid == 1);
    }
}

// The repeated start comes after a restart, so the answer has to be built from the stored fight.
// Equal frames mean equal energy left, and so no second charge. Thirty minutes after the start the
// same request is refused.
TEST_F(ThreeV3Test, AStartSentAgainWhileItsFightLastsIsAnsweredAsBeforeAndChargedOnce) {
    ASSERT_TRUE(save(attacker(), team()));
    search(attacker());
    const Started first = start(attacker());
    ASSERT_FALSE(first.failed());
    restartServer();
    EXPECT_EQ(encodeFrame(start(attacker())), encodeFrame(first)) << "the same energy left";
    EXPECT_EQ(modeOf(kAttacker).fight.stage, PreparedFight::Stage::Started);

    clock_.advance(30min);
    EXPECT_EQ(start(attacker()).getErrorCode(), 2) << "the fight's time is over";
}

// The steps build on one another: each removes the cause of the refusal before it, so that the
// next code is the one reached. Code 1 stands both for a missing team and for too little gold.
TEST_F(ThreeV3Test, RefusalsCarryTheCodesThatTheScreenReads) {
    EXPECT_EQ(search(attacker()).getErrorCode(), 1) << "no team";
    ASSERT_TRUE(save(attacker(), team()));
    EXPECT_EQ(start(attacker()).getErrorCode(), 2) << "nobody found";
    EXPECT_EQ(search(attacker(), kDefender).getErrorCode(), 5) << "no defence to avenge";

    server_->editAccount(kAttacker, [](Account& account) { account.gold = 5; });
    EXPECT_EQ(search(attacker()).getErrorCode(), 1) << "10 gold is needed";
    EXPECT_EQ(server_->account(kAttacker).gold, 5);
    server_->editAccount(kAttacker, [](Account& account) { account.gold = 1000; });

    // An opponent that has put up a shield since the search.
    ASSERT_TRUE(save(defender(), team()));
    ASSERT_EQ(search(attacker()).opponent.lineUp.count(), 3);
    ASSERT_EQ(modeOf(kAttacker).fight.playerID, kDefender);
    ASSERT_TRUE(buyShield(defender(), 1));
    // The opponent was found unshielded, so the shield has to be looked at again when the fight
    // starts. A refused start takes no energy: the account has no entry for this mode yet.
    EXPECT_EQ(start(attacker()).getErrorCode(), 3);
    EXPECT_EQ(server_->account(kAttacker).energyFullAt.count(GameEnergyModeType::Asynchronous3V3),
              0U);

    // Shielded players are not found: the ladder is.
    EXPECT_EQ(search(attacker()).opponent.statistics.currentScore, 0U);
    // Player id 0 marks an opponent from the ladder, which has no account.
    EXPECT_EQ(modeOf(kAttacker).fight.playerID, 0);
    // Five fights use up the full energy; the refused start above took none, or the fifth would
    // fail here. Each round ends with a search, so the sixth start has an opponent and is refused
    // for its energy, not with code 2.
    for (int fight = 0; fight < 5; ++fight) {
        ASSERT_FALSE(start(attacker()).failed());
        report(attacker(), ReportedResult::Lost);
        search(attacker());
    }
    const Started tired = start(attacker());
    EXPECT_EQ(tired.getErrorCode(), kNoEnergy);
    EXPECT_EQ(tired.energy.remainingEnergy, 0);

    // The last hour of a season is closed.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(clock_.calendarTime());
    const auto season = std::chrono::seconds(28 * 24 * 3600);
    clock_.setCalendarTime(now + (season - now % season) - 30min);
    EXPECT_EQ(search(attacker()).getErrorCode(), 12);
    EXPECT_EQ(start(attacker()).getErrorCode(), 12);
}

// The doubled reward is 2 × 129 = 258 and appears as base gold in the reply. Sending the report
// again after a restart must repeat that reply without paying another 258.
TEST_F(ThreeV3Test, WhileTheTeamOfferRunsAFightPaysItsGoldTwiceAsItsOwnOnceOnly) {
    runOffer(FirstChargeCommodityEnum::Asynchronous3V3);
    ASSERT_TRUE(save(attacker(), team()));
    ASSERT_TRUE(save(defender(), team(4, 2, 3)));
    const std::int32_t before = startFight(100, 120);
    const Settled won = report(attacker(), ReportedResult::Won);
    const std::uint16_t gold = 2 * (100 + 29); // as without the offer, twice
    EXPECT_EQ(won.result.gold, (GameRewardAssembleInfo{gold})) << "the board shows the base";
    EXPECT_EQ(server_->account(kAttacker).gold, before + gold);

    restartServer();
    EXPECT_EQ(encodeFrame(report(attacker(), ReportedResult::Won)), encodeFrame(won));
    EXPECT_EQ(server_->account(kAttacker).gold, before + gold) << "paid once";

    // A lost fight's half is doubled too, against the same team once its shield is down.
    clock_.advance(9h);
    // Nine hours outlast the eight-hour shield that the first attack gave the defender. The win
    // also changed both credits, so they are set back to 100 and 120 to keep the same 129 as the
    // starting point.
    const std::int32_t beforeLoss = startFight(100, 120);
    const Settled lost = report(attacker(), ReportedResult::Lost);
    // The half is rounded down before it is doubled: 129 / 2 is 64, which makes 128. Doubling
    // first would give 129.
    EXPECT_EQ(lost.result.gold.base, 2 * ((100 + 29) / 2));
    EXPECT_EQ(server_->account(kAttacker).gold, beforeLoss + lost.result.gold.total());
}

// A win reported after 40 minutes is beyond the 30 that a fight lasts. It is not refused but
// settled as a loss: no gold, no hero results and less credit.
TEST_F(ThreeV3Test, OnlyAWinReportedWithinTheCountdownPays) {
    ASSERT_TRUE(save(attacker(), team()));
    setCredit(kAttacker, 300);
    search(attacker());
    start(attacker());
    clock_.advance(40min);
    const Settled late = report(attacker(), ReportedResult::Won);
    EXPECT_EQ(late.result.gold.total(), 0U);
    EXPECT_LT(late.result.ownCreditChange, 0);
    EXPECT_TRUE(late.result.heroResults.empty());

    // A fight that is started and never reported is given up by the next search.
    search(attacker());
    start(attacker());
    // Taken after the start, so the drop seen below can come from nothing but the search that
    // gives the fight up. That search also leaves a newly found opponent, and a report for it is
    // refused because its fight has not begun.
    const std::uint16_t credit = modeOf(kAttacker).credit;
    search(attacker());
    EXPECT_LT(modeOf(kAttacker).credit, credit);
    EXPECT_EQ(report(attacker(), ReportedResult::Won).getErrorCode(), 1) << "not started";
}

TEST_F(ThreeV3Test, ATeamIsThreeOwnedHeroesInThreeSlots) {
    ASSERT_TRUE(save(attacker(), team(3, 2, 4)));
    EXPECT_EQ(heroesOf(state(attacker()).player.lineUp), (std::vector<std::uint16_t>{3, 2, 4}));
    ASSERT_TRUE(save(attacker(), team(2, 3, 4))) << "two heroes swapped";
    EXPECT_EQ(heroesOf(state(attacker()).player.lineUp), (std::vector<std::uint16_t>{2, 3, 4}));

    // Each bad team breaks one rule: the same hero twice, a hero not owned, hero 0, a slot used
    // twice, slot 0, two heroes instead of three, and a rage skill that is not accepted for the
    // hero.
    auto sameSlot = team();
    sameSlot[2].slot = 1;
    auto noSlot = team();
    noSlot[0].slot = 0;
    auto shortTeam = team();
    shortTeam.elements().pop_back();
    auto foreignSkill = team();
    foreignSkill[0].rageSkillID = 999;
    for (const auto& bad : {team(2, 2, 4), team(2, 3, 40), team(0, 3, 4), sameSlot, noSlot,
                            shortTeam, foreignSkill}) {
        EXPECT_FALSE(save(attacker(), bad));
    }
    // A refused team must leave the last accepted one in place, not a part of the new one.
    EXPECT_EQ(heroesOf(state(attacker()).player.lineUp), (std::vector<std::uint16_t>{2, 3, 4}));
}

// Hours add up instead of starting over: 8 bought, 1 gone, 24 more leave 31 hours, or 111,600
// seconds. The two cost 15 and 35 diamonds. An unknown shield and one that 10 diamonds cannot pay
// for are refused without a charge.
TEST_F(ThreeV3Test, AShieldIsBoughtWithDiamondsAndAddsItsHours) {
    const std::int32_t diamonds = server_->account(kAttacker).diamonds;
    ASSERT_TRUE(buyShield(attacker(), 1));
    clock_.advance(1h);
    ASSERT_TRUE(buyShield(attacker(), 2));
    const State bought = state(attacker());
    EXPECT_TRUE(bought.player.royalShield);
    EXPECT_EQ(bought.player.shieldSeconds, (8 + 24 - 1) * 3600U);
    EXPECT_EQ(server_->account(kAttacker).diamonds, diamonds - 15 - 35);

    EXPECT_FALSE(buyShield(attacker(), 9));
    server_->editAccount(kAttacker, [](Account& account) { account.diamonds = 10; });
    EXPECT_FALSE(buyShield(attacker(), 1));
    EXPECT_EQ(server_->account(kAttacker).diamonds, 10);
}

TEST_F(ThreeV3Test, TheLadderAttacksASavedTeamNowAndThen) {
    ASSERT_TRUE(save(attacker(), team()));
    setCredit(kAttacker, 500);
    EXPECT_TRUE(records(attacker()).defenceRecords.empty()) << "not within the first hour";

    clock_.advance(1h);
    const State attacked = state(attacker());
    const Records seen = records(attacker());
    ASSERT_EQ(seen.defenceRecords.count(), 1);
    const auto& defence = seen.defenceRecords[0];
    EXPECT_EQ(defence.nickName, "Ferris Alewise") << "the rung of the closest credit";
    EXPECT_EQ(defence.lineUp.count(), 3);
    // The sum is unsigned, so a negative change wraps round and still gives the right credit: 500U
    // + (-20) is 480.
    EXPECT_EQ(attacked.player.statistics.currentScore, 500U + defence.creditChange);
    EXPECT_EQ(attacked.player.statistics.careerDefences, 1U);
    EXPECT_EQ(attacked.player.shieldSeconds, 8 * 3600U);

    clock_.advance(5h);
    state(attacker());
    EXPECT_EQ(records(attacker()).defenceRecords.count(), 1) << "six hours apart";
    // Eight hours have now gone by since the first attack, which is more than the six between
    // attacks and just enough for the shield to end. At five hours both still held the ladder
    // back.
    clock_.advance(3h); // The shield has run out as well.
    state(attacker());
    EXPECT_EQ(records(attacker()).defenceRecords.count(), 2);
}

// A player whose team is that of the ladder's rung of their very credit is neither offered that
// rung by a search nor attacked by it: each time the ladder's nearest other rung comes instead.
TEST_F(ThreeV3Test, NoRungOfTheLadderFieldsTheSearchersOwnTeam) {
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    const std::vector<LadderTeam> ladder = makeLadder(tables);
    ASSERT_GE(ladder.size(), 3U);
    for (const std::size_t index : {std::size_t{0}, ladder.size() / 2}) {
        const LadderTeam& rung = ladder[index];
        SCOPED_TRACE(rung.nickName);
        ArrayList<Game3V3ModeSingleHeroInfo> own;
        // Assigning a whole new state also clears the fight records and the fight of the previous
        // round, without which the count of one defence below would fail in the second round.
        // try_emplace leaves heroes that the account already owns as they are.
        server_->editAccount(kAttacker, [&](Account& account) {
            account.part<ThreeV3Account>() = {.credit = rung.credit};
            for (const TeamHero& hero : rung.team) {
                account.heroes.try_emplace(hero.heroID);
            }
        });
        // The same heroes in other slots are the same team.
        for (std::size_t slot = 0; slot < rung.team.size(); ++slot) {
            // Moves every hero one slot on: for a team of three, slot 1 gets the rung's second
            // hero, slot 2 its third and slot 3 its first. The set of heroes stays equal while the
            // order differs.
            own.add({.heroID = rung.team[(slot + 1) % rung.team.size()].heroID,
                     .slot = static_cast<std::uint8_t>(slot + 1)});
        }
        ASSERT_TRUE(save(attacker(), own));
        std::vector<std::uint16_t> sorted = heroesOf(own);
        std::ranges::sort(sorted);
        // Searched twice because the second search looks past the opponent just found, and the
        // player's own rung must not turn up there either.
        for (int searches = 0; searches < 2; ++searches) {
            const Found found = search(attacker());
            ASSERT_FALSE(found.failed());
            std::vector<std::uint16_t> theirs = heroesOf(found.opponent.lineUp);
            std::ranges::sort(theirs);
            EXPECT_NE(theirs, sorted);
            EXPECT_NE(found.opponent.nickName, rung.nickName);
        }

        clock_.advance(1h);
        state(attacker());
        const Records seen = records(attacker());
        ASSERT_EQ(seen.defenceRecords.count(), 1);
        EXPECT_NE(seen.defenceRecords[0].nickName, rung.nickName);
        std::vector<std::uint16_t> attackers = heroesOf(seen.defenceRecords[0].lineUp);
        std::ranges::sort(attackers);
        EXPECT_NE(attackers, sorted);
    }
}

/// The server looks at a started fight every few milliseconds of real time, so that the test's
/// clock decides when its time is up.
class ThreeV3WatchTest : public ThreeV3Test {
protected:
    // The base constructor has already started a server with the usual setting, so the shorter one
    // takes effect through this restart, which also logs both guests in again.
    ThreeV3WatchTest() {
        settings_.fightLook = 5ms;
        restartServer();
    }
};

TEST_F(ThreeV3WatchTest, AFightThatRunsOutOfTimeIsToldOnceAndASettledOneNever) {
    ASSERT_TRUE(save(attacker(), team()));
    setCredit(kAttacker, 300);
    search(attacker());
    start(attacker());
    clock_.advance(29min);
    // The sleep gives the server about ten looks at the fight while the test's clock stands at 29
    // minutes, one short of the limit. Without it, a push sent too early might not have arrived
    // before the next request.
    std::this_thread::sleep_for(50ms);
    // A push that came early would stand in the place of this reply.
    EXPECT_FALSE(state(attacker()).failed());

    clock_.advance(1min);
    attacker().expect<ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse>();
    // The notice does not settle the fight by itself: the client still reports it, and that report
    // costs the credit.
    EXPECT_LT(report(attacker(), ReportedResult::Abandoned).result.ownCreditChange, 0);

    // Settled in time: nothing is told.
    search(attacker());
    start(attacker());
    report(attacker(), ReportedResult::Lost);
    clock_.advance(31min);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(state(attacker()).failed()) << "the reply comes, and no push before it";
}

} // namespace
} // namespace grumbleton::server
