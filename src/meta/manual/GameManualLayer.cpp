/*
 * Runs the manual's window: a common frame with two tabs, a hero gallery with a detail page over
 * it, and a card gallery with a description beside it. Building a tab throws the whole child tree
 * away, so references to tiles, galleries and the page are cleared with it and set anew. Presses
 * on tabs and tiles are recorded first and then reported through callbacks_; opening a hero page,
 * showing a card and refreshing after a purchase are separate calls. While a hero page is open,
 * the controls around it are hidden or disabled.
 */
#include "meta/manual/GameManualLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameStringTable.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/effects/AnimatePacker.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/scroll/ScrollFoot.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/manual/CardGallery.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroGallery.h"
#include "meta/manual/ManualTexts.h"
#include "widgets/CardCharacterDescribeLayer.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

using namespace manualText;

// Loaded in the constructor and freed in the destructor, so the animations are there for as long
// as the layer is.
constexpr const char* kAnimationFile = "GameManualAnimation.xml";
constexpr Color kTabOffColor{185, 163, 140};
constexpr Color kTipInk{81, 15, 16};
constexpr Color kNormalTipColor{181, 243, 180};
constexpr Color kEnhancedTipColor{248, 202, 106};
// The opening animation and both desk sprites share this scale, so the picture does not jump in
// size when the opening ends and the real desk appears.
constexpr float kDeskScale = 2;
// Drawing order among the layer's direct children. The masks lie over the galleries and cards, the
// return and rules buttons lie over the masks, and the tabs, money bar and hero page share the
// top.
enum Z { kFrameZ = 2, kContentZ = 14, kCardZ = 15, kMaskZ = 100, kButtonZ = 101, kTopZ = 255 };
// Positions in the list that labels() returns, so they have to follow the order of that text list.
enum Label {
    kArrowLabel = 74,
    kTipLabel = 75,
    kNormalFormLabel = 76,
    kEnhancedFormLabel = 77,
    kNormalTab = 80,
    kEnhancedTab = 81
};
constexpr std::size_t kEnhanceButtonText = 0;

float midX() {
    return winWidth() * 0.5F;
}

const TextList& labels() {
    return languageText().getMainMenuLayerLabelInfo();
}

} // namespace

// The animations have to be loaded before init runs, because init asks the packer for the opening
// animation by name.
GameManualLayer::GameManualLayer() : DialogLayer(kPriority) {
    animatePacker().loadAnimations(kAnimationFile);
}

GameManualLayer::~GameManualLayer() {
    animatePacker().freeAnimations(kAnimationFile);
}

// The hero tab is built in full at once and then covered by a second desk and the opening
// animation, so the finished page is there when both covers go.
bool GameManualLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    initHeroButtonInterface();
    const Point middle = getContentCenter();
    Sprite* desk =
        addSprite(this, "ui_bg_manual_desktop.png", middle, {.scale = kDeskScale, .z = kTopZ});
    Sprite* opening = addSprite(this, "ui_animation_manualopen_0000.png", middle,
                                {.scale = kDeskScale, .z = kTopZ});
    // Held weakly, so that the callback leaves the desk alone if it has already been removed by
    // the time the animation ends.
    const WeakRef<Sprite> deskRef = desk;
    opening->runAction(sequence(animatePacker().getAnimate("GameManualOpeningAnimation"),
                                call({this, [deskRef](Node* sprite) {
                                          if (Sprite* backdrop = deskRef.get()) {
                                              backdrop->removeFromParent();
                                          }
                                          sprite->removeFromParent();
                                      }})));
    return true;
}

void GameManualLayer::forward(const NodeCallback& callback, Node* node) const {
    callback(node);
}

// The tabs are looked up by tag each time because they are rebuilt with the frame. The result is
// null when no frame has been drawn.
ClickableButtonSprite* GameManualLayer::tab(TabKind kind) const {
    return getChildByTag<ClickableButtonSprite>(kind == TabKind::Hero ? kHeroTabTag : kCardTabTag);
}

// The frame

void GameManualLayer::clearContent() {
    removeAllChildren();
    cardPage_.clear();
    tip_.reset();
    // The tiles go with the galleries, so nothing may be refreshed through them afterwards.
    heroGallery_.reset();
    cardGallery_.reset();
    currentHeroTile_.reset();
    currentCardTile_.reset();
    currentSkinTile_.reset();
    page_.reset();
}

