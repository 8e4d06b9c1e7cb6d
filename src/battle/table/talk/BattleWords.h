#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTypes.h"

// The words of the battle's sentences. A value that has no name gives the empty text.

namespace grumbleton {

/// Such as "player1" to a coloured hero name.
using Keywords = std::map<std::string, std::string>;

/// A sentence that has not been put together yet. An empty key is no sentence.
struct MsgData {
    std::string key;
    Keywords keywords;
};

std::string getStringAsTypeAndKeyWord(std::string_view key, const Keywords& keywords = {});
/// Replaces the first occurrence of each keyword, in the map's order.
std::string getStringAsFormatAndKeyWord(std::string text, const Keywords& keywords);

// Names in their colour tags

std::string getColorStringForPlayer(int heroId);
std::string getColorStringForRole(GameRole role);
std::string getColorStringForRoleFor1v1(GameRole role);
std::string getColorStringForNumber(int number);
std::string getColorStringForAbility(SkillIDS skill);
std::string getColorStringForRageSkill(SkillIDS skill);
std::string getColorStringForBuff(BluffCause cause);
std::string getColorStringForCard(CARDDETAILTYPE kind);
/// The kind's name in the form it takes after `count` in the player's language, as a prompt
/// that asks for that many writes it: "Dodge" after 1, "Dodges" after 2.
std::string getColorStringForCard(CARDDETAILTYPE kind, int count);
std::string getColorStringForCard(CardId id);
std::string getColorStringForSuitNumber(CardId id);

// Plain names

std::string heroNameById(int heroId);
std::string roleNameByTp(GameRole role);
std::string skNameById(SkillIDS skill);
std::string cdNameByTp(CARDDETAILTYPE kind);
/// The name in the form it takes after `count`, for the kinds that the card data names by
/// "UiString_Card_<kind>_Name": all but those that exist only as special cards (32 to 36).
std::string cdNameByTp(CARDDETAILTYPE kind, int count);
std::string cdNameById(CardId id);
std::string cdTypeStrByTp(CARDDETAILTYPE kind);
std::string cdTypeStrById(CardId id);
std::string cdSuitStrById(CardId id);
std::string cdPointStrById(CardId id);
std::string bluffCauseCardTipMessageAdd(BluffCause cause);
/// Appends the card's name, suit and number.
void pushCardWithSuit(std::vector<std::string>& list, CardId id);

} // namespace grumbleton
