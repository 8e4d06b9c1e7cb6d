#include "rules/ai/TargetRanking.h"

#include <limits>

#include "rules/ai/PlayRules.h"
#include "rules/cards/EquipCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton::ai {

constexpr std::array kOpportunityKinds{ARMWRESTLING, SPLASHASHTRAY, PICKPOCKET};
constexpr std::uint64_t kOpportunityBits = std::uint64_t{1} << ARMWRESTLING |
                                           std::uint64_t{1} << SPLASHASHTRAY |
                                           std::uint64_t{1} << PICKPOCKET;

/// Whether the seat holds a card of any of `kOpportunityKinds`: most hold none.
bool holdsOpportunity(const GamePlayer& seat) {
    return (seat.getHandKindBits() & kOpportunityBits) != 0;
}

/// `inMyAttackRange` of one seat for each target of a ranking: what `distanceTo` adds for the seat,
/// whichever seat it counts to, and the seat's range worked out once, and each target's distance
/// read from the ring's row of the seat's place.
class AttackReach {
public:
    /// Unset, for the seats whose reach is never read: the zeroing would cost more than the rest.
    AttackReach() = default;
    /// `anyTarget` is another seat: the distance skills add the same whichever it is.
    AttackReach(const GamePlayer& user, const GamePlayer& anyTarget)
        : user_(&user), ring_(user.getLocalGame().ringDistancesFrom(user.getPlace())) {
        int added = user.getLocalGame().skills().correctDistance(user, anyTarget);
        if (const EquipCard* horse = user.getAttackHorse()) {
            added += horse->getCorrect();
        }
        // A distance is at least 1: `max(distance, 1) <= range` where the range is 1 or more.
        const int range = user.getAttackRange();
        limit_ = range >= 1 ? range - added : std::numeric_limits<int>::min();
    }

    /// `defended` is what the target's defence horse adds, as `defenceOf` gives it.
    bool reaches(const GamePlayer& target, int defended) const {
        return user_ != &target &&
               ring_[static_cast<std::size_t>(target.getPlace())] + defended <= limit_;
    }

    static int defenceOf(const GamePlayer& target) {
        const EquipCard* horse = target.getDefenseHorse();
        return horse != nullptr ? horse->getCorrect() : 0;
    }

private:
    const GamePlayer* user_;
    const std::int8_t* ring_;
    /// The greatest ring distance plus defence within the range.
    int limit_;
};

/// What the seat and its allies could do, whoever the target: the same for every target ranked.
struct Means {
    /// `anyTarget` is one of the targets ranked.
    Means(GamePlayer& seat, std::span<GamePlayer* const> allies, const GamePlayer& anyTarget)
        : bashAllowed(seat.canSlashWithoutTrashIncludeWeapon()),
          // isCanUseBash, with the allowance read once.
          bash(bashAllowed && bashesOf(seat) > 0),
          intrudersGone(seat.getLocalGame().aliveRolePlayerCount(GameRoleIntruder) == 0),
          byElimination(GamePlayer::roleByElimination(seat.getLocalGame(), seat.getRole())),
          allies(allies) {
        if (holdsOpportunity(seat)) {
            for (std::size_t index = 0; index < kOpportunityKinds.size(); ++index) {
                held[index] = holds(seat, kOpportunityKinds[index]);
                anyHeld = anyHeld || held[index];
            }
        }
        if (bash) {
            reach = AttackReach(seat, anyTarget);
        }
        for (std::size_t index = 0; index < allies.size() && index < kMaxSeats; ++index) {
            const GamePlayer& ally = *allies[index];
            allyBashAllowed[index] = ally.canSlashWithoutTrashIncludeWeapon();
            if (allyBashAllowed[index]) {
                allyReach[index] = AttackReach(ally, anyTarget);
            }
        }
    }

    /// Whether the turn's Bash allowance lets the seat, or each of the allies, Bash again.
    bool bashAllowed;
    bool bash;
    bool intrudersGone;
    /// What the living roles give away to the seat, for its guesses at each target.
    GameRole byElimination;
    /// The seat's reach where `bash`, and each ally's where it is allowed.
    AttackReach reach;
    std::array<bool, kMaxSeats> allyBashAllowed{};
    std::array<AttackReach, kMaxSeats> allyReach;
    std::array<bool, kOpportunityKinds.size()> held{};
    bool anyHeld = false;
    std::span<GamePlayer* const> allies;
};

