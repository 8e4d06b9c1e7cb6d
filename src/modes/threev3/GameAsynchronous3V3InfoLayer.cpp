/*
 * Builds the asynchronous 3v3 screen, animates its parts in and out, and opens the dialogs and
 * tips that stand over it. The shared state is record_, the player's own record: it is handed in
 * at construction, the panels are drawn from it, and the shield code counts it down and tops it
 * up. Presses that need work elsewhere leave through raise, which finds a delegate by key; what
 * the press chose (isRevenge_, revengeRow_, shieldID_) is stored first, so the delegate can read
 * it. Dialogs push a backdrop on opening and pop it on closing, and the two must stay paired.
 */
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/TextTables.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"
#include "modes/threev3/Asynchronous3V3OpponentPanel.h"
#include "modes/threev3/Asynchronous3V3PlayerBattleLogInfoTipSprite.h"
#include "modes/threev3/Asynchronous3V3SearchButton.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "modes/threev3/ThreeV3Screen.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

using Screen = GameAsynchronous3V3InfoLayer;
using threev3::screenText;

constexpr const char* kNewSeasonPromptKey = "GameAsynchronous3V3NewSeasonPromptInfoFlag";
// The k...Text numbers are indices handed to screenText, so they have to stay in step with the
// order of the mode's texts.
constexpr std::size_t kAwardManualText = 4;
constexpr std::size_t kSpecialCardText = 5;
constexpr std::size_t kFightRecordText = 8;
constexpr std::size_t kNoShieldText = 22;
constexpr std::size_t kSeasonText = 29;
constexpr std::size_t kChestTitleText = 42;
constexpr float kFrameScale = 1.33F;
constexpr float kStep = 0.15F;
// The timings are chained. The slides start back at 1 s and take three steps of 0.15 s, ending at
// 1.45 s; the fades start at 1.5 s, just after them, and end at 2.35 s. A longer kStep or
// kSlideDelay makes the two overlap unless kFadeDelay grows too.
constexpr float kSlideDelay = 1;
constexpr float kFadeDelay = 1.5F;
constexpr float kFadeSeconds = 0.85F;
constexpr float kNewSeasonDelay = 1.5F;
constexpr int kTipZ = 255;
constexpr Color kChestHeroName{127, 218, 138};
constexpr float kChestHeroNameRise = 12;
/// The words on the special cards' blue plate keep this far inside its sides, in the plate's own
/// points, so that neither they nor their outline touches the rim.
constexpr float kPlateMargin = 9;
// These two scales are used twice each, to draw the label and to work out the line height it is
// fitted to. Changing one of those uses alone would fit the words to the wrong height.
constexpr float kAwardManualScale = 1.2F;
constexpr float kSpecialCardScale = 1.35F;

/// Moved away at once, and back after a second with a small bounce: past its place by the
/// overshoot, away again by `back`, and home with the difference.
Action slideIn(Point away, float overshoot, float back) {
    // The four moves add up to zero, so the node ends where it was placed. With away {0, 260},
    // overshoot 20 and back 30 it stands at +260, then -20, then +10, then 0. `away` must not be
    // the zero vector, as its length is a divisor here.
    const float length = std::hypot(away.x, away.y);
    const Point unit{away.x / length, away.y / length};
    return sequence(moveBy(0, away), delay(kSlideDelay),
                    moveBy(kStep, unit * -(length + overshoot)), moveBy(kStep, unit * back),
                    moveBy(kStep, unit * (overshoot - back)));
}

/// Transparent at once, then faded in after a while.
void fadeInLater(Node* node, NodeCallback then = {}) {
    // Opacity has to cascade, or the children would stay fully visible while their parent fades.
    // `then` runs once the fade is complete, 2.35 s after the call.
    node->setCascadeOpacityEnabled(true);
    node->runAction(sequence(fadeTo(0, 0), delay(kFadeDelay), fadeTo(kFadeSeconds, 255),
                             call(std::move(then))));
}

} // namespace

// The opponent's line-up starts with three entries that hold a slot number and no hero, so it has
// slots 1 to 3 even before an opponent is found.
GameAsynchronous3V3InfoLayer::GameAsynchronous3V3InfoLayer(Game3V3ModeSelfPlayerInfo record)
    : DialogLayer(kPriority), record_(std::move(record)) {
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        opponent_.lineUp.add({.slot = slot});
    }
}

