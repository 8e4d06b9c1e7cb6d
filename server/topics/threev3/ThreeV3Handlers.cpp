// The asynchronous 3v3 mode: defence teams, opponent searches, fights against a stored team, their
// settlement, shields and the fight records. The opponents are the other players' saved teams and a
// ladder of teams that the server makes itself.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>

#include "data/Asynchronous3V3Credit.h"
#include "data/GameTables.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/ShopMessages.h"
#include "server/Energy.h"
#include "server/Exchange.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/store/AccountStore.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/shop/BoostSales.h"
#include "server/topics/threev3/FightWatch.h"
#include "server/topics/threev3/Ladder.h"
#include "server/topics/threev3/Opponents.h"
#include "server/topics/threev3/SearchConnections.h"
#include "server/topics/threev3/Shields.h"
#include "server/topics/threev3/SimulatedAttack.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {
namespace {

using Stage = PreparedFight::Stage;
using Settlement = ClientAsynchronous3V3SGameOverInfoResponse;

constexpr GameEnergyModeType kEnergy = GameEnergyModeType::Asynchronous3V3;
constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kSeasonSeconds = 28 * kDay;
/// Closed for the last hour of a season, while the season is being ranked.
constexpr std::int64_t kSeasonClosingSeconds = 3600;
/// What an attack gives the defender; the client shows the same.
constexpr std::int64_t kDefenceShieldSeconds = 8 * 3600;
/// The table's countdown, and the time that a result may take to arrive after it.
constexpr std::int64_t kFightSeconds = 30 * 60;
constexpr std::int64_t kResultDelaySeconds = 5 * 60;
constexpr std::int64_t kRevengeSeconds = kDay;
// Counted for attacks and defences apart, so an account holds up to 40 records.
constexpr std::size_t kRecordsOfEachKind = 20;
/// The ladder attacks each team now and then, so that a player has records and revenge to take
/// while the server has few players.
constexpr std::int64_t kFirstLadderAttackAfter = 3600;
constexpr std::int64_t kLadderAttackEvery = 6 * 3600;
constexpr std::uint32_t kWinExperience = 60;
constexpr std::uint32_t kLossExperience = 30;

constexpr int kNoFightFound = Asynchronous3V3Refusal::kNoFightFound;
constexpr int kOpponentGone = Asynchronous3V3Refusal::kOpponentGone;
constexpr int kNobodyFound = Asynchronous3V3Refusal::kNobodyFound;
constexpr int kRevengeUnavailable = Asynchronous3V3Refusal::kRevengeUnavailable;
constexpr int kSeasonClosing = Asynchronous3V3Refusal::kSeasonClosing;
// startFight refuses with the general kNoEnergy, so that code must equal the one this mode's
// messages define.
static_assert(Asynchronous3V3Refusal::kNoEnergy == kNoEnergy);

// Seasons are counted from the epoch and last 2,419,200 seconds. At 5,000,000 the season is 2,
// which began at 4,838,400.
std::uint32_t seasonOf(std::int64_t now) {
    return static_cast<std::uint32_t>(now / kSeasonSeconds);
}
// Runs from a full season down to 1 and is never 0: at the exact boundary the next season has
// already begun.
std::int64_t seasonSecondsLeft(std::int64_t now) {
    return kSeasonSeconds - now % kSeasonSeconds;
}
bool isSeasonClosing(std::int64_t now) {
    return seasonSecondsLeft(now) <= kSeasonClosingSeconds;
}

/// A new season starts the season's counters afresh; a new day, the day's searches.
void bringUpToDate(ThreeV3Account& mode, std::int64_t now) {
    // Only the season counters restart; the career counters, the credit and the best score carry
    // over.
    if (mode.season != seasonOf(now)) {
        mode.season = seasonOf(now);
        mode.statistics.seasonAttacks = 0;
        mode.statistics.seasonAttackWins = 0;
        mode.statistics.seasonDefences = 0;
        mode.statistics.seasonDefenceWins = 0;
    }
    // Days are whole multiples of 86,400 seconds since the epoch, so the count restarts at
    // midnight UTC and not at the player's midnight.
    if (mode.searchDay != now / kDay) {
        mode.searchDay = now / kDay;
        mode.searchesToday = 0;
    }
}

// Handlers that show or change season counters or the day's searches take the account through
// here, since nothing else rolls them over when a season or day passes.
ThreeV3Account& upToDate(Exchange& exchange) {
    ThreeV3Account& mode = exchange.edit().part<ThreeV3Account>();
    bringUpToDate(mode, exchange.now());
    return mode;
}

// Looks from the newest record back, so of several defences against one player the latest open one
// is taken, and an older one may stay open after it. The pointer leads into the records vector and
// is good only until a record is added or erased. Callers pass a real player's id, because ladder
// records carry 0.
FightRecord* openRevenge(ThreeV3Account& mode, PlayerId player, std::int64_t now) {
    for (auto record = mode.records.rbegin(); record != mode.records.rend(); ++record) {
        if (record->kind == FightRecord::kDefence && record->playerID == player &&
            record->revengeState == FightRecord::kRevengeOpen &&
            now - record->at < kRevengeSeconds) {
            return &*record;
        }
    }
    return nullptr;
}

// Records are appended, so the newest is last and the first of a kind is its oldest. With 20
// attacks kept, a 21st drops the oldest attack and leaves the defences alone. One erase is enough
// because records come in one at a time.
void keepRecord(ThreeV3Account& mode, FightRecord record) {
    mode.records.push_back(std::move(record));
    // Read from the stored record, as the argument has been moved from.
    const std::uint8_t kind = mode.records.back().kind;
    const auto count = std::ranges::count(mode.records, kind, &FightRecord::kind);
    if (static_cast<std::size_t>(count) > kRecordsOfEachKind) {
        mode.records.erase(std::ranges::find(mode.records, kind, &FightRecord::kind));
    }
}

// Called after each credit change in a fight. A hero that is already owned is left as it is, so
// repeated calls change nothing, and a later fall in credit takes nothing away.
void grantRewardHero(const GameTables& tables, Account& account) {
    const std::uint16_t hero = tables.heroes().getGameAsynchronous3V3ModeRewardHeroID();
    const HeroCardInfo* record = tables.heroes().getSingleHeroDetailInfo(hero);
    if (hero != 0 && record != nullptr &&
        account.part<ThreeV3Account>().credit >= record->getHeroGotNeedConditionInfo()) {
        account.heroes.try_emplace(hero);
    }
}

// The sum is made in int and then held to 0 to 65,535, so it cannot wrap: 10 with a change of -30
// gives 0, and 65,530 with 20 gives 65,535.
std::uint16_t afterChange(std::uint16_t credit, int change) {
    return static_cast<std::uint16_t>(
        std::clamp(int{credit} + change, 0, int{std::numeric_limits<std::uint16_t>::max()}));
}

/// The rung of the closest credit, among those that do not field the defender's own team.
std::optional<std::uint8_t> closestRung(const std::vector<LadderTeam>& ladder,
                                        const ThreeV3Account& defender) {
    std::optional<std::uint8_t> closest;
    const auto distance = [&](std::size_t index) {
        return std::abs(int{ladder[index].credit} - int{defender.credit});
    };
    // The strict comparison keeps the lower index on a tie. For a credit of 120, rungs at 100 and
    // 140 are both 20 away and the first stays. With an empty ladder, or when each rung fields the
    // defender's team, nothing is returned.
    for (std::size_t index = 0; index < ladder.size(); ++index) {
        if (!fieldsTeam(ladder[index], defender.team) &&
            (!closest || distance(index) < distance(*closest))) {
            closest = static_cast<std::uint8_t>(index);
        }
    }
    return closest;
}

/// The ladder's team of the closest credit attacks the player's, when an attack is due and the
/// team is not shielded. The game is really played, and counts as any other defence.
void sufferLadderAttack(Exchange& exchange) {
    const std::int64_t now = exchange.now();
    ThreeV3Account& mode = upToDate(exchange);
    if (mode.team.size() != 3 || mode.nextLadderAttackAt == 0 || now < mode.nextLadderAttackAt) {
        return;
    }
    // Set before the shield is looked at, so an attack that meets a shield is skipped and not put
    // off. It counts from now and not from the time that was due: a player who returns after a
    // week suffers one attack, and the next is due six hours later.
    mode.nextLadderAttackAt = now + kLadderAttackEvery;
    const std::vector<LadderTeam> ladder = ladderOf(exchange.tables());
    const std::optional<std::uint8_t> rung = closestRung(ladder, mode);
    if (isShielded(mode, now) || !rung) {
        return;
    }
    const Opponent attacker = opponentOf(ladder, *rung);
    // The clock is the seed, so attacks at different times can play out differently. The defending
    // team is taken with its present levels and skins.
    const bool attackersWon = playAttack(
        exchange.tables(), onWire(exchange.tables(), attacker.team),
        onWire(exchange.tables(), teamOf(exchange.account())), static_cast<std::uint32_t>(now));
    // The stake takes the winner's credit first and the loser's second, here as in settle.
    const int stake = attackersWon ? asynchronous3V3CreditStake(attacker.credit, mode.credit)
                                   : asynchronous3V3CreditStake(mode.credit, attacker.credit);
    // A loss is cut to the credit that is there, so the record shows what was really taken: a
    // stake of 30 against a credit of 12 is kept as -12 and leaves 0.
    const int change = attackersWon ? -std::min<int>(stake, mode.credit) : stake;
    mode.credit = afterChange(mode.credit, change);
    ++mode.statistics.careerDefences;
    ++mode.statistics.seasonDefences;
    if (!attackersWon) {
        ++mode.statistics.careerDefenceWins;
        ++mode.statistics.seasonDefenceWins;
    }
    mode.statistics.bestScore = std::max<std::uint32_t>(mode.statistics.bestScore, mode.credit);
    // The player id stays 0, which marks the ladder and rules out revenge when the record is sent.
    keepRecord(mode, {.kind = FightRecord::kDefence,
                      .nickName = attacker.nickName,
                      .portraitID = attacker.portraitID,
                      .team = attacker.team,
                      .creditChange = static_cast<std::int16_t>(change),
                      .at = now});
    mode.hasNewFightRecord = true;
    // Shielded teams were turned away above, so this does not cut a running shield short.
    mode.shieldEndsAt = now + kDefenceShieldSeconds;
    mode.royalShield = false;
    grantRewardHero(exchange.tables(), exchange.edit());
}

/// A request after the answer to a search, on its connection, shows that the answer came.
void confirmSearch(Exchange& exchange) {
    if (exchange.account().part<ThreeV3Account>().fight.isUnconfirmed &&
        exchange.service<SearchConnections>().isAnsweredHere(exchange.account().playerID)) {
        exchange.edit().part<ThreeV3Account>().fight.isUnconfirmed = false;
    }
}

// ---- Requests ----

void sendState(Exchange& exchange, const GotServerAsynchronous3V3ModeInfoRequest& /*request*/) {
    const std::int64_t now = exchange.now();
    confirmSearch(exchange);
    // Comes before the state is read, so the answer already shows the credit, statistics and
    // shield that the attack left behind.
    sufferLadderAttack(exchange);
    const ThreeV3Account& mode = upToDate(exchange);
    Game3V3ModeSelfPlayerInfo player;
    player.searchCounter = mode.searchesToday;
    player.shieldSeconds =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, mode.shieldEndsAt - now));
    // The mark outlasts the shield in the account, so it is shown only while time remains.
    player.royalShield = mode.royalShield && player.shieldSeconds > 0;
    // Whole hours, rounded down: with 5,400 seconds left the client is told 1.
    player.seasonHours = static_cast<std::uint32_t>(seasonSecondsLeft(now) / 3600);
    player.lineUp = onWire(exchange.tables(), teamOf(exchange.account()));
    player.statistics = statisticsOf(mode);
    player.energy = energyOf(exchange, kEnergy);
    exchange.reply(GotServerAsynchronous3V3ModeInfoResponse(std::move(player)));
}

