/*
 * Shows the settlement of a finished game: it sorts the local player's rewards, builds the board
 * with many parts still hidden, then plays one timed opening that brings them in and leads on to
 * the gold progress. If a hero has been upgraded, the upgrade layer plays first and its event
 * starts the opening. Afterwards two tabs switch between the local player's view and the others',
 * tubes and reward icons share a single tip, and the return button stops the step timer and calls
 * the owner.
 */
#include "modes/pvp/GamePVPModeSettlementLayerBase.h"

#include <cstdlib>

#include "base/Format.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/pvp/SettlementBoardLook.h"
#include "modes/results/ResultBoard.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {

using namespace settlement_look;

// The room is kept as a bare pointer and is read again after the opening, for instance when a
// reward tip is shown, so it must outlive the board.
GamePVPModeSettlementLayerBase::GamePVPModeSettlementLayerBase(GameRoomAllPlayerInfo* room,
                                                               SettlementResults results,
                                                               GameRewardAssembleInfo bonuses,
                                                               HeroGains heroes,
                                                               NodeCallback heroClick)
    : DialogLayer(kPopupPriority),
      room_(room),
      results_(std::move(results)),
      bonuses_(bonuses),
      heroes_(std::move(heroes)),
      heroClick_(std::move(heroClick)) {}

GamePVPModeSettlementLayerBase::~GamePVPModeSettlementLayerBase() = default;

// Null before initialisation, and also after it when heroes_ is empty, unless a layer has been set
// from outside.
HeroUpgradeAnimationLayer* GamePVPModeSettlementLayerBase::getHeroUpgradeLayer() const {
    return heroUpgrade_;
}

void GamePVPModeSettlementLayerBase::setHeroUpgradeLayer(HeroUpgradeAnimationLayer* layer) {
    heroUpgrade_ = layer;
}

bool GamePVPModeSettlementLayerBase::isOneVersusOne() const {
    return room_->getGameCurrentRoomMode() == GameRoomMode::OneVersusOne;
}

bool GamePVPModeSettlementLayerBase::onInitDialog() {
    // Rewards, role and result are worked out before anything is built: the frame and the identity
    // box depend on the result and the role, and the note depends on the rewards.
    const auto local = static_cast<std::uint16_t>(playerInfo().getPlayerID());
    rewards_ = sortLocalRewards(results_, local, isOneVersusOne());
    const GameRoomPlayerInfo seat = room_->getSingleGameRoomPlayerInfoByPlayerID(local);
    role_ = seat.role;
    won_ = seat.gameResult == SinglePlayerGamePVPModeWinOrLoseInfo::kWon;
    for (const std::uint16_t bonus :
         {bonuses_.lordshipBonus, bonuses_.boostBonus, bonuses_.eventBonus}) {
        bonusesLeft_.add(bonus);
    }

    // addFrame makes plank_, which addNothingEarnedNote hangs its text on, so it has to come
    // first.
    addFrame(won_);
    addIdentityBox(won_);
    addTabs();
    addNothingEarnedNote();

    if (!heroes_.empty()) {
        heroUpgrade_ = addChild(HeroUpgradeAnimationLayer::create(heroes_, heroClick_, false, false,
                                                                  getButtonPriority() - 1),
                                kHeroUpgradeZ);
        // This shortened delay stands only if the layer has no upgraded hero; with one, the
        // opening takes the full delay instead.
        delayBase_ = heroUpgrade_->getDelayAnimationDelta() - 1;
    }
    runAction(
        sequence(delay(1.3F), call(this, &GamePVPModeSettlementLayerBase::createExpAddtionAnimate),
                 delay(3), call(this, &GamePVPModeSettlementLayerBase::removeExpAdditionAnimate)));
    // With an upgraded hero the opening waits for that layer's event. Without one no such event is
    // registered, so the opening is started directly.
    if (heroUpgrade_ && heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->registerResultLayerNextEvent(
            {this, &GamePVPModeSettlementLayerBase::playResultLayerAnimationHeroUpgrade});
    } else {
        playResultLayerAnimationHeroUpgrade();
    }
    return true;
}

// The frame