// The armature files listed in loadedArmatures_ are released together with the screen, so a file
// loaded for it has to be entered in that list to be let go here.
GameAsynchronous3V3InfoLayer::~GameAsynchronous3V3InfoLayer() {
    for (const std::string& file : loadedArmatures_) {
        removeArmatureFileInfo(file);
    }
}

bool GameAsynchronous3V3InfoLayer::onInitDialog() {
    addChild(ColorLayer::create(Rgba{kWhite, 255}));
    playSound("SFX_op_121_mass.mp3");
    // Taken before the line-up is filled with empty slots below; afterwards the list is never
    // empty and a player without a team could no longer be told apart.
    const bool hadTeam = !record_.lineUp.empty();
    if (record_.lineUp.empty()) {
        for (std::uint8_t slot = 1; slot <= 3; ++slot) {
            record_.lineUp.add({.slot = slot});
        }
    }
    addFrame();
    addSeason();
    addSpecialCards();
    addRows();
    addButtons();
    showCurrentPlayerCreditShildSurplusTimeInfo();
    // The prompt is for a player who has no team yet and has not been shown it before on this
    // settings store. Until it appears 1.5 s later an invisible blocker covers the screen;
    // showPlayerGameAsynchronous3V3NewSeasonPromptInfo takes it away by its tag.
    if (!SettingsStore::shared().getBoolForKey(kNewSeasonPromptKey) && !hadTeam) {
        DialogLayer* blocker = addTouchBlocker(this, -65535, 65535, kSeasonBlockerTag);
        blocker->setOpacity(0);
        scheduleOnce(&Screen::showPlayerGameAsynchronous3V3NewSeasonPromptInfo, kNewSeasonDelay);
    }
    return true;
}

// A key without a delegate, or with an empty one, is ignored, so a button may be pressed before
// anyone has registered for it. The delegate gets the node that was passed, or this layer when
// there is none.
void GameAsynchronous3V3InfoLayer::raise(int key, Node* node) {
    const auto found = clicks_.find(key);
    if (found != clicks_.end() && found->second) {
        found->second(node ? node : this);
    }
}

// Building

void GameAsynchronous3V3InfoLayer::addFrame() {
    for (const char* picture : {"ui_devilstower_frame_a_01.png", "ui_devilstower_frame_a_02.png"}) {
        addSprite(this, picture, winCenter(), {.scale = kFrameScale, .z = 3});
    }
    Sprite* left = Sprite::create("ui_devilstower_frame_a_03.png");
    // Half the width as drawn, which puts the strip flush with the window's side: a picture 100
    // wide is drawn 133 wide and centred at 66.5. The right strip is the same picture, mirrored by
    // a negative x scale.
    const float half = left->getWidth() * kFrameScale / 2;
    addNode(this, left, {half, winHeight() / 2}, {.scale = kFrameScale, .z = 3});
    Sprite* right = addSprite(this, "ui_devilstower_frame_a_03.png",
                              {winWidth() - half, winHeight() / 2}, {.scale = kFrameScale, .z = 3});
    right->setScaleX(-kFrameScale);
}

void GameAsynchronous3V3InfoLayer::addSeason() {
    Sprite* season = Sprite::create("ui_3v3_season_countdown.png");
    season_ = addNode(this, season, {winWidth() / 2, season->getHeight() / 2}, {.z = 3});
    seasonLabel_ = addLabel(
        season,
        formatText(screenText(kSeasonText), record_.seasonHours / 24, record_.seasonHours % 24),
        season->getContentCenter(),
        {.scale = 1.5F,
         .width = 360,
         .fitWidth = season->getWidth() * 0.8F,
         .fitHeight = season->getHeight() - 6});
    // The label is a child of the season plate, so fading the plate brings both in.
    fadeInLater(season);
}

