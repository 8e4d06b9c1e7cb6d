/*
 * Builds the icon of one unlock as a stack of sprites and later plays its reveal. The constructor
 * turns the unlock's kind into a picture, a scale and, for plain amounts, a text colour, and it
 * leaves the icon at scale zero, so whoever shows it has to scale it up first. The glow and the
 * armature are kept under tags, by which reveal finds them again to take them off.
 */
#include "widgets/upgrade/UnlockIcon.h"

#include <optional>

#include "base/Format.h"
#include "base/Text.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr int kArmatureTag = 13;
constexpr int kGlowTag = 2323;
constexpr int kRevealMovement = 1;

struct Content {
    std::string picture;
    float scale;
    std::optional<Color> amountColor = {};
};

// The language suffix is dropped, so both spellings lead to one icon: cardsname_x_EN.png becomes
// ui_icon_card_strengthen_x.png.
std::string enhancedCardIcon(const GeneralCardInfo& card) {
    const std::string icon =
        replaceAll(card.getGeneralCardNameImage(), "cardsname_", "ui_icon_card_strengthen_");
    return replaceAll(replaceAll(icon, "_CN", ""), "_EN", "");
}

/// Nothing for an unknown kind; no picture for an id that has no record.
std::optional<Content> contentOf(const GameSingleHeroSingleLevelUnlockInfo& unlock) {
    // The value is looked up in all three tables before its kind is known, cut to sixteen bits. A
    // result means something only in the case of its own kind, and may be null even there.
    const auto id = static_cast<std::uint16_t>(unlock.unlockValue);
    const auto* rageSkill = gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(id);
    const auto* portrait = gameData().portraits().getSinglePortraitInfoObject(id);
    const auto* card = gameData().cards().getSingleGeneralCardInfo(id);
    switch (unlock.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
        return Content{"ui_icon_manual_heroes_lvup_02hp.png", 0.72F, Color{51, 219, 48}};
    case HERO_LEVEL_UNLOCK_RAGE_VALUE:
        return Content{"ui_icon_manual_heroes_lvup_01rage.png", 0.72F, Color{255, 239, 1}};
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
        return Content{rageSkill ? rageSkill->getRageSkillNotEnhancedImageName() : "", 0.45F};
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE:
        return Content{rageSkill ? rageSkill->getRageSkillEnhancedImageName() : "", 0.45F};
    case HERO_LEVEL_UNLOCK_PORTRAIT:
        return Content{portrait ? portrait->getImagePath() : "", 0.35F};
    case HERO_LEVEL_UNLOCK_BASE_ABILITY:
        return Content{"ui_icon_goldbase_small.png", 0.8F};
    case HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO:
        return Content{card ? enhancedCardIcon(*card) : "", 0.5F};
    case HERO_LEVEL_UNLOCK_SKIN:
        // A skin is identified by priceValue, unlike the other kinds, which read unlockValue.
        return Content{skinPicture(unlock.priceValue, SkinPicture::Tower), 0.45F};
    default:
        return std::nullopt;
    }
}

} // namespace

UnlockIcon::UnlockIcon(const GameSingleHeroSingleLevelUnlockInfo& unlock)
    : Sprite("ui_heroeslevelupgetability_02.png"),
      isEnhancedCard_(unlock.unlockKind == HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO) {
    setScale(0);
    // Lets a fade that is run on the icon reach its pictures too.
    setCascadeOpacityEnabled(true);
    const Point center = getContentCenter();
    addSprite(this, "ui_heroeslevelupgetability_01.png", center);
    addChildAt(Armature::create("heroeslevelupgetability"), center, 255, kArmatureTag);

    const std::optional<Content> content = contentOf(unlock);
    // An unknown kind keeps the base and the armature but gets neither picture nor glow.
    if (!content) {
        return;
    }
    if (unlock.unlockKind == HERO_LEVEL_UNLOCK_SKIN) {
        addSprite(this, "ui_heroeslevelupgetability_02B.png", center);
    }
    addSprite(this, content->picture, center, {.scale = content->scale});
    if (content->amountColor) {
        addLabel(this, formatText("+%u", unlock.unlockValue), center,
                 {.font = kFontBadge, .scale = 1.15F, .color = *content->amountColor});
    }
    addSprite(this, "ui_heroeslevelupgetability_04.png", center, {.z = 1, .tag = kGlowTag});
}

void UnlockIcon::reveal() {
    removeChildByTag(kGlowTag);
    playSound(sounds::kGetHero);
    if (auto* armature = getChildByTag<Armature>(kArmatureTag)) {
        // The callback is set before the movement starts, and takes the armature away when the
        // movement ends.
        armature->setCompleteCallback({this, [this] { removeChildByTag(kArmatureTag); }});
        armature->playByIndex(kRevealMovement);
    }
    if (!isEnhancedCard_) {
        addSprite(this, "ui_heroeslevelupgetability_03.png", getContentCenter());
    }
}

} // namespace grumbleton
