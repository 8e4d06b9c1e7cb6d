/*
 * Looks up the names of heroes, roles, skills, cards and suits in the game's data and sets them
 * into the battle's sentences. The coloured variants wrap such a name, or a number, in a colour
 * tag through one helper. Callers collect these values under keywords, and
 * getStringAsTypeAndKeyWord fetches the sentence for a key and replaces the keywords in it. The
 * functions keep no state between calls, but several depend on the numeric order of the card and
 * cause enums.
 */
#include "battle/table/talk/BattleWords.h"

#include <fmt/format.h>

#include <array>

#include "base/Log.h"
#include "battle/BattleColors.h"
#include "battle/SkillTraits.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/TextTables.h"
#include "data/UnitTexts.h"
#include "foundation/Engine.h"
#include "foundation/labels/ColorMarkup.h"
#include "widgets/CardPictures.h"

namespace grumbleton {
namespace {

constexpr Color kHeroColor{119, 221, 236};
// Also used for numbers and for the names of bluffed cards.
constexpr Color kCardColor{230, 206, 3};
constexpr Color kSkillColor{5, 232, 160};
constexpr Color kRageSkillColor{230, 99, 3};

/// By BluffCause, from 1.
constexpr std::array kBluffedKinds{SPLASHASHTRAY,    PICKPOCKET, ARMWRESTLING,    RUMMAGING,
                                   RELEASETHEHOUNDS, RAMPAGE,    BEERFOREVERYONE, ROB,
                                   SOOTHE,           LAXATIVE,   RUSSIANROULETTE};

std::string colored(Color color, std::string_view text) {
    return ColorMarkup::getHexStringWithColor(color, text);
}

/// Light enough to be read on the dark strips and in the history.
Color roleColor(GameRole role) {
    switch (role) {
    case GameRoleLord:
        return {221, 67, 6};
    case GameRoleGuard:
        return {221, 183, 6};
    case GameRoleTraitor:
        return {86, 157, 240};
    default:
        // GameRoleIntruder gets this colour, as does a value that is no known role.
        return {70, 196, 97};
    }
}

// Told by the point alone: a card with no point, or with one above the king.
bool isSpecialCard(CardId id) {
    return pointByCardId(id) == CardNumNone || pointByCardId(id) > CardNumKing;
}

} // namespace

std::string getStringAsTypeAndKeyWord(std::string_view key, const Keywords& keywords) {
    const std::string text = gameData().texts().battleMessage(key);
    // A key without a text stands in for its own sentence, so it shows on the table with any
    // keywords in it replaced.
    return getStringAsFormatAndKeyWord(text.empty() ? std::string(key) : text, keywords);
}

std::string getStringAsFormatAndKeyWord(std::string text, const Keywords& keywords) {
    // The map is sorted, so "ability1" is filled before "card1". Each search starts at the
    // beginning and also sees the values already put in, so a value must not contain a keyword
    // that comes later.
    for (const auto& [keyword, value] : keywords) {
        // A keyword that the sentence lacks is skipped, so callers may pass more than the text
        // uses.
        if (const std::size_t place = text.find(keyword); place != std::string::npos) {
            text.replace(place, keyword.size(), value);
        }
    }
    return text;
}

std::string getColorStringForPlayer(int heroId) {
    return colored(kHeroColor, heroNameById(heroId));
}

std::string getColorStringForRole(GameRole role) {
    return colored(roleColor(role), roleNameByTp(role));
}

// A duel has two sides here: the guard gets the first name and colour, and every other role the
// second.
std::string getColorStringForRoleFor1v1(GameRole role) {
    return role == GameRoleGuard ? colored({69, 226, 205}, gameString("UiString_8Q63HF6DaW"))
                                 : colored({255, 14, 6}, gameString("UiString_QWAyDTrM82"));
}

std::string getColorStringForNumber(int number) {
    return colored(kCardColor, std::to_string(number));
}

std::string getColorStringForAbility(SkillIDS skill) {
    return colored(kSkillColor, skNameById(skill));
}

// Finds the name just as getColorStringForAbility does; only the colour differs, and the caller
// chooses it by the function called.
std::string getColorStringForRageSkill(SkillIDS skill) {
    return colored(kRageSkillColor, skNameById(skill));
}

std::string getColorStringForBuff(BluffCause cause) {
    return colored(kCardColor, bluffCauseCardTipMessageAdd(cause));
}

std::string getColorStringForCard(CARDDETAILTYPE kind) {
    return colored(kCardColor, cdNameByTp(kind));
}

std::string getColorStringForCard(CARDDETAILTYPE kind, int count) {
    return colored(kCardColor, cdNameByTp(kind, count));
}

std::string getColorStringForCard(CardId id) {
    return colored(kCardColor, cdNameById(id));
}

// A card that is neither red nor black gives the empty text. A red queen gives the suit's text and
// then Q, each in its own tag of the warning colour.
std::string getColorStringForSuitNumber(CardId id) {
    const Card card(id);
    if (!card.isRed() && !card.isBlack()) {
        return {};
    }
    const Color color = card.isRed() ? kWarningColor : kWhite;
    return colored(color, cdSuitStrById(id)) + colored(color, cdPointStrById(id));
}

std::string heroNameById(int heroId) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    return hero != nullptr ? hero->getHeroShortName() : std::string();
}