namespace {
// The first row of reward icons starts this far under the plank's top edge; the note that none
// were earned stands half an icon lower, clear of the banner across the plank's foot.
constexpr float kRewardGridTop = 48;
constexpr float kNothingEarnedDrop = 55;
} // namespace

void GamePVPModeSettlementLayerBase::addNothingEarnedNote() {
    // The local player's view would stand empty after a game that earned nothing: the plank says
    // so where the icons would stand, in words that suit a win or a loss. The note belongs to that
    // view alone, so the other players' rows hide it.
    if (!rewards_.all.empty()) {
        return;
    }
    // The plank is transparent until the opening drops it in; cascading keeps the note out of
    // sight with it.
    plank_->setCascadeOpacityEnabled(true);
    const Size size = plank_->getContentSize();
    ExLabelBMFont* note =
        addLabel(plank_.get(),
                 gameString(won_ ? "UiString_Settlement_NothingEarnedWon"
                                 : "UiString_Settlement_NothingEarned"),
                 {size.width / 2, size.height - kRewardGridTop - kNothingEarnedDrop},
                 {.font = kFontBody,
                  .color = kInkColor,
                  .width = size.width - 80,
                  .alignment = TextAlignment::Center});
    note->setBalancedLines(true);
    nothingEarned_ = note;
}

void GamePVPModeSettlementLayerBase::addFrame(bool won) {
    const Size window = winSize();
    addChild(ColorLayer::create(Rgba{kBlack, 150}));
    // Never added to the tree: it is made to learn the picture's height, which the panel doubles
    // while it spans the window.
    Sprite* probe = Sprite::create("ui_background_Scoreboard.png");
    NineSliceSprite* panel =
        addPanel(this, "ui_background_Scoreboard.png",
                 {window.width, probe->getContentSize().height * 2}, winCenter());
    panel->setOpacity(0);
    panel->runAction(fadeIn(kFadeSeconds));
    // rays_ stays null after a loss, so the opening has to test it.
    if (won) {
        rays_ = addVictoryRays(this, {window.width / 2, window.height / 2 + 170});
        rays_->setTag(kRaysTag);
    }
    addFloodlights(this, won, window.height / 2, kFadeSeconds);

    // Hung by the top edge, so that the stretching in dropIn leaves that edge in place. The y puts
    // the plank's middle 45 below the window's.
    plank_ = addSprite(this, "ui_Scoreboard_pvp_bg.png", {}, {.anchor = Point{0.5F, 1}});
    plank_->setPosition(window.width / 2 + 10,
                        window.height / 2 + plank_->getContentSize().height / 2 - 45);
    plank_->setOpacity(0);
    banner_ = addSprite(this, won ? "ui_Scoreboard_pvp_flag01.png" : "ui_Scoreboard_pvp_flag02.png",
                        {}, {.anchor = Point{0.5F, 1}});
    banner_->setPosition(window.width / 2 + 20,
                         window.height / 2 - 40 + banner_->getContentSize().height / 2);
    banner_->setOpacity(0);

    std::vector<Node*> titled;
    titled.push_back(
        addSprite(this, resultTitlePicture(won), {window.width / 2, 0.84F * window.height + 40}));
    if (isOneVersusOne() && won &&
        gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::OneVersusOne,
                                                             0)) {
        // Above the identity box, whose top edge its lower half would otherwise hide.
        Sprite* halo = addSprite(this, "ui_Scoreboard_pvc_halo_reward_01.png",
                                 {window.width / 2, 637}, {.z = kBoxZ + 1});
        const Point middle = halo->getContentCenter();
        ExLabelBMFont* caption = addLabel(halo, gameString("UiString_xeYpYa7nTH"), middle,
                                          {.scale = 1.3F, .color = kStreakColor});
        // The number starts 8 past the caption's right end, and the caption's width has to be
        // multiplied by its scale of 1.3. A caption 100 wide reaches 65 from the middle, so the
        // number starts at 73.
        addLabel(halo, formatText("%d", playerInfo().getPlayerPVP1V1StreakTimes()),
                 {middle.x + caption->getWidth() * 1.3F / 2 + 8, middle.y},
                 {.font = kFontAmount, .scale = 0.8F, .color = kStreakColor, .anchor = {0, 0.5F}});
        titled.push_back(halo);
    }
    for (Node* node : titled) {
        // Cascading lets the halo's caption and number fade with it.
        node->setCascadeOpacityEnabled(true);
        node->setScale(2);
        node->setOpacity(100);
        node->runAction(sequence(spawn(scaleTo(0.15F, 0.8F), fadeIn(0.15F)), scaleTo(0.08F, 1.3F)));
    }

    const ClickableButtonLabelStyle caption{
        .text = languageText().getSettingLayerLabelInfo()[kReturnText], .scale = 1.7F};
    returnButton_ = ClickableButtonSprite::create("ui_button_Scoreboard_return.png", caption, "",
                                                  getButtonPriority() - 1, true, true);
    const Point centre = returnButton_->getContentCenter();
    returnButton_->setLabelPosition(centre.x, centre.y - 21);
    returnButton_->setOnClick(
        {this, &GamePVPModeSettlementLayerBase::onResponseGamePVPModeReturnBtnClicked});
    // Sight and touch are both off until the opening turns them on together in its last step for
    // this button.
    returnButton_->setVisible(false);
    returnButton_->setIsCanTouch(false);
    addChildAt(returnButton_.get(), {window.width / 2, 0.2F * window.height - 85}, 0, kReturnTag);
}

