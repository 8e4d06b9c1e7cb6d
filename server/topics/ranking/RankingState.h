#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grumbleton::server {

class Document;

/// A medal that the player has won.
struct OwnedMedal {
    std::uint8_t id = 0;
    std::uint8_t slot = 0; ///< On the profile, 1 to 6; 0 when not shown.
    bool isSeen = false;   ///< The client marks a medal as seen once the player touched it.
    std::string wonOn;     ///< "2026/12/29"
};

/// The longest that a profile shows at once.
inline constexpr std::uint8_t kMedalSlots = 6;

/// The ranking topic's part of an account.
struct RankingAccount {
    /// Made by the server so that no board stands empty; nobody logs in to it.
    bool isComputerMade = false;
    std::vector<OwnedMedal> medals;
    /// The UTC day, counted from 1970, whose daily rank reward was last posted.
    std::int64_t lastRewardDay = 0;
    /// The season of the boards in which the player last looked at them; 0 before the first look.
    std::int64_t rewardSeason = 0;
};

void describe(Document& field, OwnedMedal& medal);
void describe(Document& field, RankingAccount& account);

} // namespace grumbleton::server