// Draws what both tabs have in common. Both tab buttons come out in their off look and touchable,
// and the calling method then switches its own one on.
void GameManualLayer::drawPrincipalBackground() {
    const float w = winWidth();
    Sprite* desk =
        addSprite(this, "ui_bg_manual_desktop.png", getContentCenter(), {.scale = kDeskScale});
    addSprite(this, "ui_background_manual.png", winCenter(), {.scale = 1.25F, .z = kFrameZ});
    currencyPlate_ = addSprite(this, "ui_bg_manual_currency.png", {w - 279, 730}, {.z = kFrameZ});

    MoneyShowLayer* money = createTopRightMoneyBar(true, kControlPriority);
    // The lambda reads callbacks_ when the button is pressed, not now, so a callback that is set
    // after the frame was drawn still takes effect.
    money->registClickDelegate({this, [this](Node* button) { forward(callbacks_.shop, button); }});
    moneyBar_ = addChildAt(money, {}, kTopZ);

    const ClickableButtonLabelStyle heroLabel{.text = languageText().getUIStringManualTabHero(),
                                              .font = kFontTitle};
    const ClickableButtonLabelStyle cardLabel{.text = languageText().getUIStringManualTabCard(),
                                              .font = kFontTitle};
    // This is the centre of the first tab. Each further tab moves right by the width less 10, so
    // neighbours overlap by 10: with tabs 200 wide the second centre lies 190 further on.
    float x = w * 0.5F - 362.5F;
    for (const auto& [tag, style] :
         {std::pair{kHeroTabTag, heroLabel}, std::pair{kCardTabTag, cardLabel}}) {
        auto* button = ClickableButtonSprite::create("ui_tab_manual_off.png", style, "",
                                                     kControlPriority, true, true);
        button->setIsCanScale(false);
        button->getLabel()->setColor(kTabOffColor);
        button->setOnBegan({this, &GameManualLayer::OnBnClickedBeginButton});
        // The tab hangs 20 below the top of the scaled desk, or below the window's top if that is
        // lower. With a desk 800 high, a window 768 high and a tab 60 high, the choice is between
        // 750 and 718, and 718 is used.
        const float y = desk->getHeight() * kDeskScale - button->getHeight() / 2 - 20;
        addNode(this, button, {x, std::min(y, winHeight() - button->getHeight() / 2 - 20)},
                {.z = kTopZ, .tag = tag});
        x += button->getWidth() - 10;
    }

    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kControlPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate({this, [this] { closeCurrentLayerFromParent(); }});
    returnButton_ = addChildAt(back, {w - 50, 26}, kButtonZ);

    auto* rules = ZoomInOutPlusLabelButtonSprite::create("ui_button_mainmenu_video.png",
                                                         gameString("UiString_FX8PhKEFYC"), false,
                                                         kControlPriority, true);
    rules->setLabelSpritePosition(1.65F, 5, -30);
    rules->registSubButtonClickDelegate(
        {this, [this] { onResponseInstructionalVideoPlayBtnClickedEndOnGameManualLayer(); }});
    rulesButton_ = addNode(this, rules, {}, {.anchor = kAnchorBottomLeft, .z = kButtonZ});
}

// Acts at the start of a touch. The tab that is already open has its touch switched off, so
// pressing it ends at the check. Only the look of the buttons and clickedTab_ change here; the
// content is left to whoever receives tabClicked.
void GameManualLayer::OnBnClickedBeginButton(Node* touched) {
    auto* pressed = dynamic_cast<ClickableButtonSprite*>(touched);
    if (pressed == nullptr || !pressed->getIsCanTouch()) {
        return;
    }
    const bool cards = touched->getTag() == kCardTabTag;
    ClickableButtonSprite* other = tab(cards ? TabKind::Hero : TabKind::Cards);
    pressed->getLabel()->setColor(kWhite);
    other->setIsCanTouch(true);
    other->getLabel()->setColor(kTabOffColor);
    other->setLabelPosition(other->getWidth() / 2, other->getHeight() / 2 - 6);
    playSound(sounds::kSelection);
    // Set before the callback is scheduled, so the choice is already recorded when tabClicked
    // arrives.
    clickedTab_ = cards ? TabKind::Cards : TabKind::Hero;
    // The button is rebuilt with everything else, after this touch has ended.
    runAfter(0, {this, [this] { forward(callbacks_.tabClicked, this); }});
}