void GameAsynchronous3V3InfoLayer::addSpecialCards() {
    auto* cards = GameSpecifiedCardBtnInfoLayer::create(
        Point{winWidth() - 91.5F, 599.5F}, kButtonPriority, "ui_3v3_cardscheat.png", 1.25F);
    specialCards_ = addNode(this, cards, {}, {.z = 15});
    Sprite* buy = Sprite::create("ui_3v3_background_buy.png");
    buy->setScale(1.3F);
    const Point plateMiddle{winWidth() - buy->getWidth() / 2 - 45,
                            winHeight() - buy->getHeight() / 2 - 66};
    // Width left for words, in the plate's unscaled points: its width less 9 on each side.
    const float inside = buy->getWidth() - 2 * kPlateMargin;
    if (auto* button = cards->getSpecifiedCardInfoLookOverBtnSprite()) {
        button->updateLabelDisplayContentInfo(screenText(kSpecialCardText));
        button->setLabelSpritePosition(kSpecialCardScale, 0, 0);
        // The button's name stands on the plate too, a little right of its middle, and the two
        // are drawn at scales of their own.
        if (ExLabelBMFont* name = button->getZoomInOutPlusButtonLabel()) {
            // The name is centred `off` points from the plate's middle, so its nearer side loses
            // that much and a centred text loses it twice. If the plate is 260 wide inside once
            // scaled and `off` is 10, 240 remain; dividing by the button's scale turns that into
            // the button's own points.
            const float off = std::abs(button->getPositionX() - plateMiddle.x);
            fitNameToPlate(name, {(inside * buy->getScale() - 2 * off) / button->getScale(),
                                  lineHeight(name->getFntFile(), kSpecialCardScale)});
        }
    }
    addNode(cards, buy, plateMiddle);
    auto* manual = ZoomInOutPlusLabelButtonSprite::create("ui_3v3_awardmanual.png", "", false,
                                                          kButtonPriority, true);
    addNode(buy, manual, {buy->getWidth() / 2, buy->getHeight() / 2 + 45}, {.z = 1});
    ExLabelBMFont* label = addLabel(manual, screenText(kAwardManualText), {},
                                    {.scale = kAwardManualScale, .width = 360});
    fitNameToPlate(label, {inside, lineHeight(label->getFntFile(), kAwardManualScale)});
    // Placed after the fit, because the position depends on the height the label has once it has
    // been shrunk.
    label->setPosition({manual->getWidth() / 2, label->getHeight() / 2 - 6});
    label->allowLayout(engine::LayoutLicence::RunOut,
                       "the caption is wider than the medallion and stands on the box under it");
    manual->registSubButtonClickDelegate([this](Node*) { raise(kManual); });
    cards->runAction(slideIn({0, 260}, 20, 30));
}

void GameAsynchronous3V3InfoLayer::addButtons() {
    // Scaled about the window's origin, as the buttons' places are given.
    Node* buttons = Node::create();
    buttons->setContentSize(winSize());
    buttons->setAnchorPoint({0, 0});
    // Places inside this node are multiplied by 1.2: an x of 100 is drawn at 120. The slide at the
    // end moves the node itself, so its 160 points are not scaled.
    buttons->setScale(1.2F);
    buttons_ = addNode(this, buttons, {}, {.z = 2});

    auto* search = Asynchronous3V3SearchButton::create();
    searchButton_ = addNode(buttons, search,
                            {38 + search->getWidth() / 2, 55 + search->getHeight() / 2}, {.z = 1});
    search->registSubButtonClickDelegate([this](Node*) {
        // Cleared before the delegate runs, since the same flag is set by the revenge button and
        // would otherwise still hold from an earlier revenge.
        isRevenge_ = false;
        playSound(sounds::kButton);
        raise(kSearch);
    });
    showSearchOpponentSurplusTimesInfoLabel();

    auto* records = ZoomInOutPlusLabelButtonSprite::create(
        "ui_3v3_log.png", screenText(kFightRecordText), true, kButtonPriority, true);
    records->setBtnBandageNumberSpriteCoordinate(45, 6);
    records->setLabelSpritePosition(1.35F, 0, -25);
    // The records button stands directly on top of the search button, its height taken from that
    // one's position, so the search button has to be placed first.
    recordButton_ =
        addNode(buttons, records,
                {35 + records->getWidth() / 2,
                 search->getPositionY() + search->getHeight() / 2 + records->getHeight() / 2},
                {.z = 1});
    setFightRecordBadgeVisible(playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag() != 0);
    records->registSubButtonClickDelegate([this](Node*) {
        playSound(sounds::kButton);
        raise(kFightRecords);
    });
    buttons->runAction(slideIn({-160, 0}, 20, 30));
}

void GameAsynchronous3V3InfoLayer::setFightRecordBadgeVisible(bool visible) {
    // Does nothing until addButtons has made the button.
    if (recordButton_) {
        recordButton_->setBtnBandageNumberSpriteVisible(visible);
    }
}

// The panels on the right

