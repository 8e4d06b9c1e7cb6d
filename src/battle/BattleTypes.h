#pragma once

#include <array>
#include <cstdint>

#include "base/ArrayList.h"
#include "model/Card.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"
#include "model/TableEnums.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton {

using CardIds = ArrayList<CardId>;
using SeatNumbers = ArrayList<std::uint8_t>;
/// Hero or skill ids as they travel in messages.
using ShortIds = ArrayList<std::uint16_t>;

/// No seat; for an effect, the middle of the table.
constexpr int kNoSeat = -1;
/// An answer time that never runs out.
constexpr int kNoTimeLimit = -1;
constexpr auto kSkillNone = static_cast<SkillIDS>(0xFFFF);
/// Not a phase of the turn: what a seat's bar says while it chooses a rage skill or a card.
constexpr auto kPhaseChoosing = static_cast<GamePhase>(8);

inline constexpr std::array<CardSubType, 4> kEquipmentSlots{
    CardSubTypeWeapon, CardSubTypeArmour, CardSubTypeOffensiveHorse, CardSubTypeDefensiveHorse};

constexpr CARDTYPE typeByCardId(CardId id) {
    return Card(id).getCardBasicType();
}
constexpr CARDDETAILTYPE detailTypeById(CardId id) {
    return Card(id).getCardDetailType();
}
constexpr CARDSUIT suitByCardId(CardId id) {
    return Card(id).getCardSuit();
}
constexpr int pointByCardId(CardId id) {
    return Card(id).getCardNum();
}

/// The equipment slot that the card goes into; CardSubTypeBash (0) for any other card.
constexpr CardSubType subTypeByCardId(CardId id) {
    const CARDDETAILTYPE kind = detailTypeById(id);
    if (kind >= TRASH && kind <= BARMANSHANKER) {
        return CardSubTypeWeapon;
    }
    if (kind >= EXPIREDCLOAKINGDEVICE && kind <= COMPANIONCUBE) {
        return CardSubTypeArmour;
    }
    if (kind == CRUISER) {
        return CardSubTypeDefensiveHorse;
    }
    return kind == VULTURE ? CardSubTypeOffensiveHorse : CardSubTypeBash;
}

/// Whether a card picture can be made of an id that came in a message.
constexpr bool isKnownCard(CardId id) {
    return typeByCardId(id) <= CardTypeEquipment && detailTypeById(id) < ANYCARD;
}

constexpr bool isBash(CARDDETAILTYPE kind) {
    return kind == BASH || kind == RAGEBASH;
}
constexpr bool isDodge(CARDDETAILTYPE kind) {
    return kind == DODGE || kind == SENIORDODGE;
}

/// Whether the card's answers are laid out in a row of their own.
constexpr bool isAoe(CARDDETAILTYPE kind) {
    return kind == ARMWRESTLING || kind == RELEASETHEHOUNDS || kind == RAMPAGE;
}

/// Whether the history names the card's target.
constexpr bool isTargetCard(Card card) {
    const CARDDETAILTYPE kind = card.getCardDetailType();
    return isBash(kind) || (kind >= SPLASHASHTRAY && kind <= ARMWRESTLING) ||
           (kind >= ROB && kind <= LAXATIVE) || kind == LUCKYLOTTERY;
}

} // namespace grumbleton