// Rebuilds the layer as the hero tab. Any open hero page goes too, since clearContent removes all
// children, and the selection returns to the first tile of the gallery.
void GameManualLayer::initHeroButtonInterface() {
    clearContent();
    drawPrincipalBackground();
    ClickableButtonSprite* heroTab = tab(TabKind::Hero);
    // The open tab is drawn lit and takes no touches, which is what makes OnBnClickedBeginButton
    // ignore a press on it.
    heroTab->updateButtonSpriteBackGroundImage("ui_tab_manual_on.png");
    heroTab->getLabel()->setColor(kWhite);
    heroTab->setIsCanTouch(false);
    clickedTab_ = TabKind::Hero;
    addSprite(this, "ui_background_manual_hero&card_shade.png", winCenter(), {.z = kFrameZ});
    addSprite(this, "ui_manual_mask_01i.png", winCenter(), {.z = kMaskZ});
    addSprite(this, "ui_manual_mask_01h.png", winCenter(), {.z = kMaskZ});
    // The sparks round the locked heroes move on every frame; the desk and the frame below the
    // gallery are kept as one picture that it is drawn over: an empty tree apart divides them.
    addChild(Node::create(), kCardZ)->setDrawnApart(true);
    addSprite(this, "ui_background_manual2.png", winCenter(), {.z = kCardZ});

    auto* gallery = HeroCardImageLayer::create();
    gallery->registerHeroCardSpriteClickedDelegate(
        {this, &GameManualLayer::clickedHeroCardSpriteResponseOnGameManualLayer});
    const Size view = gallery->getViewSize();
    auto* scroll = ExtScrollView::create(view, gallery, kControlPriority);
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setContentSize(gallery->getContentSize());
    // The offset brings the top of the content to the top of the view. It is negative when the
    // content is the taller: a view of 500 and content of 1200 give -700.
    scroll->setContentOffset({0, view.height - gallery->getContentSize().height});
    addNode(this, scroll, {midX() - 409, 88}, {.z = kCardZ});
    heroGallery_ = gallery;
    // A tile is selected from the start, so that page turning and the refreshes after a purchase
    // have a hero to work from even before a tile is pressed.
    currentHeroTile_ = gallery->getFirstCreatedSprite();

    Sprite* paper = addSprite(this, "ui_bg_rpgai_paper4.png", {260 + midX(), 82}, {.z = kTopZ});
    // The negative x scale mirrors the paper from left to right, and 0.55 flattens it into a strip
    // for the two labels.
    paper->setScale(-1, 0.55F);
    const float y = paper->getPositionY() + 2;
    // Both labels start empty and are anchored at their outer ends, 85 and 465 from the middle, so
    // they grow towards each other. The call below fills them and picks their size.
    heroCount_ = addLabel(this, "", {85 + midX(), y}, {.anchor = kAnchorLeft, .z = kTopZ});
    averageLevel_ = addLabel(this, "", {465 + midX(), y}, {.anchor = kAnchorRight, .z = kTopZ});
    updateCurrentGetHeroLabel();
}

void GameManualLayer::updateCurrentGetHeroLabel() {
    // The labels belong to the hero tab, so there is nothing to write while they do not exist.
    if (!heroCount_ || !averageLevel_) {
        return;
    }
    const HeroTable& heroes = gameData().heroes();
    heroCount_->setString(
        formatText(manualTextAt(kHeroCount), heroes.getAlreadyPurchaseHeroCountNumber()));
    averageLevel_->setString(
        formatText(manualTextAt(kAverageLevel),
                   decimalText(heroes.getAlreadyPurchaseHeroAverageLevelNumber(), 1)));
    // Both are written at one size, the largest up to 2 at which they share the plate between
    // their two ends with a gap between them.
    constexpr float kScale = 2;
    // The labels' outer ends are 380 apart, and 24 of that is kept as the gap, which leaves 356.
    // These numbers have to change together with the positions given in initHeroButtonInterface.
    constexpr float kRoom = 465 - 85 - 24;
    const float both = (heroCount_->getWidth() + averageLevel_->getWidth()) * kScale;
    // Widths of 100 and 120 need 440 at scale 2, so the scale drops to 2 * 356 / 440, about 1.62;
    // widths of 80 and 80 need 320 and stay at 2. The lower bound of 1 prevents a division by zero
    // when both texts are empty.
    const float scale = kScale * std::min(1.0F, kRoom / std::max(both, 1.0F));
    heroCount_->setScale(scale);
    averageLevel_->setScale(scale);
}

// The hero page

void GameManualLayer::clickedHeroCardSpriteResponseOnGameManualLayer(Node* tile) {
    if (page_) {
        return;
    }
    currentHeroTile_ = dynamic_cast<ManualSceneHeroCardSprite*>(tile);
    forward(callbacks_.heroTileClicked, this);
}

// Does the same as a touch on that hero's tile, with the same check for an open page. Nothing
// happens on the card tab or for a hero without a tile.
void GameManualLayer::pressHeroTile(std::uint16_t heroId) {
    if (heroGallery_) {
        if (Node* tile = heroGallery_->getManualSceneHeroCardSpriteByHeroCardID(heroId)) {
            clickedHeroCardSpriteResponseOnGameManualLayer(tile);
        }
    }
}