void GameAsynchronous3V3InfoLayer::showCurrentPlayerCreditShildSurplusTimeInfo() {
    // The shield panel, the profile panel, help and back hang on one node, so that a single fade
    // brings them in here and a single fade takes them out on return. The money bar, the chest and
    // the activity button are children of the layer instead and are not covered by it.
    Node* info = Node::create();
    info_ = addNode(this, info, {}, {.z = 2});

    auto* money = MoneyShowLayer::createWithBalances(false, kButtonPriority,
                                                     {winWidth() - 136, winHeight() - 24},
                                                     {winWidth() - 360, winHeight() - 24});
    money->registClickDelegate([this](Node* button) { raise(kMoney, button); });
    money_ = addNode(this, money, {}, {.z = 3});
    fadeInLater(money);

    addShieldPanel(info);
    addProfilePanel(info);

    auto* help = GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", false,
                                             kButtonPriority, true);
    help->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    help->registSubButtonClickDelegate([this](Node* button) {
        playSound(sounds::kButton);
        raise(kHelp, button);
    });
    addNode(info, help, {74, 700}, {.z = 1});

    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate([this](Node*) { onResponseReturnBtnClickedEnd(); });
    addNode(info, back, {winWidth() - 75, 58}, {.z = 2});

    addChestAndActivity();
    // The particles are not children of `info` and do not fade with it; they are created hidden
    // and switched on when the fade ends. Either pointer is null when its button was not made.
    fadeInLater(info, [this](Node*) {
        for (Node* particles : {chestParticles_.get(), activityParticles_.get()}) {
            if (particles != nullptr) {
                particles->setVisible(true);
            }
        }
    });
}

void GameAsynchronous3V3InfoLayer::addShieldPanel(Node* info) {
    auto* panel = ZoomInOutButtonSprite::create("ui_3v3_background_shieldbuy.png", kButtonPriority,
                                                true, true);
    // The panel itself takes no touches; the buy button on it does.
    panel->setIsCanTouch(false);
    panel->setCascadeOpacityEnabled(true);
    shieldPanel_ = addNode(info, panel, {winWidth() - 165, 367}, {.scale = 1.2F, .z = 1});
    const Size size = panel->getContentSize();
    shieldLabel_ = addLabel(panel, "10 Day 23 Hour", {size.width / 2 + 8, size.height / 2},
                            {.font = kFontBody, .scale = 27.0F / 28});
    if (record_.shieldSeconds == 0) {
        shieldLabel_->setString(screenText(kNoShieldText));
    }
    Sprite* icon =
        Sprite::create(record_.royalShield ? "ui_3v3_royalshield.png" : "ui_3v3_shield.png");
    shieldIcon_ = addNode(panel, icon, {icon->getWidth() / 2, size.height / 2 + 2});
    // Needs both shieldLabel_ and shieldIcon_ in place, as it returns without the label and sets
    // the icon's picture when no time is left. It replaces the sample text the label was created
    // with.
    showCurrentPlayerShiedSuplyTimeInfoLabel();

    auto* buy = GameBtnSpriteEffect::create("ui_button_currencyexchange_normal.png", "", false,
                                            kButtonPriority, true);
    buy->setTouchRectScale(1.5F);
    buy->registSubButtonClickDelegate([this](Node*) { showAsynchronous3V3ShieldInfoLayer(); });
    addNode(panel, buy, {size.width - buy->getWidth() / 2 + 5, icon->getPositionY() + 1});
    // The words, centred a little right, keep between the shield and the button in every language.
    const float left = shieldLabel_->getPositionX() - icon->getWidth();
    const float right = buy->getPositionX() - buy->getWidth() / 2 - shieldLabel_->getPositionX();
    shieldLabel_->shrinkToFit(2 * std::min(left, right));
}