void GamePVPModeSettlementLayerBase::addIdentityBox(bool won) {
    const Size window = winSize();
    box_ = addSprite(this, "ui_Scoreboard_pvp_Identitybox1.png",
                     {window.width / 2 + 10, 0.8F * window.height - 100}, {.z = kBoxZ});
    box_->setOpacity(0);
    const Size box = box_->getContentSize();
    const char* flag = won ? "ui_Scoreboard_pvp_redflag.png" : "ui_Scoreboard_pvp_blueflag.png";
    // One flag picture serves both sides: the left one keeps it, and the right one mirrors it with
    // an x scale of -1. Both stay hidden until the box drops, when the opening shows what is in
    // shownOnDrop_.
    for (const float side : {-1.0F, 1.0F}) {
        Sprite* each = addSprite(this, flag, box_->getPosition() + Point{side * 295, 0});
        each->setScaleX(-side);
        each->setVisible(false);
        shownOnDrop_.emplace_back(each);
    }
    Sprite* portrait = addSprite(box_, playerInfo().getImagePath(), {}, {.scale = 0.8F});
    // Half the scaled width is added, so the portrait's left edge lies at -18, just outside the
    // box. A picture 100 wide at 0.8 has its middle at -18 + 40 = 22.
    portrait->setPosition(-18 + portrait->getContentSize().width * 0.8F / 2, box.height / 2 + 26);
    Sprite* role = addSprite(box_, roleBadge(role_, isOneVersusOne()), {}, {.scale = 0.7F});
    Point rolePlace{box.width - role->getContentSize().width * 0.7F / 2, box.height / 2 + 35};
    if (isOneVersusOne() && (role_ == GameRoleGuard || role_ == GameRoleIntruder)) {
        rolePlace += Point{-5, -10};
    }
    role->setPosition(rolePlace);
    shownOnDrop_.emplace_back(portrait);
    shownOnDrop_.emplace_back(role);
    portrait->setVisible(false);
    role->setVisible(false);

    // Holding a tube shows its tip and letting go removes it. A tube is anchored at its left end,
    // so it stretches to the right, and the gold tip relies on this when it takes the tube's x as
    // the start of the bar. The box is captured by reference, which holds because the lambda is
    // called within this method alone.
    const auto makeTube = [this, &box](float y, NodeCallback show) {
        auto* tube = ZoomInOutButtonSprite::create("ui_Scoreboard_pvp_tube.png",
                                                   getButtonPriority() - 1, false, true);
        tube->setHoldForTip(
            std::move(show),
            {this,
             &GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginRemoveTip});
        tube->setAnchorPoint({0, 0.5F});
        tube->setIsCanTouch(false);
        tube->setOpacity(0);
        return addNode(box_.get(), tube, {box.width / 4, y}, {.z = kTubeChildZ});
    };
    Sprite* probe = Sprite::create("ui_Scoreboard_pvp_tube.png");
    const float goldY = box.height - 28 - 0.9F * probe->getContentSize().height;
    const float diamondY = 0.58F * box.height - 28;
    goldTube_ = makeTube(
        goldY,
        {this, &GamePVPModeSettlementLayerBase::onResponseGameGoldProgressBarClickedBeginShowTip});
    diamondTube_ = makeTube(
        diamondY,
        {this, &GamePVPModeSettlementLayerBase::onResponseGameExpProgressBarClickedBeginShowTip});
    goldIcon_ =
        addSprite(box_, "ui_icon_softcurrencybig.png", {box.width / 4, goldY}, {.z = kTubeChildZ});
    diamondIcon_ = addSprite(box_, "ui_icon_hardcurrencybig.png", {box.width / 4, diamondY},
                             {.z = kTubeChildZ});
    goldIcon_->setOpacity(0);
    diamondIcon_->setOpacity(0);
}

