/*
 * Offers the reward of a finished practice as two options, normal and extra, and previews the
 * chosen one on the hero's experience bar. onInitDialog reads the reward, the activity ratio and
 * the VIP bonus once, and the gains shown later are worked out from them. The choice is kept in
 * kind_; tapping an option changes it, then redresses the confirm button and renews the preview.
 * Confirming only tells the owner through a callback. The owner answers with
 * playSuccessReceiveExpAnimation, which fills the bar and then raises close.
 */
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/academy/AcademyTexts.h"
#include "modes/academy/GameAcademyHeroPracticeDetailInfoLayer.h"

namespace grumbleton {
namespace {

// Serves both as the armature's name and as the stem of its data file, so loading, creating and
// unloading all depend on this one string.
constexpr const char* kBarEffect = "magicacademy_expdiamondadd_xx";
constexpr const char* kCollectButton = "ui_button_shop_go.png";
constexpr const char* kBuyButton = "ui_button_shop_PopUpBox_buy_gold.png";

// Entries of the academy's texts.
constexpr int kCollectText = 9;
constexpr int kExplanationText = 19;
constexpr int kFreeText = 26;
constexpr int kFreeCaptionZ = 11; ///< Over the chosen option's halo.
constexpr int kGoalText = 98;     ///< Of the main menu's texts.
constexpr int kLordshipText = 22; ///< Of the ranking's texts.

} // namespace

// The bar effect's data is loaded here because onInitDialog creates the armature from it. The tags
// given to the preview must stay the ones that createExpProgressBarAndLevel puts on the target
// level label and the arrow.
GameAcademyHeroPracticeCompleteGotExpInfoLayer::GameAcademyHeroPracticeCompleteGotExpInfoLayer(
    std::uint16_t heroID, std::uint8_t hours, GameRewardType currency)
    : DialogLayer(kPriority),
      heroID_(heroID),
      hours_(hours),
      paid_(currency),
      preview_(heroID, {.targetLevel = kTargetLevelTag,
                        .arrow = kArrowTag,
                        .barParticles = kBarParticlesTag,
                        .levelUpParticles = kLevelUpParticlesTag}) {
    addArmatureFileInfo(std::string(kBarEffect) + ".ExportJson");
}

bool GameAcademyHeroPracticeCompleteGotExpInfoLayer::onInitDialog() {
    // The reward, the ratio and the bonus have to be in place before the panels are built, since
    // the badge, the bar and the options read them while they are being drawn.
    practice_ = gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
        hours_, paid_);
    activityRatio_ = academyActivityRatio();
    vipBonus_ = academyVipBonus();
    Node* main = addChild(Node::create(), 1, kMainPanelTag);
    Node* bars = addChild(Node::create(), 1, kBarPanelTag);
    // With cascading opacity, fading a panel fades all that stands on it.
    bars->setCascadeOpacityEnabled(true);
    main->setCascadeOpacityEnabled(true);
    addVipBadge(main);
    createExpProgressBarAndLevel(bars);
    createReceiveExpConfirmButton(main);
    return true;
}

// The callbacks are looked up when a button is pressed or the bar has filled, not when the
// controls are built, so they may be registered after the dialog is initialised. An empty one is
// skipped.
void GameAcademyHeroPracticeCompleteGotExpInfoLayer::registerBtnClickedEndEventDelegate(
    NodeCallback close, NodeCallback extra, NodeCallback normal) {
    close_ = std::move(close);
    extra_ = std::move(extra);
    normal_ = std::move(normal);
}

std::uint32_t GameAcademyHeroPracticeCompleteGotExpInfoLayer::getActivityBonus(
    PracticeCollection kind) const {
    return practiceActivityBonus(practice_, kind, activityRatio_);
}

