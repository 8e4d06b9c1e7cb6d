/*
 * Draws a strip announcing what a hero's next level unlocks, and explains each unlock while its
 * button is held. The layout is made once in init, which stores every unlock in its button as user
 * data. A press reads that entry back, builds the matching tip and hangs it on the strip's parent,
 * and the release takes it away. Because the tips are not children of the strip, leaving the scene
 * has to close them as well. The icon and the tip are chosen by separate switches over the unlock
 * kind, so a new kind has to be considered in both.
 */
#include "modes/academy/GameAcademyLevelInfoSprite.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PortraitTable.h"
#include "data/UnitTexts.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "widgets/GameCardTipInfoLayer.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using Unlock = GameSingleHeroSingleLevelUnlockInfo;

// Entries of the texts.
constexpr int kExplanationText = 41;
// The entries from here on are read from the manual's texts, while the explanation above comes
// from the academy's own list, so the two sets of numbers are not interchangeable.
constexpr int kRageTitleText = 52;
constexpr int kRageText = 53;
constexpr int kHitPointsTitleText = 55;
constexpr int kHitPointsText = 56;
constexpr int kPortraitText = 58;
constexpr int kGoldBaseText = 59;

// The explanation and the row of unlock buttons right of it.
constexpr float kTextX = 130;
constexpr float kTextWidth = 300;
constexpr float kTextGap = 12;
constexpr const char* kButtonPicture = "ui_heroeslevelupgetability_02.png";
constexpr float kFirstButtonX = 110;
constexpr float kButtonStep = 85;
constexpr float kButtonScale = 1.5F;

constexpr int kTipZ = 255;
// Counted in the space of the strip's parent, since that is where the tip is added.
constexpr Point kTipPosition{105, 0};

// The argument is formatted into the entry. The default of 1 serves most rows; the second rage row
// passes 2.
std::string manualText(int index, int argument = 1) {
    return formatText(languageText().getGameManualLayerContentTextInfo()[index], argument);
}

ShowTipInfo row(std::string title, std::string text) {
    ShowTipInfo tip;
    // An empty title is not set at all, which leaves the row's title in its default state. The
    // portrait and gold base rows use this.
    if (!title.empty()) {
        tip.setTitle(std::move(title));
    }
    tip.setText(std::move(text));
    return tip;
}

/// The first occurrence of `word` in `text` replaced.
std::string replaceFirst(std::string text, std::string_view word, std::string_view by) {
    // Text without the word comes back unchanged, so a caller can try several words in turn
    // without knowing which one is there.
    if (const std::size_t at = text.find(word); at != std::string::npos) {
        text.replace(at, word.size(), by);
    }
    return text;
}

} // namespace

std::string strengthenIconOf(std::string nameImage) {
    // A name such as cardsname_12_CN.png turns into ui_icon_card_strengthen_12_CN.png, then loses
    // its suffix and ends as ui_icon_card_strengthen_12.png. The _EN step finds nothing in it and
    // changes nothing.
    nameImage = replaceFirst(std::move(nameImage), "cardsname_", "ui_icon_card_strengthen_");
    nameImage = replaceFirst(std::move(nameImage), "_CN", "");
    return replaceFirst(std::move(nameImage), "_EN", "");
}

