/*
 * Builds a keyword map by chaining: the constructor fills in the seat's hero, each setter writes
 * its entry through with and returns the same object, and the conversion hands the map to whatever
 * takes Keywords.
 */
#pragma once

#include "battle/table/talk/BattleTexts.h"
#include "battle/table/talk/BattleWords.h"

namespace grumbleton {

/// Collects the keywords of a sentence about one seat's hero:
///
///     texts().record("R4_HERO_DRAW", EventWords(texts(), seat).card(id));
class EventWords {
public:
    EventWords(const BattleTexts& texts, int seat) : texts_(texts) {
        with("player1", texts.coloredHero(seat));
    }

    EventWords& with(const std::string& keyword, std::string value) {
        // A repeated keyword replaces its earlier value.
        keywords_[keyword] = std::move(value);
        return *this;
    }
    EventWords& other(int seat) { return with("player2", texts_.coloredHero(seat)); }
    EventWords& number(int value) { return with("number1", getColorStringForNumber(value)); }
    EventWords& kind(CARDDETAILTYPE value) { return with("card1", getColorStringForCard(value)); }
    EventWords& suitOf(CardId id) { return with("suit_number1", getColorStringForSuitNumber(id)); }
    EventWords& card(CardId id) { return kind(detailTypeById(id)).suitOf(id); }
    EventWords& ability(SkillIDS id) { return with("ability1", getColorStringForAbility(id)); }
    EventWords& rage(SkillIDS id) { return with("rage1", getColorStringForRageSkill(id)); }

    // Returns a reference into this object, so words needed beyond the statement must be copied
    // into a Keywords value before a temporary EventWords is destroyed.
    operator const Keywords&() const { return keywords_; }

private:
    const BattleTexts& texts_;
    Keywords keywords_;
};

} // namespace grumbleton
