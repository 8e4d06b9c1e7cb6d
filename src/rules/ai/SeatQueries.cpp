/*
 * Decides how a computer seat regards the others, and builds lists and single picks on that
 * verdict. An Outlook gathers what one seat knows once, then judges each other seat: a fixed team
 * comes first, then equal roles, then the view that belongs to the seat's own role. The friend and
 * foe lists read the sides kept by the game's TrustAI, while getAiSides and IsPlayerToplayerAlly
 * work the relation out afresh through an Outlook. The pickers at the end take a list from the
 * caller and give null when no seat qualifies.
 */
#include "rules/ai/SeatQueries.h"

#include <optional>

#include "rules/ai/TrustAI.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::ai {
namespace {

using enum Relation;

/// What a head weighs, beside its life, when the traitor compares the two sides.
constexpr int kHeadWeight = 3;

// An empty result means that no team settles the matter, and the caller goes on to judge by role.
// For a seat that is not a computer the question is turned round and asked of the other seat;
// since that one must be a computer, the recursion ends after one step.
std::optional<Relation> teamRelation(const GamePlayer& me, const GamePlayer& other) {
    if (!me.isAI()) {
        // When the computer stands in for a person, it knows that person's team too.
        const bool standIn = me.getLocalGame().environment().computerPlaysHumans;
        return standIn && other.isAI() ? teamRelation(other, me) : std::nullopt;
    }
    // Most seats know nobody's side for sure, and this is asked for every pair of seats.
    const auto& computer = static_cast<const AIPlayer&>(me);
    // Enemies are looked up first, so a seat on both lists counts as a foe.
    const SeatList& enemies = computer.getMyEnemy();
    if (!enemies.empty() && listContains(enemies, &other)) {
        return Foe;
    }
    const SeatList& allies = computer.getMyAlly();
    return !allies.empty() && listContains(allies, &other) ? std::optional(Friend) : std::nullopt;
}

// Takes sides between guards and intruders alone. A lord, a traitor or an unknown role comes out
// Neutral whichever side is backed.
Relation siding(bool withGuards, GameRole theirs) {
    if (theirs != GameRoleGuard && theirs != GameRoleIntruder) {
        return Neutral;
    }
    return (theirs == GameRoleGuard) == withGuards ? Friend : Foe;
}

// The order of the tests matters: with neither guards nor intruders left the lord must see a Foe,
// not a Neutral. While guards live and no intruder does, everybody with another role is Neutral,
// so the lord does not strike a guard by mistake.
Relation lordsView(GameRole theirs, const Survivors& alive) {
    if (alive.guards == 0) {
        return Foe;
    }
    return alive.intruders == 0 ? Neutral : siding(true, theirs);
}

// An unknown seat is given the benefit of the doubt while an intruder lives, and is a Foe once
// none does. Fellow guards never get here, because equal roles are settled before the views are
// asked.
Relation guardsView(GameRole theirs, const Survivors& alive) {
    if (theirs == GameRoleLord) {
        return Friend;
    }
    return alive.intruders > 0 && theirs == GameRoleNone ? Neutral : Foe;
}

/// Whether `teamRelation` can know anything for this seat: most seats know nobody's side.
bool mayKnowSides(const GamePlayer& me) {
    // Must stay at least as wide as teamRelation: when this is false, Outlook never asks for a
    // fixed relation, and a team known only there would be ignored.
    if (!me.isAI()) {
        return me.getLocalGame().environment().computerPlaysHumans;
    }
    const auto& computer = static_cast<const AIPlayer&>(me);
    return !computer.getMyEnemy().empty() || !computer.getMyAlly().empty();
}

/// How one seat sees the others, with what does not depend on the other seat worked out at most
/// once: a query over every seat asks it for each of them.
class Outlook {
public:
    // The members are initialised in the order of their declaration, and later ones use game_ and
    // role_, so those two must stay declared ahead of alive_ and byElimination_.
    explicit Outlook(const GamePlayer& me)
        : me_(me),
          game_(me.getLocalGame()),
          alive_(game_),
          role_(me.getRole()),
          byElimination_(GamePlayer::roleByElimination(game_, role_)),
          mayKnowSides_(mayKnowSides(me)) {}