// Opens the detail page over the gallery, one at a time. It does not change the selected tile, so
// currentHeroTile_ should already stand for the same hero; page turning and the refreshes start
// from it.
void GameManualLayer::showGameManualSingleHeroInfoLayer(std::uint16_t heroId) {
    if (page_) {
        return;
    }
    auto* page = GameManualSingleHeroInfoLayer::create(heroId, true, HeroPage::Unlocks{}, true);
    // Checked before anything is hidden or disabled, so a page that could not be made leaves the
    // gallery usable.
    if (page == nullptr) {
        return;
    }
    // Switched off here and on again in onResponseGameManualSingleHeroInfoLayerReturnBtnClicked,
    // like the hidden controls and the money bar. A change to one of these two methods needs its
    // counterpart in the other.
    returnButton_->setIsCanTouch(false);
    page->registerGameManualSingleHeroInfoLayerCloseBtnClickedEndEventDelegate(
        {.close = {this, [this] { onResponseGameManualSingleHeroInfoLayerReturnBtnClicked(); }},
         .changeSkin = {this,
                        [this](Node* node) {
                            playSound(sounds::kButton);
                            currentSkinTile_ = dynamic_cast<HeroCardSkinSprite*>(node);
                            forward(callbacks_.setDefaultSkin, node);
                        }},
         .buySkin = {this,
                     [this](Node* node) {
                         playSound(sounds::kButton);
                         // The kind of purchase and the skin's tile are both recorded before the
                         // buy callback goes out, so they can be relied on while it runs.
                         boughtType_ = PlayerBoughtType::HeroSkin;
                         currentSkinTile_ = dynamic_cast<HeroCardSkinSprite*>(node);
                         forward(callbacks_.buy, node);
                     }},
         .buyHero = {this, [this](Node* node) { forward(callbacks_.buy, node); }},
         .enterShop = {this, [this](Node* node) { forward(callbacks_.shop, node); }},
         .turnPage = {this, [this] { onResponseHeroInfoBtnSpriteClickedEndEvent(); }},
         .buyTalent = {this, [this](Node* node) {
                           playSound(sounds::kButton);
                           forward(callbacks_.talentBuy, node);
                       }}});
    page_ = addChildAt(page, {}, kTopZ);
    showFurnitureBesidePage(false);
    moneyBar_->setAllGameCurrencySpriteIsCanTouch(false);
    // The page pops in: it starts at 0.85, overshoots to 1.05 and settles at 1, in 0.18 seconds
    // altogether.
    page->setScale(0.85F);
    page->runAction(sequence(scaleTo(0.09F, 1.05F), scaleTo(0.09F, 1)));
}

// The page's frame ends short of the window's head and foot: there the tabs, the currency plate
// and the rules button would show through the dimming, so they wait hidden until it closes.
void GameManualLayer::showFurnitureBesidePage(bool shown) {
    for (Node* node :
         {static_cast<Node*>(tab(TabKind::Hero)), static_cast<Node*>(tab(TabKind::Cards)),
          rulesButton_.get(), currencyPlate_.get()}) {
        // A tab that is not found, or a reference that has gone, is skipped.
        if (node != nullptr) {
            node->setVisible(shown);
        }
    }
}

// Undoes what opening the page switched off or hid, removes a guide if there is one, and starts
// the page's closing animation.
void GameManualLayer::onResponseGameManualSingleHeroInfoLayerReturnBtnClicked() {
    if (Node* guide = getChildByTag(kGuideTag)) {
        guide->removeFromParent();
    }
    returnButton_->setIsCanTouch(true);
    showFurnitureBesidePage(true);
    if (GameManualSingleHeroInfoLayer* page = page_.get()) {
        // page_ is cleared before the animation starts. From here on the checks of page_ treat the
        // page as closed, so another hero can be opened and purchase updates pass the leaving page
        // by.
        page_.reset();
        page->playAnimiateWhenCloseCurrentLayer();
    }
    moneyBar_->setAllGameCurrencySpriteIsCanTouch(true);
}

// Moves to the neighbouring hero in the gallery and fills the open page with it instead of making
// a new one. The page itself says which of its two arrows was pressed.
void GameManualLayer::onResponseHeroInfoBtnSpriteClickedEndEvent() {
    if (!page_ || !currentHeroTile_ || !heroGallery_) {
        return;
    }
    const int count = static_cast<int>(heroGallery_->getCardSpriteArray().size());
    // Tile tags are used as positions counted from 1, so they have to run without gaps up to the
    // number of tiles.
    const int at = currentHeroTile_->getTag();
    int next = 0;
    if (!page_->getMarkCurrentPageBtnSpriteType()) {
        // Both directions wrap round. With 12 tiles, going forward from 12 leads to 1, and going
        // back from 1 leads to 12.
        next = at == count ? 1 : at + 1;
    } else {
        next = at == 1 ? count : at - 1;
    }
    if (ManualSceneHeroCardSprite* tile = heroGallery_->tileAt(next)) {
        // The selection moves along with the page, so a purchase made after turning pages
        // refreshes the hero now shown, not the one first opened.
        currentHeroTile_ = tile;
        page_->updateGameManualSingleHeroInfoLayer(tile->getHeroCardID(), true, true);
    }
}

// Only makes that hero's tile the selected one; nothing is redrawn. If the hero has no tile, the
// former selection stays.
void GameManualLayer::updateCurrentHeroCardSpriteWhenVIPLevelUpUnlockHeroBuyAbility(
    std::uint16_t heroId) {
    if (heroGallery_) {
        if (ManualSceneHeroCardSprite* tile =
                heroGallery_->getManualSceneHeroCardSpriteByHeroCardID(heroId)) {
            currentHeroTile_ = tile;
        }
    }
}

void GameManualLayer::updateHeroGalleryWhenVIPLevelUp() {
    if (!heroGallery_) {
        return;
    }
    // The rebuild replaces every tile, the selected one with it, so its hero is read first.
    const std::uint16_t heroId = currentHeroTile_ ? currentHeroTile_->getHeroCardID() : 0;
    heroGallery_->updayeCurrentHeroCardImageLayerWhenHeroBuySucceed();
    // Cleared because the next call leaves the selection as it is when it finds no tile, and the
    // old tile belongs to the gallery before the rebuild.
    currentHeroTile_ = nullptr;
    updateCurrentHeroCardSpriteWhenVIPLevelUpUnlockHeroBuyAbility(heroId);
}