/// Three heroes that the player owns, one in each slot, each with a rage skill that it may take.
std::optional<std::vector<TeamHero>> checkedTeam(
    const Account& account, const SendAsynchronous3V3ReplaceHeroRequest& request) {
    if (request.lineUp.count() != 3) {
        return std::nullopt;
    }
    std::vector<TeamHero> team;
    std::set<std::uint16_t> heroes;
    std::set<std::uint8_t> slots;
    for (const Game3V3ModeSingleHeroInfo& entry : request.lineUp) {
        const auto owned = account.heroes.find(entry.heroID);
        // An insert that adds nothing reveals a repeated hero or slot. With exactly three entries
        // and slots limited to 1 to 3, distinct slots mean that each one is filled.
        if (owned == account.heroes.end() || entry.slot < 1 || entry.slot > 3 ||
            !heroes.insert(entry.heroID).second || !slots.insert(entry.slot).second) {
            return std::nullopt;
        }
        // Level and skin keep their defaults here, since teamOf supplies the present ones whenever
        // the team is used.
        TeamHero hero{.heroID = entry.heroID, .slot = entry.slot};
        // A skill id of 0 means no rage skill and is accepted as it is.
        if (entry.rageSkillID != 0) {
            const auto& ownSkills = owned->second.rageSkills;
            const auto ownSkill =
                std::ranges::find(ownSkills, entry.rageSkillID, &SingelRageSkillInfo::rageSkillID);
            const auto shared = account.rageSkills.find(entry.rageSkillID);
            // The hero's own skill is looked up before the account's shared ones, so when both
            // have the id the hero's enhancement counts. The enhancement comes from the account
            // and not from the request.
            if (ownSkill != ownSkills.end()) {
                hero.rageSkillEnhanced = ownSkill->enhanced;
            } else if (shared != account.rageSkills.end()) {
                hero.rageSkillEnhanced = shared->second;
            } else {
                return std::nullopt;
            }
            hero.rageSkillID = entry.rageSkillID;
        }
        team.push_back(hero);
    }
    // Stored in slot order, whatever order the client sent.
    std::ranges::sort(team, {}, &TeamHero::slot);
    return team;
}