    // Inline, since it is asked for every other seat of every query.
    [[gnu::always_inline]] Relation of(const GamePlayer& other, bool useGuess = true) const {
        if (&me_ == &other) {
            return Friend;
        }
        // A known team outranks anything that roles suggest.
        if (mayKnowSides_) {
            if (const std::optional<Relation> fixed = teamRelation(me_, other)) {
                return *fixed;
            }
        }
        // Without guessing, the true role of the other seat is used, even if it is still hidden at
        // the table.
        const GameRole theirs = useGuess ? other.guessRoleGiven(byElimination_) : other.getRole();
        // Two seats of the same role are friends, traitors included. The views below therefore
        // deal only with roles unlike the seat's own.
        if (theirs == role_) {
            return Friend;
        }
        switch (role_) {
        case GameRoleLord:
            return lordsView(theirs, alive_);
        case GameRoleGuard:
            return guardsView(theirs, alive_);
        case GameRoleIntruder:
            return intrudersView(theirs);
        case GameRoleTraitor:
            return traitorsView(theirs);
        default:
            return Neutral;
        }
    }

private:
    // Reached for roles other than intruder. The last living intruder has no partner to spare, so
    // everyone is a Foe. Otherwise an unclear seat stays Neutral while some intruder is still
    // unrecognised: with 3 alive and 2 recognised it is Neutral, with 3 recognised it is a Foe.
    Relation intrudersView(GameRole theirs) const {
        if (theirs == GameRoleLord || theirs == GameRoleGuard || alive_.intruders <= 1) {
            return Foe;
        }
        if (!intrudersFound_) {
            // The living seats that an intruder takes for intruders; the viewpoint is this one's.
            intrudersFound_ = static_cast<int>(
                std::ranges::count_if(game_.getAllPlayers(), [this](const GamePlayer* seat) {
                    return seat->isAlive() &&
                           seat->guessRoleGiven(byElimination_) == GameRoleIntruder;
                }));
        }
        return *intrudersFound_ < alive_.intruders ? Neutral : Foe;
    }

    // Once guards and intruders are all dead everyone left is a Foe, the lord too. Until then the
    // traitor backs one of the two sides, and siding leaves the lord Neutral.
    Relation traitorsView(GameRole theirs) const {
        if (alive_.guards == 0 && alive_.intruders == 0) {
            return Foe;
        }
        // While this flag is set the side comes from the second flag, and heads and lives are not
        // compared.
        if (me_.getIfAIBBTFistRoundPlay()) {
            return siding(me_.getIfAIBBTFirstRoundPlayBounce(), theirs);
        }
        if (!lordSideWeaker_) {
            lordSideWeaker_ = isLordSideWeaker();
        }
        return siding(*lordSideWeaker_, theirs);
    }

    /// Heads and lives of the living on each side, in one pass over the table.
    bool isLordSideWeaker() const {
        // Goes by true roles, not guesses. The extra head is the lord's. A lord with 4 lives and a
        // guard with 3 weigh 3 * 2 + 7 = 13; two intruders with 4 each weigh 3 * 2 + 8 = 14, so
        // the lord's side is weaker and the traitor joins the guards. On a tie it joins the
        // intruders.
        int lordSideLife = 0;
        int intruderLife = 0;
        for (const GamePlayer* seat : game_.getAllPlayers()) {
            if (!seat->isAlive()) {
                continue;
            }
            const GameRole role = seat->getRole();
            if (role == GameRoleGuard || role == GameRoleLord) {
                lordSideLife += seat->getCurrentHP();
            } else if (role == GameRoleIntruder) {
                intruderLife += seat->getCurrentHP();
            }
        }
        const int lordSide = kHeadWeight * (alive_.guards + 1) + lordSideLife;
        const int intruderSide = kHeadWeight * alive_.intruders + intruderLife;
        return lordSide < intruderSide;
    }

    const GamePlayer& me_;
    const LocalGame& game_;
    // Counted when the Outlook is built and not refreshed, so an Outlook should last for one query
    // and not be kept across a death or a change of life.
    const Survivors alive_;
    const GameRole role_;
    /// What the living roles give away to this seat about any other.
    const GameRole byElimination_;
    const bool mayKnowSides_;
    // Both caches are filled on first need from within const methods, hence mutable; empty means
    // not worked out yet.
    mutable std::optional<int> intrudersFound_;
    mutable std::optional<bool> lordSideWeaker_;
};

/// The other living seats that pass the test, in seat order: one list, built in one pass.
template <typename Test>
TableSeats othersWhere(const GamePlayer& seat, Test test) {
    const SeatList& all = seat.getLocalGame().getAllPlayers();
    TableSeats found;
    for (GamePlayer* other : all) {
        if (other != &seat && !other->isDead() && test(*other)) {
            found.push_back(other);
        }
    }
    return found;
}

bool hasOneLife(const GamePlayer& seat) {
    return seat.getCurrentHP() == 1;
}

/// The friends and foes that the computer keeps for the seat until they may change.
const TargetRanking::KeptSides& keptSidesOf(const GamePlayer& seat) {
    // A reference to what the TrustAI holds: the functions below read it at once or copy it, and
    // none changes it.
    return seat.getLocalGame().getTrustAi().sidesOf(seat);
}

} // namespace

