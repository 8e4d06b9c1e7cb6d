#pragma once

#include <cstdint>

namespace grumbleton {

/// Bit 15 marks a virtual card, bits 14-13 are the type, 12-7 the kind, 6-4 the suit and 3-0 the
/// number.
using CardId = std::uint16_t;

/// A card that a skill made; its fields decode to no kind of the deck.
constexpr CardId kSkillMadeCardId = 0xFFFF;

/// What an ask returns when a skill answered in the seat's place, without a real card.
constexpr CardId kPlaceholderCardId = 0xFFFE;

enum CARDTYPE : std::uint8_t {
    CardTypeBasic,
    CardTypeAbility,
    CardTypeDelayed,
    CardTypeEquipment,
    CardTypeSkillMade,
};

enum CARDDETAILTYPE : std::uint8_t {
    BASH,
    RAGEBASH,
    DODGE,
    BEER,
    STIMPACK,
    SPLASHASHTRAY,
    PICKPOCKET,
    ARMWRESTLING,
    RUMMAGING,
    RELEASETHEHOUNDS,
    BUYONEGETONE,
    RAMPAGE,
    BEERFOREVERYONE,
    BLUFF,
    ROB,
    ENRAGE,
    SOOTHE,
    LAXATIVE,
    RUSSIANROULETTE,
    LUCKYLOTTERY,
    TRASH,
    TRAY,
    BARSTOOL,
    POOLCUE,
    DART,
    BARMANSHANKER,
    EXPIREDCLOAKINGDEVICE,
    TOILETPAPER,
    HARDENEDSHIELD,
    COMPANIONCUBE,
    CRUISER,
    VULTURE,
    CHEATCARD_ENRAGE,
    CHEATCARD_SPLASHASHTRAY,
    CHEATCARD_BUYONEGETONE,
    CHEATCARD_PICKPOCKET,
    CHEATCARD_SOOTHE,
    SENIORDODGE,
    ANYCARD, ///< No kind of the deck; an ask for it accepts any card.
};

enum CARDSUIT : std::uint8_t {
    CardSuitNone = 0,
    CardSuitDark = 1,
    CardSuitHeart = 2,
    CardSuitClub = 3,
    CardSuitDiamond = 4,
    CardSuitNoSuit = 6, ///< What special cards read as.
};

/// The values between the named ones are the plain numbers.
enum CARDNUM : std::uint8_t {
    CardNumNone = 0,
    CardNumAce = 1,
    CardNumJack = 11,
    CardNumQueen = 12,
    CardNumKing = 13,
    CardNumSpecial = 14,
};

/// The four equipment values also name the equipment zones of a seat.
enum CardSubType : std::uint8_t {
    CardSubTypeBash = 0,
    CardSubTypeDodge = 1,
    CardSubTypeBeer = 2,
    CardSubTypeGlobalEffect = 3,
    CardSubTypeAreaAttack = 4,
    CardSubTypeSingleTarget = 5,
    CardSubTypeDelayed = 6,
    CardSubTypeWeapon = 7,
    CardSubTypeArmour = 8,
    CardSubTypeOffensiveHorse = 9,
    CardSubTypeDefensiveHorse = 10,
    CardSubTypeStimpack = 11,
    CardSubTypeSkillMade = 13,
};

/// Decodes a card id.
class Card {
public:
    constexpr explicit Card(CardId id) : id_(id) {}

    static constexpr CardId makeID(CARDTYPE type, CARDDETAILTYPE kind, CARDSUIT suit, int number) {
        return static_cast<CardId>(type << 13 | kind << 7 | suit << 4 | number);
    }

    constexpr CardId getID() const { return id_; }

    /// The card type, plus 4 for a virtual card.
    constexpr CARDTYPE getCardBasicType() const { return static_cast<CARDTYPE>(id_ >> 13); }
    constexpr CARDDETAILTYPE getCardDetailType() const {
        return static_cast<CARDDETAILTYPE>(id_ >> 7 & 0x3F);
    }
    constexpr CARDSUIT getCardSuit() const {
        return getCardNum() > CardNumKing ? CardSuitNoSuit : static_cast<CARDSUIT>(id_ >> 4 & 0x7);
    }
    constexpr CARDNUM getCardNum() const { return static_cast<CARDNUM>(id_ & 0xF); }

    constexpr bool isRed() const {
        return getCardSuit() == CardSuitHeart || getCardSuit() == CardSuitDiamond;
    }
    constexpr bool isBlack() const {
        return getCardSuit() == CardSuitDark || getCardSuit() == CardSuitClub;
    }
    constexpr bool sameColorWith(Card other) const {
        return (isRed() && other.isRed()) || (isBlack() && other.isBlack());
    }

private:
    CardId id_;
};

} // namespace grumbleton
