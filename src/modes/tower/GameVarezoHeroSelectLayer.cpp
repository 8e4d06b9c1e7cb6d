/*
 * Lets the player pick heroes for the tower from a gallery of cards that scrolls sideways. A card
 * counts its clicks and reports each one to the layer, which decides between showing the hero and
 * passing the card to the owner's confirm callback. That decision rests on chosen_ and needCount_,
 * which the owner sets after creation and keeps in step when a hero leaves its slot. The owner
 * must also register both callbacks before the first touch. Prompt, tip and the nodding manual
 * button follow the card touched last.
 */
#include "modes/tower/GameVarezoHeroSelectLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/scroll/ExtScrollView.h"
#include "model/HeroRecords.h"
#include "widgets/GameUiTip.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr const char* kEdgeShade = "u_devilstower_shadowtransition_02.png";
constexpr int kEdgeShadeZ = 14;

using Card = GameVarezoHeroCardSprite;
using Chooser = GameVarezoHeroSelectLayer;

constexpr float kCardScale = 0.72F;
constexpr int kGalleryPriority = -9;
/// The slot column lies there: a touch that begins in it chooses nobody.
constexpr float kSlotColumnWidth = 210;
// Left free before the first column and again after the last.
constexpr float kGalleryMargin = 40;
/// A hero that is never sold.
constexpr std::uint16_t kNeverSold = 999;
// Shared by two states, not bought and already chosen; the lock or the tick tells them apart.
constexpr Color kDarkened{100, 100, 100};
// Dark enough to tell from a bought hero, light enough to read on the frame.
constexpr Color kUnboughtName{196, 96, 84};
constexpr int kTipTag = 100028;

// The tower's texts.
constexpr std::size_t kNotBoughtText = 18;
constexpr float kPromptY = 65;
constexpr Color kPromptColor{100, 218, 56};
constexpr float kPromptScale = 1.65F;
/// Between the prompt and the manual's button.
constexpr float kPromptMargin = 12;
constexpr std::size_t kManualText = 51;
// Lets the nod be stopped by itself, without touching other actions on the button.
constexpr int kShakeTag = 7301;
constexpr float kShakeStep = 0.042F;

} // namespace

// The card keeps a reference, so the hero's record must outlive it. In return a purchase made
// meanwhile shows through getHeroCardInfo() without a new card.
GameVarezoHeroCardSprite::GameVarezoHeroCardSprite(const HeroCardInfo& hero)
    : GameBtnSpriteEffect("ui__frame_manual_hero_smallframe.png", "", false, kPriority, false),
      hero_(hero) {}

bool GameVarezoHeroCardSprite::init() {
    const Size size = getContentSize();
    const bool isBought = hero_.getHeroBoughtStatus();
    addLabel(this, hero_.getHeroShortName(), {size.width / 2, size.height / 2 + 119},
             {.scale = 1.6F, .color = isBought ? kWhite : kUnboughtName, .z = 15});
    auto* picture = GraySprite::create(heroPicture(hero_.getHeroCardID(), SkinPicture::Card),
                                       kPriority - 1, false);
    picture_ =
        addNode(this, picture, {size.width / 2, size.height / 2 - 3}, {.scale = 1.45F, .z = 2});
    setOnClick([this](Node*) { responseHeroCardClickedEnd(); });
    if (isBought) {
        addLabel(this, levelText(int{hero_.getCurrentHeroPracticeLevel()}), {size.width / 2, 32},
                 {.font = kFontAmount, .scale = 1.3F, .z = 4});
    } else {
        lock_ = addSprite(this, "ui_icon_manual_lock.png", getContentCenter(),
                          {.scale = 2.5F, .z = 15});
        // Must come after picture_ is set, because tint() uses it without a test.
        tint(true);
    }
    return true;
}

void GameVarezoHeroCardSprite::tint(bool dark) {
    const Color color = dark ? kDarkened : kWhite;
    setColor(color);
    picture_->setColor(color);
}

void GameVarezoHeroCardSprite::responseHeroCardClickedEnd() {
    // The gallery can lie under the slot column, so the place where the touch began decides. In a
    // window 1280 wide, touches that begin beyond 1070 are dropped and not counted.
    if (getStartPoint().x > winWidth() - kSlotColumnWidth) {
        return;
    }
    // Counted before the report, so that the layer already reads 2 on the second touch.
    ++clicks_;
    clicked_(this);
}

