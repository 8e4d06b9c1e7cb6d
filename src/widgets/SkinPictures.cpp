/*
 * Derives the picture names of a skin from the name of its card picture. A hero id leads to the
 * default skin, and the skin id to the card picture; an id without a record at either step gives
 * the unknown hero's picture.
 */
#include "widgets/SkinPictures.h"

#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"

namespace grumbleton {
namespace {

// The part that all pictures of a skin share: a card named `hero_001_01_card.png` has the stem
// `hero_001_01`. A shorter name is taken whole.
constexpr std::size_t kStemLength = 11;

std::string stemOf(std::string_view cardPicture) {
    return std::string(cardPicture.substr(0, kStemLength));
}

} // namespace

std::string skinPictureName(std::string_view cardPicture, SkinPicture which) {
    switch (which) {
    // The card's name is returned unchanged at the end, with its own extension.
    case SkinPicture::Card:
        break;
    case SkinPicture::Small:
        return stemOf(cardPicture) + "_cardsmall.png";
    case SkinPicture::Tower:
        return stemOf(cardPicture) + "_devilstower.png";
    case SkinPicture::Standing:
        return stemOf(cardPicture) + "_tachie.png";
    case SkinPicture::Large:
        return stemOf(cardPicture) + "_hdpic.png";
    case SkinPicture::Promotion:
        return stemOf(cardPicture) + "_promotion.png";
    }
    return std::string(cardPicture);
}

std::string skinArmatureName(std::string_view cardPicture) {
    return stemOf(cardPicture) + "_tachie";
}

std::string skinPicture(std::uint32_t skinId, SkinPicture which) {
    const HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(skinId);
    return skin != nullptr ? skinPictureName(skin->getHeroSkinImageName(), which)
                           : kUnknownHeroPicture;
}

std::string heroPicture(std::uint32_t heroId, SkinPicture which) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    return hero != nullptr ? skinPicture(hero->getHeroDefaultSkinID(), which) : kUnknownHeroPicture;
}

} // namespace grumbleton