// After a purchase

void GameManualLayer::updateHeroCardImageLayer() {
    if (page_) {
        page_->updateCurrentBuyInfoBuyHeroBoughtSucceed();
    }
}

// Rebuilds the hero gallery after a purchase, selects the same hero again and refreshes the count
// and average level. With `rebuild` false, or without a hero gallery, it does nothing.
void GameManualLayer::createParticleSystemWithWithHeroCardBoughtSucceed(bool rebuild) {
    if (!rebuild || !heroGallery_) {
        return;
    }
    // The id is read before the rebuild, since the tile that holds it is replaced. If no tile has
    // the id afterwards, the selection is left empty.
    const std::uint16_t heroId = currentHeroTile_ ? currentHeroTile_->getHeroCardID() : 0;
    heroGallery_->updayeCurrentHeroCardImageLayerWhenHeroBuySucceed();
    currentHeroTile_ = heroGallery_->getManualSceneHeroCardSpriteByHeroCardID(heroId);
    updateCurrentGetHeroLabel();
}

// Passes new balances to the money bar, the selected hero's tile and the open page. It works on
// either tab, because the tile and the page are checked first.
void GameManualLayer::updateGoldAndDiamondNumberOnGameManualLayer(int lordship, int gold,
                                                                  int diamonds) {
    moneyBar_->updateLoadPoint(lordship);
    moneyBar_->updateGold(gold);
    moneyBar_->updateDiamond(diamonds);
    if (ManualSceneHeroCardSprite* tile = currentHeroTile_.get()) {
        tile->updateHeroBottomFrameSprite();
    }
    if (page_) {
        // The page takes unsigned amounts, so gold and diamonds must not be negative: -1 would
        // arrive as 4294967295.
        page_->updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(
            static_cast<std::uint32_t>(gold), static_cast<std::uint32_t>(diamonds));
    }
}

// Closing

void GameManualLayer::closeCurrentLayerFromParent() {
    playSound(sounds::kButton);
    returnButton_->setIsCanTouch(false);
    forward(callbacks_.close, this);
}

void GameManualLayer::playAnimiateWhenCloseCurrentLayer() {
    closeOnce(sounds::kCloseWindow);
}

void GameManualLayer::onResponseInstructionalVideoPlayBtnClickedEndOnGameManualLayer() {
    forward(callbacks_.rulesOpened, this);
}

// The card tab

void GameManualLayer::initCardsButtonInterface() {
    const ArrayList<GeneralCardInfo*> cards = gameData().cards().getAllGeneralCardDetailInfo();
    // An empty deck is caught before anything is cleared, so the present content stays in place
    // and cards[0] below is known to exist.
    if (cards.empty()) {
        return;
    }
    clearContent();
    drawPrincipalBackground();
    ClickableButtonSprite* cardTab = tab(TabKind::Cards);
    cardTab->updateButtonSpriteBackGroundImage("ui_tab_manual_on.png");
    cardTab->getLabel()->setColor(kWhite);
    cardTab->setIsCanTouch(false);
    clickedTab_ = TabKind::Cards;
    // The sparks of the rage cards move on every frame; the desk and the frame below them are
    // kept as one picture that they are drawn over: an empty tree apart divides them.
    addChild(Node::create(), kFrameZ)->setDrawnApart(true);
    // This is the first card in deck order, while the tile selected at the end is the first in
    // section order. The two agree when the deck opens with a basic card.
    updateCurrentDispalyGeneralCardImage(*cards[0]);
    addSprite(this, "ui_manual_mask_01c.png", winCenter(), {.z = kMaskZ});
    addSprite(this, "ui_manual_mask_01d.png", winCenter(), {.z = kMaskZ});

    auto* gallery = GeneralCardImageLayer::create();
    gallery->registerGeneralCardSpriteClickedDelegate(
        {this, &GameManualLayer::clickedGeneralCardSpriteResponseOnGameManualLayer});
    const Size view = gallery->getViewSize();
    auto* scroll = ExtScrollView::create(view, gallery, kControlPriority);
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setContentSize(gallery->getContentSize());
    scroll->setContentOffset({0, view.height - gallery->getContentSize().height});
    addNode(this, scroll, {midX() + 18, 95}, {.z = kFrameZ, .tag = 2});
    cardGallery_ = gallery;
    currentCardTile_ = gallery->getFirstCreatedGeneralCardSprite();
}

// Stores the pressed tile and reports it; the description beside the gallery is not changed here.
// fillDescription later takes its card from this tile, so it has to be stored for the two text
// tabs to work.
void GameManualLayer::clickedGeneralCardSpriteResponseOnGameManualLayer(Node* tile) {
    currentCardTile_ = dynamic_cast<GeneralCardSprite*>(tile);
    forward(callbacks_.cardTileClicked, this);
}

