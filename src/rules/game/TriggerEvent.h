#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <variant>

#include "rules/game/RulesTypes.h"

namespace grumbleton {

/// The steps of play that skills and the standard rules react to. Gaps are numbers never fired.
enum class TriggerEvent {
    GameStarted = 1,
    GuideStarted = 2,
    TurnStarted = 3,
    PhaseStarted = 4,
    PhaseEnded = 5,
    PhaseChanging = 6,      ///< PhaseChangeStruct. Stopping it skips the phase.
    DrawCountAdjust = 7,    ///< IntGameObject.
    DiscardCountAdjust = 8, ///< DiscardGameObject, as are the next two.
    HandLimitAdjust = 9,
    DiscardPhaseDone = 10,
    HpRecovering = 11, ///< RecoverStruct.
    HpLosing = 12,     ///< PropertyChanges.
    HpSet = 13,
    MaxHpSet = 14,
    RageRecovering = 15, ///< RecoverStruct.
    RageLosing = 16,     ///< PropertyChanges.
    RageSet = 17,
    MaxRageSet = 18,
    JudgeStarting = 21, ///< JudgeStruct, as are the next three. Stopping it cancels the judgement.
    JudgeRetouch = 22,
    JudgeResult = 23,
    JudgeDone = 24,
    DamageAmountBySource = 26, ///< DamageStruct, up to DamageFinished.
    DamageAmountForTarget = 27,
    DamageProposedBySource = 28, ///< Stopping any of 28 to 32 prevents the damage.
    DamageProposedToTarget = 29,
    DamageConfirmedForTarget = 30,
    DamageAboutToApply = 31,
    DamageConfirmedBySource = 32,
    DamageApplying = 33,
    DamageTaken = 34,
    DamageDealt = 35,
    DamageSuffered = 36,
    DamageFinished = 37,
    Dying = 38, ///< DyingStruct, as are the next two.
    RescueAsked = 39,
    RescueFinished = 40,
    Death = 41, ///< DamageStruct or nothing, as are the next two.
    AfterDeath = 42,
    GameOverCheck = 43,
    BashEffectBySource = 45, ///< BashEffectStruct, up to BashDodged.
    BashEffectOnTarget = 46,
    BashDodgeAsked = 47,
    BashHit = 48,
    BashDodged = 49,    ///< CardAskedDataObject when armour dodged in the seat's place.
    CardAsked = 50,     ///< CardAskedDataObject. Stopping it answers in the seat's place.
    CardResponded = 51, ///< ResponsedStruct.
    CardLeftSeat = 56,
    CardUsed = 57, ///< CardUseStruct, as are the next three.
    EquipInstalled = 58,
    EquipRemoved = 59,
    CardUsing = 61,
    CardEffectBySource = 62, ///< CardEffectStruct, as is the next. Stopping cancels the effect.
    CardEffectOnTarget = 63,
    CardUseFinished = 64, ///< CardUseStruct.
    PlayFinished = 65,
    HeroChanged = 67,
    MaxRageAdjust = 68, ///< IntGameObject, as is the next.
    MaxHpAdjust = 69,
    CardsDiscarding = 70, ///< ArrayGameObject.
};

inline constexpr std::size_t kTriggerEventCount = 71;

/// Kinds of event, each at most once, kept in two words.
class EventSet {
public:
    EventSet() = default;
    EventSet(std::initializer_list<TriggerEvent> events) {
        for (const TriggerEvent event : events) {
            add(event);
        }
    }
    /// Every kind there is.
    static EventSet every() {
        EventSet all;
        for (std::size_t bit = 0; bit < kTriggerEventCount; ++bit) {
            all.words_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
        return all;
    }

    void add(TriggerEvent event) {
        const auto bit = static_cast<std::size_t>(event);
        words_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    void remove(TriggerEvent event) {
        const auto bit = static_cast<std::size_t>(event);
        words_[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
    }
    EventSet& operator|=(const EventSet& other) {
        for (std::size_t word = 0; word < words_.size(); ++word) {
            words_[word] |= other.words_[word];
        }
        return *this;
    }
    bool contains(TriggerEvent event) const {
        const auto bit = static_cast<std::size_t>(event);
        return (words_[bit / 64] >> (bit % 64) & 1) != 0;
    }
    /// Calls `visit` with each kind, by its number.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t word = 0; word < words_.size(); ++word) {
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                visit(static_cast<TriggerEvent>(word * 64 + std::countr_zero(bits)));
            }
        }
    }

private:
    std::array<std::uint64_t, (kTriggerEventCount + 63) / 64> words_{};
};

/// Why life or rage is lost. Rage skills waive the cost of enhanced cards by these groups.
enum ChangesType {
    ChangeByDamage = 0,
    ChangeByEnhancedBash = 1,
    ChangeByEnhancedBasic = 2,
    ChangeByEnhancedSingleTarget = 3,
    ChangeByEnhancedArea = 4,
    ChangeByEnhancedDelayed = 5,
    ChangeByEnhancedOther = 6,
    ChangeByDodge = 7,
    ChangeBySoothe = 8,
    ChangeBySkillCost = 9,
    ChangeByCompanionCube = 10,
    ChangeByTowerWounds = 12,
};

// The payloads. Each lives on the stack of the code that fires the event; listeners may change it
// in place and never keep it.

struct IntGameObject {
    int value = 0;
};

struct PhaseChangeStruct {
    GamePhase from{};
    GamePhase to{};
};

struct PropertyChanges {
    int amount = 0;
    ChangesType cause = ChangeByDamage;
};

struct DiscardGameObject {
    int discardCount = 0;
    int handCount = 0;
};

struct RecoverStruct {
    int amount = 0;
    bool enhanced = false; ///< The table shows the stronger healing effect.
    GamePlayer* who = nullptr;
    GameCard* card = nullptr;
};

struct DamageStruct {
    GamePlayer* from = nullptr; ///< May be null.
    GamePlayer* to = nullptr;
    GameCard* card = nullptr; ///< May be null.
    int amount = 0;
    int nature = 0;
    bool givesRage = false; ///< The target gains as much rage as it loses life.
};

struct DyingStruct {
    GamePlayer* who = nullptr;
    DamageStruct* damage = nullptr; ///< May be null.
};

struct JudgeStruct {
    GamePlayer* who = nullptr;
    GameCard* card = nullptr;   ///< The card turned up; null when the piles were empty.
    GameCard* reason = nullptr; ///< The delayed card, or the skill's card, that is judged.
    bool good = false;
};

struct CardEffectStruct {
    GameCard* card = nullptr;
    GamePlayer* from = nullptr;
    GamePlayer* to = nullptr;
};

struct CardUseStruct {
    GameCard* card = nullptr;
    GamePlayer* from = nullptr;
    SeatList to{};
    bool broadcast = true; ///< The table is shown the play.
    bool apply = true;     ///< The card takes effect.
};

struct BashEffectStruct {
    GameCard* bash = nullptr;
    GamePlayer* from = nullptr;
    GamePlayer* to = nullptr;
    int nature = 0; ///< 1 for a Rage Bash.
    int count = 1;  ///< The Dodges needed, and then the damage left.
    bool drunk = false;
};

struct CardAskedDataObject {
    GamePlayer* from = nullptr;
    GamePlayer* asked = nullptr;
    CARDDETAILTYPE kind = ANYCARD;
    CARDDETAILTYPE answeredKind = ANYCARD; ///< The kind of the card being answered.
};

struct ResponsedStruct {
    GameCard* answered = nullptr; ///< May be null.
    GameCard* answer = nullptr;
    GamePlayer* from = nullptr;
};

struct ArrayGameObject {
    CardList cards;
};

using EventPayload =
    std::variant<std::monostate, IntGameObject*, PhaseChangeStruct*, PropertyChanges*,
                 DiscardGameObject*, RecoverStruct*, DamageStruct*, DyingStruct*, JudgeStruct*,
                 CardEffectStruct*, CardUseStruct*, BashEffectStruct*, CardAskedDataObject*,
                 ResponsedStruct*, ArrayGameObject*>;

/// The payload, or null when it is absent or of another type.
template <typename Record>
Record* findPayload(const EventPayload& payload) {
    Record* const* record = std::get_if<Record*>(&payload);
    return record != nullptr ? *record : nullptr;
}

/// The payload of an event that always carries this type; throws when it does not.
template <typename Record>
Record& payloadOf(const EventPayload& payload) {
    return *std::get<Record*>(payload);
}

/// One firing of an event.
struct GameEvent {
    TriggerEvent type{};
    GamePlayer* seat = nullptr; ///< The seat it was fired for; may be null.
    EventPayload payload{};

    template <typename Record>
    Record* find() const {
        return findPayload<Record>(payload);
    }
    template <typename Record>
    Record& get() const {
        return payloadOf<Record>(payload);
    }
};

/// The moments at which a story task's script may step in.
enum class RPGGameTriggerEventType {
    PreparePhase = 0,
    JudgePhase = 1,
    DrawPhase = 2,
    BeforePlayAsked = 3,
    DiscardPhase = 4,
    FinishPhase = 5,
    JudgeResult = 7,
    CardAsked = 8,
    RescueAsked = 9,
    GuideStarted = 10,
    CardChoiceAsked = 12,
    SharedPickAsked = 13,
    PlayAsked = 14,
    SkillAsked = 15,
    GameDecided = 16,
    GameDecidedSecond = 17,
    GameDecidedThird = 18,
};

} // namespace grumbleton
