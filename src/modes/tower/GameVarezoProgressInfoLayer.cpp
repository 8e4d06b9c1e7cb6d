/*
 * Runs the tower screen: floor column, hero slots, and a bottom panel that changes with the state
 * of the run. The slots' state lives in slots_, with slotSprites_ as its picture under the same
 * indices, so both have to change together. Touching a slot slides the hero choice in; its
 * confirmed cards fill slots, and closing it redraws the panel, asking for more heroes or for a
 * confirmation. Start, restart, revive and confirm go out through callbacks_, which must be
 * registered before the player can touch anything. A touch blocker covers the slides and the pause
 * before the choice closes by itself.
 */
#include "modes/tower/GameVarezoProgressInfoLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "modes/tower/GameVarezoBossSprite.h"
#include "modes/tower/GameVarezoHeroSelectLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/TowerTexts.h"
#include "widgets/GameUiTip.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

using Screen = GameVarezoProgressInfoLayer;

constexpr int kColumnPriority = -7;
constexpr int kButtonPriority = -9;
constexpr int kPanelButtonPriority = -12;
// Far below the other priorities here, as the blocker has to come before all the buttons of this
// screen.
constexpr int kBlockerPriority = -131;
constexpr int kBlockerTag = 4103;
constexpr int kTipZ = 255;
constexpr Color kWarning{236, 52, 50};
constexpr float kSlideSeconds = 0.5F;
constexpr float kPanelScale = 0.95F;
constexpr float kTitleRibbonWidth = 270; ///< The words' room on the floor title.
constexpr Point kPanelPlace{-100, 97};   ///< From the middle of the bottom edge.
/// The tower column starts above the bottom panel's buttons and ends short of the window's top.
constexpr float kColumnBottom = 146;
constexpr float kColumnTop = 10;
constexpr float kSlotScale = 0.85F;
/// The hero choice covers the titles; the slots and the return button stay above it.
constexpr int kSelectionZ = 4;
constexpr int kAboveSelectionZ = 5;

// The tower's texts.
constexpr std::size_t kNameText = 3;
constexpr std::size_t kChooseCountText = 7;
constexpr std::size_t kConfirmText = 9;
constexpr std::size_t kReadyText = 19;
constexpr std::size_t kChooseTitle = 20;
constexpr std::size_t kOverTitle = 21;
constexpr std::size_t kClimbedText = 29;
constexpr std::size_t kContinueText = 40;
constexpr std::size_t kStartText = 41;
constexpr std::size_t kReviveText = 42;
constexpr std::size_t kRestartText = 50;

std::vector<int> slotThresholds() {
    const ArrayList<int> needed = gameData().heroLevels().towerSlotRequirements();
    return {needed.begin(), needed.end()};
}

int boughtHeroes() {
    return gameData().heroes().getAlreadyPurchaseHeroCountNumber();
}

// The label is placed and fitted in the button's unscaled size: a button 300 by 90 leaves the
// words 264 by 78 at any scale. Callers that lay things out around the button multiply its width
// or height by the scale themselves.
ClickableButtonSprite* panelButton(const char* picture, const std::string& text, float scale) {
    auto* button = ClickableButtonSprite::create(
        picture, ClickableButtonLabelStyle{.text = text, .scale = 1.6F}, "", kPanelButtonPriority,
        true, true);
    button->setScale(scale);
    button->setLabelPosition(button->getWidth() / 2, button->getHeight() / 2);
    // A long caption takes two lines, and shrinks only as far as it must to stay on its button.
    if (ExLabelBMFont* label = button->getLabel()) {
        label->setAlignment(TextAlignment::Center);
        label->shrinkToFit(Size{button->getWidth() - 36, button->getHeight() - 12});
    }
    return button;
}

void addChooseTitle(Node* back) {
    const Size size = back->getContentSize();
    addLabel(back, towerTexts()[kChooseTitle], {size.width / 2, size.height - 19},
             {.scale = 1.65F, .width = 500, .fitWidth = size.width - 40});
}

} // namespace

// floorCopy_ reads progress_ and not the parameter, which has been moved from by then, so
// progress_ has to be declared before it. The copy keeps the floor count the screen was opened
// with.
GameVarezoProgressInfoLayer::GameVarezoProgressInfoLayer(GameVarezoProgressInfo progress)
    : DialogLayer(kPriority),
      progress_(std::move(progress)),
      floorCopy_(progress_.passedFloorCount) {}

GameVarezoProgressInfoLayer::~GameVarezoProgressInfoLayer() = default;

bool GameVarezoProgressInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    // Comes first because the slot sprites and the panel both ask slots_ what to show. In the same
    // way panel_ has to exist before showPanelView() draws into it.
    slots_ = std::make_unique<TowerSlots>(progress_, slotThresholds(), boughtHeroes());
    addFrame();
    addTitles();
    addTowerColumn();
    auto* panel = Node::create();
    panel->setScale(kPanelScale);
    panel_ = addChild(panel);
    addButtons();
    addHeroSlots();
    showPanelView();
    addCornerButtons();
    return true;
}