std::string roleNameByTp(GameRole role) {
    switch (role) {
    case GameRoleLord:
        return languageText().getBOSS();
    case GameRoleGuard:
        return languageText().getBOUNCER();
    case GameRoleTraitor:
        return languageText().getBADBARTENDER();
    case GameRoleIntruder:
        return languageText().getDRUNK();
    default:
        // An unknown role is logged and gives an empty name, so the sentence still appears.
        logInfo("Role {} has no name", static_cast<int>(role));
        return {};
    }
}

// Rage skills are kept with the cards and all others with the heroes, so the skill's class decides
// which table is asked.
std::string skNameById(SkillIDS skill) {
    if (skillType(skill) == SkillClass::Rage) {
        const auto* record = gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(skill);
        return record != nullptr ? record->getRageSkillName() : std::string();
    }
    const HeroSkillInfo* record = gameData().heroes().getHeroSingleSkillInfo(skill);
    return record != nullptr ? record->getHeroSkillName() : std::string();
}

std::string cdNameByTp(CARDDETAILTYPE kind) {
    const GeneralCardInfo* record = gameData().cards().getSingleGeneralCardInfo(kind);
    return record != nullptr ? record->getGeneralCardName() : std::string();
}

// The key is made from the enum's number, so kind 7 reads "UiString_Card_7_Name". Renumbering
// CARDDETAILTYPE would therefore lead to other names.
std::string cdNameByTp(CARDDETAILTYPE kind, int count) {
    // The card data keeps each kind's name under this key, and its counted forms beside it.
    return countedGameString(fmt::format("UiString_Card_{}_Name", static_cast<int>(kind)), count);
}

std::string cdNameById(CardId id) {
    const CARDDETAILTYPE kind = detailTypeById(id);
    // An ordinary card, or a special one without a record, falls back to the general name of its
    // kind.
    const SpecialCardInfo* record = isSpecialCard(id) ? specialCardOfKind(kind) : nullptr;
    return record != nullptr ? record->getSpecialCardName() : cdNameByTp(kind);
}

// Sorts kinds by upper bounds tested from low to high, so both the enum's order and the order of
// these tests matter. SENIORDODGE and the CHEATCARD run are named explicitly beside the bounds. A
// kind that passes every test has no type text.
std::string cdTypeStrByTp(CARDDETAILTYPE kind) {
    if (kind <= STIMPACK || kind == SENIORDODGE) {
        return languageText().getUIStringManualCardBaseCard();
    }
    if (kind <= SOOTHE || (kind >= CHEATCARD_ENRAGE && kind <= CHEATCARD_SOOTHE)) {
        return languageText().getUIStringManualCardSpellCard();
    }
    if (kind <= LUCKYLOTTERY) {
        return gameString("UiString_SpecialCard_BottomRightTipText_GHPGR");
    }
    if (kind <= BARMANSHANKER) {
        return gameString("UiString_SpecialCard_BottomRightTipText_DIQIC");
    }
    if (kind <= COMPANIONCUBE) {
        return gameString("UiString_SpecialCard_BottomRightTipText_CMGXA");
    }
    return {};
}

std::string cdTypeStrById(CardId id) {
    return cdTypeStrByTp(detailTypeById(id));
}

std::string cdSuitStrById(CardId id) {
    switch (suitByCardId(id)) {
    case CardSuitDark:
        return languageText().getSuitBlack();
    case CardSuitHeart:
        return languageText().getSuitHeart();
    case CardSuitClub:
        return languageText().getSuitClub();
    case CardSuitDiamond:
        return languageText().getSuitDiamond();
    default:
        return {};
    }
}

std::string cdPointStrById(CardId id) {
    const int point = pointByCardId(id);
    // Comes first because it keeps the index into "JQK" below in range. Such a card gives a space,
    // not the empty text.
    if (point > CardNumKing) {
        return " ";
    }
    // The jack is index 0, the queen 1 and the king 2, which needs their values to be consecutive.
    // Lower points are written in digits.
    return point >= CardNumJack ? std::string(1, "JQK"[point - CardNumJack])
                                : std::to_string(point);
}

std::string bluffCauseCardTipMessageAdd(BluffCause cause) {
    // The cause just past the table stands for a skill: with 11 kinds listed, that is 12. It must
    // be tested before the range check, which would give it the empty text.
    if (cause == kBluffedKinds.size() + 1) {
        return skNameById(SkillSeaforiumCharge);
    }
    if (cause == BluffCauseNone || cause > kBluffedKinds.size()) {
        return {};
    }
    // Causes count from 1, so cause 1 is SPLASHASHTRAY and cause 11 is RUSSIANROULETTE.
    return cdNameByTp(kBluffedKinds[cause - 1]);
}

// Adds three entries for each card even when one is empty, so the places of later entries don't
// shift.
void pushCardWithSuit(std::vector<std::string>& list, CardId id) {
    list.insert(list.end(), {cdNameById(id), cdSuitStrById(id), cdPointStrById(id)});
}

} // namespace grumbleton