namespace {

/// With the intruders gone, the one seat most likely to be the traitor, or null.
GamePlayer* traitorSuspect(const GamePlayer& seat) {
    const TableSeats others = getAiOtherPlayersExBoss(seat);
    const auto traitor = std::ranges::find_if(others, [&](const GamePlayer* other) {
        return other->isAlive() && other->getGuessRole(seat.getRole()) == GameRoleTraitor;
    });
    if (traitor != others.end()) {
        return *traitor;
    }
    GamePlayer* suspect = getAiTargetForRole(others);
    if (suspect == nullptr) {
        suspect = getAiTargetForMaxLife(others);
    }
    // A lord does not finish off what may be a guard.
    if (suspect == nullptr || (seat.getRole() == GameRoleLord && suspect->getCurrentHP() == 1)) {
        return nullptr;
    }
    return suspect;
}

/// Into `into`, keeping its room; `foes` are the seat's.
void candidatesOf(const GamePlayer& seat, std::span<GamePlayer* const> foes, SeatList& into) {
    const Survivors alive(seat.getLocalGame());
    const bool teams = isTeamBattle(seat);
    into.clear();
    if (teams || alive.intruders > 0) {
        if (teams || seat.getRole() != GameRoleLord || alive.guards > 0 || alive.traitors == 0) {
            into.assign(foes.begin(), foes.end());
            return;
        }
        for (GamePlayer* other : getAiOtherPlayersExBoss(seat)) {
            if (other->getGuessRole(GameRoleLord) != GameRoleTraitor) {
                into.push_back(other);
            }
        }
        return;
    }
    if (alive.guards == 0) {
        const TableSeats others = seat.getLocalGame().getOtherPlayers(seat);
        into.assign(others.begin(), others.end());
    } else if (GamePlayer* suspect = traitorSuspect(seat)) {
        into.push_back(suspect);
    }
}

int weaknessPoints(const GamePlayer& target) {
    const int hand = target.getHandCardsCount();
    return pointsIf(target.getCurrentHP() == 1 && hand == 0, 999) + 20 * target.getLostHP() +
           pointsIf(hand == 0, 40) - 5 * hand - pointsIf(target.wears(EXPIREDCLOAKINGDEVICE), 10) -
           pointsIf(target.wears(HARDENEDSHIELD) || target.wears(COMPANIONCUBE), 5) -
           pointsIf(target.getDefenseHorse() != nullptr, 1);
}

int rolePoints(const GamePlayer& seat, const GamePlayer& target, const Means& means) {
    const GameRole mine = seat.getRole();
    const GameRole theirs = target.guessRoleGiven(means.byElimination);
    const bool loyal = mine == GameRoleLord || mine == GameRoleGuard;
    return pointsIf(mine == GameRoleIntruder && theirs == GameRoleLord, 100) +
           pointsIf(loyal && theirs == GameRoleIntruder, 25) +
           pointsIf(means.intrudersGone, target.getDRUNKintegral());
}

/// `isCanPlayerToPlayerPlayCard` for a plain Bash, with the user's allowance worked out once for
/// every target.
bool bashReaches(const GamePlayer& user, bool allowed, const GamePlayer& target) {
    return &user != &target && allowed && user.inMyAttackRange(target);
}

/// The tests of `opportunityPoints` that may change the game, in its order, for their effects.
void askOpportunities(GamePlayer& seat, GamePlayer& target) {
    if (!holdsOpportunity(seat)) {
        return;
    }
    for (const CARDDETAILTYPE kind : kOpportunityKinds) {
        if (holds(seat, kind)) {
            isCanPlayerToPlayerPlayCard(seat, target, kind);
        }
    }
}

int opportunityPoints(GamePlayer& seat, GamePlayer& target, const Means& means) {
    const int defended = AttackReach::defenceOf(target);
    int points = pointsIf(means.bash && means.reach.reaches(target, defended), 5);
    for (std::size_t index = 0; means.anyHeld && index < kOpportunityKinds.size(); ++index) {
        points += pointsIf(means.held[index] &&
                               isCanPlayerToPlayerPlayCard(seat, target, kOpportunityKinds[index]),
                           5);
    }
    for (std::size_t index = 0; index < means.allies.size(); ++index) {
        const GamePlayer& ally = *means.allies[index];
        const bool reaches =
            index < kMaxSeats
                ? means.allyBashAllowed[index] && means.allyReach[index].reaches(target, defended)
                : bashReaches(ally, ally.canSlashWithoutTrashIncludeWeapon(), target);
        points += pointsIf(reaches, 10);
    }
    return points;
}

/// Inline in the ranking's loop, which asks it for each target.
[[gnu::always_inline]] inline int score(const std::array<int, kMaxSeats>& tendency,
                                        GamePlayer& seat, GamePlayer& target, const Means& means) {
    return tendency.at(static_cast<std::size_t>(target.getSeatNum())) +
           pointsIf(target.isAiFireTarget(), 99999) + weaknessPoints(target) +
           rolePoints(seat, target, means) + opportunityPoints(seat, target, means) +
           getSkillMenaceTarget(target);
}

} // namespace