// Gives the whole gain of an option, VIP bonus and activity included. Preview and final animation
// both use it, so the bar ends where the preview promised.
std::uint32_t GameAcademyHeroPracticeCompleteGotExpInfoLayer::gainOf(
    PracticeCollection kind) const {
    return practiceGain(practice_, kind, vipBonus_, activityRatio_);
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::addVipBadge(Node* panel) {
    // A bonus of zero means that the player's VIP grade adds nothing here, so no badge is drawn.
    if (vipBonus_ == 0) {
        return;
    }
    Sprite* badge = addSprite(panel, "vip_back_00.png", {});
    badge->setScaleX(1.25F);
    badge->setScaleY(1.5F);
    // getWidth and getHeight are multiplied by the scale by hand, and half the result is added to
    // put the left edge at 10 and the bottom edge at 150. A picture 100 wide becomes 125, so its
    // centre goes to x = 72.5.
    const Size scaled{badge->getWidth() * 1.25F, badge->getHeight() * 1.5F};
    badge->setPosition({10 + scaled.width / 2, 150 + scaled.height / 2});
    ExLabelBMFont* grade =
        addLabel(panel, formatText("VIP%u", playerInfo().getPlayerCurrentVIPGradeValue()),
                 {badge->getPositionX() + 95, badge->getPositionY() + scaled.height / 4},
                 {.font = kFontAmount, .scale = 1.25F, .color = kYellow, .anchor = {1, 0.5F}});
    // The bonus is a fraction, turned into a whole percentage by cutting off the rest: 0.25 shows
    // as 25.
    addLabel(panel, "+" + percentText(static_cast<unsigned>(vipBonus_ * 100), 0) + "XP",
             {grade->getPositionX(), badge->getPositionY() - scaled.height / 4},
             {.font = kFontAmount, .scale = 1.15F, .color = kYellow, .anchor = {1, 0.5F}});
}

// Without a record for the hero, the bar falls back to level 1 with no experience instead of
// reading through a null pointer.
void GameAcademyHeroPracticeCompleteGotExpInfoLayer::createExpProgressBarAndLevel(Node* panel) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID_);
    const std::uint32_t experience = hero != nullptr ? hero->getCurrentHeroPracticeExperience() : 0;
    const std::uint32_t most = hero != nullptr ? hero->getCurrentHeroPracticeMaxExperience() : 0;
    const std::uint8_t level = hero != nullptr ? hero->getCurrentHeroPracticeLevel() : 1;
    const float window = winWidth();
    Sprite* track =
        addSprite(panel, "ui_bg_magicacademy_progressbar_01.png", {window / 2 + 135, 225});
    const Point at = track->getPosition();
    // The current bar lies above the preview bar at the same place, so the preview is seen only
    // where it reaches past the experience the hero already has.
    auto* current = addNode(panel, ProgressTimer::createBar("gameui_progressbar_judge.png"), at,
                            {.z = 1, .tag = kCurrentBarTag});
    current->setPercentage(percentOf(experience, most));
    const std::uint32_t gain = gainOf(PracticeCollection::Normal);
    // The gain is handed over first because the preview bar's percentage is read back from the
    // same object just below.
    preview_.setGain(gain);
    auto* previewBar = addNode(panel, ProgressTimer::createBar("gameui_progressbar_draw.png"), at,
                               {.tag = kPreviewBarTag});
    previewBar->setPercentage(static_cast<float>(preview_.percent()));
    const float labelY = at.y + 30;
    addLabel(panel, levelText(level), {at.x - track->getWidth() / 2, labelY},
             {.font = kFontAmount, .scale = 0.95F, .anchor = {0, 0.5F}});
    // Starts with the present level. It is tagged so that a level-up can replace its text later.
    addLabel(panel, levelText(level), {at.x + track->getWidth() / 2, labelY},
             {.font = kFontAmount, .scale = 0.95F, .anchor = {1, 0.5F}, .tag = kTargetLevelTag});
    // Capping the experience at the maximum keeps the unsigned subtraction from wrapping: 70 of
    // 100 leaves 30 to go, and 120 of 100 leaves 0.
    addLabel(panel,
             formatText(languageText().getMainMenuLayerLabelInfo()[kGoalText],
                        most - std::min(experience, most)),
             {at.x, labelY}, {.scale = 1.3F, .fitWidth = goalWordsRoom(track->getWidth())});
    Sprite* arrow = addSprite(panel, "u_icon_upgradearrows.png", {0, labelY}, {.tag = kArrowTag});
    arrow->setVisible(false);
    barEffect_ = addNode(panel, Armature::create(kBarEffect), at, {.z = 1});
    // Attached only now, when the bar, the effect and the tagged label and arrow all exist on the
    // panel.
    preview_.attach(panel, previewBar, barEffect_.get(), labelY);
    // The wrapping width is given in unscaled units: 535 / 1.6 is about 334, which the scale of
    // 1.6 brings back to 535 on the panel.
    addLabel(
        panel, academyText(kExplanationText), {window / 2 - 115, 165},
        {.scale = 1.6F, .anchor = {0, 1}, .width = 535 / 1.6F, .fitWidth = 535, .fitHeight = 120});
    // Reaching the maximum exactly already shows the target level, but the arrow needs more than
    // that. With 90 of 100, a gain of 10 shows the level alone and a gain of 11 shows the arrow
    // too.
    if (experience + gain >= most) {
        preview_.showTargetLevel(this, gain, false);
        arrow->setVisible(experience + gain > most);
    }
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::createReceiveExpConfirmButton(Node* panel) {
    const float height = winHeight();
    const struct {
        PracticeCollection kind;
        const char* picture;
        int tag;
    } options[] = {
        {PracticeCollection::Normal, "u_icon_magicacademy_expadd_b01.png", kNormalOptionTag},
        {PracticeCollection::Extra, "u_icon_magicacademy_expadd_b02.png", kExtraOptionTag}};
    float index = 0;
    for (const auto& [kind, picture, tag] : options) {
        auto* option = TouchSprite::create(picture, kOptionPriority, false);
        // Both options share one handler, which tells them apart by tag.
        option->setOnClick(
            {this,
             &GameAcademyHeroPracticeCompleteGotExpInfoLayer::updateSeletExpProgressBarAndBtn});
        // The options stack downwards from 220 below the top. With pictures 100 high, their
        // centres lie 115 apart.
        addNode(panel, option,
                {25 + option->getWidth() / 2, height - 220 - index * (option->getHeight() + 15)},
                {.tag = tag});
        // Each kind has its own field for the base experience. The activity bonus is added to the
        // figure, while the VIP share is passed on separately and gets a line of its own.
        const std::uint32_t base = kind == PracticeCollection::Normal ? practice_.NormalGotExpValue
                                                                      : practice_.ExtraExpValue;
        addOptionExperience(option, base + getActivityBonus(kind), vipBonus_);
        if (kind == PracticeCollection::Normal) {
            // The halo starts on the normal option because kind_ starts as Normal; the two have to
            // agree.
            optionMarker_ = addSprite(panel, "u_icon_magicacademy_expadd_b_select.png",
                                      option->getPosition(), {.z = 10});
            // Over the halo, whose rim would cut the top off the caption.
            addLabel(panel, academyText(kFreeText),
                     option->getPosition() + Point{0, option->getHeight() / 2},
                     {.scale = 1.5F,
                      .anchor = {0.5F, 1},
                      .fitWidth = option->getWidth() - 8,
                      .z = kFreeCaptionZ});
        } else {
            addExtraOptionFlag(option, activityRatio_, 1);
        }
        ++index;
    }
    Sprite* plate = addSprite(panel, "ui_button_shop_bg.png", {});
    plate->setPosition({50 + plate->getWidth() / 2, 120});
    plate->setCascadeOpacityEnabled(true);
    auto* button = GameBtnSpriteEffect::create(kCollectButton, "", false, kOptionPriority, true);
    button->setCascadeOpacityEnabled(true);
    confirm_ =
        addNode(plate, button, plate->getContentCenter(), {.scale = 1.3F, .tag = kNormalButtonTag});
    // Must come after confirm_ is set, as dressing the button uses that reference without a check.
    dressConfirmButton();
}