void GameAsynchronous3V3InfoLayer::addProfilePanel(Node* info) {
    Sprite* panel = addSprite(info, "ui_3v3_background_Information.png", {winWidth() - 223, 295},
                              {.scale = 1.5F, .z = 1});
    panel->setCascadeOpacityEnabled(true);
    const Size size = panel->getContentSize();
    auto* frame = TouchSprite::create("ui_mainmenu_portrait_frame.png", kButtonPriority, true);
    // The frame is mirrored by its negative x scale, and the portrait added to it as a child is
    // mirrored along with it.
    frame->setScaleX(-0.35F);
    frame->setScaleY(0.35F);
    frame->setOnBegan({this, &Screen::show3v3PlayerGameInfoTips});
    frame->setOnClick([this](Node*) { remove3v3PlayerInfoTips(); });
    // The tag is how show3v3PlayerGameInfoTips knows that the player's own portrait was pressed; a
    // frame without it is taken for the opponent's.
    addNode(panel, frame, {size.width - frame->getWidth() * 0.35F / 2, size.height / 2},
            {.z = 1, .tag = kOwnPortraitTag});
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(playerInfo().getImageIndex())) {
        addSprite(frame, portrait->getImagePath(), frame->getContentCenter() + Point{0, 8.1F},
                  {.scale = 0.9F});
    }
    auto* name =
        LabelTTF::create(getSpecifyLengthNickName(playerInfo().getNickName(), 400), "Arial", 15);
    addNode(panel, name, {size.width - 75, size.height * 0.75F}, {.anchor = Point{1, 0.5F}});
    addSprite(panel, "ui_icon_3v3_defensiverecords_score.png", {size.width - 85, size.height / 4});
    creditLabel_ = addLabel(panel, formatText("%u", record_.statistics.currentScore),
                            {size.width - 105, size.height / 4},
                            {.font = kFontAmount, .scale = 0.85F, .anchor = Point{1, 0.5F}});
}

void GameAsynchronous3V3InfoLayer::addChestAndActivity() {
    GameConfigDataManage& data = gameData();
    const HeroCardInfo* reward = data.heroes().getSingleHeroDetailInfo(
        data.heroes().getGameAsynchronous3V3ModeRewardHeroID());
    // The chest advertises the reward hero, so it is left out once the player owns that hero, and
    // also when the hero table has no entry for it. chest_ and chestParticles_ then stay null.
    if (reward != nullptr && !reward->getHeroBoughtStatus()) {
        auto* chest = GameBtnSpriteEffect::create("ui_button_3v3_award_box.png", "", false,
                                                  kButtonPriority, true);
        chest->setHoldForTip([this](Node*) { showChestTip(); },
                             [this](Node*) { removeAndForget(chestTip_); });
        const Point place{winWidth() - 54 - chest->getWidth() / 2, 471};
        chest_ = addNode(this, chest, place, {.z = 3});
        ParticleSystem* particles =
            burstParticles(this, "ui_partical_daily_icon_01.plist", place, 2, 0.9F);
        particles->setVisible(false);
        chestParticles_ = particles;
    }
    if (data.judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::Asynchronous3V3,
                                                       0)) {
        auto* activity =
            GameBtnSpriteEffect::create("ui_icon_mode_event.png", "", false, kButtonPriority, true);
        activity->setHoldForTip([this](Node*) { showActivityTip(); },
                                [this](Node*) { removeAndForget(activityTip_); });
        // Half the width as drawn at scale 1.5, so the button's left side stands 36 points from
        // the window's.
        const Point place{36 + activity->getWidth() * 1.5F / 2, 632};
        ParticleSystem* particles =
            burstParticles(this, "ui_partical_daily_icon_01.plist", place, 2, 0.9F);
        particles->setVisible(false);
        activityParticles_ = particles;
        addNode(this, activity, place, {.scale = 1.5F, .z = 2});
    }
}

// The shield

void GameAsynchronous3V3InfoLayer::showCurrentPlayerShiedSuplyTimeInfoLabel() {
    if (!shieldLabel_) {
        return;
    }
    // A reference, so the count below changes record_ itself. Each call takes one second off
    // before writing, which makes this the countdown's tick as well as its redraw: 3600 becomes
    // 3599 on the label. The zero check above the decrement also keeps the unsigned value from
    // wrapping round to a huge time.
    std::uint32_t& seconds = record_.shieldSeconds;
    if (seconds == 0) {
        shieldIcon_->setPicture("ui_3v3_shield.png");
        shieldLabel_->setString(screenText(kNoShieldText));
        return;
    }
    --seconds;
    shieldLabel_->setVisible(true);
    shieldLabel_->setString(threev3::shieldText(seconds));
}

