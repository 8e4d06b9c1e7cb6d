#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The flags, marks and history entries that rules, cards and skills leave on a seat.
namespace grumbleton::seatflag {

/// A flag: its name, and its bit among the seat's flags, which are kept as bits.
struct SeatFlag {
    std::string_view name;
    std::uint32_t bit;
};

/// The seat's next Bash deals one more damage.
inline constexpr SeatFlag kStimpack{"stimpack", 1U << 0};
inline constexpr SeatFlag kDying{"dying", 1U << 1};
inline constexpr SeatFlag kOnceDying{"OnceDying", 1U << 2};
/// Only this seat may rescue those it brings down.
inline constexpr SeatFlag kCastTray{"cast_tray", 1U << 3};
inline constexpr SeatFlag kMightyBlow{"cast_mightyblowskill", 1U << 4};
/// Nobody may rescue those this seat brings down.
inline constexpr SeatFlag kSkipDying{"SkillRPGSkipDying", 1U << 5};
/// On the current seat: no rescue, except of itself by itself.
inline constexpr SeatFlag kDeathSkill{"DeathSkill", 1U << 6};
inline constexpr SeatFlag kRescueOver{"CHANGECHARACTER_Skill99", 1U << 7};
/// The seat's hero was replaced during its own turn.
inline constexpr SeatFlag kHeroReplaced{"CHANGEPLAYERS", 1U << 8};
inline constexpr SeatFlag kLostArmWrestling{"ArmwrestlingDamage", 1U << 9};
inline constexpr SeatFlag kCannotDodge{"skill_drunkenfist", 1U << 10};
inline constexpr SeatFlag kHeartOfTheSwarm{"skill_heartoftheswarm", 1U << 11};
inline constexpr SeatFlag kMagicianShown{"MagicianSkill", 1U << 12};

// The computer's notes to itself during a turn.
inline constexpr SeatFlag kNothingToPlay{"AiNoCard", 1U << 13};
inline constexpr SeatFlag kPickpocketNeedsRage{"PickPocketNeedStrengh", 1U << 14};

// What the table has seen of a seat's hand. These outlive the seat's turn.
inline constexpr SeatFlag kKnownBeer{"StrengthGetABeer", 1U << 15};
inline constexpr SeatFlag kKnownBluff{"StrengthGetABLUFF", 1U << 16};
inline constexpr SeatFlag kKnownBash{"StrengthGetBASH", 1U << 17};
inline constexpr SeatFlag kKnownDodge{"StrengthGetDODGE", 1U << 18};
inline constexpr SeatFlag kKnownNoDodge{"StrengthCanNotPlayDODGE", 1U << 19};
inline constexpr SeatFlag kKnownNoBash{"StrengthCanNotPlayBASH", 1U << 20};
inline constexpr std::array kKnowledgeFlags{kKnownBeer,  kKnownBluff,   kKnownBash,
                                            kKnownDodge, kKnownNoDodge, kKnownNoBash};
inline constexpr std::uint32_t kKnowledgeBits = [] {
    std::uint32_t bits = 0;
    for (const SeatFlag flag : kKnowledgeFlags) {
        bits |= flag.bit;
    }
    return bits;
}();

/// History entry, counted once for every play of the turn.
inline constexpr std::string_view kOperationCard = "OperationCard";

/// Marks: cards The Elder gave away this turn, and how many of them already healed.
inline constexpr std::string_view kElderGiven = "count_theelder";
inline constexpr std::string_view kElderHealed = "count_theelderHp";

} // namespace grumbleton::seatflag