void saveTeam(Exchange& exchange, const SendAsynchronous3V3ReplaceHeroRequest& request) {
    confirmSearch(exchange);
    // The whole line-up is checked before anything of the team is changed, so a refused request
    // leaves the saved team standing.
    auto team = checkedTeam(exchange.account(), request);
    if (!team) {
        exchange.refuse();
        return;
    }
    ThreeV3Account& mode = upToDate(exchange);
    mode.team = std::move(*team);
    // Only the first save starts the ladder's clock. Later saves leave it alone, so changing the
    // team does not put off an attack.
    if (mode.nextLadderAttackAt == 0) {
        mode.nextLadderAttackAt = exchange.now() + kFirstLadderAttackAfter;
    }
    exchange.reply(SendAsynchronous3V3ReplaceHeroResponse());
}

// Declared ahead because searchOpponent settles a started fight before it looks for a new one.
ReportedResult settle(Exchange& exchange, ReportedResult result, Rewards& rewards);

/// Whether a search for `target` (0 for anyone) asks for the fight that was found.
bool asksFor(const PreparedFight& fight, std::uint16_t target) {
    // After a revenge on player 7 was found, a search for 7 matches, while a search for anyone or
    // for 9 does not.
    return target == 0 ? !fight.isRevenge : fight.isRevenge && fight.playerID == target;
}