void GameVarezoProgressInfoLayer::registerGameVarezoProgressInfoLayerClickResponseDelegate(
    Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

// Building

void GameVarezoProgressInfoLayer::addFrame() {
    // The larger of the two ratios is taken. A picture of 1280 by 720 in a window of 1600 by 720
    // gives 1.25 and 1, so it is drawn at 1.25, 900 high, and cut at top and bottom.
    Sprite* backdrop = addSprite(this, "u_devilstower_bg.png", winCenter());
    // Covers any window, however wide.
    backdrop->setScale(
        std::max(winWidth() / backdrop->getWidth(), winHeight() / backdrop->getHeight()));
    Sprite* left = Sprite::create("ui_devilstower_frame_a_03.png");
    addNode(this, left, {left->getWidth() / 2, winHeight() / 2}, {.z = 1});
    Sprite* right = Sprite::create("ui_devilstower_frame_a_04.png");
    addNode(this, right, {winWidth() - right->getWidth() / 2, winHeight() / 2}, {.z = 1});
}

void GameVarezoProgressInfoLayer::addTitles() {
    Sprite* name = Sprite::create(kTitleRibbon);
    addNode(this, name, {winWidth() / 2 - 100, winHeight() - name->getHeight() / 4 - 25}, {.z = 3});
    addLabel(name, towerTexts()[kNameText], name->getContentCenter() + Point{0, 23},
             {.scale = 1.9F, .fitWidth = titleRibbonRoom(*name)});

    Sprite* title = Sprite::create("ui_devilstower_titlebg.png");
    addNode(this, title, {winWidth() / 2 - 100, winHeight() - title->getHeight() / 4 - 70},
            {.z = 2});
    const Point place = title->getContentCenter() + Point{0, 14};
    // A climbed tower has no next floor to name, so a plain text takes the title's place.
    if (isTowerClimbed(progress_)) {
        // The name's ribbon hangs over the top of this one: the words keep to its uncovered part.
        addLabel(title, towerTexts()[kClimbedText], place + Point{0, -5},
                 {.scale = 1.9F, .fitWidth = kTitleRibbonWidth, .fitHeight = 38});
    } else {
        // The floor to fight, not the last one won: 4 passed floors give floor 5.
        addColorLabel(title, towerFloorTitle(int{progress_.passedFloorCount} + 1), place,
                      {.scale = 2});
    }
}

void GameVarezoProgressInfoLayer::addTowerColumn() {
    auto* content = Node::create();
    Sprite* base = Sprite::create("u_bg_devilstower_tower_01.png");
    addNode(content, base, base->getContentCenter());
    const float baseHeight = base->getHeight();
    float floorHeight = 0;
    const auto floors = static_cast<int>(progress_.floorBossInfo.size());
    // Each band overlaps the one beneath by 2. With a base 200 high and floors of 150, floor 1 has
    // its centre at 273 and floor 2 at 421, 148 apart. The place follows from the number, so a
    // band that could not be made leaves its own place empty and the later ones stay where they
    // belong.
    for (int number = 1; number <= floors; ++number) {
        auto* band = GameVarezoBossSprite::create(static_cast<std::uint8_t>(number));
        if (band == nullptr) {
            continue;
        }
        floorHeight = band->getHeight();
        addNode(
            content, band,
            {band->getWidth() / 2 + 0, baseHeight + static_cast<float>(number - 1) * floorHeight +
                                           floorHeight / 2 - 2.0F * static_cast<float>(number)});
        band->getCurrentGameVarezoBossSprite()->setHoldForTip({this, &Screen::showBossTip},
                                                              {this, &Screen::removeTips});
        // A floor may offer no supply, whereas the boss button exists on every band made here.
        if (auto* supplies = band->getSupplyBackgroundSprite()) {
            supplies->setHoldForTip({this, &Screen::showSupplyTip}, {this, &Screen::removeTips});
        }
        bosses_.emplace_back(band);
    }
    Sprite* top = Sprite::create("u_bg_devilstower_tower_03.png");
    // One overlap for each floor and one for the top. With the base at 200, ten floors of 150 and
    // a top of 300 this gives 200 + 1500 + 300 - 22 = 1978. The top's lower edge is then at 1678,
    // 2 under the upper edge of floor 10.
    const float columnHeight = baseHeight + static_cast<float>(floors) * floorHeight +
                               top->getHeight() - 2.0F * static_cast<float>(floors + 1);
    addNode(content, top, {top->getWidth() / 2, columnHeight - top->getHeight() / 2});
    content->setContentSize({base->getWidth(), columnHeight});

    // Whole floors only, between the bottom panel and the window's top edge, so that no floor's
    // supplies or rewards start out under the panel or cut by the edge.
    const float storey = floorHeight - 2;
    // The height of one floor as it shows, without the overlap. A window 768 high leaves 612;
    // floors of 148 fit 4 times, so the view is 592 high. At least one row is kept in a very low
    // window. If no band was made, storey is negative and the division is avoided.
    const int rows =
        storey > 0
            ? std::max(1, static_cast<int>((winHeight() - kColumnBottom - kColumnTop) / storey))
            : 1;
    const Size visible{base->getWidth(),
                       std::min(storey > 0 ? static_cast<float>(rows) * storey
                                           : winHeight() - kColumnBottom - kColumnTop,
                                columnHeight)};
    auto* view = VerticalScrollView::createWithBar(content, visible, kColumnPriority);
    view->setIsControlScrollView(true);
    view->setScrollBarVisible(false);
    addNode(this, view, {winWidth() / 2 - 502, kColumnBottom});
    // A tower that fits whole needs no scrolling. The test also keeps the clamp below valid, since
    // its upper bound is then at least 2.
    if (!bosses_.empty() && floors > rows) {
        // The lowest floor shown, chosen so that the next to fight lies in the middle rows.
        const int next = std::min<int>(progress_.passedFloorCount, floors - 1) + 1;
        // With 6 of 20 floors passed and 4 rows, next is 7 and lowest is 7 - 1 = 6, so floors 6 to
        // 9 show. The bounds keep the view from running past floor 1 or the last floor.
        const int lowest = std::clamp(next - (rows - 1) / 2, 1, floors - rows + 1);
        // The lower edge of that floor by the same sum as in the loop: floor 6 with a base of 200
        // and floors of 150 begins at 200 + 750 - 12 = 938, and the content is moved down by as
        // much.
        const float bottom = baseHeight + static_cast<float>(lowest - 1) * floorHeight -
                             2.0F * static_cast<float>(lowest);
        view->getScrollView()->setContentOffset({0, -bottom});
    }
    NineSliceSprite* shadow = addPanel(this, "u_devilstower_shadowtransition_01.png",
                                       {winWidth(), 40}, {winWidth() / 2, 20});
    shadow->setOpacity(200);
}

void GameVarezoProgressInfoLayer::addButtons() {
    specialCards_ = addChild(GameSpecifiedCardBtnInfoLayer::create(
                                 Point{winWidth() - 285, winHeight() - 90}, kColumnPriority,
                                 GameSpecifiedCardBtnInfoLayer::kPicture, 1.0F),
                             kTipZ);
    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    // One button for two jobs: it closes the hero choice while that is open and otherwise leaves
    // the screen.
    back->registSubButtonClickDelegate([this](Node*) { onResponseReturnBtnClickedEnd(); });
    addNode(this, back, {winWidth() - 75, 58}, {.z = kAboveSelectionZ});

    auto* tip = GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", true,
                                            kButtonPriority, true);
    tip->registSubButtonClickDelegate([this](Node* button) {
        playSound(sounds::kButton);
        callbacks_.rulesTip(button);
    });
    // Kept so that setUnderlyingTouchable() can switch it off under the hero choice.
    tipButton_ = addNode(this, tip, {winWidth() - 262, 58}, {.z = 1});
}

