#pragma once

#include <optional>

#include "rules/ai/LentCards.h"
#include "rules/ai/TargetRanking.h"
#include "rules/game/SmallList.h"

namespace grumbleton::ai {

/// The seats that a cast names, in room for a whole table.
class CastTargets : public TableSeats {
public:
    CastTargets() = default;
    CastTargets(std::initializer_list<GamePlayer*> seats) {
        for (GamePlayer* seat : seats) {
            push_back(seat);
        }
    }
    CastTargets(const TableSeats& seats) : TableSeats(seats) {}
};

/// A use of an active skill that has been decided on but not yet made.
struct SkillCast {
    LentCards cards{};
    CastTargets targets{};
    bool enhanced = false;
};

/// How the computer uses one active skill.
struct SkillRoutine {
    std::string_view skill;
    bool oncePerTurn;
    /// Nothing when the skill is better left unused for now.
    std::optional<SkillCast> (*decide)(GamePlayer& seat, const TargetRanking& ranking);
};

/// Null for a skill that the computer never casts.
const SkillRoutine* findSkillRoutine(std::string_view skill);
/// The same by the skill's id, for a skill made from one.
const SkillRoutine* findSkillRoutine(const GameSkill& skill);

struct CastableSkill {
    const GameSkill* skill;
    const SkillRoutine* routine;
};
/// Room for every skill a seat holds at once.
using CastableSkills = SmallList<CastableSkill, 16>;
/// Into `into`, which starts empty: those of the skills that have a routine, in their order.
void castableSkills(std::span<GameSkill* const> skills, CastableSkills& into);

/// The cards that the computer is willing to turn into a Bash with Short Temper.
LentCards shortTemperFuel(const GamePlayer& seat);

} // namespace grumbleton::ai
