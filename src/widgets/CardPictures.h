#pragma once

#include <string>

#include "model/Card.h"

// The names of the pictures that make up a card.

namespace grumbleton {

class SpecialCardInfo;

/// The id of a card that is seen from behind.
constexpr CardId kCardBackId = 0xFFFF;

/// The face. The back stands in for a kind that has none.
std::string getCardPic(CardId id, bool special);
std::string getCardTypePic(CARDDETAILTYPE kind, bool special);

/// These are empty where there is nothing to show.
std::string getSuitPic(Card card);
std::string getNumbPic(Card card);
std::string getNamePic(CardId id, bool special);
std::string getNameTypePic(CARDDETAILTYPE kind, bool special);
/// The picture of that name on one line across the card, for a touched hand card; empty where
/// there is none.
std::string oneLineNamePic(const std::string& namePicture);

/// The record of the special card of that kind, or null.
const SpecialCardInfo* specialCardOfKind(CARDDETAILTYPE kind);

} // namespace grumbleton