void GameVarezoProgressInfoLayer::addHeroSlots() {
    for (int slot = 0; slot < TowerSlots::kCount; ++slot) {
        auto* sprite = GameVarezoSelfHeroSprite::create(slots_->heroID(slot));
        // The slots hang from the window's top, each 5 closer than its scaled height. A sprite 160
        // high becomes 136, so the first centre is 72 under the top edge and each next one 131
        // lower.
        const Size size = sprite->getContentSize();
        // A little smaller than drawn, so that the column stays clear of the return button.
        const float height = size.height * kSlotScale;
        addNode(this, sprite,
                {winWidth() - size.width * kSlotScale / 2 - 12,
                 winHeight() - static_cast<float>(slot) * (height - 5) - height / 2 - 4},
                {.scale = kSlotScale, .z = kAboveSelectionZ});
        sprite->registTouchEventListener({this, &Screen::showHeroTip}, {},
                                         {this, &Screen::removeTips}, {});
        sprite->registerGameVarezoSelfHeroSpriteClickResponseDelegate(
            {this, &Screen::onResponseSelectHeroBtnClickedEndOnGameVarezoProgressInfoLayer},
            {this, &Screen::onResponseReplaceHeroBtnClickedEndOnGameVarezoProgressInfoLayer}, {});
        // The handler for taking a hero out gets just the node, and reads from this tag which slot
        // to empty.
        sprite->setTag(slot);
        // A slot with a hero needs nothing more, because the sprite was created with the hero's
        // id.
        switch (slots_->look(slot)) {
        case TowerSlots::Look::Locked:
            sprite->setGameVarezoSelfHeroLockSprite(true, slots_->required(slot));
            break;
        case TowerSlots::Look::NextRun:
            sprite->createNextChallengeBecomeEffectiveLabel();
            break;
        case TowerSlots::Look::Free:
            sprite->showHeroCanSelectStatusParticleSystem();
            break;
        case TowerSlots::Look::Hero:
            break;
        }
        // Every slot adds its sprite, whatever its look, so the index in slotSprites_ is the
        // slot's number. Filling and unlocking rely on that.
        slotSprites_.emplace_back(sprite);
    }
}

