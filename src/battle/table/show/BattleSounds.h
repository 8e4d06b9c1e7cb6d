/*
 * Gives the table's sound files names by the event they accompany, so that the code playing them
 * need not repeat file names.
 */
#pragma once

// The sounds of what happens at the table.

namespace grumbleton::battle_sound {

// As inline constants these can be included in many source files and still have one definition
// each. The pointers are constant as well as the text.
inline constexpr const char* kAdrenaline = "SFX_GamePlay_Adrenaline.mp3";
inline constexpr const char* kBash = "SFX_GamePlay_Bash.mp3";
inline constexpr const char* kCounterSpell = "SFX_GamePlay_CounterSpell.mp3";
inline constexpr const char* kCurse = "SFX_GamePlay_Curse.mp3";
inline constexpr const char* kDamaged = "SFX_GamePlay_Damaged.mp3";
inline constexpr const char* kDamagedTwice = "SFX_GamePlay_Damaged2.mp3";
inline constexpr const char* kDamagedHeavily = "SFX_GamePlay_Damaged3.mp3";
inline constexpr const char* kDefeated = "SFX_GamePlay_Defeated.mp3";
// Discarding uses the default sound of playing a card, so replacing that file changes this event
// too.
inline constexpr const char* kDiscard = "SFX_GamePlay_PlayCardDefault.mp3";
inline constexpr const char* kDodge = "SFX_GamePlay_Dodge.mp3";
inline constexpr const char* kDraw = "SFX_GamePlay_Draw.mp3";
inline constexpr const char* kEnhancedBash = "SFX_GamePlay_EnhancedBash.mp3";
inline constexpr const char* kEnhancedDodge = "SFX_GamePlay_EnhancedDodge.mp3";
// The constant follows the event and the file its own naming, so the two need not match.
inline constexpr const char* kEnhancedHeal = "SFX_GamePlay_EnhancedLifePotion.mp3";
inline constexpr const char* kEquip = "SFX_GamePlay_Equip.mp3";
inline constexpr const char* kExoskeleton = "SFX_GamePlay_Exoskeleton.mp3";
inline constexpr const char* kGreaterSpell = "SFX_GamePlay_GreaterSpell.mp3";
inline constexpr const char* kHeal = "SFX_GamePlay_Heal.mp3";
inline constexpr const char* kJudgeStart = "SFX_GamePlay_JudgeStart.mp3";
inline constexpr const char* kLesserSpell = "SFX_GamePlay_LesserSpell.mp3";
inline constexpr const char* kNo = "SFX_GamePlay_No.mp3";
// This file lacks the prefix of the others, so paths cannot be built from a common beginning.
inline constexpr const char* kRainOfLife = "SFX_rainoflife.mp3";
inline constexpr const char* kYes = "SFX_GamePlay_Yes.mp3";

} // namespace grumbleton::battle_sound
