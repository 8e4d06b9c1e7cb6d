#pragma once

#include <cstdint>

// What the rules engine tells the table, and the table tells the rules engine.

namespace grumbleton {

/// In a message's seat field: no seat is meant.
inline constexpr std::uint8_t kNoSeatNumber = 255;

enum GamePlayerStatus : std::uint8_t {
    PlayerStatusPlaying = 0, ///< Auto-play has ended.
    PlayerStatusTrusted = 1, ///< Auto-play has begun.
    PlayerStatusOffline = 2,
    PlayerStatusDead = 3,
    PlayerStatusDying = 4,
};

/// The card that a seat is asked to bluff.
enum BluffCause : std::uint8_t {
    BluffCauseNone,
    BluffCauseSplashAshtray,
    BluffCausePickpocket,
    BluffCauseArmWrestling,
    BluffCauseRummaging,
    BluffCauseReleaseTheHounds,
    BluffCauseRampage,
    BluffCauseBeerForEveryOne,
    BluffCauseRob,
    BluffCauseSoothe,
    BluffCauseLaxative,
    BluffCauseRussianRoulette,
};

enum GamePlayerDiscardReason : std::uint8_t {
    DiscardReasonPhase,
    DiscardReasonOther,
    DiscardReasonLightning,
    DiscardReasonRampage,
};

/// Which lasting effect has ended. Up to PhaseEndRob, the table's area effects end with it.
enum PhaseEndTypeOnPlaying : std::uint8_t {
    PhaseEndAreaEffect = 0,
    PhaseEndTakeCard = 1,
    PhaseEndArmWrestling = 2,
    PhaseEndRob = 3,
    PhaseEndBeerForEveryone = 5,
    PhaseEndDying = 6,
    PhaseEndAsk = 7,
    PhaseEndCancelled = 8,
};

/// A place where cards lie.
enum ListType : std::uint8_t {
    ListTypeHand,
    ListTypeTemporary,
    ListTypeTable,
    ListTypeAreaEffect,
    ListTypeJudgeZone,
};

/// What a judgement was made for.
enum JudgeType : std::uint8_t { JudgeTypeSkill, JudgeTypeCard };

/// What a player shows in the table chat.
enum class ChatExpressionKind : std::uint8_t { None = 0, Emoji = 1, Phrase = 2 };

/// How a game on the device ended, as it is reported to the server.
enum class ReportedResult : std::uint8_t { Lost = 0, Won = 1, Abandoned = 2 };

} // namespace grumbleton