std::vector<GameVarezoSelfHeroSprite*> GameVarezoProgressInfoLayer::getAllGameVarezoSelfHeroSprite()
    const {
    std::vector<GameVarezoSelfHeroSprite*> sprites;
    // Nothing is filtered out, so the place in the result is still the slot's number; a sprite
    // that is gone would show as null.
    for (const auto& sprite : slotSprites_) {
        sprites.push_back(sprite.get());
    }
    return sprites;
}

// The panel

void GameVarezoProgressInfoLayer::showPanelView() {
    // Picks the panel from the progress the layer was given. Later changes of the panel are drawn
    // directly by the handlers.
    switch (towerPanelViewOf(progress_)) {
    case TowerPanelView::NeedSelect:
        drawNeedSelectHeroView(slots_->needCount());
        break;
    case TowerPanelView::Start:
        drawStartGameView();
        break;
    case TowerPanelView::Restart:
        drawRestartGameView();
        break;
    }
}

// Empties the panel for a new view and returns the new plate, 110 wider than its picture. The
// references to the old button and energy label are dropped with the children they pointed to. The
// clear animation hangs on the layer and not on the panel, so it has to be removed by itself. The
// position is set anew because the start view moves the panel to the origin.
NineSliceSprite* GameVarezoProgressInfoLayer::clearPanel(const char* background) {
    panel_->removeAllChildren();
    panelButton_.reset();
    energyLabel_.reset();
    removeAndForget(clearedAnimation_);
    panel_->setPosition({winWidth() / 2 + kPanelPlace.x, kPanelPlace.y});
    Sprite* size = Sprite::create(background);
    return addPanel(panel_.get(), background, {size->getWidth() + 110, size->getHeight()}, {});
}

void GameVarezoProgressInfoLayer::drawNeedSelectHeroView(int count) {
    NineSliceSprite* back = clearPanel("ui_devilstower_txtbg_01.png");
    const Size size = back->getContentSize();
    addChooseTitle(back);
    addLabel(back, formatText(towerTexts()[kChooseCountText], count),
             {size.width / 2, size.height / 2 - 16}, {.scale = 1.4F, .color = kWarning});
}

void GameVarezoProgressInfoLayer::drawConfirmelectHeroView() {
    NineSliceSprite* back = clearPanel("ui_devilstower_txtbg_01.png");
    const Size size = back->getContentSize();
    addChooseTitle(back);
    ClickableButtonSprite* confirm =
        panelButton("ui_button_shop_PopUpBox_buy_gold.png", towerTexts()[kConfirmText], 1.2F);
    // On a plate 900 wide with a button 200 wide, the button's centre is at 730 and its left edge
    // at 610. The words then get 730 - 120 - 36 = 574, from 18 to 592, which leaves the margin on
    // both sides.
    const float buttonX = size.width - confirm->getWidth() * 1.2F / 2 - 50;
    // Left of the button the words take two lines under the title rather than shrink to one,
    // clear of the plate's rim and of the button.
    constexpr float kMargin = 18;
    const float room = buttonX - confirm->getWidth() * 0.6F - 2 * kMargin;
    addLabel(back, towerTexts()[kReadyText], {kMargin + room / 2, size.height / 2 - 17},
             {.scale = 1.4F,
              .color = kWarning,
              .width = room,
              .alignment = TextAlignment::Center,
              .fitWidth = room,
              .fitHeight = size.height - 50});
    confirm->registTouchEventListener({}, {this, &Screen::onResponseConfirmBtnClicked}, {});
    panelButton_ = addNode(back, confirm, {buttonX, size.height / 2 - 17});
}

