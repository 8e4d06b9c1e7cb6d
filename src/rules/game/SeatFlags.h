#pragma once

#include <array>
#include <string_view>

/// The flags, marks and history entries that rules, cards and skills leave on a seat.
namespace grumbleton::seatflag {

/// The seat's next Bash deals one more damage.
inline constexpr std::string_view kStimpack = "stimpack";
inline constexpr std::string_view kDying = "dying";
inline constexpr std::string_view kOnceDying = "OnceDying";
/// Only this seat may rescue those it brings down.
inline constexpr std::string_view kCastTray = "cast_tray";
inline constexpr std::string_view kMightyBlow = "cast_mightyblowskill";
/// Nobody may rescue those this seat brings down.
inline constexpr std::string_view kSkipDying = "SkillRPGSkipDying";
/// On the current seat: no rescue, except of itself by itself.
inline constexpr std::string_view kDeathSkill = "DeathSkill";
inline constexpr std::string_view kRescueOver = "CHANGECHARACTER_Skill99";
/// The seat's hero was replaced during its own turn.
inline constexpr std::string_view kHeroReplaced = "CHANGEPLAYERS";
inline constexpr std::string_view kLostArmWrestling = "ArmwrestlingDamage";
inline constexpr std::string_view kCannotDodge = "skill_drunkenfist";
inline constexpr std::string_view kHeartOfTheSwarm = "skill_heartoftheswarm";
inline constexpr std::string_view kMagicianShown = "MagicianSkill";

// The computer's notes to itself during a turn.
inline constexpr std::string_view kNothingToPlay = "AiNoCard";
inline constexpr std::string_view kPickpocketNeedsRage = "PickPocketNeedStrengh";

// What the table has seen of a seat's hand. These outlive the seat's turn.
inline constexpr std::string_view kKnownBeer = "StrengthGetABeer";
inline constexpr std::string_view kKnownBluff = "StrengthGetABLUFF";
inline constexpr std::string_view kKnownBash = "StrengthGetBASH";
inline constexpr std::string_view kKnownDodge = "StrengthGetDODGE";
inline constexpr std::string_view kKnownNoDodge = "StrengthCanNotPlayDODGE";
inline constexpr std::string_view kKnownNoBash = "StrengthCanNotPlayBASH";
inline constexpr std::array kKnowledgeFlags{kKnownBeer,  kKnownBluff,   kKnownBash,
                                            kKnownDodge, kKnownNoDodge, kKnownNoBash};

/// History entry, counted once for every play of the turn.
inline constexpr std::string_view kOperationCard = "OperationCard";

/// Marks: cards The Elder gave away this turn, and how many of them already healed.
inline constexpr std::string_view kElderGiven = "count_theelder";
inline constexpr std::string_view kElderHealed = "count_theelderHp";

} // namespace grumbleton::seatflag
