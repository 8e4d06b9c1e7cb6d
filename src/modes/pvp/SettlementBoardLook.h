/*
 * Gathers the tags, draw orders, timings and colours of the settlement board, and turns rewards,
 * ranks and roles into picture names. The functions are inline and keep no state, so several
 * source files can include them. The picture lookups hand back string literals, which callers may
 * keep without copying.
 */
#pragma once

// The look that the parts of the settlement board share.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "foundation/Engine.h"
#include "modes/pvp/SettlementRewards.h"
#include "modes/results/ResultBoard.h"

namespace grumbleton::settlement_look {

constexpr int kRaysTag = 10;
constexpr int kReturnTag = 11;
constexpr int kBoxZ = 3;
constexpr int kHeroUpgradeZ = 355;
constexpr int kNoteZ = 355;
constexpr int kTubeChildZ = 255;
constexpr float kFadeSeconds = 0.16F;
constexpr float kStepSeconds = 0.38F;
constexpr float kScoreStepSeconds = 0.05F;
constexpr std::size_t kReturnText = 10;
constexpr std::size_t kLordshipNote = 8;
constexpr std::size_t kBoostNote = 9;
constexpr const char* kScoreTimer = "score";
constexpr const char* kStepTimer = "rewards";
constexpr Color kTabColor{252, 211, 125};
constexpr Color kRaise{0, 255, 0};
constexpr Color kStreakColor{255, 241, 119};

inline std::string amountText(std::string_view format, std::uint32_t amount) {
    return formatText(format, amount);
}

inline const char* kindPicture(SettlementReward::Kind kind) {
    switch (kind) {
    case SettlementReward::Kind::Gold:
        return "ui_icon_softcurrencybig.png";
    case SettlementReward::Kind::Diamonds:
        return "ui_icon_hardcurrencybig.png";
    case SettlementReward::Kind::Experience:
        return "ui_icon_experience.png";
    }
    // Reached only by a value outside the three kinds; the switch has no default.
    return "ui_icon_experience.png";
}

inline const char* rankIcon(std::uint32_t rank) {
    switch (rank) {
    case 1:
        return "ui_leaderboard_icon_num01.png";
    case 2:
        return "ui_leaderboard_icon_num02.png";
    case 3:
        return "ui_leaderboard_icon_num03.png";
    // Rank 0 lands here too, along with 4 and above.
    default:
        return "ui_leaderboard_icon_num04.png";
    }
}

// Only the guard and the intruder have pictures of their own in a 1v1 game. Other roles, and all
// roles in larger games, go on to the badge table that the result boards share.
inline std::string_view roleBadge(GameRole role, bool oneVersusOne) {
    if (oneVersusOne && role == GameRoleGuard) {
        return "warrior_02.png";
    }
    if (oneVersusOne && role == GameRoleIntruder) {
        return "devil_02.png";
    }
    return getRoleSpriteFrameNameAsRole(role);
}

} // namespace grumbleton::settlement_look