// After an attack `seconds` is not used: the shield is raised to kAttackShieldSeconds if it was
// shorter, and becomes an ordinary one. Otherwise shieldAfter works out the new time from the old
// one and `seconds`. The final call redraws the label and, as on each call, takes off one more
// second if any are left.
void GameAsynchronous3V3InfoLayer::updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(
    std::int64_t seconds, bool attacked) {
    if (attacked) {
        // The server keeps a bought shield that lasts longer than the one an attack gives.
        if (record_.shieldSeconds < kAttackShieldSeconds) {
            record_.shieldSeconds = kAttackShieldSeconds;
            record_.royalShield = false;
            shieldIcon_->setPicture("ui_3v3_shield.png");
        }
    } else {
        record_.shieldSeconds = threev3::shieldAfter(record_.shieldSeconds, seconds);
    }
    showCurrentPlayerShiedSuplyTimeInfoLabel();
}

void GameAsynchronous3V3InfoLayer::handleAsynchronous3V3ModeShieldBuySucceedEvent() {
    // Looks up the shield by shieldID_, which the buy handler stored before it raised kBuyShield;
    // the purchase has to be confirmed before another shield is picked.
    const GameAsynchronous3V3ShildInfo shield =
        gameData().modes().getSingleGameAsynchronous3V3ShildInfoByShieldID(shieldID_);
    const std::uint32_t bought = std::uint32_t{shield.getGameAsynchronous3V3ShildTime()} * 3600;
    // Bought time is in hours. It is added to a royal shield but replaces an ordinary one: with
    // 7200 s left, buying 24 hours gives 93600 s on a royal shield and 86400 s otherwise.
    // royalShield must therefore be set after this line, not before.
    record_.shieldSeconds = record_.royalShield ? record_.shieldSeconds + bought : bought;
    record_.royalShield = true;
    if (shieldIcon_) {
        shieldIcon_->setPicture("ui_3v3_royalshield.png");
    }
    showCurrentPlayerShiedSuplyTimeInfoLabel();
}

void GameAsynchronous3V3InfoLayer::showAsynchronous3V3ShieldInfoLayer() {
    playSound(sounds::kButton);
    // The backdrop goes in ahead of the dialog at the same z, so that it lies beneath it. Both
    // ways out of the dialog, buying and closing, pop it again.
    pushBackdrop();
    auto* dialog = Asynchronous3V3ShieldInfoLayer::create();
    dialog->registerAsynchronous3V3ShieldInfoLayerBtnClickedDelegate(
        {this, &Screen::onResponseAsynchronous3V3ShieldInfoLayerBuyBtnClickedEnd},
        [this](Node* shown) {
            static_cast<DialogLayer*>(shown)->playAnimiateWhenCloseCurrentLayer();
            popBackdrop();
        });
    shieldDialog_ = addNode(this, dialog, {}, {.z = kTipZ});
    secondaryLayerAppearAnimation(dialog);
}

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3ShieldInfoLayerBuyBtnClickedEnd(
    Node* shown) {
    auto* dialog = static_cast<Asynchronous3V3ShieldInfoLayer*>(shown);
    // The choice is read while the dialog is still up, before its closing animation starts, and
    // kept for the delegate and for the success handler.
    shieldID_ = dialog->getGameAsynchronous3V3ShildID();
    dialog->playAnimiateWhenCloseCurrentLayer();
    popBackdrop();
    raise(kBuyShield);
}

// The fight records

void GameAsynchronous3V3InfoLayer::showAsynchronous3V3FightRecordLayer(
    ArrayList<Game3V3ModeSinglFightRecordInfo> defences,
    ArrayList<Game3V3ModeSinglFightRecordInfo> attacks) {
    removeAndForget(records_);
    pushBackdrop();
    auto* records = Asynchronous3V3FightRecordLayer::create(
        std::move(defences), std::move(attacks),
        {this, &Screen::onResponseAsynchronous3V3FightRecordItemRevengeBtnClickedEnd});
    records->registerBtnClickedEndEventDelegate([this](Node*) { closeFightRecords(); });
    records_ = addNode(this, records, {}, {.z = kTipZ});
    setFightRecordBadgeVisible(playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag() != 0);
    secondaryLayerAppearAnimation(records);
}

// records_ is cleared before the closing animation, so a second call finds nothing and cannot pop
// a backdrop that belongs to another dialog.
void GameAsynchronous3V3InfoLayer::closeFightRecords() {
    if (Asynchronous3V3FightRecordLayer* records = records_.get()) {
        records_.reset();
        records->playAnimiateWhenCloseCurrentLayer();
        popBackdrop();
    }
}

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3FightRecordItemRevengeBtnClickedEnd(
    Node* row) {
    // Kept so that the kRevenge delegate can tell which record is being answered; isRevenge_
    // separates this from an ordinary search.
    revengeRow_ = static_cast<Asynchronous3V3FightSingleRecordSprite*>(row);
    isRevenge_ = true;
    playSound(sounds::kButton);
    raise(kRevenge);
}