/// The opponent of the fight that was found, as stored now, while they can still be fought.
std::optional<Opponent> foundOpponent(Exchange& exchange, const PreparedFight& fight) {
    if (fight.playerID != 0) {
        if (const auto account = attackable(exchange, fight.playerID)) {
            return opponentOf(*account);
        }
        return std::nullopt;
    }
    // The ladder is built anew, so an index kept from an earlier search may lie past its end.
    const std::vector<LadderTeam> ladder = ladderOf(exchange.tables());
    if (fight.ladderIndex >= ladder.size()) {
        return std::nullopt;
    }
    return opponentOf(ladder, fight.ladderIndex);
}

ClientAsynchronous3V3SearchOppenentInfoResponse answerFor(const Exchange& exchange,
                                                          const Opponent& opponent) {
    const LordshipProgress lordship = lordshipOf(exchange.tables(), opponent.lordshipPoints);
    return ClientAsynchronous3V3SearchOppenentInfoResponse(
        {.nickName = opponent.nickName,
         .portraitID = opponent.portraitID,
         .lordshipPoints = opponent.lordshipPoints,
         .lordshipLevel = lordship.level,
         .lineUp = onWire(exchange.tables(), opponent.team),
         .statistics = opponent.statistics});
}

/// A search that is paid for and counted once. The request carries nothing to tell it from
/// another, so the same search, for the fight that was found and not started, is taken for one
/// sent again after a lost answer when that answer went out on a connection that has closed since
/// without a word from the client after it: it is answered with the same opponent, or a new one
/// when that one can no longer be fought, and pays and counts nothing more. On the connection of
/// the answer, a search is a new one.
void searchOpponent(Exchange& exchange,
                    const ClientAsynchronous3V3SearchOppenentInfoRequest& request) {
    const std::int64_t now = exchange.now();
    if (isSeasonClosing(now)) {
        exchange.refuse(kSeasonClosing);
        return;
    }
    SearchConnections& connections = exchange.service<SearchConnections>();
    const PlayerId player = exchange.account().playerID;
    // Refers to the stored fight, which is replaced further down. What later steps need of it is
    // settled in isSentAgain before that.
    const PreparedFight& found = exchange.account().part<ThreeV3Account>().fight;
    const bool isSentAgain = found.stage == Stage::Found && found.isUnconfirmed &&
                             asksFor(found, request.revengePlayerID) &&
                             !connections.isAnsweredHere(player);
    // When the opponent can no longer be fought, control falls through with isSentAgain still
    // true, which makes the new search free and keeps it out of the day's count.
    if (isSentAgain) {
        if (const auto opponent = foundOpponent(exchange, found)) {
            // Marks the present connection, so another search on it is a new one and is paid for.
            connections.answered(player);
            exchange.reply(answerFor(exchange, *opponent));
            return;
        }
    }
    if (exchange.account().part<ThreeV3Account>().fight.stage == Stage::Started) {
        // A fight that was started and never reported counts as given up.
        Rewards rewards(exchange);
        // Must come before the price and the opponent are chosen, as both depend on the credit
        // that this settlement lowers. The fight costs credit like a loss but earns no gold or
        // experience.
        settle(exchange, ReportedResult::Abandoned, rewards);
    }
    ThreeV3Account& mode = upToDate(exchange);
    if (mode.team.size() != 3) {
        exchange.refuse();
        return;
    }
    std::optional<Opponent> opponent;
    bool isRevenge = false;
    if (request.revengePlayerID != 0) {
        // This only checks that revenge is open. The record is closed when the fight is settled,
        // so a revenge that is found but not fought stays open until its day is over.
        if (openRevenge(mode, request.revengePlayerID, now) == nullptr) {
            exchange.refuse(kRevengeUnavailable);
            return;
        }
        if (const auto account = attackable(exchange, request.revengePlayerID)) {
            opponent = opponentOf(*account);
        }
        isRevenge = true;
    } else {
        const std::uint16_t price =
            isSentAgain ? 0 : exchange.tables().modes().opponentSearchPrice(mode.credit);
        if (exchange.account().gold < price) {
            exchange.refuse();
            return;
        }
        opponent = findOpponent(exchange, mode);
        // The gold was checked before the search but is taken only once there is an opponent, so a
        // search that finds nobody is free. A revenge has no price at all.
        if (opponent) {
            exchange.edit().gold -= price;
        }
    }
    // The stored fight has not been touched yet, so one that was found earlier can still be
    // started after this refusal.
    if (!opponent) {
        exchange.refuse(kNobodyFound);
        return;
    }
    ThreeV3Account& edited = exchange.edit().part<ThreeV3Account>();
    if (!isSentAgain) {
        // Held at 255, because the counter is 8 bits wide and would otherwise wrap to 0. Revenge
        // searches count too.
        edited.searchesToday = static_cast<std::uint8_t>(std::min(255, edited.searchesToday + 1));
    }
    // Replaces the whole fight, which also clears the start time and the old settlement. The new
    // number is worked out from the old fight before the assignment takes effect.
    edited.fight = {.stage = Stage::Found,
                    .number = edited.fight.number + 1,
                    .playerID = opponent->playerID,
                    .ladderIndex = opponent->ladderIndex,
                    .credit = opponent->credit,
                    .isRevenge = isRevenge,
                    .isUnconfirmed = true};
    connections.answered(player);
    exchange.reply(answerFor(exchange, *opponent));
}

