/*
 * Shows a hero's skills and what its levels unlock, on a page with two tabs. Both contents are
 * built when the page opens; pressing a tab hangs its content on the panel, while the other is
 * kept by its tab entry. The level list joins two sources of unlocks, sorts them and lays them out
 * in columns. Touching a row puts a tip on the running scene, and the row takes it away on release
 * or when it leaves the scene itself. Closing goes through `closePopup`, whose callback tells the
 * owner and then removes the page.
 */
#include "widgets/GameHeroAtlasInfoLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/CloseButton.h"
#include "widgets/CardCharacterDescribeLayer.h"
#include "widgets/GameCardTipInfoLayer.h"

namespace grumbleton {
namespace {

using Unlock = GameSingleHeroSingleLevelUnlockInfo;

constexpr int kContentZ = 15;
constexpr int kColumns = 3;
constexpr int kControlPriority = GameHeroLevelInfoSprite::kPriority;
constexpr Size kPageSize{720, 470};
constexpr Size kContentSize{640, 400};
constexpr Color kIdleTabColor{185, 163, 140};

// Decides how `unlockValue` is read: for these two kinds it is a rage skill's id, otherwise a kind
// of card.
bool isAboutRageSkill(const Unlock& unlock) {
    return unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL ||
           unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE;
}

// What is shown of an unlock. The fields stay empty when the record is missing, so users check the
// picture before making a sprite of it.
struct Subject {
    std::string name;
    std::string picture;
    std::string description;
};

Subject subjectOf(const Unlock& unlock) {
    const CardTable& cards = gameData().cards();
    if (!isAboutRageSkill(unlock)) {
        // A card's description is left empty, because `createTip` hands cards over to
        // `GameCardTipInfoLayer`.
        const GeneralCardInfo* card = cards.getSingleGeneralCardInfo(unlock.unlockValue);
        return card != nullptr
                   ? Subject{card->getGeneralCardName(), card->getGeneralCardImageName(), {}}
                   : Subject{};
    }
    const GameRageSkillInfo* skill = cards.getSingleGameRageSkillInfoByGameRageSkillID(
        static_cast<std::uint16_t>(unlock.unlockValue));
    if (skill == nullptr) {
        return {};
    }
    if (unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL) {
        return {skill->getRageSkillName(), skill->getRageSkillNotEnhancedImageName(),
                skill->getRageSkillNotEnhancedIntroductionInfo()};
    }
    return {skill->getRageSkillName(), skill->getRageSkillEnhancedImageName(),
            skill->getRageSkillEnhancedIntroductionInfo()};
}

Node* createSkillsContent(const HeroCardInfo& hero) {
    Node* panel =
        CardCharacterDescribeLayer::create(hero.getHeroCardID(), hero.getHeroCardBackgroundInfo(),
                                           hero.getCurrentHeroSkillInfo(), kContentSize);
    panel->setAnchorPoint(kAnchorBottomLeft);
    // The width follows the same factor as the height: a panel 500 high is scaled by 0.8 to fill
    // 400.
    panel->setScale(kContentSize.height / panel->getHeight());
    return panel;
}

Node* createLevelsContent(const HeroCardInfo& hero) {
    const auto heroId = static_cast<std::uint16_t>(hero.getHeroCardID());
    ArrayList<Unlock> unlocks =
        gameData().heroLevels().getGameSingleHeroGeneralCardUnlockInfo(heroId);
    // Skills are appended after the cards, and the stable sort keeps that order among unlocks of
    // the same level.
    std::ranges::copy_if(gameData().heroLevels().unlocksOf(heroId),
                         std::back_inserter(unlocks.elements()), isAboutRageSkill);
    std::ranges::stable_sort(unlocks, {}, &Unlock::level);

    Node* content = Node::create();
    // Rounds up, so seven unlocks make columns of 3, 3 and 1. The lower bound of 1 keeps an empty
    // list from causing a division by zero in the next line.
    const int perColumn = std::max((unlocks.count() + kColumns - 1) / kColumns, 1);
    // Rows share the height evenly but stand at most 66 apart: twenty unlocks give 7 to a column
    // and a step of about 57.
    const float step = std::min(kContentSize.height / static_cast<float>(perColumn), 66.0F);
    for (int index = 0; index < unlocks.count(); ++index) {
        const bool reached = unlocks[index].level <= hero.getCurrentHeroPracticeLevel();
        auto* row = GameHeroLevelInfoSprite::create(unlocks[index], reached);
        const int column = index / perColumn;
        // Fills a column downwards before starting the next. With 3 to a column and a step of 66,
        // index 4 is the second row of the middle column, at (320, 301).
        const Point position{
            kContentSize.width * (static_cast<float>(column) + 0.5F) / kColumns,
            kContentSize.height - step * (static_cast<float>(index % perColumn) + 0.5F)};
        addNode(content, row, position, {.scale = std::min(step / row->getHeight(), 1.0F)});
    }
    return content;
}

} // namespace

GameHeroLevelInfoSprite::GameHeroLevelInfoSprite(GameSingleHeroSingleLevelUnlockInfo unlock,
                                                 bool reached)
    : TouchSprite("ui_tab_manual_heroes_lvupbg_01.png", kPriority, false),
      unlock_(unlock),
      reached_(reached) {}

bool GameHeroLevelInfoSprite::init() {
    const Subject subject = subjectOf(unlock_);
    const float middle = getHeight() / 2;
    addLabel(this, levelText(unlock_.level), {62, middle + 11},
             {.font = kFontAmount, .scale = 0.75F, .anchor = kAnchorLeft});
    if (!subject.picture.empty()) {
        Sprite* icon = addSprite(this, subject.picture, {32, middle});
        // Leaves 4 free above and below the icon; the bound avoids dividing by a height of zero.
        icon->setScale((getHeight() - 8) / std::max(icon->getHeight(), 1.0F));
    }
    addLabel(this, subject.name, {62, middle - 11},
             {.scale = 1.15F, .anchor = kAnchorLeft, .fitWidth = getWidth() - 72});
    // Without cascading, the gray would tint the background alone and leave the icon and the texts
    // bright.
    setCascadeColorEnabled(true);
    setColor(reached_ ? kWhite : kGray);
    return true;
}

Node* GameHeroLevelInfoSprite::createTip() const {
    if (!isAboutRageSkill(unlock_)) {
        return GameCardTipInfoLayer::create(static_cast<std::uint16_t>(unlock_.unlockValue),
                                            GeneralCardEnhanceStatusNeum::Enhanced, false, true);
    }
    const Subject subject = subjectOf(unlock_);
    auto* panel = NineSliceSprite::create("gameui_drawscard_bg.png");
    Label* text = addColorLabel(panel, subject.description, {},
                                {.font = kFontBody, .anchor = kAnchorLeft, .width = 400});
    // The label is made before the panel gets its size, because its wrapped height decides it. A
    // text 200 high gives a panel of 270 with margins of 35; a short one gets 140, with the spare
    // space below it.
    const float height = std::max(text->getHeight() + 70, 140.0F);
    panel->setContentSize({520, height});
    panel->setPosition(winCenter());
    text->setPosition(90, height - text->getHeight() / 2 - 35);
    if (!subject.picture.empty()) {
        Sprite* icon = addSprite(panel, subject.picture, {});
        icon->setPosition(icon->getWidth() / 2 - 40, height - icon->getHeight() / 2 + 50);
    }
    return panel;
}

bool GameHeroLevelInfoSprite::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch)) {
        return false;
    }
    removeAndForget(tip_);
    // Added to the scene and not to the row, so the row's scale and dimming do not reach it. That
    // is why `onExit` has to remove it as well.
    tip_ = Director::shared().getRunningScene()->addChild(createTip(), kPopupZ);
    return true;
}