void GamePVPModeSettlementLayerBase::addTabs() {
    const Size window = winSize();
    // Both tabs start with the unselected picture, transparent and closed to touches. dropIn makes
    // them visible but leaves touch off; setCurrentLayerCutoverTabVisible is what turns it on for
    // both.
    const auto makeTab = [this](const std::string& text) {
        const ClickableButtonLabelStyle style{.text = text, .font = kFontBody, .scale = 5.0F / 7};
        auto* tab = ClickableButtonSprite::create("ui_Scoreboard_pvp_tab02.png", style, "",
                                                  getButtonPriority() - 1, true, true);
        tab->setIsCanScale(false);
        tab->getLabel()->setColor(kTabColor);
        tab->setIsCanTouch(false);
        tab->setOpacity(0);
        tab->setCascadeOpacityEnabled(true);
        tab->registTouchEventListener(
            {this, &GamePVPModeSettlementLayerBase::onResponseBtnClickedBeginButton}, {}, {});
        return tab;
    };
    scoreTab_ = addNode(this, makeTab(languageText().getAccumulatScoreTxt()),
                        {window.width / 2 + 355, 375});
    scoreTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab01.png");
    othersTab_ = addNode(this, makeTab(languageText().getOtherPlayerTxt()),
                         {window.width / 2 + 355, 375 - scoreTab_->getContentSize().height + 5});
}

// Switches sight and touch together, so that a hidden tab takes no touches. A missing tab is
// passed over, unlike in the two methods below, which need addTabs to have run.
void GamePVPModeSettlementLayerBase::setCurrentLayerCutoverTabVisible(bool visible) {
    for (ClickableButtonSprite* tab : {scoreTab_.get(), othersTab_.get()}) {
        if (tab != nullptr) {
            tab->setVisible(visible);
            tab->setIsCanTouch(visible);
        }
    }
}

// Hides the tab; calling setCurrentLayerCutoverTabVisible with true brings it back.
void GamePVPModeSettlementLayerBase::setm_GamePVPModeSettlementLayerScoringTabBtnSpriteVisible() {
    scoreTab_->setVisible(false);
    scoreTab_->setIsCanTouch(false);
}

void GamePVPModeSettlementLayerBase::setGamePVPModeSettlementLayerOtherPlayerTabBtnSpriteVisible() {
    othersTab_->setVisible(false);
    othersTab_->setIsCanTouch(false);
}

// The opening

void GamePVPModeSettlementLayerBase::dropIn(Node* node, float wait, float scaleX) const {
    // The position is read now but used after the wait. The moves add up to 50 - 40 + 10 - 10 + 10
    // = 20, so a node settles 20 above where it was placed. A second run would start from there
    // and raise it again, so the opening is to be played once.
    const Point rest = node->getPosition();
    node->runAction(sequence(delay(wait),
                             call(node,
                                  [node, rest, scaleX] {
                                      node->setPosition(rest + Point{0, 50});
                                      node->setScale(scaleX, 0.8F);
                                      node->setOpacity(255);
                                  }),
                             spawn(moveBy(0.15F, {0, -40}), scaleTo(0.15F, scaleX, 1)),
                             moveBy(0.08F, {0, 10}), moveBy(0.08F, {0, -10}),
                             moveBy(0.08F, {0, 10})));
}

