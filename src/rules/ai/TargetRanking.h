#pragma once

#include <array>
#include <cstdint>

#include "rules/ai/SeatQueries.h"
#include "rules/game/KeptList.h"

namespace grumbleton::ai {

/// Whom the computer seat that is playing would most like to hurt.
class TargetRanking {
public:
    /// How far down the ranking a traitor looks. Every other role looks at all of it.
    enum TraitorReach { FirstOnly = 1, FirstTwo = 2, Everybody = kMaxSeats };

    /// A seat that has been aimed at, above all by a person, draws further fire.
    void addTargetTendency(const GamePlayer& user, const GamePlayer& target);
    /// Ranks the seat's targets. The ranking stands until the next call, whoever reads it.
    void setAiLockTarget(GamePlayer& seat);

    /// Best first.
    const SeatList& getRanking() const { return m_Target_Ranking; }
    /// The best target that passes the test, or null.
    GamePlayer* findTarget(const GamePlayer& seat, TraitorReach reach, const SeatTest& test) const;
    /// The best target on which the seat would play that kind, or null.
    GamePlayer* getAiTargetForAiPlayer(GamePlayer& seat, CARDDETAILTYPE kind,
                                       TraitorReach reach) const;
    /// The best target of all, or null.
    GamePlayer* getAiTargetForAiPlayer() const;

    /// A seat's living friends and foes, in seat order, as `getAiSides` gives them, kept until
    /// what they are worked out from changes.
    struct KeptSides {
        bool known = false;
        std::uint32_t sidesVersion = 0;
        std::uint32_t livesVersion = 0;
        bool firstRound = false;
        TableSeats allies;
        TableSeats foes;
    };

    const KeptSides& sidesOf(const GamePlayer& seat);

private:
    std::array<int, kMaxSeats> tendency_{};
    /// Keeps its room from one ranking to the next, and on the thread from one game to the next.
    KeptList<SeatList, TargetRanking> m_Target_Ranking;
    std::array<KeptSides, kMaxSeats> sides_;
};

} // namespace grumbleton::ai
