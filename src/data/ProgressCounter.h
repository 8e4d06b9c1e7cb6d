#pragma once

#include <string_view>

namespace grumbleton {

/// What the server counts for an achievement or a mission: the row's "ProgressCounter", which is
/// the enumerator's name with a small first letter.
enum class ProgressCounter {
    None,

    // Events, which add up. "Team" is 3v3 and "duel" is 1v1 against a person.
    GamesPlayed,
    GamesWon,
    StoryWins,
    PracticeGames,
    PracticeWins,
    TowerWins,
    TeamWins,
    MultiplayerGames,
    MultiplayerWins,
    DuelWins,
    AcademyLessons,
    TasksDone,
    SignIns,
    GoldEarned,

    // Standings, whose progress is the highest value reached.
    PlayerLevel,
    StoryStars,
    HeroesOwned,
    HeroLevel,
    TowerFloor,
};

/// None for an unknown name.
ProgressCounter parseProgressCounter(std::string_view name);

} // namespace grumbleton