/// There is one fight to start, so a start of the fight that is under way is that start sent again
/// after a lost reply: it is answered as before, with the energy as it now stands, and charges
/// nothing, while the fight's time lasts.
void startFight(Exchange& exchange, const SendAsynchronous3V3GameStartInfoRequest& /*request*/) {
    const std::int64_t now = exchange.now();
    confirmSearch(exchange);
    ThreeV3Account& mode = upToDate(exchange);
    if (isSeasonClosing(now)) {
        exchange.refuse(kSeasonClosing);
        return;
    }
    // Once the 30 minutes are over, a repeated start goes on to the next check and is refused
    // there, because the stage is no longer Found.
    if (mode.fight.stage == Stage::Started && now - mode.fight.startedAt < kFightSeconds) {
        exchange.reply(SendAsynchronous3V3GameStartInfoResponse(energyOf(exchange, kEnergy)));
        return;
    }
    if (mode.fight.stage != Stage::Found) {
        exchange.refuse(kNoFightFound);
        return;
    }
    // Time may have passed since the search, so a player is checked again. Teams of the ladder
    // need no such check.
    if (mode.fight.playerID != 0 && !attackable(exchange, mode.fight.playerID)) {
        exchange.refuse(kOpponentGone);
        return;
    }
    // The last of the conditions, so a start that is refused for another reason costs no energy.
    if (!spendEnergy(exchange, kEnergy)) {
        exchange.refuseWith(SendAsynchronous3V3GameStartInfoResponse(energyOf(exchange, kEnergy)),
                            kNoEnergy);
        return;
    }
    ThreeV3Account& edited = exchange.edit().part<ThreeV3Account>();
    if (!edited.royalShield) {
        edited.shieldEndsAt = 0; // Attacking ends the shield that an attack gave.
    }
    edited.fight.stage = Stage::Started;
    // The time limits in startFight and settle are both counted from here.
    edited.fight.startedAt = now;
    exchange.reply(SendAsynchronous3V3GameStartInfoResponse(energyOf(exchange, kEnergy)));
    // The fight's number goes along with the player, since the account's next fight replaces this
    // one under the same player.
    exchange.service<FightWatch>().watch(exchange.account().playerID, edited.fight.number,
                                         now + kFightSeconds, now);
}