Survivors::Survivors(const LocalGame& game)
    : guards(game.aliveRolePlayerCount(GameRoleGuard)),
      traitors(game.aliveRolePlayerCount(GameRoleTraitor)),
      intruders(game.aliveRolePlayerCount(GameRoleIntruder)) {}

// Builds a whole Outlook for one answer. To judge many seats from one viewpoint, share a single
// Outlook as getAiSides does.
Relation IsPlayerToplayerAlly(const GamePlayer& me, const GamePlayer& other, bool useGuess) {
    return Outlook(me).of(other, useGuess);
}

// Neutral is neither friend nor foe, so the negation of this is not the same as isFoe.
bool isFriend(const GamePlayer& me, const GamePlayer& other) {
    return IsPlayerToplayerAlly(me, other) == Friend;
}

bool isFoe(const GamePlayer& me, const GamePlayer& other) {
    return IsPlayerToplayerAlly(me, other) == Foe;
}

bool isTeamBattle(const GamePlayer& seat) {
    return seat.getLocalGame().getGameType() == GameTypeThreeVsThree;
}

bool isLoneTraitor(const GamePlayer& seat) {
    return seat.getRole() == GameRoleTraitor && !isTeamBattle(seat);
}

// Here lordsView calls all other roles Neutral, so the relation alone cannot tell a guard from a
// traitor.
bool isLordAmongGuardsAndTraitors(const GamePlayer& seat) {
    const Survivors alive(seat.getLocalGame());
    return seat.getRole() == GameRoleLord && alive.intruders == 0 && alive.guards > 0 &&
           alive.traitors > 0;
}

// Takes its list by value and filters that copy in place, keeping the order; pass a temporary or
// move to spare the copy.
SeatList seatsWhere(SeatList seats, const SeatTest& test) {
    std::erase_if(seats, [&](GamePlayer* seat) { return !test(*seat); });
    return seats;
}

GamePlayer* firstSeatWhere(std::span<GamePlayer* const> seats, const SeatTest& test) {
    const auto found = std::ranges::find_if(seats, [&](GamePlayer* seat) { return test(*seat); });
    return found != seats.end() ? *found : nullptr;
}

// The copy is needed, as the seat is appended to it. Being last matters for ties:
// getAiTargetForMinLife then prefers the seat itself, bestScoredSeat a friend.
TableSeats getAiAlly(GamePlayer& seat, bool withSelf) {
    TableSeats friends = keptSidesOf(seat).allies;
    if (withSelf) {
        friends.push_back(&seat);
    }
    return friends;
}

TableSeats getAiEnemy(const GamePlayer& seat) {
    return keptSidesOf(seat).foes;
}

void getAiSides(const GamePlayer& seat, TableSeats& friends, TableSeats& foes) {
    const Outlook outlook(seat);
    for (GamePlayer* other : seat.getLocalGame().getAllPlayers()) {
        if (other == &seat || other->isDead()) {
            continue;
        }
        // Neutral seats go into neither list.
        const Relation relation = outlook.of(*other);
        if (relation == Friend) {
            friends.push_back(other);
        } else if (relation == Foe) {
            foes.push_back(other);
        }
    }
}

TableSeats getAiOneLifeAlly(GamePlayer& seat, bool withSelf) {
    const auto low = [](const GamePlayer& ally) {
        return hasOneLife(ally) || (ally.getRole() == GameRoleLord && ally.getCurrentHP() == 2);
    };
    TableSeats friends;
    for (GamePlayer* ally : keptSidesOf(seat).allies) {
        if (low(*ally)) {
            friends.push_back(ally);
        }
    }
    if (withSelf && low(seat)) {
        friends.push_back(&seat);
    }
    return friends;
}

// A lord at 2 lives is in the list of getAiOneLifeAlly but adds nothing to this count.
int getAiOneLifeAllyCount(GamePlayer& seat, bool withSelf) {
    const TableSeats& allies = keptSidesOf(seat).allies;
    return (withSelf && hasOneLife(seat) ? 1 : 0) +
           static_cast<int>(std::ranges::count_if(
               allies, [](const GamePlayer* ally) { return hasOneLife(*ally); }));
}

TableSeats getAiOneLifeEnemy(const GamePlayer& seat) {
    TableSeats foes;
    for (GamePlayer* foe : keptSidesOf(seat).foes) {
        if (hasOneLife(*foe)) {
            foes.push_back(foe);
        }
    }
    return foes;
}

