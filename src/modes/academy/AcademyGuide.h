#pragma once

#include <cstdint>

namespace grumbleton {

/// The hero whom the tutorial sends to the academy first, and the one it sends after him.
inline constexpr std::uint16_t kAcademyGuideHero = 1;
inline constexpr std::uint16_t kAcademySecondGuideHero = 3;
/// The speed-up item, by its minutes, that the tutorial has the first lesson use.
inline constexpr std::uint16_t kAcademyGuideItem = 60;

/// The practice level of the tutorial's hero; 1 until his first lesson has been collected. The
/// lobby's tutorial reads it to decide whether the academy's step is due.
std::uint8_t academyGuideHeroPracticeLevel();

/// The tutorial that sends a hero to the academy is under way.
bool isAcademyGuideRunning();

} // namespace grumbleton