void GameVarezoProgressInfoLayer::drawStartGameView() {
    // Clears the panel by hand instead of through clearPanel(), because this view puts the panel
    // at the origin and places one or two plates on it itself.
    panel_->removeAllChildren();
    panelButton_.reset();
    energyLabel_.reset();
    removeAndForget(clearedAnimation_);
    panel_->setPosition({});
    // A new run shows one plate with the start button and the energy left. A run under way shows
    // two, continue on the right and restart on the left.
    const bool isNewRun = progress_.progressTail3 == GameVarezoProgressInfo::kNewRun;
    Sprite* size = Sprite::create("ui_devilstower_txtbg_02.png");
    NineSliceSprite* back =
        addPanel(panel_.get(), "ui_devilstower_txtbg_02.png", size->getContentSize(),
                 {winWidth() / 2 + (isNewRun ? -100.0F : 90.0F), 50});
    ClickableButtonSprite* start =
        panelButton("ui_button_shop_PopUpBox_buy_gold.png",
                    towerTexts()[isNewRun ? kStartText : kContinueText], 1.25F);
    start->registTouchEventListener({}, [this](Node*) { onResponseStartBtnClicked(); }, {});
    const Point place = back->getContentCenter() + Point{0, 10};
    panelButton_ = addNode(back, start, place);
    if (isNewRun) {
        Sprite* plate = Sprite::create("ui_bg_vigor_devilstower.png");
        // Sits on the start button and overlaps it by 10: with a button 80 high and a plate 60
        // high its centre is 50 + 30 - 10 = 70 above the button's.
        addNode(back, plate,
                place + Point{0, start->getHeight() * 1.25F / 2 + plate->getHeight() / 2 - 10});
        energyLabel_ =
            addLabel(plate, "", plate->getContentCenter() + Point{10, -6}, {.font = kFontAmount});
        // The label is created empty and filled here, so the text is formatted in a single place.
        // Returning at once leaves out the restart button, and energyLabel_ exists in this view
        // alone.
        updateVarezoGameEnergyTimesLabel();
        return;
    }
    NineSliceSprite* second = addPanel(panel_.get(), "ui_devilstower_txtbg_02.png",
                                       size->getContentSize(), {winWidth() / 2 - 258, 50});
    ClickableButtonSprite* restart =
        panelButton("ui_button_shop_PopUpBox_buy_exit.png", towerTexts()[kRestartText], 1.25F);
    // Both restart buttons end in the same handler, which passes the button on; this tag and
    // kRestartViewTag are what tells them apart.
    restart->setTag(kRestartRunTag);
    restart->registTouchEventListener({}, {this, &Screen::onResponseRestartBtnClicked}, {});
    addNode(second, restart, second->getContentCenter() + Point{0, 10});
}

void GameVarezoProgressInfoLayer::drawRestartGameView() {
    NineSliceSprite* back = clearPanel("ui_devilstower_txtbg_01.png");
    const Size size = back->getContentSize();
    // This view asks playerInfo() for the climbed state, the reward and the revival, not the
    // layer's own progress_, so playerInfo() must be up to date before it is drawn.
    const bool isCleared = isTowerClimbed(playerInfo().getCurrentPlayerGameVarezoProgressInfo());
    addLabel(back, towerTexts()[kOverTitle], {size.width / 2, size.height + 24},
             {.scale = 1.65F, .width = 460});
    addSprite(back, isCleared ? "ui_devilstower_txtbg_die.png" : "ui_devilstower_txtbg_allwin.png",
              {60, size.height - 35});
    if (isCleared) {
        Armature* cleared = addNode(this, Armature::create("devilstower_clear"), winCenter());
        // Loops until clearPanel() or drawStartGameView() removes it through clearedAnimation_.
        cleared->playByIndex(0, Looping::Forever);
        clearedAnimation_ = cleared;
    }
    const BattleReward won = gameData().tower().totalReward(
        playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount);
    const struct {
        const char* icon;
        std::uint32_t amount;
        float x;
    } sums[] = {{"ui_icon_hardcurrencybig.png", won.diamonds, -108},
                {"ui_icon_softcurrencybig.png", won.gold, -25},
                {"ui_icon_experience.png", won.experience, 62}};
    for (const auto& sum : sums) {
        addSprite(back, sum.icon, {size.width / 2 + sum.x, size.height - 19}, {.scale = 0.7F});
        addLabel(back, formatText("%d", static_cast<int>(sum.amount)),
                 {size.width / 2 + sum.x + 16, size.height - 20},
                 {.font = kFontAmount, .scale = 0.7F, .anchor = kAnchorLeft});
    }
    ClickableButtonSprite* relive =
        panelButton("ui_button_shop_PopUpBox_buy_diamond.png", towerTexts()[kReviveText], 1.2F);
    relive->registTouchEventListener({}, [this](Node*) { onResponseReliveBtnClicked(); }, {});
    // Revive and restart stand at equal distances from the middle: with buttons 200 wide, 170 to
    // the right and 170 to the left.
    addNode(back, relive, {size.width / 2 + relive->getWidth() - 30, size.height / 2 - 17});
    // The button stays in view but grey and dead when no revival is offered, or when the screen
    // was opened with no floor passed.
    if (!isTowerRevivalOffered(playerInfo().getCurrentPlayerGameVarezoProgressInfo()) ||
        floorCopy_ == 0) {
        relive->setIsShowGray(true);
        relive->setIsCanTouch(false);
    }
    ClickableButtonSprite* restart =
        panelButton("ui_button_shop_PopUpBox_buy_gold.png", towerTexts()[kRestartText], 1.2F);
    restart->setTag(kRestartViewTag);
    restart->registTouchEventListener({}, {this, &Screen::onResponseRestartBtnClicked}, {});
    addNode(back, restart, {size.width / 2 - restart->getWidth() + 30, size.height / 2 - 17});
}