// May be called again with the same value: a glowing card gets no second glow.
void GameVarezoHeroCardSprite::showCurrentSelectedParticleSystem(bool show) {
    if (!show) {
        removeAndForget(glow_);
    } else if (!glow_) {
        glow_ = addParticles(this, "particle_devilstower_heroselect.plist",
                             getContentCenter() + Point{0, 15}, 15, 2.65F);
    }
}

void GameVarezoHeroCardSprite::updateCurrentVarezoHeroCardSpriteStatus() {
    removeAndForget(lock_);
    tint(false);
}

void GameVarezoHeroCardSprite::updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(bool chosen) {
    tint(chosen);
    // Removed in both cases, so choosing a card twice leaves one tick and not two.
    removeAndForget(tick_);
    if (chosen) {
        tick_ = addSprite(this, "ui_devilstower_hero_select.png", getContentCenter(), {.z = 15});
    }
}

bool GameVarezoHeroSelectLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addPanel(this, "ui_frame_style_01a.png", {winWidth() + 200, 1000}, winCenter());

    std::vector<const HeroCardInfo*> heroes;
    // Two passes over the same table put the bought heroes first and keep the table's order within
    // each group.
    for (const bool bought : {true, false}) {
        for (const HeroCardInfo& hero : gameData().heroes().all()) {
            if (hero.getHeroBoughtStatus() == bought &&
                hero.getHeroPurchaseCountRequireValue() != kNeverSold &&
                hero.getCurrentHeroGotTheWayEnumInfo() != HeroGotTheWayEnumInfo::Withheld) {
                heroes.push_back(&hero);
            }
        }
    }
    auto* gallery = Node::create();
    float x = kGalleryMargin;
    float cardWidth = 0;
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        auto* card = Card::create(*heroes[index]);
        card->setScaleFactor(1);
        // The card is drawn at kCardScale, and its touch area is shrunk by the same factor so that
        // neighbours don't overlap.
        card->setTouchRectScale(kCardScale);
        card->registPlayerImageClickDelegate(
            {this, &Chooser::onRespnseVarezoHeroCardSpriteFirstClickedEnd});
        // The card's own size is unscaled, while places in the gallery are not, hence the factor.
        const Size size = card->getContentSize() * kCardScale;
        cardWidth = size.width;
        const auto row = static_cast<float>(index % 2);
        addNode(gallery, card, {x + size.width / 2, winHeight() - 18 - size.height * (row + 1)},
                {.scale = kCardScale});
        // Cards fill a column from top to bottom, even indices above and odd ones below, so x
        // moves on after each second card.
        if (index % 2 == 1) {
            x += size.width;
        }
        cards_.emplace_back(card);
    }
    // The window's right edge holds the tower's slot column, so the gallery's view ends where
    // that column begins and clips every card there, at any width; it scrolls on until the last
    // column stands clear of the view's edge, with the margin it has on the left.
    const float lastColumn = heroes.size() % 2 == 1 ? cardWidth : 0;
    gallery->setContentSize({x + lastColumn + kGalleryMargin, winHeight()});
    auto* view = ExtScrollView::create({winWidth() - kSlotColumnWidth, winHeight()}, gallery,
                                       kGalleryPriority);
    view->setDirection(ScrollDirection::Horizontal);
    addChild(view);
    // The gallery fades out at its left edge and before the slots.
    const float shadeWidth = Sprite::create(kEdgeShade)->getWidth();
    addPanel(this, kEdgeShade, {shadeWidth, winHeight()}, {shadeWidth / 2, winHeight() / 2},
             {.z = kEdgeShadeZ})
        ->setRotation(180);
    addPanel(this, kEdgeShade, {shadeWidth, winHeight()},
             {winWidth() - shadeWidth / 2 - 200, winHeight() / 2}, {.z = kEdgeShadeZ});

    // The line under the gallery that says what a touch on the card does; hidden until then.
    const Point promptPlace{winWidth() / 2 - 100, kPromptY};
    Armature* strip = addArmature(this, "ui_game_prompt", promptPlace, 1);
    strip->play("disappear");
    promptAnimation_ = strip;
    // One line on the strip; showPrompt fits it between the manual's button and the middle.
    prompt_ = addLabel(this, languageText().getAgainClickedSelectThisHeroInfo(), promptPlace,
                       {.scale = kPromptScale, .color = kPromptColor, .z = 1});
    // Zero opacity is also how hidePrompt() recognises a prompt that is already hidden.
    prompt_->setOpacity(0);

    auto* manual = ZoomInOutPlusLabelButtonSprite::create("ui_button_devilstower_manual.png", "",
                                                          true, kGalleryPriority, true);
    // The nod ends and the button is set straight before the owner hears of the click, as the nod
    // would otherwise go on for ever.
    manual->registSubButtonClickDelegate([this](Node* button) {
        button->stopActionByTag(kShakeTag);
        button->setRotation(0);
        manual_(button);
    });
    const Size size = manual->getContentSize();
    manualButton_ = addNode(this, manual, {56 + size.width / 4, 30 + size.height / 2}, {.z = 15});
    addLabel(manual, languageText().getGameGameVarezoProgressInfoLayerTextInfo()[kManualText],
             {size.width / 2, size.height / 2 + 24},
             {.scale = 1.45F, .width = 360, .fitWidth = size.width - 16});
    return true;
}

