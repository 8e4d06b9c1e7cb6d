#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/ArrayList.h"
#include "net/GameRequests.h"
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

// What a player does at the table, one record for each operation. The table, the device's host, the
// connection and the server all pass these on; `rulesAnswer` is the one reading of them that the
// rules get, and `HumanController` is the one check.

namespace answers {

using Ids = ArrayList<std::uint16_t>;
using Seats = ArrayList<std::uint8_t>;
using Pick = CurrentPlayerSelectOtherPlayerCardRequest::SingleSplitAlongCardInfo;
using Picks = ArrayList<Pick>;

struct AcceptBuffs {
    bool accepted = false;
};
struct SelectHero {
    std::uint16_t hero = 0;
};
/// Heroes drafted when asked.
struct SelectHeroes {
    Ids heroes{};
};
struct PreselectHeroes1V1 {
    Ids heroes{};
};
struct SelectRageSkill {
    std::uint16_t skill = 0;
};
/// The opening cards to swap.
struct GiveUpCards {
    Ids cards{};
};
struct PlayCard {
    bool strength = false;
    CardId card = 0;
    Seats targets{};
};
struct CastSkill {
    std::uint16_t skill = 0;
    bool strength = false;
    Seats targets{};
    Ids cards{};
};
struct PlayOnAsked {
    bool strength = false;
    Ids cards{};
};
struct CastOnAsked {
    bool strength = false;
    std::uint16_t skill = 0;
    Ids cards{};
};
/// Yes to a skill that asked to be used.
struct CastPassive {
    bool strength = false;
    Seats targets{};
    Ids cards{};
};
struct Discard {
    Ids cards{};
};
struct PickCards {
    Picks picks{};
};
/// A card of the shared pick.
struct PickShownCard {
    CardId card = 0;
};
struct PickHiddenHandCards {
    int count = 0;
};
struct PickHandCardCount {
    std::uint8_t count = 0;
};
/// Declines an ask, or ends the play phase.
struct Cancel {};
/// A tutorial bubble was closed.
struct OperationOver {};
/// Auto-play on or off.
struct Trusteeship {
    bool on = false;
};
/// `target` is a player id on the server and a seat number on the device, as is the speaker's.
struct QuickChat {
    std::uint16_t target = 0;
    std::uint8_t item = 0;
    std::uint8_t kind = 0;
};
struct ChatText {
    std::uint16_t target = 0;
    std::string text{};
};

} // namespace answers

using PlayerAnswer =
    std::variant<answers::AcceptBuffs, answers::SelectHero, answers::SelectHeroes,
                 answers::PreselectHeroes1V1, answers::SelectRageSkill, answers::GiveUpCards,
                 answers::PlayCard, answers::CastSkill, answers::PlayOnAsked, answers::CastOnAsked,
                 answers::CastPassive, answers::Discard, answers::PickCards, answers::PickShownCard,
                 answers::PickHiddenHandCards, answers::PickHandCardCount, answers::Cancel,
                 answers::OperationOver, answers::Trusteeship, answers::QuickChat,
                 answers::ChatText>;

/// What the rules read of a player's answer to the open prompt; nothing for what answers no prompt
/// (a closed bubble, auto-play, chat).
std::optional<Answer> rulesAnswer(const PlayerAnswer& answer);

} // namespace grumbleton