// Leaving

void GameAsynchronous3V3InfoLayer::onResponseReturnBtnClickedEnd() {
    playSound(sounds::kButton);
    // Hidden at once, as the fades below do not reach the particles.
    for (Node* particles : {chestParticles_.get(), activityParticles_.get()}) {
        if (particles != nullptr) {
            particles->setVisible(false);
        }
    }
    // The cards and the buttons leave by the same offsets they slid in from, {0, 260} and {-160,
    // 0}; changing one place means changing the other. The start button and the opponent panel may
    // not exist, hence the null check in the loop below, while the rows, cards and buttons are
    // expected to be there.
    ownRow_->runAction(moveBy(kStep, {0, -280}));
    specialCards_->runAction(moveBy(kStep, {0, 260}));
    buttons_->runAction(moveBy(kStep, {-160, 0}));
    opponentRow_->runAction(moveBy(kStep, {0, 280}));
    for (Node* fading :
         {info_.get(), static_cast<Node*>(season_.get()), static_cast<Node*>(startButton_.get()),
          static_cast<Node*>(opponentPanel_.get())}) {
        if (fading != nullptr) {
            fading->setCascadeOpacityEnabled(true);
            fading->runAction(sequence(delay(kStep), fadeTo(kStep, 0)));
        }
    }
    // Raised straight away, while the animations queued above still have up to 0.3 s to run.
    raise(kReturn);
}

// The new season

void GameAsynchronous3V3InfoLayer::showPlayerGameAsynchronous3V3NewSeasonPromptInfo() {
    SettingsStore& store = SettingsStore::shared();
    // Stored and flushed before the prompt is built, so it counts as shown even if the game is
    // closed without pressing OK.
    store.setBoolForKey(kNewSeasonPromptKey, true);
    store.flush();
    removeChildByTag(kSeasonBlockerTag);
    pushBackdrop();
    const ErrorMessageStruct message = errorMessage(ErrorId::kTeamNeeded);
    auto* prompt =
        PromptMessageDialogLayer::create(message.ErrorMessageTitle, message.ErrorMessageContentList,
                                         PromptDialogType::SmallOk, kPromptPriority);
    prompt->registerOKButtonClickedDelegate([this](Node* shown) {
        popBackdrop();
        static_cast<DialogLayer*>(shown)->playAnimiateWhenCloseCurrentLayer();
    });
    addNode(this, prompt, {}, {.scale = 0.85F, .z = kTipZ});
    prompt->runAction(sequence(scaleTo(0.09F, 1.05F), scaleTo(0.09F, 1)));
}

// Tips

void GameAsynchronous3V3InfoLayer::show3v3PlayerGameInfoTips(Node* frame) {
    // At most one player tip stands at a time, since both portraits share kPlayerTipTag and an old
    // tip is removed first.
    remove3v3PlayerInfoTips();
    Asynchronous3V3PlayerBattleLogInfoTipSprite* tip = nullptr;
    if (frame->getTag() == kOwnPortraitTag) {
        const PlayerInfo& player = playerInfo();
        tip = Asynchronous3V3PlayerBattleLogInfoTipSprite::create(
            record_.statistics, player.getNickName(), player.getPlayerLordShipNumber(),
            player.getPlayerLordShipLevel());
    } else {
        tip = Asynchronous3V3PlayerBattleLogInfoTipSprite::create(
            opponent_.statistics, opponent_.nickName, static_cast<int>(opponent_.lordshipPoints),
            opponent_.lordshipLevel);
    }
    tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
    addNode(this, tip, winCenter(), {.z = kTipZ, .tag = kPlayerTipTag});
}

void GameAsynchronous3V3InfoLayer::remove3v3PlayerInfoTips() {
    removeChildByTag(kPlayerTipTag);
}

