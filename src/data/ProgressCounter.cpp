/*
 * Turns the counter names used in data rows into enumerators through one fixed lookup table. An
 * enumerator without an entry here cannot be reached by name.
 */
#include "data/ProgressCounter.h"

#include "data/Lookup.h"

namespace grumbleton {

ProgressCounter parseProgressCounter(std::string_view name) {
    using enum ProgressCounter;
    // Built on the first call only. The keys view string literals, which live as long as the
    // program. Matching is case-sensitive: "duelWins" gives DuelWins, but "DuelWins" gives None.
    static const std::map<std::string_view, ProgressCounter> counters = {
        {"gamesPlayed", GamesPlayed},
        {"gamesWon", GamesWon},
        {"storyWins", StoryWins},
        {"practiceGames", PracticeGames},
        {"practiceWins", PracticeWins},
        {"towerWins", TowerWins},
        {"teamWins", TeamWins},
        {"multiplayerGames", MultiplayerGames},
        {"multiplayerWins", MultiplayerWins},
        {"duelWins", DuelWins},
        {"academyLessons", AcademyLessons},
        {"tasksDone", TasksDone},
        {"signIns", SignIns},
        {"goldEarned", GoldEarned},
        {"playerLevel", PlayerLevel},
        {"storyStars", StoryStars},
        {"heroesOwned", HeroesOwned},
        {"heroLevel", HeroLevel},
        {"towerFloor", TowerFloor},
    };
    return copyOrEmpty(findRecord(counters, name));
}

} // namespace grumbleton
