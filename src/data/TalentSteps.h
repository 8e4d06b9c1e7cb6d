#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "data/HeroLevelTable.h"

namespace grumbleton {

/// What buying one talent step changes in a hero: its packed talents (see HeroTalents) and its
/// rage skills. Card and skin unlocks change neither; the portrait itself is the caller's to
/// record.
void recordTalentStep(const GameSingleHeroSingleLevelUnlockInfo& step, std::uint8_t& talents,
                      ArrayList<SingelRageSkillInfo>& rageSkills);

} // namespace grumbleton