/// Settles the started fight once, for both players, and says how it ended. A win that arrives
/// after the table's countdown could have run out counts as the time limit.
ReportedResult settle(Exchange& exchange, ReportedResult result, Rewards& rewards) {
    const std::int64_t now = exchange.now();
    Account& attacker = exchange.edit();
    ThreeV3Account& mode = attacker.part<ThreeV3Account>();
    bringUpToDate(mode, now);
    PreparedFight& fight = mode.fight;
    // The limit is 2,100 seconds, inclusive. For a start at 1,000, a result at 3,100 still counts
    // and one at 3,101 does not. A late loss becomes Abandoned too and so loses its rewards, as
    // does a value that is neither Won nor Lost.
    if (now - fight.startedAt > kFightSeconds + kResultDelaySeconds ||
        (result != ReportedResult::Won && result != ReportedResult::Lost)) {
        result = ReportedResult::Abandoned;
    }
    const bool won = result == ReportedResult::Won;

    Opponent opponent;
    Account* defender = nullptr;
    if (fight.playerID != 0) {
        defender = &exchange.edit(fight.playerID);
        // The defender may not have played since the last season or day, so the counters are
        // rolled over before this fight is added to them.
        bringUpToDate(defender->part<ThreeV3Account>(), now);
        opponent = opponentOf(*defender);
    } else {
        opponent = opponentOf(ladderOf(exchange.tables()), fight.ladderIndex);
    }

    // Both credits are copied before either changes, so the stake, the gold and the two changes
    // all rest on the standings before the fight.
    const std::uint16_t own = mode.credit;
    const std::uint16_t theirs = opponent.credit;
    const int stake =
        won ? asynchronous3V3CreditStake(own, theirs) : asynchronous3V3CreditStake(theirs, own);
    // The loser pays no more than they have, while the winner gets the full stake. With a stake of
    // 25 against a loser who has 10, the changes are +25 and -10.
    const int ownChange = won ? stake : -std::min<int>(stake, own);
    const int theirChange = won ? -std::min<int>(stake, theirs) : stake;

    // Written into the stored fight itself, so reportResult can repeat the same answer later. It
    // is emptied first so that an abandoned fight shows no rewards.
    Game3V3ModeGameOverServerResultInfo& result3v3 = fight.settlement;
    result3v3 = {};
    result3v3.ownCreditChange = static_cast<std::int16_t>(ownChange);
    result3v3.ownCredit = afterChange(own, ownChange);
    result3v3.opponentCreditChange = static_cast<std::int16_t>(theirChange);
    result3v3.opponentCredit = afterChange(theirs, theirChange);

    if (result != ReportedResult::Abandoned) {
        const std::uint32_t winGold = asynchronous3V3WinGold(own, theirs);
        // A loss earns half the gold of a win, rounded down: 75 becomes 37.
        result3v3.gold = rewards.goldWithBonus(won ? winGold : winGold / 2);
        // The team fights' offer pays the fight's gold twice. The result board has no line for an
        // event, so the second part is told as part of the fight's own gold.
        if (offerIsOpen(exchange, FirstChargeCommodityEnum::Asynchronous3V3)) {
            // Only the base is doubled, after the bonus has been worked out from the single
            // amount. The result is held to 16 bits: twice 40,000 becomes 65,535.
            result3v3.gold.base = static_cast<std::uint16_t>(
                std::min<std::uint32_t>(2U * result3v3.gold.base, 0xFFFF));
        }
        result3v3.experience = rewards.experienceWithBonus(won ? kWinExperience : kLossExperience);
        // Paid after the doubling, so the gold credited is the total that the result shows.
        rewards.addGold(result3v3.gold.total());
        for (const TeamHero& hero : mode.team) {
            // Heroes for whom no gain comes back are left out of the results.
            if (auto gain = rewards.addHeroExperience(hero.heroID, result3v3.experience.total())) {
                result3v3.heroResults.add(*gain);
            }
        }
    }

    // The attacker's side.
    ThreeV3Account& ownMode = exchange.edit().part<ThreeV3Account>();
    ownMode.credit = result3v3.ownCredit;
    ++ownMode.statistics.careerAttacks;
    ++ownMode.statistics.seasonAttacks;
    if (won) {
        ++ownMode.statistics.careerAttackWins;
        ++ownMode.statistics.seasonAttackWins;
    }
    ownMode.statistics.bestScore =
        std::max<std::uint32_t>(ownMode.statistics.bestScore, ownMode.credit);
    // If the day for revenge ran out during the fight, no open record is found and none has to be
    // closed, as it has lapsed by age.
    if (ownMode.fight.isRevenge) {
        if (FightRecord* record = openRevenge(ownMode, ownMode.fight.playerID, now)) {
            record->revengeState = FightRecord::kRevengeTaken;
        }
    }
    keepRecord(ownMode, {.kind = FightRecord::kAttack,
                         .playerID = opponent.playerID,
                         .nickName = opponent.nickName,
                         .portraitID = opponent.portraitID,
                         .team = opponent.team,
                         .creditChange = static_cast<std::int16_t>(ownChange),
                         .at = now});
    // From here on a repeated report is answered from the stored settlement and pays nothing.
    ownMode.fight.stage = Stage::Settled;
    grantRewardHero(exchange.tables(), exchange.edit());

    // The defender's side.
    if (defender != nullptr) {
        const Account& self = exchange.account();
        ThreeV3Account& theirMode = defender->part<ThreeV3Account>();
        theirMode.credit = result3v3.opponentCredit;
        ++theirMode.statistics.careerDefences;
        ++theirMode.statistics.seasonDefences;
        if (!won) {
            ++theirMode.statistics.careerDefenceWins;
            ++theirMode.statistics.seasonDefenceWins;
        }
        theirMode.statistics.bestScore =
            std::max<std::uint32_t>(theirMode.statistics.bestScore, theirMode.credit);
        // The record carries the attacker's id, which is what lets the defender search for
        // revenge, even when this attack was itself a revenge.
        keepRecord(theirMode, {.kind = FightRecord::kDefence,
                               .playerID = self.playerID,
                               .nickName = self.nickname,
                               .portraitID = self.portraitID,
                               .team = teamOf(self),
                               .creditChange = static_cast<std::int16_t>(theirChange),
                               .at = now});
        theirMode.hasNewFightRecord = true;
        // Lengthens the shield but does not shorten it. At 1,000, one ending at 5,000 is moved to
        // 29,800, while one ending at 40,000 stays and keeps its bought mark. A shorter bought
        // shield loses the mark, so the defender's next own attack ends it.
        if (theirMode.shieldEndsAt < now + kDefenceShieldSeconds) {
            theirMode.shieldEndsAt = now + kDefenceShieldSeconds;
            theirMode.royalShield = false;
        }
        grantRewardHero(exchange.tables(), *defender);
        exchange.push(defender->playerID, ServerNoticeSelfBeAttackedInfoResponse(theirMode.credit));
    }
    return result;
}

