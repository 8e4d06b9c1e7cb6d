// Whom a 3v3 search finds: the other players' teams and the ladder's, as an attacker sees them.

#include "server/topics/threev3/Opponents.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/GameTables.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "server/Exchange.h"
#include "server/store/AccountStore.h"

namespace grumbleton::server {

// A shield that ends at this very second no longer protects.
bool isShielded(const ThreeV3Account& mode, std::int64_t now) {
    return mode.shieldEndsAt > now;
}

// Score and best score are brought up to the current credit in the copy only; the account stays as
// it is.
Asynchronous3V3PlayerGameInfo statisticsOf(const ThreeV3Account& mode) {
    Asynchronous3V3PlayerGameInfo statistics = mode.statistics;
    statistics.currentScore = mode.credit;
    statistics.bestScore = std::max<std::uint32_t>(statistics.bestScore, mode.credit);
    return statistics;
}

// The stored team decides who fights and in which slot, but level and skin come from the hero as
// owned now. A hero that the account does not own keeps the stored values.
std::vector<TeamHero> teamOf(const Account& account) {
    std::vector<TeamHero> team = account.part<ThreeV3Account>().team;
    for (TeamHero& hero : team) {
        if (const auto owned = account.heroes.find(hero.heroID); owned != account.heroes.end()) {
            hero.level = owned->second.level;
            hero.skinID = owned->second.skinID;
        }
    }
    return team;
}

// Life, starting rage and frame are not part of a TeamHero; they are looked up by hero and level.
ArrayList<Game3V3ModeSingleHeroInfo> onWire(const GameTables& tables,
                                            const std::vector<TeamHero>& team) {
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
    for (const TeamHero& hero : team) {
        lineUp.add(
            {.heroID = hero.heroID,
             .level = hero.level,
             .skinID = hero.skinID,
             .rageSkillID = hero.rageSkillID,
             .rageSkillEnhanced = hero.rageSkillEnhanced,
             .slot = hero.slot,
             .maxLife = tables.heroLevels().getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(
                 hero.heroID, hero.level),
             .initialMaxRage = tables.heroLevels().getSpecifiedAIHeroAlreadyUnlockMaxRageInitValue(
                 hero.heroID, hero.level),
             .bottomFrame = tables.heroes().getSpecifiedGameHeroBottomFrameEnumValue(hero.heroID,
                                                                                     hero.level)});
    }
    return lineUp;
}

std::vector<LadderTeam> ladderOf(const GameTables& tables) {
    return makeLadder(tables);
}

Opponent opponentOf(const Account& account) {
    const ThreeV3Account& mode = account.part<ThreeV3Account>();
    return {.playerID = account.playerID,
            .nickName = account.nickname,
            .portraitID = account.portraitID,
            .lordshipPoints = account.lordshipPoints,
            .credit = mode.credit,
            .team = teamOf(account),
            .statistics = statisticsOf(mode)};
}

// An index past the end of the ladder throws, because of at.
Opponent opponentOf(const std::vector<LadderTeam>& ladder, std::uint8_t index) {
    const LadderTeam& rung = ladder.at(index);
    Opponent opponent{.ladderIndex = index,
                      .nickName = rung.nickName,
                      .portraitID = rung.portraitID,
                      .credit = rung.credit,
                      .team = rung.team};
    opponent.statistics.currentScore = rung.credit;
    opponent.statistics.bestScore = rung.credit;
    return opponent;
}

// Loads the account anew and returns it only with a full team of three and no running shield.
std::optional<Account> attackable(Exchange& exchange, PlayerId player) {
    try {
        Account account = exchange.store().load(player);
        const ThreeV3Account& mode = account.part<ThreeV3Account>();
        if (mode.team.size() == 3 && !isShielded(mode, exchange.now())) {
            return account;
        }
    } catch (const std::exception&) {
        // A damaged record is nobody to fight.
    }
    return std::nullopt;
}

std::optional<Opponent> findOpponent(Exchange& exchange, const ThreeV3Account& mode) {
    std::optional<Opponent> best;
    // The credit is taken as a signed 64-bit number so that the difference may go below zero
    // before abs: 100 against 260 gives 160.
    const auto distance = [&](std::int64_t credit) { return std::abs(credit - mode.credit); };
    const auto consider = [&](Opponent candidate) {
        // Only a strictly nearer candidate replaces the best. Players are considered before the
        // ladder, so on a tie a player beats a rung, and a lower rung beats a higher one.
        if (!best || distance(candidate.credit) < distance(best->credit)) {
            best = std::move(candidate);
        }
    };
    // The opponent found last time is passed over, so that searching again brings up someone else.
    const bool hadFight = mode.fight.stage == PreparedFight::Stage::Found;
    std::vector<PlayerId> passed{exchange.account().playerID};
    if (hadFight && mode.fight.playerID != 0) {
        passed.push_back(mode.fight.playerID);
    }
    AccountStore& store = exchange.store();
    // Takes the nearest team on either side of the player's credit and tries to load it. One that
    // cannot be attacked joins the passed list and the search goes on; the first that can ends it,
    // since later ones would be no nearer.
    for (;;) {
        std::optional<std::pair<std::int64_t, PlayerId>> nearest;
        for (const bool isUpward : {true, false}) {
            if (const auto team =
                    store.nearestTeam(mode.credit, isUpward, exchange.now(), passed)) {
                // Distance comes first in the pair, so an equal distance is decided by the lower
                // player ID.
                const std::pair candidate(distance(team->second), team->first);
                if (!nearest || candidate < *nearest) {
                    nearest = candidate;
                }
            }
        }
        if (!nearest) {
            break;
        }
        if (const auto account = attackable(exchange, nearest->second)) {
            consider(opponentOf(*account));
            break;
        }
        passed.push_back(nearest->second);
    }
    const std::vector<LadderTeam> ladder = ladderOf(exchange.tables());
    for (std::size_t index = 0; index < ladder.size(); ++index) {
        // A ladder opponent is remembered by index with a player ID of 0, so the index is compared
        // only in that case.
        if ((hadFight && mode.fight.playerID == 0 && mode.fight.ladderIndex == index) ||
            fieldsTeam(ladder[index], mode.team)) {
            continue;
        }
        consider(opponentOf(ladder, static_cast<std::uint8_t>(index)));
    }
    // Empty when no player can be attacked and every rung was skipped or the ladder has none.
    return best;
}

} // namespace grumbleton::server
