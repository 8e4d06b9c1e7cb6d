#pragma once

#include <array>

#include "rules/game/GameEnvironment.h"
#include "rules/game/KeptList.h"

namespace grumbleton {

/// The steps before the first turn. Each variant runs the ones it needs in its own order.
class GameSetup {
public:
    static constexpr int kStartHandSize = 4;

    explicit GameSetup(LocalGame& game) : game_(game) {}

    /// Seats 2 to 8 players. Seats with an account of their own are human, as is `humanSeat`.
    void initPlayers(int seatCount, int humanSeat = 0);
    /// Offers the host one or two buffs for every seat, once the host owns enough heroes.
    void initGameBuffType();
    /// Puts the standard rules in force.
    void addStandardRules();
    /// The same, followed by the announcement of the shuffled deck.
    void beginDealing();

    /// The roles of a table of that size, before shuffling.
    static std::vector<GameRole> rolesFor(int seatCount);
    /// Deals the roles. Seat 0 gets `wanted` if the table has such a role.
    void assignRole(GameRole wanted);
    /// Gives the seats these roles, in seat order, and announces them.
    void assignRoles(const std::vector<GameRole>& roles);

    /// The heroes that computer seats may be given.
    IdList getHeroPool() const;
    /// The hero choice of a role game: the lord first, then everybody else.
    void selectGeneral();
    /// Shows a human seat the list, asks, and gives the seat the hero. Locked slots are allowed.
    void askPlayerSelectGeneral(GamePlayer& seat, const IdList& heroes);

    /// The rage-skill choice of a role game.
    void selectRageSkill();
    /// Lets the seat choose among the rage skills bought for its hero. False when there are none.
    bool offerBoughtRageSkills(GamePlayer& seat);
    /// Shows a human seat `options`, asks among `skills`, and gives the seat the skill at its
    /// level.
    void askPlayerSelectRageSkill(GamePlayer& seat, const IdList& skills,
                                  const RageSkillOptions& options = {});
    /// Gives the seat a new rage skill. An id that names no skill gives none.
    void giveRageSkill(GamePlayer& seat, SkillId skill, int level);
    /// The level of that rage skill which the level of the seat's hero has earned.
    int earnedRageLevel(const GamePlayer& seat, SkillId skill) const;

    /// Lets every seat but the last play any card enhanced.
    void initCardStrength();

    /// Deals four cards to each seat and shows them.
    void selectStartCard(bool offerExchange);
    /// Shows the hands already dealt and, if offered, lets each seat swap cards.
    void showStartCards(bool offerExchange);
    /// Shows those seats their hands, lets each swap cards in turn and reshuffles the discards.
    void exchangeStartCards(CallList<GamePlayer> seats);

    /// Hands out the special-card skill and fires GameStarted, for the table and then each seat.
    void openPlay();

    /// The lists that the hero choice fills, each empty to begin with.
    struct HeroChoiceRoom {
        IdList pool;
        IdList owned;
        std::array<IdList, kMaxSeats> offers;
    };

private:
    static void addRolesFor(int seatCount, std::vector<GameRole>& roles);
    const IdList& getHeroPoolList() const;
    /// Fills the room's offer for each seat.
    void randomSelectGeneral(HeroChoiceRoom& room);
    /// Adds the slots offered to a human seat to `offer`, taken first from its heroes that no seat
    /// before it is offered; `room.owned` is the room to shuffle in.
    void ownedHeroOffer(const GamePlayer& seat, HeroChoiceRoom& room, IdList& offer);
    int heroLevelFor(const GamePlayer& seat, HeroId hero) const;
    void askPlayerSelectCard(GamePlayer& seat);

    LocalGame& game_;
    KeptList<IdList, GameSetup> acceptedBuffs_;
    int averageHeroLevel_ = 1;
};

} // namespace grumbleton