/// The reward hero's first skill, under a title that says what earns the hero.
void GameAsynchronous3V3InfoLayer::showChestTip() {
    removeAndForget(chestTip_);
    HeroTable& heroes = gameData().heroes();
    const HeroCardInfo* hero =
        heroes.getSingleHeroDetailInfo(heroes.getGameAsynchronous3V3ModeRewardHeroID());
    // A hero may be missing, list no skill, or list skill ids that yield no skill info; in each
    // case there is no tip, and skills[0] below is reached only with an entry to read.
    if (hero == nullptr || hero->getHeroSkillIDList().empty()) {
        return;
    }
    const ArrayList<HeroSkillInfo*> skills = hero->getCurrentHeroSkillInfo();
    if (skills.empty()) {
        return;
    }
    const HeroSkillInfo& skill = *skills[0];
    // The leading line break leaves the title's first line free for the hero's name, which is
    // added to the frame further down in its own colour and size.
    ShowTipInfo row(formatText("\n%s", skill.getHeroSkillName()),
                    skill.getHeroSkillDescriptionList(), hero->getHeroCardImageName());
    row.setSubtitleTitle(skill.getHeroSkillType());
    row.setTitleScale(row.getTitleScale() * 0.9F);
    row.setSubtitleTitleScale(row.getSubtitleTitleScale() * 0.9F);
    row.setIcoScale(0.7F);
    row.setIcoOffsetPosition({0, 16});
    row.setTitleOffsetPosition({0, 13});
    // The title holds a text placeholder for what earns the hero.
    GameUiTip* tip = GameUiTip::createCustomizeTip(
        threev3::chestTitle(screenText(kChestTitleText), hero->getHeroGotNeedConditionInfo()), "",
        {row});
    if (NineSliceSprite* frame = tip->getuiFrame()) {
        // On the skill title's empty first line, and a little higher, so that the name's large
        // letters stand clear of the skill's name on the line under it.
        addColorLabel(frame, hero->getHeroCardName(),
                      {127, frame->getHeight() - 124 + kChestHeroNameRise},
                      {.scale = 2, .color = kChestHeroName, .anchor = kAnchorLeft});
    }
    tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
    chestTip_ = addNode(this, static_cast<Node*>(tip), {}, {.z = kTipZ});
}

void GameAsynchronous3V3InfoLayer::showActivityTip() {
    removeAndForget(activityTip_);
    // No tip is shown when createActivityTip returns null.
    if (GameUiTip* tip = createActivityTip(FirstChargeCommodityEnum::Asynchronous3V3)) {
        tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
        activityTip_ = addNode(this, static_cast<Node*>(tip), {}, {.z = 65535});
    }
}

// Backdrops

void GameAsynchronous3V3InfoLayer::pushBackdrop() {
    // Backdrops form a stack, one for each open dialog, so a prompt over another dialog darkens
    // the screen further and closing it uncovers the earlier state.
    backdrops_.emplace_back(addNode(this, static_cast<Node*>(ColorLayer::create(Rgba{kBlack, 200})),
                                    {}, {.z = kTipZ, .tag = kBackdropTag}));
}

void GameAsynchronous3V3InfoLayer::popBackdrop() {
    // Removes the newest backdrop; with none left it does nothing.
    if (!backdrops_.empty()) {
        removeAndForget(backdrops_.back());
        backdrops_.pop_back();
    }
}

// The record

Game3V3ModeSelfPlayerInfo GameAsynchronous3V3InfoLayer::getCurrentGame3V3ModeSelfPlayerInfo()
    const {
    // A copy of the record with the team the server last confirmed, not the heroes now on the
    // cards, which may hold an unsaved change. Before the row exists the record's own line-up is
    // returned.
    Game3V3ModeSelfPlayerInfo record = record_;
    if (ownRow_) {
        record.lineUp = ownRow_->savedTeam();
    }
    return record;
}

void GameAsynchronous3V3InfoLayer::setCurrentGame3V3ModeSelfPlayerInfo(
    const Game3V3ModeSelfPlayerInfo& record) {
    // Replaces the data alone; the labels and rows already on screen are not redrawn here.
    record_ = record;
}

void GameAsynchronous3V3InfoLayer::updateGoldAndDiamondNumberOnGameAsynchronous3V3InfoLayer(
    std::uint32_t gold, std::uint32_t diamonds) {
    if (money_) {
        money_->updateGold(static_cast<int>(gold));
        money_->updateDiamond(static_cast<int>(diamonds));
    }
    // Judged again after each change of balance, even when the money bar has not been made.
    judgeSearchOpponentBtnSpriteWhetherCanTouch();
}

} // namespace grumbleton