/// The confirm button as the chosen option wants it: collect, or buy at the extra price.
void GameAcademyHeroPracticeCompleteGotExpInfoLayer::dressConfirmButton() {
    GameBtnSpriteEffect* button = confirm_.get();
    // The old caption, or the old icon and price, has to go first, or the contents of both options
    // would pile up on the one button.
    button->removeAllChildren();
    const float middle = button->getHeight() / 2;
    if (kind_ == PracticeCollection::Extra) {
        button->setDisplayFrame(spriteFrame(kBuyButton));
        // The extra price always shows with the diamond.
        Sprite* icon =
            addSprite(button, "ui_icon_hardcurrencybig.png", {button->getWidth() / 4, middle});
        addLabel(button, formatText("%d", practice_.RetainExtraExpcurrencyValue),
                 {icon->getPositionX() + 35, middle}, {.font = kFontAmount, .scale = 1.15F});
        button->setOnClick(
            {this,
             &GameAcademyHeroPracticeCompleteGotExpInfoLayer::responseBuyExtraExpButtonClickEvent});
        // The tag follows the option, so the button is found under a different tag depending on
        // what it currently does.
        button->setTag(kExtraButtonTag);
        return;
    }
    button->setDisplayFrame(spriteFrame(kCollectButton));
    addLabel(button, academyText(kCollectText), {button->getWidth() / 2, middle},
             {.scale = 1.7F, .fitWidth = button->getWidth() - 16});
    button->setOnClick({this, &GameAcademyHeroPracticeCompleteGotExpInfoLayer::
                                  responseReceiveNormalExpButtonClickEvent});
    button->setTag(kNormalButtonTag);
    button->setIsCanTouch(true);
    button->setIsShowGray(false);
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::updateSeletExpProgressBarAndBtn(Node* option) {
    // Any tag other than the extra option's counts as the normal option.
    const PracticeCollection kind = option->getTag() == kExtraOptionTag
                                        ? PracticeCollection::Extra
                                        : PracticeCollection::Normal;
    // A second tap on the chosen option does nothing, not even a sound. The weak reference is
    // empty once the button is gone, and then there is nothing to dress.
    if (kind == kind_ || !confirm_) {
        return;
    }
    playSound(sounds::kSelection);
    optionMarker_->setPosition(option->getPosition());
    kind_ = kind;
    // kind_ is already changed at this point, since the button's look and the previewed gain are
    // both taken from it.
    dressConfirmButton();
    preview_.preview(this, gainOf(kind_), kind_ == PracticeCollection::Extra);
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::responseReceiveNormalExpButtonClickEvent(
    Node* /*sender*/) {
    playSound(sounds::kButton);
    // The kind and the currency are set before the callback, so an owner that asks the dialog for
    // them inside it gets the values of the button just pressed.
    kind_ = PracticeCollection::Normal;
    rewardType_ = GameRewardType::Gold;
    if (normal_) {
        normal_(this);
    }
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::responseBuyExtraExpButtonClickEvent(
    Node* /*sender*/) {
    playSound(sounds::kButton);
    kind_ = PracticeCollection::Extra;
    // Takes the currency from the practice's own data, where the normal option always reports
    // gold.
    rewardType_ = practice_.RetainExtraExpcurrencyType;
    if (extra_) {
        extra_(this);
    }
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::playSuccessReceiveExpAnimation(
    unsigned newLevel) {
    // Blocks a second press while the grant is being shown.
    if (confirm_) {
        confirm_->setIsCanTouch(false);
        confirm_->setIsShowGray(true);
    }
    const std::uint32_t gain = gainOf(kind_);
    // The caller tells of the grant before it changes the hero's record.
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID_);
    const std::uint32_t experience = hero != nullptr ? hero->getCurrentHeroPracticeExperience() : 0;
    const std::uint32_t most = hero != nullptr ? hero->getCurrentHeroPracticeMaxExperience() : 0;
    Node* bars = barPanel();
    // The bar runs for 0.8 seconds and only then raises close, so the owner hears of it after the
    // player has seen the bar move.
    bars->getChildByTag<ProgressTimer>(kCurrentBarTag)
        ->runAction(sequence(
            progressFromTo(0.8F, percentOf(experience, most), percentOf(experience + gain, most)),
            call({this, [this](Node*) { funcOnClickedClose(); }})));
    // Below the maximum, the lordship floats up and the method ends. On reaching it, the new level
    // and the arrow are shown instead.
    if (experience + gain < most) {
        playGetLordShipValueAnimation(gain);
        return;
    }
    auto* target = bars->getChildByTag<ExLabelBMFont>(kTargetLevelTag);
    target->setString(levelText(newLevel));
    Node* arrow = bars->getChildByTag(kArrowTag);
    // The label hangs from its right edge at scale 0.95, so the arrow's place depends on the width
    // of the new text and is worked out after setString. With the label at 400 and 100 wide, an
    // arrow 30 wide is centred at 400 - 95 - 15 = 290.
    arrow->setPositionX(target->getPositionX() - target->getWidth() * 0.95F -
                        arrow->getWidth() / 2);
    arrow->setVisible(true);
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::playGetLordShipValueAnimation(
    unsigned experience) {
    // A tenth of the experience, rounded up: 100 gives 10, 101 gives 11, and any gain above zero
    // gives at least 1.
    const auto gain = static_cast<unsigned>(std::ceil(static_cast<double>(experience) / 10));
    if (gain == 0) {
        return;
    }
    // Removes a plate that is still floating, so that at most one is on the layer.
    removeChildByTag(kLordshipTag);
    Sprite* plate =
        addSprite(this, "ui_animation_lordship_fraction.png",
                  {winWidth() / 2, winHeight() / 2 - 90}, {.z = 255, .tag = kLordshipTag});
    plate->setCascadeOpacityEnabled(true);
    const Point centre = plate->getContentCenter();
    const int level = playerInfo().getPlayerLordShipLevel();
    Sprite* icon = addSprite(plate,
                             level == 0 ? std::string("ui_icon_lordship_00.png")
                                        : gameData().standing().lordshipImageName(level),
                             centre - Point{60, 0}, {.scale = 0.6F});
    ExLabelBMFont* amount = addLabel(plate, formatText("+%.0f", static_cast<double>(gain)),
                                     icon->getPosition() + Point{icon->getWidth() * 0.3F + 28, 0},
                                     {.font = kFontAmount});
    addLabel(plate, languageText().getGameRankingLayerAllTextInfo()[kLordshipText],
             amount->getPosition() + Point{amount->getWidth() / 2 + 6, 0},
             {.font = kFontTitle, .anchor = {0, 0.5F}, .fitWidth = 150});
    // The plate starts invisible and fades in with its icon and texts, which follow its opacity.
    // It rises 130 in all over 0.9 seconds and removes itself at the end.
    plate->setOpacity(0);
    plate->runAction(sequence(fadeIn(0.1F), moveBy(0.5F, {0, 80}),
                              spawn(moveBy(0.3F, {0, 50}), fadeOut(0.3F)), removeSelf()));
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::funcOnClickedClose() {
    if (close_) {
        close_(this);
    }
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The armature is removed before the data it was created from is unloaded. The base class
    // comes last because it ends the dialog.
    removeAndForget(barEffect_);
    removeArmatureFileInfo(std::string(kBarEffect) + ".ExportJson");
    DialogLayer::removeThisLayerWhenClickCloseButtonCallBack();
}

} // namespace grumbleton