void reportResult(Exchange& exchange, const ClientAsynchronous3V3SGameOverInfoRequest& report) {
    Rewards rewards(exchange);
    const Stage stage = exchange.account().part<ThreeV3Account>().fight.stage;
    // Stays empty when a report is repeated, and then matches neither result below, so progress is
    // counted once per fight.
    std::optional<ReportedResult> settled;
    if (stage == Stage::Started) {
        settled = settle(exchange, report.result, rewards);
    } else if (stage != Stage::Settled) {
        exchange.refuse();
        return;
    }
    Settlement settlement(exchange.account().part<ThreeV3Account>().fight.settlement);
    // The lordship is not part of the stored settlement, so a repeated answer carries the standing
    // of the moment.
    settlement.result.lordship = rewards.lordship();
    exchange.reply(settlement);
    rewards.announce();
    // An abandoned fight adds to no progress counter, not even the games played.
    if (settled == ReportedResult::Won) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed},
                                  {ProgressCounter::GamesWon},
                                  {ProgressCounter::TeamWins}});
    } else if (settled == ReportedResult::Lost) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed}});
    }
}

Game3V3ModeSinglFightRecordInfo onWire(const GameTables& tables, const FightRecord& record,
                                       std::int64_t now) {
    // The value 2 is made up for the client and not stored. It stands for a defence whose revenge
    // can no longer be taken, because the ladder attacked or a day has passed; the age test is the
    // exact opposite of the one in openRevenge.
    std::uint8_t revenge = record.revengeState;
    if (record.kind == FightRecord::kDefence && revenge == FightRecord::kRevengeOpen &&
        (record.playerID == 0 || now - record.at >= kRevengeSeconds)) {
        revenge = 2;
    }
    return {.kind = record.kind,
            .playerID = record.playerID,
            .nickName = record.nickName,
            .portraitID = record.portraitID,
            .lineUp = onWire(tables, record.team),
            .creditChange = record.creditChange,
            .revengeState = revenge,
            .ageSeconds = static_cast<std::uint32_t>(std::max<std::int64_t>(0, now - record.at))};
}