// fadeIn(0) shows the icon at once when the wait is over. The three scale steps take 0.3 seconds
// in all, and the delays of the opening count on that.
void GamePVPModeSettlementLayerBase::popIcon(Node* icon, float wait) const {
    icon->runAction(sequence(delay(wait), fadeIn(0), scaleTo(0.14F, 0.3F), scaleTo(0.08F, 1.4F),
                             scaleTo(0.08F, 1.05F)));
}

// The waits below count from d. The gold icon, gold tube, diamond icon and diamond tube start at
// 0.38, 0.69, 0.93 and 1.23, each about when the one before it ends, as an icon takes 0.3 and a
// tube 0.24. The gold progress follows at 1.47. If one length changes, the later waits have to
// move with it.
void GamePVPModeSettlementLayerBase::playResultLayerAnimationHeroUpgrade() {
    if (heroUpgrade_ && heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->playHeroUpgradeMoveAnimation();
        delayBase_ = heroUpgrade_->getDelayAnimationDelta();
    }
    const float d = delayBase_;
    dropIn(box_, d, 1);
    // Shown in one step as the box appears; the box is not set to pass its opacity on to its
    // children, so they need a switch of their own.
    for (const WeakRef<Node>& node : shownOnDrop_) {
        node->runAction(sequence(delay(d), show()));
    }
    for (Node* node : {static_cast<Node*>(scoreTab_.get()), static_cast<Node*>(othersTab_.get()),
                       static_cast<Node*>(plank_.get())}) {
        dropIn(node, d, 1);
    }
    if (rays_) {
        rays_->runAction(sequence(delay(d), fadeIn(0.08F)));
    }
    // The banner does not use dropIn because it unrolls from 0.3 of its height. It comes to rest
    // 50 - 45 + 18 = 23 above its place.
    banner_->runAction(sequence(delay(d),
                                call(banner_.get(),
                                     [banner = banner_.get()] {
                                         banner->setPosition(banner->getPosition() + Point{0, 50});
                                         banner->setScale(1, 0.3F);
                                         banner->setOpacity(255);
                                     }),
                                spawn(moveBy(0.15F, {0, -45}), scaleTo(0.15F, 1, 1.2F)),
                                spawn(moveBy(0.08F, {0, 18}), scaleTo(0.08F, 1))));
    popIcon(goldIcon_, d + 0.38F);
    popIcon(diamondIcon_, d + 0.93F);
    for (const auto& [tube, wait] :
         {std::pair{goldTube_.get(), d + 0.69F}, std::pair{diamondTube_.get(), d + 1.23F}}) {
        tube->runAction(
            sequence(delay(wait), fadeIn(0), scaleTo(0.16F, 1.1F, 1), scaleTo(0.08F, 1)));
    }
    runAction(sequence(delay(d + 1.47F),
                       call(this, &GamePVPModeSettlementLayerBase::
                                      gameFlagAnimitionAfterCallBackFunctionRunGoldProgressTimer)));
    // A reward entry puts the button off by kEntrySeconds, so with 3 rewards it comes three
    // entries later than with none.
    const float returnWait =
        kReturnWait + kEntrySeconds * static_cast<float>(rewards_.all.size()) + d;
    returnButton_->runAction(sequence(delay(returnWait),
                                      call(returnButton_.get(),
                                           [button = returnButton_.get()] {
                                               button->setVisible(true);
                                               button->setIsCanTouch(true);
                                               button->setScale(4);
                                           }),
                                      scaleTo(0.14F, 0.9F), scaleTo(0.08F, 1.2F),
                                      scaleTo(0.08F, 1.1F)));
}

// Touches

void GamePVPModeSettlementLayerBase::onResponseBtnClickedBeginButton(Node* tab) {
    playSound("SFX_General_Selection.mp3");
    if (tab == scoreTab_.get()) {
        onResponseScoreBtnClickedEnd(tab);
    } else {
        onResponseOtherPlayerBtnClickedEnd(tab);
    }
}

