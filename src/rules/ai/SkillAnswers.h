#pragma once

#include "rules/game/SeatController.h"

namespace grumbleton::ai {

class TargetRanking;

/// The computer's answer to whether it uses a skill now. It declines those it does not know.
std::optional<SkillAnswer> askForSkillInvoke(GamePlayer& seat, const SkillQuestion& question,
                                             const TargetRanking& ranking);

} // namespace grumbleton::ai