bool GameAcademyLevelInfoSprite::init() {
    if (!TouchSprite::init()) {
        return false;
    }
    // Having nothing to show is not a failure: the strip is still created, but without caption or
    // buttons. The test also protects the reading of the first entry below.
    if (SpriteFrameCache::shared().findSpriteFrame("u_bg_magicacademy_txt1.png") == nullptr ||
        unlocks_.empty()) {
        return true;
    }
    const float width = getWidth();
    const float height = getHeight();
    Sprite* level = addSprite(this, "u_bg_magicacademy_txt2.png", {width - 368, height / 2});
    // The entries share one level, so the first one speaks for the whole list.
    ExLabelBMFont* caption =
        addLabel(level, levelText(unlocks_.at(0).level), {}, {.font = kFontAmount, .scale = 1.05F});
    // Half of the caption's width is added so that its left end stays near 42 however long the
    // level text is.
    caption->setPosition(
        {42 + caption->getWidth() / 2, caption->getHeight() / 2 + level->getHeight() / 2 - 10});
    level->setCascadeOpacityEnabled(true);
    addSprite(this, "u_bg_magicacademy_txt3.png", {width / 2 - 20, height / 2});
    // The explanation wraps short of the first unlock button: a longer translation would run
    // into it at the full 300.
    const float firstButtonLeft =
        kFirstButtonX + width / 2 - pictureSize(kButtonPicture).width * kButtonScale / 2;
    // With a strip 700 wide and a button picture 60 wide, the first button's left edge is 110 +
    // 350 - 45 = 415, which leaves 415 - 130 - 12 = 273. At 800 wide 323 would be free, and the
    // limit of 300 applies.
    const float textWidth = std::min(kTextWidth, firstButtonLeft - kTextX - kTextGap);
    addLabel(this, languageText().getGameAcademyHeroPracticeLayerTextInfo()[kExplanationText],
             {kTextX, height / 2},
             {.scale = 1.55F,
              .anchor = {0, 0.5F},
              .width = kTextWidth,
              .fitWidth = textWidth,
              .fitHeight = 90});

    for (std::size_t index = 0; index < unlocks_.size(); ++index) {
        auto* button = ZoomInOutButtonSprite::create(kButtonPicture, kButtonPriority, true, false);
        button->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
        // The press handler is given nothing but the button, so the unlock has to travel with it.
        button->setUserData(unlocks_.at(index));
        button->setOnBegan(
            {this, &GameAcademyLevelInfoSprite::onResponseHeroTalentsNodeCLickedBegin});
        button->setOnClick(
            {this, &GameAcademyLevelInfoSprite::onResponseHeroTalentsNodeCLickedEnd});
        // Buttons run to the right from the strip's middle: on a strip 800 wide they stand at 510,
        // 595, 680 and so on.
        addNode(this, button,
                {kFirstButtonX + width / 2 + kButtonStep * static_cast<float>(index), height / 2},
                {.scale = kButtonScale});
        // The icon is a child of the button and is enlarged with it: an icon scale of 0.7 shows as
        // 0.7 * 1.5 = 1.05.
        addUnlockIcon(button, unlocks_.at(index));
        button->setCascadeOpacityEnabled(true);
    }
    return true;
}

void GameAcademyLevelInfoSprite::onExit() {
    // An open tip belongs to the parent and would stay on the screen after the strip has gone.
    onResponseHeroTalentsNodeCLickedEnd(nullptr);
    TouchSprite::onExit();
}

void GameAcademyLevelInfoSprite::addUnlockIcon(Node* button, const Unlock& unlock) const {
    const Size size = button->getContentSize();
    const Point centre{size.width / 2, size.height / 2};
    const Point raised = centre + Point{0, 5};
    const CardTable& cards = gameData().cards();
    // Used for hit points and rage, the two kinds whose value is an amount; for the skill,
    // portrait and card kinds the value is an id to look up.
    const auto addValue = [&] {
        addLabel(button, formatText("+%u", unlock.unlockValue), centre + Point{10, -10},
                 {.font = kFontBadge, .scale = 0.7F, .color = kWhite, .z = 1});
    };
    // The rage skill lookup takes the low 16 bits of the value. Portraits and cards are looked up
    // with the value at its full width.
    const auto id16 = static_cast<std::uint16_t>(unlock.unlockValue);
    switch (unlock.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
        addSprite(button, "ui_icon_manual_heroes_lvup_02hp.png", centre, {.scale = 0.7F});
        addValue();
        break;
    case HERO_LEVEL_UNLOCK_RAGE_VALUE:
        addSprite(button, "ui_icon_manual_heroes_lvup_01rage.png", centre, {.scale = 0.7F});
        addValue();
        break;
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE:
        // An id the tables do not know leaves the button without an icon, but it can still be
        // pressed.
        if (const GameRageSkillInfo* skill =
                cards.getSingleGameRageSkillInfoByGameRageSkillID(id16)) {
            addSprite(button,
                      unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL
                          ? skill->getRageSkillNotEnhancedImageName()
                          : skill->getRageSkillEnhancedImageName(),
                      centre, {.scale = 0.5F});
        }
        break;
    case HERO_LEVEL_UNLOCK_PORTRAIT:
        if (const PortraitInfo* portrait = gameData().portraits().getSinglePortraitInfoObject(
                static_cast<int>(unlock.unlockValue))) {
            addSprite(button, portrait->getImagePath(), raised, {.scale = 0.65F});
        }
        break;
    case HERO_LEVEL_UNLOCK_BASE_ABILITY:
        addSprite(button, "ui_icon_goldbase_small.png", raised, {.scale = 1.5F});
        break;
    case HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO:
        if (const GeneralCardInfo* card = cards.getSingleGeneralCardInfo(unlock.unlockValue)) {
            // The card's table entry gives its name picture, and the icon's file name is worked
            // out from that.
            addSprite(button, strengthenIconOf(card->getGeneralCardNameImage()), centre,
                      {.scale = 0.54F});
        }
        break;
    default:
        break; // Nothing of its own to show, such as a skin.
    }
}