// Removes the nodes that were registered with keepOnPage and leaves the frame and gallery alone.
// Whatever is added directly to the layer for a card has to go through keepOnPage, or it would
// stay behind the next card. Children of such nodes go with their parent.
void GameManualLayer::clearCardPage() {
    for (const WeakRef<Node>& node : cardPage_) {
        if (Node* alive = node.get()) {
            alive->removeFromParent();
        }
    }
    cardPage_.clear();
    tip_.reset();
}

// Status 0 gives the page with a single picture. Any other status gives the page with two forms,
// where 2 means that the card is already enhanced.
void GameManualLayer::updateCurrentDispalyGeneralCardImage(const GeneralCardInfo& card) {
    if (card.getGeneralCardEnhanceStatusInfoNeum() != GeneralCardEnhanceStatusNeum{0}) {
        showPossibleEnhancedGeneralCardDescribeInfo(card);
    } else {
        showCanNotEnhancedGeneralCardDescribeInfo(card);
    }
}

// Adds the scrolling text with its lower edge region at `y`, starting with the card's normal text.
// The tag lets fillDescription find the scroll view later and swap the text without rebuilding the
// page.
void GameManualLayer::addDescription(const GeneralCardInfo& card, float y) {
    auto* text = CardCharacterDescribeLayer::create(&card, false);
    const Size view = text->getViewSize();
    auto* scroll = ExtScrollView::create(view, text, kControlPriority);
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setContentSize(text->getContentSize());
    scroll->setContentOffset({0, view.height - text->getContentSize().height});
    keepOnPage(addNode(this, scroll, {midX() - 430, y},
                       {.scale = 0.96F, .z = kContentZ, .tag = kDescriptionTag}));
    // A line that the view's foot cuts fades into the well's paper while more lies below.
    keepOnPage(ScrollFoot::attach(scroll, "ui_manual_description_fade.png"));
    // Matches the `false` given to the text layer above, so the flag agrees with the text from the
    // start.
    enhancedShown_ = false;
}

// Shows a card that has one form: its picture at 1.4 with the name on it, the text panel below,
// and a large faded copy of the same picture behind them.
void GameManualLayer::showCanNotEnhancedGeneralCardDescribeInfo(const GeneralCardInfo& card) {
    clearCardPage();
    const float w = winWidth();
    // The stencil cuts the enlarged picture to the shape of the page. Scaled by 4.15, its 110 by
    // 130 become about 456 by 540.
    NineSliceSprite* stencil =
        NineSliceSprite::create("ui_background_manual_hero.png", Size{110, 130});
    stencil->setScale(4.15F);
    stencil->setPosition({w * 0.5F - 237, 425});
    auto* clip = ClippingNode::create(stencil, 0);
    addSprite(clip, card.getGeneralCardImageName(), {w * 0.5F - 237, 425}, {.scale = 3.45F})
        ->setOpacity(178);
    keepOnPage(addNode(this, clip, {}, {.z = 1}));
    keepOnPage(addSprite(this, "ui_background_manual_cardshadow.png", {w * 0.5F - 222, 470},
                         {.scale = 1.4F, .z = kFrameZ}));
    Sprite* picture =
        keepOnPage(addSprite(this, card.getGeneralCardImageName(), {w * 0.5F - 232, 488},
                             {.scale = 1.4F, .z = kCardZ, .tag = 1011}));
    Sprite* name = addSprite(picture, card.getGeneralCardNameImage(),
                             {picture->getWidth() / 2, picture->getHeight()}, {.tag = 6009});
    // As a child of the picture the name takes on its scale, and here its top edge is brought
    // level with the picture's.
    name->setPositionY(picture->getHeight() - name->getHeight() / 2);
    keepOnPage(addPanel(this, "ui_manual_frame_style02.png", {416, 238}, {w * 0.5F - 228, 195},
                        {.z = kContentZ}));
    addDescription(card, 100);
}

