#pragma once

#include "harness/StagedTable.h"

namespace grumbleton {

/// Hands of the card names that are widest in some language, the widest first.
inline const CardIds kLongCardNames{
    deckCard(RAGEBASH), deckCard(PICKPOCKET),    deckCard(TOILETPAPER), deckCard(SPLASHASHTRAY),
    deckCard(LAXATIVE), deckCard(COMPANIONCUBE), deckCard(STIMPACK)};
/// Names that take two lines in some language, which reach lowest on their cards.
inline const CardIds kTwoLineCardNames{deckCard(ARMWRESTLING),    deckCard(SOOTHE),
                                       deckCard(LUCKYLOTTERY),    deckCard(VULTURE),
                                       deckCard(BARMANSHANKER),   deckCard(EXPIREDCLOAKINGDEVICE),
                                       deckCard(RELEASETHEHOUNDS)};

} // namespace grumbleton