GameUiTip* GameAcademyLevelInfoSprite::createTip(const Unlock& unlock) const {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(unlock.heroId);
    // An unknown hero gives a tip with an empty title instead of no tip.
    const std::string title = hero != nullptr ? hero->getHeroCardName() : "";
    const std::string subtitle = levelText(unlock.level);
    const auto id16 = static_cast<std::uint16_t>(unlock.unlockValue);
    switch (unlock.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
        return GameUiTip::createCustomizeTip(
            title, subtitle, {row(manualText(kHitPointsTitleText), manualText(kHitPointsText))});
    case HERO_LEVEL_UNLOCK_RAGE_VALUE:
        // Both rows use the same pair of texts, filled in with 1 and then with 2.
        return GameUiTip::createCustomizeTip(
            title, subtitle,
            {row(manualText(kRageTitleText), manualText(kRageText)),
             row(manualText(kRageTitleText, 2), manualText(kRageText, 2))});
    // Rage skill tips are built from the hero, level and skill ids, so the title and subtitle
    // prepared above go unused here. The two kinds differ only in the form they ask for.
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
        return GameUiTip::createPokedexRageSkillTip(unlock.heroId, unlock.level, id16,
                                                    GameUiTip::kNormalForm);
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE:
        return GameUiTip::createPokedexRageSkillTip(unlock.heroId, unlock.level, id16,
                                                    GameUiTip::kEnhancedForm);
    case HERO_LEVEL_UNLOCK_PORTRAIT:
        return GameUiTip::createCustomizeTip(title, subtitle, {row("", manualText(kPortraitText))});
    case HERO_LEVEL_UNLOCK_BASE_ABILITY:
        return GameUiTip::createCustomizeTip(title, subtitle, {row("", manualText(kGoldBaseText))});
    default:
        // Null tells the press handler to show nothing. Card unlocks do not get this far, because
        // that handler deals with them first.
        return nullptr;
    }
}

void GameAcademyLevelInfoSprite::onResponseHeroTalentsNodeCLickedBegin(Node* button) {
    // Closes whatever is still open, so there is one tip at a time even if a release never
    // arrived.
    onResponseHeroTalentsNodeCLickedEnd(nullptr);
    const Unlock found = button->getUserData<Unlock>();
    const Unlock* unlock = &found;
    Node* parent = getParent();
    // The tip needs the parent to hang on, so a strip outside any node shows none.
    if (parent == nullptr) {
        return;
    }
    // A card is explained by a whole card layer of another type, which is why it has its own
    // reference. Unlike the text tips, it is given no position here.
    if (unlock->unlockKind == HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO) {
        cardTip_ = parent->addChild(
            GameCardTipInfoLayer::create(static_cast<std::uint16_t>(unlock->unlockValue),
                                         GeneralCardEnhanceStatusNeum::Enhanced, false, true),
            kTipZ);
        return;
    }
    if (GameUiTip* tip = createTip(*unlock)) {
        tip_ = parent->addChild(tip, kTipZ);
        tip->setPosition(kTipPosition);
    }
}

void GameAcademyLevelInfoSprite::onResponseHeroTalentsNodeCLickedEnd(Node* /*button*/) {
    // The two are cleared together without asking which one is open. The button is not used, so
    // the calls made from this class can pass null.
    removeAndForget(cardTip_);
    removeAndForget(tip_);
}

} // namespace grumbleton
