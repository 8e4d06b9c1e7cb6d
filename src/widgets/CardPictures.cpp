/*
 * Turns a card, or just its kind, into the names of the pictures that draw it. The functions
 * taking an id only work out the kind and pass it on, so a card and its kind get the same face and
 * name. Faces, suits and numbers are composed from a pattern, while names come from the card
 * tables. Special cards have records of their own, reached through CardSprite::oldId.
 */
#include "widgets/CardPictures.h"

#include <array>

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kBackPicture = "cards_back.png";

/// The number in the name of each kind's face.
constexpr std::array<int, ANYCARD> kFaceCodes = {
    1,  2,  3,  4,  5,                            // Basic cards
    11, 12, 13, 6,  8,  15, 9, 7, 10, 14, 16, 17, // Ability cards
    19, 20, 18,                                   // Delayed cards
    21, 22, 24, 25, 26, 23,                       // Weapons
    29, 27, 28, 30,                               // Armour
    31, 32,                                       // Mounts
    33, 34, 35, 36, 17,                           // Special cards
    37,                                           // Senior Dodge
};

} // namespace

std::string getCardPic(CardId id, bool special) {
    return getCardTypePic(Card(id).getCardDetailType(), special);
}

std::string getCardTypePic(CARDDETAILTYPE kind, bool special) {
    // Kinds past the table, ANYCARD among them, show the back. Kind 0 gives "cards_01.png", or
    // "cards_01_Cheat.png" when special.
    if (kind >= kFaceCodes.size()) {
        return kBackPicture;
    }
    return fmt::format("cards_{:02}{}.png", kFaceCodes[kind], special ? "_Cheat" : "");
}

std::string getSuitPic(Card card) {
    if (!card.isRed() && !card.isBlack()) {
        return {};
    }
    // The pictures count the suits in reverse: suit 1 uses "small_suit_04.png".
    return fmt::format("small_suit_{:02}.png", 5 - card.getCardSuit());
}

std::string getNumbPic(Card card) {
    const int number = card.getCardNum();
    // Numbers outside ace to king have no picture.
    if (number < CardNumAce || number > CardNumKing) {
        return {};
    }
    return fmt::format("small_{}_{:02}.png", card.isBlack() ? "black" : "red", number);
}

std::string getNamePic(CardId id, bool special) {
    return getNameTypePic(Card(id).getCardDetailType(), special);
}

std::string getNameTypePic(CARDDETAILTYPE kind, bool special) {
    if (special) {
        const SpecialCardInfo* record = specialCardOfKind(kind);
        return record != nullptr ? record->getSpecialCardNameImage() : std::string();
    }
    const GeneralCardInfo* record = gameData().cards().getSingleGeneralCardInfo(kind);
    return record != nullptr ? record->getGeneralCardNameImage() : std::string();
}

std::string oneLineNamePic(const std::string& namePicture) {
    constexpr std::string_view kSuffix = ".png";
    if (!namePicture.ends_with(kSuffix)) {
        return {};
    }
    std::string oneLine = namePicture;
    // Goes in front of the ending: "x.png" becomes "x_line.png". The name is returned only if the
    // frame cache finds such a frame at the moment of the call.
    oneLine.insert(oneLine.size() - kSuffix.size(), "_line");
    return engine::SpriteFrameCache::shared().findSpriteFrame(oneLine) != nullptr ? oneLine
                                                                                  : std::string();
}

const SpecialCardInfo* specialCardOfKind(CARDDETAILTYPE kind) {
    // Keeps the index inside oldId. Kinds that have no id entered there hold 0, and the lookup is
    // made with that 0.
    if (kind >= CardSprite::oldId.size()) {
        return nullptr;
    }
    return gameData().cards().getSingleSpecialCardInfoBySpecialCardID(CardSprite::oldId[kind]);
}

} // namespace grumbleton