void sendRecords(Exchange& exchange,
                 const ClientSendAsynchronous3V3GotFightRecordInfoRequest& /*request*/) {
    confirmSearch(exchange);
    ThreeV3Account& mode = upToDate(exchange);
    // Asking for the records counts as having seen them, which clears the mark shown in the
    // profile.
    mode.hasNewFightRecord = false;
    ArrayList<Game3V3ModeSinglFightRecordInfo> defences;
    ArrayList<Game3V3ModeSinglFightRecordInfo> attacks;
    // Stored oldest first, so walking backwards gives the client both lists newest first.
    for (auto record = mode.records.rbegin(); record != mode.records.rend(); ++record) {
        (record->kind == FightRecord::kDefence ? defences : attacks)
            .add(onWire(exchange.tables(), *record, exchange.now()));
    }
    exchange.reply(ClientSendAsynchronous3V3GotFightRecordInfoResponse(std::move(defences),
                                                                       std::move(attacks)));
}

} // namespace

bool sellShield(Exchange& exchange, std::uint16_t shieldID) {
    const GameAsynchronous3V3ShildInfo shield =
        exchange.tables().modes().getSingleGameAsynchronous3V3ShildInfoByShieldID(shieldID);
    Account& account = exchange.edit();
    // The record must carry the id that was asked for, which rules out an unknown shield. An id of
    // 0 is refused separately, as a record with id 0 would pass that comparison.
    if (shieldID == 0 || shield.getGameAsynchronous3V3ShildID() != shieldID ||
        account.diamonds < shield.getGameAsynchronous3V3ShildPrice()) {
        return false;
    }
    account.diamonds -= shield.getGameAsynchronous3V3ShildPrice();
    ThreeV3Account& mode = account.part<ThreeV3Account>();
    // Counts from the later of the shield's end and now. Eight hours bought with two still running
    // give ten, and after a shield that has run out they give eight from now.
    mode.shieldEndsAt = std::max(mode.shieldEndsAt, exchange.now()) +
                        std::int64_t{shield.getGameAsynchronous3V3ShildTime()} * 3600;
    // Marks the whole remaining time as bought, including hours that an attack gave, so none of it
    // ends when the player attacks.
    mode.royalShield = true;
    return true;
}

void addThreev3Topic(Topics& topics) {
    topics.keeps<ThreeV3Account>("threeV3");
    topics.handles(sendState);
    topics.handles(saveTeam);
    topics.handles(searchOpponent);
    topics.handles(startFight);
    topics.handles(reportResult);
    topics.handles(sendRecords);
    // Dropping the player from SearchConnections is what lets a search after a reconnect be
    // recognised as one sent again.
    topics.whenPlayerLeaves([](Exchange& exchange, PlayerId player) {
        exchange.service<FightWatch>().forget(player);
        exchange.service<SearchConnections>().forget(player);
    });
    // Reads the account without rolling it over, which is enough because no season or daily
    // counter is shown here.
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        const ThreeV3Account& mode = exchange.account().part<ThreeV3Account>();
        profile.asynchronous3V3Credit = mode.credit;
        // The credit is compared as well, so the best score shown is never below the present
        // credit.
        profile.asynchronous3V3BestScore =
            std::max<std::uint32_t>(mode.statistics.bestScore, mode.credit);
        profile.hasNewFightRecord = mode.hasNewFightRecord;
        for (const TeamHero& hero : mode.team) {
            profile.asynchronous3V3Heroes.insert(hero.heroID);
        }
    });
}

} // namespace grumbleton::server