void GameVarezoProgressInfoLayer::updayeGameVarezoSurplusTimesAndMaxTimes(std::uint8_t remaining,
                                                                          std::uint8_t most) {
    // Changes the numbers and not the label; updateVarezoGameEnergyTimesLabel() has to follow for
    // the player to see them.
    progress_.progressTail1 = remaining;
    progress_.progressTail2 = most;
}

void GameVarezoProgressInfoLayer::updateVarezoGameEnergyTimesLabel() {
    // Does nothing in views without the label, so it may be called in any state of the panel.
    if (energyLabel_) {
        energyLabel_->setString(
            formatText("%u/%u", int{progress_.progressTail1}, int{progress_.progressTail2}));
    }
}

void GameVarezoProgressInfoLayer::showVarezoGameEnergyConsumeAnimation() {
    // Energy is spent on starting a new run, so continuing one shows nothing. The label must still
    // be there, which means this has to run before the panel is redrawn.
    if (progress_.progressTail3 != GameVarezoProgressInfo::kNewRun || !energyLabel_) {
        return;
    }
    // Stops at 0, because the count is unsigned and would wrap round to a large number.
    if (progress_.progressTail1 > 0) {
        --progress_.progressTail1;
    }
    updateVarezoGameEnergyTimesLabel();
    Node* plate = energyLabel_->getParent();
    // Takes back the 10 by which the label stands right of the plate's middle, so the burst and
    // the cost start from the centre line.
    const Point place = energyLabel_->getPosition() - Point{10, 0};
    burstParticles(plate, "particle_eng_cost_03.plist", place, 2, 0.9F);
    Sprite* cost = addSprite(plate, "ui_vigor_cost_devilstower.png", place, {.z = 1});
    // Rises 55, then 20 more while it fades, and takes itself off the plate after 0.8 seconds, so
    // nobody has to keep track of it.
    cost->runAction(
        sequence(moveBy(0.4F, {0, 55}), spawn(moveBy(0.3F, {0, 20}), fadeOut(0.4F)), removeSelf()));
}

void GameVarezoProgressInfoLayer::updateStartGameBtnSprite() {
    for (const auto& slot : slotSprites_) {
        if (slot && slot->getCurrentSelectHeroID() != 0) {
            slot->clearCurrentHeroSlotCanSelectHeroStatusSprite();
            slot->updateReplaceGameVarezoSelfHeroBtnSprite(true);
        }
    }
    // Handed to the panel as an action instead of being called here, because the redraw removes
    // the panel's children, the confirm button among them.
    panel_->runAction(call([this](Node*) { funcConfirmToStartCallBack(); }));
}

void GameVarezoProgressInfoLayer::funcConfirmToStartCallBack() {
    drawStartGameView();
    // Has to follow the drawing, which sets the panel to the origin. The move of 100 upwards then
    // ends exactly there again.
    panel_->setPosition({0, -100});
    panel_->runAction(easeExponentialIn(moveBy(0.9F, {0, 100})));
}

void GameVarezoProgressInfoLayer::updateHeroAndHeroSlotLockStatusWhenGameManualQuit() {
    if (heroSelection_) {
        // Every bought hero's card is refreshed, not just the new ones; for a card without a lock
        // the removal has nothing to do.
        for (GameVarezoHeroCardSprite* card :
             heroSelection_->getAllVarezoHeroCardSpriteArrayList()) {
            if (card->getHeroCardInfo().getHeroBoughtStatus()) {
                card->updateCurrentVarezoHeroCardSpriteStatus();
            }
        }
    }
    // Goes through the slots that the present number of bought heroes has opened. One that counts
    // from the next run gets its label. One free now lights up if the hero choice is closed; while
    // it is open, closeHeroSelection() does that later.
    for (const int slot : slots_->unlockFor(boughtHeroes())) {
        GameVarezoSelfHeroSprite* sprite = slotSprites_[static_cast<std::size_t>(slot)].get();
        sprite->setGameVarezoSelfHeroLockSprite(false);
        if (slots_->look(slot) == TowerSlots::Look::NextRun) {
            sprite->createNextChallengeBecomeEffectiveLabel();
        } else if (!heroSelection_) {
            sprite->showHeroCanSelectStatusParticleSystem();
        }
    }
    // An open choice has to learn the new count, or it would go on treating the slots as full.
    // With the choice closed, the panel's own number is redrawn instead.
    if (heroSelection_) {
        heroSelection_->setCurrentNeedSelectHeroCountNumberValue(slots_->needCount());
    } else if (towerPanelViewOf(progress_) == TowerPanelView::NeedSelect) {
        drawNeedSelectHeroView(static_cast<int>(slots_->freeSlots().size()));
    }
}