// The selected tab stops taking touches, so its view cannot be asked for twice in a row, and the
// other tab is opened again. The note exists only if nothing was earned, hence the test.
void GamePVPModeSettlementLayerBase::onResponseScoreBtnClickedEnd(Node* /*tab*/) {
    scoreTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab01.png");
    scoreTab_->setIsCanTouch(false);
    othersTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab02.png");
    othersTab_->setIsCanTouch(true);
    clearShown();
    if (nothingEarned_) {
        nothingEarned_->setVisible(true);
    }
}

void GamePVPModeSettlementLayerBase::onResponseOtherPlayerBtnClickedEnd(Node* /*tab*/) {
    othersTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab01.png");
    othersTab_->setIsCanTouch(false);
    scoreTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab02.png");
    scoreTab_->setIsCanTouch(true);
    clearShown();
    if (nothingEarned_) {
        nothingEarned_->setVisible(false);
    }
}

// Removing the old tip first keeps the board to one tip at a time.
void GamePVPModeSettlementLayerBase::showTip(const std::string& text, float width) {
    onResponseGameRewardSpriteClickedBeginRemoveTip(nullptr);
    const Size window = winSize();
    NineSliceSprite* box =
        addPanel(this, "ui_frame_portrait_tips.png", {0.33F * window.width, 0.11F * window.height},
                 {window.width / 2, window.height - 119}, {.z = kPopupZ});
    addLabel(box, text, box->getContentCenter(),
             {.font = kFontBody,
              .scale = 13.0F / 14,
              .width = width,
              .alignment = TextAlignment::Center});
    tip_ = box;
}

// An open tip is left alone. On a win the touch point picks the text, and it is converted because
// the tube's x is measured in the box. With the tube at x 100, 200 wide and a ratio of 0.75, the
// split is 250: a touch at 240 gives tips[0], one at 260 gives tips[2]. After a loss it is tips[0]
// anywhere. The sender has to be a TouchSprite, as the cast is unchecked.
void GamePVPModeSettlementLayerBase::onResponseGameGoldProgressBarClickedBeginShowTip(Node* tube) {
    if (tip_) {
        return;
    }
    const auto& tips = languageText().getGamePVPModeSettlementLayerProgressBarTipInfo();
    std::size_t tip = 1;
    if (won_) {
        const Point inBox =
            box_->convertToNodeSpace(static_cast<TouchSprite*>(tube)->getStartPoint());
        const float split =
            tube->getPositionX() + rewards_.goldRatio * tube->getContentSize().width;
        tip = inBox.x <= split ? 1 : 3;
    }
    showTip(tips[tip - 1], 0);
}

void GamePVPModeSettlementLayerBase::onResponseGameExpProgressBarClickedBeginShowTip(
    Node* /*tube*/) {
    if (!tip_) {
        showTip(languageText().getGamePVPModeSettlementLayerProgressBarTipInfo()[3], 0);
    }
}

void GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginShowTip(Node* icon) {
    // The icon's tag carries the reward ID, and modes other than 1v1 share the rows filed under
    // None. An ID without a row shows no tip.
    const GameRoomMode table = isOneVersusOne() ? GameRoomMode::OneVersusOne : GameRoomMode::None;
    const GamePVPModeRewardInfo* row =
        gameData().standing().getSingleGamePVPModeRewardInfoByRewardIDAndGameMode(
            table, static_cast<std::uint32_t>(icon->getTag()));
    if (row != nullptr) {
        showTip(gameString(row->getGamePVPModeRewardTipInfo()), 0.3F * winSize().width);
    }
}

void GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginRemoveTip(
    Node* /*node*/) {
    removeAndForget(tip_);
}

void GamePVPModeSettlementLayerBase::onResponseGamePVPModeReturnBtnClicked() {
    // The timer is stopped before the owner is called, so it does not go on stepping while the
    // owner leaves the board. The board does not remove itself here.
    unschedule(kStepTimer);
    if (back_) {
        back_(this);
    }
}

} // namespace grumbleton