Action GameVarezoHeroSelectLayer::getShakeAnimationOnGameVarezoHeroSelectLayer() {
    // The half second passes once, before the first nod. Each round then takes four turns of 0.042
    // seconds, 0.168 in all, and ends at 0 degrees, so rounds join without a jump.
    return sequence(delay(0.5F),
                    repeatForever(sequence(rotateTo(kShakeStep, -5), rotateTo(kShakeStep, 5),
                                           rotateTo(kShakeStep, -5), rotateTo(kShakeStep, 0))));
}

/// The manual's button nods at the player while the touched hero is one still to be bought there.
void GameVarezoHeroSelectLayer::shakeManualButton(bool shakes) {
    ZoomInOutPlusLabelButtonSprite* button = manualButton_.get();
    if (button == nullptr) {
        return;
    }
    // Stopped and straightened first in either case: a second nod can't pile up on a running one,
    // and a nod cut short doesn't leave the button tilted.
    button->stopActionByTag(kShakeTag);
    button->setRotation(0);
    if (shakes) {
        button->runAction(getShakeAnimationOnGameVarezoHeroSelectLayer(), kShakeTag);
    }
}

void GameVarezoHeroSelectLayer::registerGameVarezoSelfHeroSpriteClickResponseDelegate(
    NodeCallback confirm, NodeCallback manual) {
    confirm_ = std::move(confirm);
    manual_ = std::move(manual);
}

std::vector<GameVarezoHeroCardSprite*>
GameVarezoHeroSelectLayer::getAllVarezoHeroCardSpriteArrayList() const {
    std::vector<GameVarezoHeroCardSprite*> cards;
    // Cards that no longer exist are left out, so an index here need not match one in cards_.
    for (const auto& card : cards_) {
        if (card) {
            cards.push_back(card.get());
        }
    }
    return cards;
}

void GameVarezoHeroSelectLayer::replaceSepcifiedHeroOnGameVarezoHeroSelectLayer(
    std::uint16_t heroID) {
    // Once forgotten, the hero can be prompted for and chosen again. An id that is not in the list
    // changes nothing.
    if (const auto found = std::ranges::find(chosen_, heroID); found != chosen_.end()) {
        chosen_.erase(found);
    }
}

/// The first touch shows the hero and asks for a second; a second on the same card chooses it.
/// With every slot filled, one touch reports the card, which the tower screen then ignores.
void GameVarezoHeroSelectLayer::onRespnseVarezoHeroCardSpriteFirstClickedEnd(Node* node) {
    auto* card = static_cast<Card*>(node);
    playSound(sounds::kSelection);
    card->showCurrentSelectedParticleSystem(true);
    // Both touches must fall on the same card in a row: touching another one sets the earlier
    // count back to 0.
    for (Card* other : getAllVarezoHeroCardSpriteArrayList()) {
        if (other != card) {
            other->setSelectItemClickedTimes(0);
            other->showCurrentSelectedParticleSystem(false);
        }
    }
    const HeroCardInfo& hero = card->getHeroCardInfo();
    const auto heroID = static_cast<std::uint16_t>(hero.getHeroCardID());
    const bool isBought = hero.getHeroBoughtStatus();
    // needCount_ starts at 0, which counts as full, so the owner has to set it before the player
    // touches a card.
    const bool isFull = std::ssize(chosen_) >= needCount_;
    if (isBought && !isFull && std::ranges::find(chosen_, heroID) == chosen_.end()) {
        showPrompt();
    } else {
        // A hero that is not bought or already chosen, or any hero while the slots are full,
        // starts again from 0 and so can't reach the second touch below.
        card->setSelectItemClickedTimes(0);
        hidePrompt();
        if (isFull) {
            confirm_(card);
        }
    }
    shakeManualButton(!isBought);
    // The first touch makes the count 1 and goes on to the tip; the second makes it 2 and
    // confirms. A third finds the hero in chosen_ and is set back to 0 above.
    if (card->getSelectItemClickedTimes() >= 2) {
        hidePrompt();
        confirm_(card);
        chosen_.push_back(heroID);
        return;
    }
    if (prompt_) {
        prompt_->setString(
            isBought ? languageText().getAgainClickedSelectThisHeroInfo()
                     : languageText().getGameGameVarezoProgressInfoLayerTextInfo()[kNotBoughtText]);
    }
    touched_ = heroID;
    showHeroTip(hero);
}