// The hero choice

void GameVarezoProgressInfoLayer::onResponseSelectHeroBtnClickedEndOnGameVarezoProgressInfoLayer(
    Node* /*slot*/) {
    // The slots stay above the open choice, so they can still be touched; a second choice must not
    // be laid over the first.
    if (heroSelection_) {
        return;
    }
    playSound("SFX_General_OpenWindow.mp3");
    // Gathers the heroes already in slots, to tick their cards and to give the choice its starting
    // list.
    std::vector<std::uint16_t> seated;
    for (const auto& slot : slotSprites_) {
        slot->clearCurrentHeroSlotCanSelectHeroStatusSprite();
        if (slot->getCurrentSelectHeroID() != 0) {
            slot->updateReplaceGameVarezoSelfHeroBtnSprite(false);
            seated.push_back(slot->getCurrentSelectHeroID());
        }
    }
    setUnderlyingTouchable(false);
    // Holds off touches until the slide has ended; the call at the end of the sequence takes it
    // away.
    addBlocker();
    auto* selection = GameVarezoHeroSelectLayer::create();
    selection->registerGameVarezoSelfHeroSpriteClickResponseDelegate(
        {this, &Screen::onResponseConfirmSelectedHeroBtnClickedEndOnGameVarezoHeroSelectLayer},
        [this](Node* button) { callbacks_.manual(button); });
    // Starts one window height above its place, and the move brings it down by the same amount to
    // 0.
    heroSelection_ = addNode(this, selection, {0, winHeight()}, {.z = kSelectionZ});
    selection->runAction(sequence(easeExponentialIn(moveBy(kSlideSeconds, {0, -winHeight()})),
                                  call([this](Node*) { removeBlocker(); })));
    // The layer begins with a count of 0, which it takes for full, so this is set before the
    // blocker goes and cards can be touched.
    selection->setCurrentNeedSelectHeroCountNumberValue(slots_->needCount());
    for (GameVarezoHeroCardSprite* card : selection->getAllVarezoHeroCardSpriteArrayList()) {
        const auto id = static_cast<std::uint16_t>(card->getHeroCardInfo().getHeroCardID());
        if (std::ranges::find(seated, id) != seated.end()) {
            card->updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(true);
        }
    }
    selection->setAllSelectedGameVarezoSelfHeroArrayList(seated);
}

void GameVarezoProgressInfoLayer::
    onResponseConfirmSelectedHeroBtnClickedEndOnGameVarezoHeroSelectLayer(Node* node) {
    auto* card = static_cast<GameVarezoHeroCardSprite*>(node);
    const auto heroID = static_cast<std::uint16_t>(card->getHeroCardInfo().getHeroCardID());
    bool isSeated = false;
    // The choice also reports cards touched while the slots are full, seated or unbought heroes
    // included, so both are checked here again.
    for (const auto& slot : slotSprites_) {
        isSeated = isSeated || slot->getCurrentSelectHeroID() == heroID;
    }
    if (isSeated || !card->getHeroCardInfo().getHeroBoughtStatus()) {
        return;
    }
    const int slot = slots_->fill(heroID);
    // A negative number means that no slot took the hero, and nothing has been changed yet.
    if (slot < 0) {
        return;
    }
    slotSprites_[static_cast<std::size_t>(slot)]->showPlayerCurrentSelectHeroImageSprite(heroID);
    card->updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(true);
    if (!slots_->freeSlots().empty()) {
        return;
    }
    // The last free slot has been filled: the player sees the hero in place for half a second,
    // then the choice closes as if the return button had been pressed. The blocker matters here.
    // If the choice were closed by hand in that time, the delayed call would find none open and
    // leave the tower screen instead.
    addBlocker();
    runAction(sequence(delay(0.5F), call([this](Node*) {
                           removeBlocker();
                           onResponseReturnBtnClickedEnd();
                       })));
}

