#pragma once

#include <variant>

#include "rules/game/RulesTypes.h"

namespace grumbleton {

// What a person can send. The records hold raw ids and are believed only once checked.

using SeatNumberList = std::vector<std::uint8_t>;

/// In place of a skill id: the cards are played as they are.
inline constexpr SkillId kNoSkill = 0xffff;

/// A hero, a rage skill, a card of the shared pick, or 1 to accept the buffs.
struct NumberAnswer {
    int value = 0;
};

/// A play, a cast, or a yes to a skill.
struct CardUseGameObject {
    SkillId skill = kNoSkill;
    bool strength = false;
    IdList cards{};
    SeatNumberList targets{};
};

/// Cards given when asked for some.
struct AskedPlayCardResultGameObject {
    SkillId skill = kNoSkill;
    bool strength = false;
    IdList cards{};
};

/// Cards to discard or swap, or heroes drafted.
struct IDSArrayGameObject {
    IdList ids{};
};

/// Cards picked from another seat.
struct PlayerCardChoseGameObject {
    static constexpr CardId kHiddenHandCard = 0;
    IdList cards{};
};

struct PlayerHandCardChoseGameObject {
    int count = 0;
};

struct TimedOut {};
struct Cancelled {};

using Answer = std::variant<TimedOut, Cancelled, NumberAnswer, CardUseGameObject,
                            AskedPlayCardResultGameObject, IDSArrayGameObject,
                            PlayerCardChoseGameObject, PlayerHandCardChoseGameObject>;

} // namespace grumbleton