void GameHeroLevelInfoSprite::onExit() {
    removeAndForget(tip_);
    TouchSprite::onExit();
}

bool GameHeroAtlasInfoLayer::init() {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId_);
    if (hero == nullptr) {
        // The layer still counts as created, but it has no container and no tabs; `CloseLayer`
        // then closes the layer itself.
        return true;
    }
    container_ = addPanel(this, "ui_frame_style_01b.png", kPageSize, winCenter());
    container_->addChildAt(
        createFramedCloseButton(kControlPriority, {this, &GameHeroAtlasInfoLayer::CloseLayer}),
        {kPageSize.width - 10, kPageSize.height - 10});
    tabs_ = {addTab(languageText().getHeroSkill(), 130, createSkillsContent(*hero)),
             addTab(gameString("UiString_Atlas_Levels"), 320, createLevelsContent(*hero))};
    // Neither content has a parent yet. Going through the press handler attaches the first and
    // gives both tabs their look.
    onResponseGameHeroTabBtnClickedEvent(tabs_.front().button.get());
    return true;
}

GameHeroAtlasInfoLayer::Tab GameHeroAtlasInfoLayer::addTab(const std::string& title, float x,
                                                           Node* content) {
    auto* button = ClickableButtonSprite::create(
        "ui_tab_manual_heroes_off.png", ClickableButtonLabelStyle{.text = title, .icon = {}}, "",
        kControlPriority, true, true);
    button->setOnClick({this, &GameHeroAtlasInfoLayer::onResponseGameHeroTabBtnClickedEvent});
    container_->addChildAt(button, {x, kPageSize.height + button->getHeight() / 2 - 6}, -1);
    // Centres the content by its lower left corner, which comes to (40, 35).
    content->setPosition(kPageSize.center() - kContentSize.center());
    return {button, content};
}

void GameHeroAtlasInfoLayer::onResponseGameHeroTabBtnClickedEvent(Node* pressed) {
    for (const auto& [button, content] : tabs_) {
        const bool selected = button.get() == pressed;
        button->setIsCanTouch(!selected);
        button->updateButtonSpriteBackGroundImage(selected ? "ui_tab_manual_heroes_on.png"
                                                           : "ui_tab_manual_heroes_off.png");
        button->replaceClickedLabelContent("", selected ? kWhite : kIdleTabColor, 1.5F, 1);
        button->setLabelPosition(button->getWidth() / 2,
                                 button->getHeight() / 2 - (selected ? 4.0F : 6.0F));
        if (!selected) {
            // The tab's own reference keeps the content alive off the panel, so it can be hung up
            // again without being rebuilt.
            content->removeFromParent();
        } else if (content->getParent() == nullptr) {
            container_->addChild(content, kContentZ);
        }
    }
}

void GameHeroAtlasInfoLayer::CloseLayer() {
    closePopup(container_ ? container_.get() : this,
               {this, &GameHeroAtlasInfoLayer::removeThisLayerWhenClickCloseButtonCallBack});
}

void GameHeroAtlasInfoLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The callback comes first, because the page may be destroyed once it has left its parent.
    onClosed_(this);
    removeFromParent();
}

} // namespace grumbleton