void TargetRanking::addTargetTendency(const GamePlayer& user, const GamePlayer& target) {
    tendency_.at(static_cast<std::size_t>(target.getSeatNum())) += user.isAI() ? 2 : 5;
}

namespace {

/// Apart, so that the test of the kept sides, most often all that is asked, saves no registers
/// for it.
[[gnu::noinline]] void workOutSides(const GamePlayer& seat, TargetRanking::KeptSides& kept) {
    const LocalGame& game = seat.getLocalGame();
    kept.allies = {};
    kept.foes = {};
    getAiSides(seat, kept.allies, kept.foes);
    kept.known = true;
    kept.sidesVersion = game.sidesVersion();
    kept.livesVersion = game.livesVersion();
    kept.firstRound = seat.getIfAIBBTFistRoundPlay();
}

} // namespace

const TargetRanking::KeptSides& TargetRanking::sidesOf(const GamePlayer& seat) {
    // A seat's view of the sides reads the roles, deaths, evidence and team lists, which the game
    // counts the changes of; a traitor's also the lives of all, and its own first round.
    KeptSides& kept = sides_.at(static_cast<std::size_t>(seat.getSeatNum()));
    const LocalGame& game = seat.getLocalGame();
    const bool readsLives = seat.getRole() == GameRoleTraitor;
    if (!kept.known || kept.sidesVersion != game.sidesVersion() ||
        (readsLives && kept.livesVersion != game.livesVersion()) ||
        kept.firstRound != seat.getIfAIBBTFistRoundPlay()) {
        workOutSides(seat, kept);
    }
    return kept;
}

void TargetRanking::setAiLockTarget(GamePlayer& seat) {
    const KeptSides& sides = sidesOf(seat);
    candidatesOf(seat, sides.foes, m_Target_Ranking);
    if (m_Target_Ranking.empty()) {
        return;
    }
    if (m_Target_Ranking.size() == 1) {
        // A single target needs no score, but the tests that a score makes still count: weighing
        // an Arm Wrestling may roll, and a Pickpocket may note that it needs rage.
        askOpportunities(seat, *m_Target_Ranking.front());
        return;
    }
    const Means means(seat, sides.allies, *m_Target_Ranking.front());
    // Every candidate is another seat.
    const std::size_t count = std::min(m_Target_Ranking.size(), std::size_t{kMaxSeats});
    std::array<int, kMaxSeats> scores;
    for (std::size_t place = 0; place < count; ++place) {
        scores[place] = score(tendency_, seat, *m_Target_Ranking[place], means);
    }
    // These very exchanges settle the order of tied targets; no library sort gives the same.
    for (std::size_t place = 0; place < count; ++place) {
        for (std::size_t rival = count - 1; rival > place; --rival) {
            if (scores[rival] > scores[place]) {
                std::swap(scores[rival], scores[place]);
                std::swap(m_Target_Ranking[rival], m_Target_Ranking[place]);
            }
        }
    }
}

GamePlayer* TargetRanking::findTarget(const GamePlayer& seat, TraitorReach reach,
                                      const SeatTest& test) const {
    const int depth = seat.getRole() == GameRoleTraitor ? reach : Everybody;
    const auto end = m_Target_Ranking.begin() + std::min(depth, countOf(m_Target_Ranking));
    return firstSeatWhere({m_Target_Ranking.begin(), end}, test);
}

GamePlayer* TargetRanking::getAiTargetForAiPlayer(GamePlayer& seat, CARDDETAILTYPE kind,
                                                  TraitorReach reach) const {
    return findTarget(seat, reach, [&](GamePlayer& target) {
        return isCanPlayerToPlayerPlayCard(seat, target, kind);
    });
}

GamePlayer* TargetRanking::getAiTargetForAiPlayer() const {
    return m_Target_Ranking.empty() ? nullptr : m_Target_Ranking.front();
}

} // namespace grumbleton::ai