TableSeats getAiOtherPlayersExBoss(const GamePlayer& seat) {
    return othersWhere(seat,
                       [](const GamePlayer& other) { return other.getRole() != GameRoleLord; });
}

SeatList getAiRoleForPlayerList(SeatList seats, GameRole role, GameRole viewerRole) {
    return seatsWhere(std::move(seats), [=](const GamePlayer& seat) {
        return seat.isAlive() && seat.getGuessRole(viewerRole) == role;
    });
}

SeatList seatsAfter(const GamePlayer& seat) {
    SeatList round = seat.getLocalGame().getAlivePlayersFrom(seat);
    eraseFirst(round, &seat);
    return round;
}

TableSeats foesAfter(const GamePlayer& seat) {
    // The kept foes are the living ones in table order: those past the seat come first.
    const TableSeats& kept = keptSidesOf(seat).foes;
    const SeatList& all = seat.getLocalGame().getAllPlayers();
    const auto start = std::ranges::find(all, &seat);
    TableSeats foes;
    const auto addFoesAmong = [&](auto from, auto to) {
        for (auto other = from; other != to; ++other) {
            if (listContains(kept, *other)) {
                foes.push_back(*other);
            }
        }
    };
    // From the seat to the end, then from the start up to the seat. With seats A, B, C, D,
    // viewpoint C and foes A, B, D, the result is D, A, B.
    addFoesAmong(start, all.end());
    addFoesAmong(all.begin(), start);
    return foes;
}

// Searching backwards makes the last of equals win: lives of 3, 1, 1 give the third seat. An empty
// list gives null.
GamePlayer* getAiTargetForMinLife(std::span<GamePlayer* const> seats) {
    const auto weakest =
        std::ranges::min_element(seats.rbegin(), seats.rend(), {}, &GamePlayer::getCurrentHP);
    return weakest != seats.rend() ? *weakest : nullptr;
}

GamePlayer* getAiTargetForMaxLife(std::span<GamePlayer* const> seats) {
    return bestScoredSeat(seats, &GamePlayer::getCurrentHP).seat;
}

GamePlayer* getAiTargetForRole(std::span<GamePlayer* const> seats) {
    ScoredSeat best;
    for (GamePlayer* seat : seats) {
        // The test for more than 0 is needed beside the comparison, because the best score starts
        // at 0 and equal scores replace it.
        if (const int points = seat->getDRUNKintegral(); points > 0 && points >= best.score) {
            best = {seat, points};
        }
    }
    return best.seat;
}

// The strict comparison keeps the first of equals. As the best starts at 0, a list in which nobody
// scores above 0 gives a null seat.
ScoredSeat bestScoredSeat(std::span<GamePlayer* const> seats, const SeatScore& score) {
    ScoredSeat best;
    for (GamePlayer* seat : seats) {
        if (const int points = score(*seat); points > best.score) {
            best = {seat, points};
        }
    }
    return best;
}

GamePlayer* rollForBestSeat(LocalGame& game, std::span<GamePlayer* const> seats,
                            const SeatScore& score) {
    const ScoredSeat best = bestScoredSeat(seats, score);
    // Just the best seat gets a chance; when the roll fails, the second best is not tried. With no
    // seat found, no random number is drawn.
    return best.seat != nullptr && best.score >= game.random().percent() ? best.seat : nullptr;
}

int getRoleLoseHp(std::span<GamePlayer* const> seats) {
    int lost = 0;
    for (const GamePlayer* seat : seats) {
        lost += seat->getLostHP();
    }
    return lost;
}

// The test for an empty list must come before front(). Skills further down the seat's list add
// nothing.
int menaceOfFirstSkill(const GamePlayer& seat) {
    if (seat.getSkillList().empty()) {
        return 0;
    }
    const auto* row =
        std::ranges::find(kMenaces, seat.getSkillList().front()->objectName(), &Menace::skill);
    return row != std::end(kMenaces) ? row->bonus : 0;
}

GameCard* firstHeld(const GamePlayer& seat, CARDDETAILTYPE kind) {
    // The count spares a scan of the hand when there is none of that kind.
    if (seat.getHandCardsCountforType(kind) == 0) {
        return nullptr;
    }
    const CardList& hand = seat.getAllHandCards();
    const auto found = std::ranges::find(hand, kind, &GameCard::getCardDetailType);
    return found != hand.end() ? *found : nullptr;
}

bool isCanUseBash(const GamePlayer& seat) {
    return seat.canSlashWithoutTrashIncludeWeapon() && bashesOf(seat) > 0;
}

bool hasEnhancedRageSkill(const GamePlayer& seat) {
    return seat.getRageSkill() != nullptr && seat.getRageSkill()->isEnhanced();
}

} // namespace grumbleton::ai