void GameVarezoProgressInfoLayer::onResponseReplaceHeroBtnClickedEndOnGameVarezoProgressInfoLayer(
    Node* node) {
    // A hero can be taken out while the choice is open; at other times the touch is ignored.
    if (!heroSelection_) {
        return;
    }
    auto* slot = static_cast<GameVarezoSelfHeroSprite*>(node);
    // Read first, since the last step sets the sprite's hero to 0. The hero then has to go from
    // four places, the choice's list, its card's tick, slots_ and the sprite. If one were left
    // out, the hero could not be chosen again or the slot would show something that slots_ does
    // not hold.
    const std::uint16_t heroID = slot->getCurrentSelectHeroID();
    heroSelection_->replaceSepcifiedHeroOnGameVarezoHeroSelectLayer(heroID);
    for (GameVarezoHeroCardSprite* card : heroSelection_->getAllVarezoHeroCardSpriteArrayList()) {
        if (card->getHeroCardInfo().getHeroCardID() == heroID) {
            card->updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(false);
        }
    }
    slots_->empty(slot->getTag());
    slot->showPlayerCurrentSelectHeroImageSprite(0);
}

void GameVarezoProgressInfoLayer::onResponseReturnBtnClickedEnd() {
    // With no choice open the owner is told to go back; the layer does not remove itself.
    if (!heroSelection_) {
        playSound(sounds::kButton);
        callbacks_.back(this);
        return;
    }
    closeHeroSelection();
}

void GameVarezoProgressInfoLayer::closeHeroSelection() {
    setUnderlyingTouchable(true);
    // Covers the slide out. heroSelection_ is still set during that time, so handlers that test it
    // would take the choice for open.
    addBlocker();
    playSound("SFX_General_CloseWindow.mp3");
    // Slides the choice back up by the window height it came down. Only at the end is it removed
    // and are the empty slots lit, so the glow doesn't start under a moving layer.
    heroSelection_->runAction(
        sequence(easeExponentialIn(moveBy(kSlideSeconds, {0, winHeight()})), call([this](Node*) {
                     removeBlocker();
                     removeAndForget(heroSelection_);
                     for (const auto& [key, slot] : slots_->freeSlots()) {
                         slotSprites_[static_cast<std::size_t>(slot)]
                             ->showHeroCanSelectStatusParticleSystem();
                     }
                 })));
    // Slots with a hero get true here and false when the choice opens, which ties their replace
    // button to the open choice.
    for (const auto& slot : slotSprites_) {
        if (slot->getCurrentSelectHeroID() != 0) {
            slot->updateReplaceGameVarezoSelfHeroBtnSprite(true);
        }
    }
    // Drawn at once, so the right panel is already there when the choice uncovers it. With 2 slots
    // still free the panel asks for 2 heroes; with none it offers the confirmation.
    if (!slots_->freeSlots().empty()) {
        drawNeedSelectHeroView(static_cast<int>(slots_->freeSlots().size()));
    } else {
        drawConfirmelectHeroView();
    }
}

// Buttons that the owner answers

void GameVarezoProgressInfoLayer::onResponseStartBtnClicked() {
    playSound(sounds::kGameStart);
    callbacks_.start(this);
}

void GameVarezoProgressInfoLayer::onResponseRestartBtnClicked(Node* button) {
    playSound(sounds::kButton);
    callbacks_.restart(button);
}

void GameVarezoProgressInfoLayer::onResponseReliveBtnClicked() {
    playSound(sounds::kButton);
    callbacks_.relive(this);
}

void GameVarezoProgressInfoLayer::onResponseConfirmBtnClicked(Node* button) {
    playSound(sounds::kButton);
    auto* confirm = static_cast<ClickableButtonSprite*>(button);
    // Blocks repeated confirmations while the owner deals with the first, and lets the player try
    // again after 5 seconds if the panel is still there. The wait runs on the button itself, so it
    // ends with the button when the panel is redrawn.
    confirm->setIsCanTouch(false);
    confirm->runAction(sequence(delay(5), call([](Node* again) {
                                    static_cast<ClickableButtonSprite*>(again)->setIsCanTouch(true);
                                })));
    callbacks_.confirmHeroes(this);
}

// Called with false when the hero choice opens and with true when it closes. The special cards are
// hidden outright because their z order lies above the choice; the others are covered by it and
// just stop answering.
void GameVarezoProgressInfoLayer::setUnderlyingTouchable(bool touchable) {
    if (specialCards_) {
        specialCards_->setVisible(touchable);
    }
    if (tipButton_) {
        tipButton_->setIsCanTouch(touchable);
    }
    // Not every view sets panelButton_. An empty reference gives null in the cast and is passed
    // over.
    if (auto* button = dynamic_cast<TouchSprite*>(panelButton_.get())) {
        button->setIsCanTouch(touchable);
    }
}

void GameVarezoProgressInfoLayer::addBlocker() {
    // There is one blocker at most and calls are not counted, so a single removeBlocker() lets
    // touches through again however often this was called.
    if (!blocker_) {
        blocker_ = addTouchBlocker(this, kBlockerPriority, kTipZ, kBlockerTag);
    }
}

void GameVarezoProgressInfoLayer::removeBlocker() {
    removeAndForget(blocker_);
}

} // namespace grumbleton