/// The prompt's scale: its own, or smaller where a language's longer words would reach under the
/// manual's button at the strip's left, so that they stay on the strip's one line.
float GameVarezoHeroSelectLayer::promptScale() const {
    const ExLabelBMFont* label = prompt_.get();
    const ZoomInOutPlusLabelButtonSprite* manual = manualButton_.get();
    if (label == nullptr || manual == nullptr || label->getContentSize().width <= 0) {
        return kPromptScale;
    }
    // The label is centred, so the room on its left side counts twice. With the label at 540 and
    // the button ending at 240, halfRoom is 288; a text 400 wide then gets 576 / 400 = 1.44
    // instead of 1.65.
    const float halfRoom = label->getPositionX() - manual->getBoundingBox().maxX() - kPromptMargin;
    return std::min(kPromptScale, 2 * halfRoom / label->getContentSize().width);
}

/// Flips the prompt in.
void GameVarezoHeroSelectLayer::showPrompt() {
    if (ExLabelBMFont* label = prompt_.get()) {
        // A flip or fade still running would fight with the new one and may have left the label
        // squashed. The text is set before the scale, because promptScale() measures it, and the
        // scale is read back as the size at which the flip must end.
        label->stopAllActions();
        label->setString(languageText().getAgainClickedSelectThisHeroInfo());
        label->setScale(promptScale());
        const float x = label->getScaleX();
        const float y = label->getScaleY();
        label->runAction(sequence(spawn(fadeTo(0.08F, 255), scaleTo(0.08F, x, 0.1F * y)),
                                  spawn(fadeTo(0.12F, 255), scaleTo(0.12F, 1.1F * x, 1.1F * y)),
                                  spawn(fadeTo(0.05F, 255), scaleTo(0.05F, x, y))));
    }
    if (promptAnimation_) {
        promptAnimation_->play("appear");
    }
}

void GameVarezoHeroSelectLayer::hidePrompt() {
    // Skipping a hidden prompt keeps the strip from playing its "disappear" again at each touch.
    if (ExLabelBMFont* label = prompt_.get(); label != nullptr && label->getOpacity() != 0) {
        label->stopAllActions();
        label->runAction(fadeTo(0.1F, 0));
        if (promptAnimation_) {
            promptAnimation_->play("disappear");
        }
    }
}

void GameVarezoHeroSelectLayer::showHeroTip(const HeroCardInfo& hero) {
    // The tip is rebuilt for every hero shown, while its backdrop is made at the first one and
    // stays.
    removeAndForget(tip_);
    if (!tipBackdrop_) {
        tipBackdrop_ = addPanel(this, "u_devilstower_shadowtransition_01.png",
                                {winWidth(), winHeight() / 2}, {winWidth() / 2 - 120, 70});
    }
    GameUiTip* tip = GameUiTip::createHeroTipForSelect(
        hero.getHeroCardID(), hero.getCurrentHeroPracticeLevel(), winWidth() - 230, -1, -1);
    const float height = tip->getContentSize().height;
    // The tip's height depends on its hero, so its centre rises with it: 295 for a height of 300,
    // 345 for 400.
    tip_ = addNode(tipBackdrop_.get(), tip, {winWidth() / 2 + 50, height / 2 + 145},
                   {.scale = 0.85F, .z = 1, .tag = kTipTag});
}

} // namespace grumbleton