// Shows a card with two forms: the normal one on the left, the enhanced one on the right, and two
// tabs that choose which text is shown. The page opens with the normal text even when the card is
// enhanced.
void GameManualLayer::showPossibleEnhancedGeneralCardDescribeInfo(const GeneralCardInfo& card) {
    clearCardPage();
    const float w = winWidth();
    const bool enhanced =
        card.getGeneralCardEnhanceStatusInfoNeum() == GeneralCardEnhanceStatusNeum{2};
    keepOnPage(addSprite(this, "ui_background_manual_cardshadow.png", {w * 0.5F - 330, 522},
                         {.scale = 1.14F, .z = kFrameZ}));
    // Makes one of the two pictures. Both show the same image and differ in place and tag, and the
    // tag is what onReponseCardClickEvent uses to tell them apart.
    const auto addCard = [&](float x, int tag) {
        auto* sprite = GraySprite::create(card.getGeneralCardImageName(), kControlPriority, true);
        sprite->setOnClick({this, &GameManualLayer::onReponseCardClickEvent});
        addNode(this, sprite, {x, 532}, {.scale = 1.14F, .z = kCardZ, .tag = tag});
        Sprite* name = addSprite(sprite, card.getGeneralCardNameImage(),
                                 {sprite->getWidth() / 2, 0}, {.tag = 6009});
        name->setPositionY(sprite->getHeight() - name->getHeight() / 2);
        return keepOnPage(sprite);
    };
    GraySprite* left = addCard(w * 0.5F - 340, kLeftCardTag);
    // The width of a card as drawn. The right card stands this far plus 26 from the left one, so
    // 26 stays free between them: an image 150 wide gives 171 and a distance of 197. The shadow's
    // 36 keeps the same shift of 10 as on the left.
    const float step = left->getWidth() * 1.14F;
    keepOnPage(addSprite(this, "ui_background_manual_cardshadow.png",
                         {left->getPositionX() + 36 + step, 522}, {.scale = 1.14F, .z = kFrameZ}));
    GraySprite* right = addCard(left->getPositionX() + 26 + step, kRightCardTag);
    keepOnPage(burstParticles(this, "particle_manual_ragecard_unlock_01.plist",
                              right->getPosition(), kCardZ, 1.48F));

    auto* arrow = ClickableButtonSprite::create(
        "ui_manual_ragecard_arrows.png",
        ClickableButtonLabelStyle{.text = labels()[kArrowLabel], .scale = 1.35F}, "",
        kControlPriority, true, true);
    // The arrow is a button only for the sake of its label, so it takes no touches.
    arrow->setIsCanTouch(false);
    keepOnPage(addNode(this, arrow, {w * 0.5F - 225, 550}, {.z = kCardZ}));

    Sprite* bar = keepOnPage(addSprite(this, "ui_manual_ragecardtip_bg.png", {w * 0.5F - 227, 360},
                                       {.scale = 0.99F, .z = kContentZ}));
    auto* question = GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", false,
                                                 kControlPriority, true);
    // The tip is tied to holding the question mark: one callback shows it and the other takes it
    // away.
    question->setHoldForTip({this, [this] { showTip(); }}, {this, [this] { hideTip(); }});
    addNode(bar, question, {bar->getWidth() - question->getWidth() * 2 / 3, bar->getHeight() / 2},
            {.scale = 0.85F});
    addLabel(bar, labels()[kTipLabel], {30, bar->getHeight() / 2},
             {.font = kFontBody,
              .scale = 0.71F,
              .color = kTipInk,
              .anchor = kAnchorLeft,
              .width = 310,
              .fitHeight = bar->getHeight() - 10});

    // The frame is the parent of both text tabs. onTabOfDescription reaches the other tab through
    // it, and onReponseCardClickEvent recognises it by its normal tab.
    NineSliceSprite* frame = keepOnPage(addPanel(this, "ui_manual_frame_style02.png", {416, 212},
                                                 {w * 0.5F - 228, 180}, {.z = kContentZ}));
    addDescription(card, 95);
    if (!enhanced) {
        Sprite* plate = keepOnPage(addSprite(this, "ui_button_shop_bg01.png", {w * 0.5F - 217, 65},
                                             {.z = kContentZ, .tag = kEnhancePlateTag}));
        // Enhancing is not sold in this version; the button shows the way and does nothing.
        auto* enhance = ClickableButtonSprite::create(
            "ui_button_shop_PopUpBox_buy_diamond.png",
            ClickableButtonLabelStyle{.text = manualTextAt(kEnhanceButtonText), .scale = 2}, "",
            kControlPriority, true, true);
        addNode(plate, enhance, plate->getContentCenter());
    }
    for (const bool isEnhancedTab : {false, true}) {
        auto* descriptionTab = ClickableButtonSprite::create(
            isEnhancedTab ? "ui_tab_manual_card_off.png" : "ui_tab_manual_card_on.png",
            ClickableButtonLabelStyle{.text = labels()[isEnhancedTab ? kEnhancedTab : kNormalTab],
                                      .scale = 1.6F},
            "", kControlPriority, true, true);
        descriptionTab->setIsCanScale(false);
        descriptionTab->getLabel()->setColor(isEnhancedTab ? kTabOffColor : kWhite);
        // The normal tab starts as the chosen one, so it is drawn lit and takes no touches, while
        // the enhanced one can be pressed.
        descriptionTab->setIsCanTouch(isEnhancedTab);
        descriptionTab->setOnBegan({this, &GameManualLayer::onTabOfDescription});
        const float tabWidth = descriptionTab->getWidth();
        addNode(frame, descriptionTab,
                {24 + tabWidth / 2 + (isEnhancedTab ? tabWidth : 0), frame->getHeight() + 20},
                {.tag = isEnhancedTab ? kEnhancedTabTag : kNormalTabTag});
        // The lock is a picture only. The tab stays touchable, so the enhanced text can be read
        // before the card is enhanced.
        if (isEnhancedTab && !enhanced) {
            addSprite(descriptionTab, "ui_manual_ragecard_lock02.png",
                      {descriptionTab->getWidth() / 4, descriptionTab->getHeight() / 2 + 6});
            descriptionTab->setLabelPositionOffset(0, -6);
        }
    }
}

// Swaps the look and touch state of the two tabs and then the text. The chosen tab takes no
// touches, so choosing it again ends at the check and the text keeps its scroll position.
void GameManualLayer::onTabOfDescription(Node* touched) {
    auto* chosen = dynamic_cast<ClickableButtonSprite*>(touched);
    if (chosen == nullptr || !chosen->getIsCanTouch()) {
        return;
    }
    const bool enhanced = touched->getTag() == kEnhancedTabTag;
    Node* frame = touched->getParent();
    auto* other =
        frame->getChildByTag<ClickableButtonSprite>(enhanced ? kNormalTabTag : kEnhancedTabTag);
    chosen->updateButtonSpriteBackGroundImage("ui_tab_manual_card_on.png");
    chosen->getLabel()->setColor(kWhite);
    chosen->setIsCanTouch(false);
    if (other != nullptr) {
        other->updateButtonSpriteBackGroundImage("ui_tab_manual_card_off.png");
        other->getLabel()->setColor(kTabOffColor);
        other->setIsCanTouch(true);
    }
    if (enhanced) {
        onResponseEnhanceGeneralCardTabBtnClickedEvent();
    } else {
        onResponseNormalGeneralCardTabBtnClickedEvent();
    }
}

// A press on a picture counts as a press on the tab of that form. The frame carries no tag, so it
// is found as the page node that has the normal tab as a child.
void GameManualLayer::onReponseCardClickEvent(Node* card) {
    Node* frame = nullptr;
    for (const WeakRef<Node>& node : cardPage_) {
        if (node && node->getChildByTag(kNormalTabTag) != nullptr) {
            frame = node.get();
        }
    }
    if (frame != nullptr) {
        // The tab goes through the same check as a direct touch, so pressing the picture whose
        // text is already shown changes nothing.
        onTabOfDescription(frame->getChildByTag(card->getTag() == kRightCardTag ? kEnhancedTabTag
                                                                                : kNormalTabTag));
    }
}

void GameManualLayer::onResponseNormalGeneralCardTabBtnClickedEvent() {
    fillDescription(false);
}

// Besides changing the text, this removes the guide if one is on the layer.
void GameManualLayer::onResponseEnhanceGeneralCardTabBtnClickedEvent() {
    if (Node* guide = getChildByTag(kGuideTag)) {
        guide->removeFromParent();
    }
    fillDescription(true);
}

// Replaces the text inside the existing scroll view. It needs both the scroll view and a selected
// card tile; without either it returns and enhancedShown_ keeps its value.
void GameManualLayer::fillDescription(bool enhanced) {
    auto* scroll = getChildByTag<ExtScrollView>(kDescriptionTag);
    const GeneralCardSprite* tile = currentCardTile_.get();
    if (scroll == nullptr || tile == nullptr) {
        return;
    }
    auto* text = dynamic_cast<CardCharacterDescribeLayer*>(scroll->getContainer());
    if (text == nullptr) {
        return;
    }
    text->updateLayerShowGeneralCardContent(tile->card(), enhanced);
    // The new text has to be in place before this, because its length sets the content size. The
    // offset then returns the view to the first line, whatever had been scrolled before.
    scroll->setContentSize(text->getContentSize());
    scroll->setContentOffset({0, text->getViewSize().height - text->getContentSize().height});
    enhancedShown_ = enhanced;
}

// Puts up the picture that compares the two forms. If a tip is already up, the call does nothing,
// so hideTip has one to remove.
void GameManualLayer::showTip() {
    if (tip_) {
        return;
    }
    const float w = winWidth();
    Sprite* tip = addSprite(this, "ui_manual_ragecardtip_tipimg03.png", {w * 0.5F - 228, 195},
                            {.z = kContentZ + 1});
    const float tw = tip->getWidth();
    const float top = tip->getHeight() - 50;
    // The two forms stand at a quarter and three quarters of the tip's width, each with its own
    // label colour and picture.
    for (const auto& [x, label, color, picture] :
         {std::tuple{tw / 4, kNormalFormLabel, kNormalTipColor,
                     "ui_manual_ragecardtip_tipimg01.png"},
          std::tuple{tw * 3 / 4, kEnhancedFormLabel, kEnhancedTipColor,
                     "ui_manual_ragecardtip_tipimg02.png"}}) {
        addLabel(tip, labels()[label], {x, top},
                 {.font = kFontBody,
                  .scale = 0.82F,
                  .color = color,
                  .anchor = kAnchorTop,
                  .width = 150});
        Sprite* image = addSprite(tip, picture, {x, top});
        // The label hangs down from `top`, and the picture's centre is one full height above it.
        // With `top` at 250 and a picture 80 high, the picture covers 290 to 370, which leaves 40
        // between it and the text.
        image->setPositionY(top + image->getHeight());
    }
    tip_ = tip;
}

// Forgetting the tip as well as removing it is what lets showTip put up a new one.
void GameManualLayer::hideTip() {
    removeAndForget(tip_);
}

} // namespace grumbleton
