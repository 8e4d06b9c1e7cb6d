/*
 * Lets the player pick how long a hero practises and how much experience to buy, and shows the
 * price and the effect on the hero's bar. createCurrentPracticeInfolayer builds everything on one
 * paper sprite, with a duration and the first option already chosen. Taps on a duration or an
 * option move a marker and meet in updateCurrentLayer, which renews price, texts and preview. The
 * chosen hour is stored, but the chosen option is known only by where its marker stands. Buying,
 * closing and tapping the locked duration are passed to the owner as callbacks. The free functions
 * near the top also serve the collection dialog.
 */
#include "modes/academy/GameAcademyHeroPracticeDetailInfoLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameStringTable.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "modes/academy/HoursTag.h"

namespace grumbleton {
namespace {

// Both the armature's name and the stem of the data file that the constructor loads and the
// closing method unloads.
constexpr const char* kBarEffect = "magicacademy_expdiamondadd_xx";
constexpr const char* kUnlockEffect = "heroeslevelupgetability";
constexpr int kFirstOptionText = 27;
constexpr int kGoalText = 98; ///< Of the main menu's texts: the experience still to go.

constexpr float kRowGap = 102;
constexpr float kNameRibbonRise = 14;

// The result can be null. createCurrentPracticeInfolayer checks for that before it calls the
// methods that use the hero unchecked.
HeroCardInfo* heroOf(std::uint16_t heroID) {
    return gameData().heroes().getSingleHeroDetailInfo(heroID);
}

// Currencies other than diamonds and gold give null, and the callers then draw the price without
// an icon.
const char* currencyIcon(GameRewardType currency) {
    switch (currency) {
    case GameRewardType::Diamonds:
        return "ui_icon_hardcurrencybig.png";
    case GameRewardType::Gold:
        return "ui_icon_softcurrencybig.png";
    default:
        return nullptr;
    }
}

} // namespace

// Returns the activity's extra share as a fraction, or 0 while no academy promotion is running.
// Callers take 0 as the sign to leave out the event strip.
float academyActivityRatio() {
    if (!gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::Academy,
                                                              0)) {
        return 0;
    }
    // The promotion keeps its percentage in the field named as a price; dividing by 100 makes it a
    // ratio.
    return gameData()
               .shop()
               .getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
                   FirstChargeCommodityEnum::Academy, 0)
               .FirstChargeCommodityPrice /
           100;
}

// A fraction on top of the experience, so callers multiply by the bonus plus one: 0.2 turns 100
// into 120.
float academyVipBonus() {
    return gameData()
        .standing()
        .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
            playerInfo().getPlayerCurrentVIPGradeValue())
        .getGameAcademyExpRewardAdditionPercentage();
}

// The conversion cuts off the fraction, so adding a half first rounds to the nearest whole number:
// 12.4 gives 12 and 12.5 gives 13. This holds for values that are not negative.
std::uint32_t roundedGain(float value) {
    return static_cast<std::uint32_t>(value + 0.5F);
}

// The tags 1, 101 and 102 used here are the ones refreshOptionLabels removes before it calls this
// again. A new child added here needs a tag and a matching removal there.
void addOptionExperience(Node* option, std::uint32_t experience, float vipBonus) {
    ExLabelBMFont* label =
        addLabel(option, formatText("+%uXP", experience), {option->getWidth() - 12, 10},
                 {.font = kFontAmount, .anchor = {1, 0}, .z = 10, .tag = 1});
    if (vipBonus == 0) {
        return;
    }
    // The VIP share stands on its own line above the main figure and is not contained in it. With
    // 250 experience and a bonus of 0.2, the lines read +250XP and +50XP.
    ExLabelBMFont* vip = addLabel(
        option, formatText("+%uXP", roundedGain(static_cast<float>(experience) * vipBonus)),
        {option->getWidth() - 22, 10 + label->getHeight()},
        {.font = kFontAmount,
         .scale = 0.9F,
         .color = kYellow,
         .anchor = {1, 0},
         .z = 10,
         .tag = 101});
    addSprite(option, "vip_back_00.png", {vip->getPositionX() + 10, vip->getPositionY()},
              {.scale = 0.55F, .anchor = Point{1, 0}, .z = 9, .tag = 102});
}

// The flag itself is always drawn; the strip with the event icon and the percentage appears only
// during a promotion. A ratio of 0.5 is shown as 50 percent. The strip's width is left to the
// caller, as the two dialogs use option pictures that need different scales.
void addExtraOptionFlag(Node* option, float activityRatio, float stripScaleX) {
    Sprite* flag = addSprite(option, "u_icon_magicacademy_expadd_50up.png",
                             {option->getWidth() / 2, option->getHeight()},
                             {.anchor = Point{0.5F, 1}, .z = 10});
    if (activityRatio == 0) {
        return;
    }
    Sprite* strip = addSprite(flag, "ui_magica_cademy_smalllabel.png", flag->getContentCenter());
    strip->setScaleX(stripScaleX);
    addSprite(flag, "ui_icon_mode_event.png", {18, flag->getHeight() / 2},
              {.scale = 0.45F, .z = 1});
    addLabel(flag, "+" + percentText(static_cast<unsigned>(activityRatio * 100), 0) + " UP!",
             flag->getContentCenter() + Point{10, 0}, {.font = kFontAmount, .scale = 0.8F, .z = 1});
}

// Loads the effect's data before addExperienceBar creates the armature from it. The preview
// receives tags instead of nodes, so the target level label and the arrow must be given these same
// tags when they are made.
GameAcademyHeroPracticeDetailInfoLayer::GameAcademyHeroPracticeDetailInfoLayer(
    std::uint16_t heroID, std::uint8_t slotLevel)
    : DialogLayer(kPriority),
      heroID_(heroID),
      openingLevel_(slotLevel),
      preview_(heroID, {.targetLevel = kTargetLevelTag,
                        .arrow = kArrowTag,
                        .barParticles = kBarParticlesTag,
                        .levelUpParticles = kLevelUpParticlesTag}) {
    addArmatureFileInfo(std::string(kBarEffect) + ".ExportJson");
}

bool GameAcademyHeroPracticeDetailInfoLayer::onInitDialog() {
    paper_ = addSprite(this, "ui_bg_rpgai_paper.png", winCenter(), {.scale = 1.2F});
    // The ratio and the bonus must be known before the paper is filled, because the option labels,
    // the badge and the previewed gain depend on them. They are read once and stay the same while
    // the dialog is open.
    activityRatio_ = academyActivityRatio();
    vipBonus_ = academyVipBonus();
    createCurrentPracticeInfolayer(openingLevel_);
    return true;
}

// The controls look these up at the moment of the tap, so registering them after the dialog is
// built works too. Those left empty are ignored.
void GameAcademyHeroPracticeDetailInfoLayer::registerBtnClickedEndEventDelegate(
    NodeCallback close, NodeCallback buy, NodeCallback lockedDuration) {
    close_ = std::move(close);
    buy_ = std::move(buy);
    lockedDuration_ = std::move(lockedDuration);
}

std::uint32_t GameAcademyHeroPracticeDetailInfoLayer::activityBonus(
    std::uint32_t experience) const {
    return static_cast<std::uint32_t>(static_cast<float>(experience) * activityRatio_ / 1.5F);
}

// The level is the number of durations open to the player, counted from the start of the list. It
// also decides which one is chosen at first: the last that is open.
void GameAcademyHeroPracticeDetailInfoLayer::createCurrentPracticeInfolayer(std::uint8_t level) {
    Sprite* paper = paper_.get();
    HeroCardInfo* hero = heroOf(heroID_);
    // The paper is emptied before the hero is checked, so a missing hero leaves a blank paper
    // without any controls, the close button included.
    paper->removeAllChildren();
    if (hero == nullptr) {
        return;
    }
    const float width = paper->getWidth();
    const float height = paper->getHeight();
    // The name's ribbon goes first, a little higher, so that the card stands in front of it with
    // its level in sight and its top clear of the name.
    Sprite* plate = addSprite(paper, "ui_label_manual_heronamebg.png",
                              {width / 2, height - 64 + kNameRibbonRise}, {.scale = 0.9F});
    addLabel(plate, hero->getHeroCardName(), plate->getContentCenter() + Point{0, 22},
             {.scale = 2, .fitWidth = plate->getWidth() - 40});
    auto* card = GameAcademyHeroSprite::create(hero);
    addNode(paper, card, {width / 2, height - 136}, {.scale = 1.3F});
    card->updateHeroPraticeStatus(false);
    card->setProgerssBarUnvisible(false);
    addVipBadge();
    // Sets previewBar_ and attaches the preview, both of which the gain further down relies on.
    addExperienceBar();
    addDurations(level);

    const ArrayList<std::uint8_t>& lengths =
        gameData().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
    // Turns the level into an index and keeps it inside the list. With four durations, level 3
    // gives index 2, level 0 gives 0 and level 9 gives 3. The inner max keeps the upper limit at 1
    // or more for an empty list, since clamp needs its limits in order.
    const std::size_t chosen =
        std::clamp<std::size_t>(level, 1, std::max<std::size_t>(lengths.size(), 1)) - 1;
    // An empty list has no index 0, and the hour then falls back to 1.
    selectedHour_ = lengths.hasIndex(chosen) ? lengths.at(chosen) : 1;
    options_ = gameData().academy().getExpArrayListInfoBySpecifiedHeroPracticeTime(selectedHour_);
    // The first option is the one marked at the start, so its experience sets the first gain and
    // price. With no options it counts as 0.
    const std::uint32_t first = options_.empty() ? 0 : options_.at(0).NormalGotExpValue;
    const auto gain = static_cast<std::uint32_t>(static_cast<float>(first) * (vipBonus_ + 1));
    // The price is looked up by the hour and the option's base experience, without VIP or activity
    // bonus. updateCurrentLayer does the same.
    const SingleRewardInfo price =
        gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(selectedHour_,
                                                                                      first);
    rewardType_ = price.currencyType;
    const std::uint32_t experience = hero->getCurrentHeroPracticeExperience();
    const std::uint32_t most = hero->getCurrentHeroPracticeMaxExperience();
    preview_.setGain(gain);
    // The preview bar runs from the present experience to the one after the gain and stops at a
    // full bar. With 80 of 100, a gain of 50 would be 130 percent and is held at 100.
    previewBar_->runAction(progressFromTo(0.8F, percentOf(experience, most),
                                          std::min(percentOf(experience + gain, most), 100.0F)));
    // Reaching the maximum exactly is already enough to show the level the hero will get.
    if (experience + gain >= most) {
        preview_.showTargetLevel(this, gain, false);
    }

    const HeroPracticeDurationSignalInfo text =
        gameData().academy().getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(
            selectedHour_);
    // Created without a position because its place depends on the height of its own text, which is
    // known only afterwards.
    ExLabelBMFont* duration = addLabel(
        paper, gameData().strings().getUiStringForKey(text.HeroPracticeDurationTextInfo), {},
        {.font = kFontBody,
         .scale = 0.93F,
         .color = {165, 50, 1}, // the duration's orange, darkened to read on parchment
         .anchor = {0, 0.5F},
         .tag = kDurationTextTag});
    duration->setPosition({width / 2 - 280, height / 2 - 40 + 2 * duration->getHeight() - 8});
    // Needs options_ to be filled, and so has to follow the lookup by hour above.
    addOptions();
    addBuyButton(price);

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kControlPriority, true);
    close->setScaleFactor(1.1F);
    close->setOnClick({this, [this](Node*) { raise(close_); }});
    addNode(paper, close, {width - 50, height - 40}, {.z = 1});
}

void GameAcademyHeroPracticeDetailInfoLayer::addVipBadge() {
    if (vipBonus_ == 0) {
        return;
    }
    Sprite* paper = paper_.get();
    Sprite* badge = addSprite(paper, "ui_shop_gold_coin_vip_off.png", {}, {.scale = 2});
    badge->setRotation(90);
    // The picture is drawn at twice its size, so half its width on the paper is the width times 2,
    // divided by 2.
    badge->setPosition(
        {paper->getWidth() - badge->getWidth() * 2 / 2 + 10, badge->getHeight() * 2 / 2});
    ExLabelBMFont* grade = addLabel(
        paper, formatText("VIP%u", playerInfo().getPlayerCurrentVIPGradeValue()), {},
        {.font = kFontAmount, .scale = 1.3F, .color = kYellow, .anchor = {1, 0.5F}, .z = 255});
    grade->setPosition(
        {badge->getPositionX() + 54, badge->getPositionY() + grade->getHeight() / 2 - 4});
    ExLabelBMFont* bonus = addLabel(
        paper, "+" + percentText(static_cast<unsigned>(vipBonus_ * 100), 0) + "XP", {},
        {.font = kFontAmount, .scale = 1.2F, .color = kYellow, .anchor = {1, 0.5F}, .z = 255});
    bonus->setPosition({grade->getPositionX(), badge->getPositionY() - bonus->getHeight() / 2 - 3});
}

// Expects the hero to exist, which its caller has checked.
void GameAcademyHeroPracticeDetailInfoLayer::addExperienceBar() {
    Sprite* paper = paper_.get();
    const HeroCardInfo* hero = heroOf(heroID_);
    const float width = paper->getWidth();
    Sprite* track = addSprite(paper, "ui_bg_magicacademy_progressbar_01.png",
                              {width / 2, paper->getHeight() - 242});
    const Point at = track->getPosition();
    const float percent = percentOf(hero->getCurrentHeroPracticeExperience(),
                                    hero->getCurrentHeroPracticeMaxExperience());
    // The current bar is above the preview bar and the effect lies between them, so only the part
    // of the preview beyond the present experience can be seen.
    currentBar_ =
        addNode(paper, ProgressTimer::createBar("gameui_progressbar_judge.png"), at, {.z = 2});
    currentBar_->setPercentage(percent);
    previewBar_ = addNode(paper, ProgressTimer::createBar("gameui_progressbar_draw.png"), at,
                          {.tag = kPreviewBarTag});
    // Both bars start at the same percentage; the preview moves only when a gain is set or an
    // option is chosen.
    previewBar_->setPercentage(percent);
    const float left = at.x - track->getWidth() / 2;
    const float right = at.x + track->getWidth() / 2;
    const float labelY = at.y + 30;
    const std::string level = levelText(hero->getCurrentHeroPracticeLevel());
    addLabel(paper, level, {left, labelY},
             {.font = kFontAmount, .scale = 0.95F, .anchor = {0, 0.5F}});
    ExLabelBMFont* target = addLabel(
        paper, level, {right, labelY},
        {.font = kFontAmount, .scale = 0.95F, .anchor = {1, 0.5F}, .tag = kTargetLevelTag});
    // The experience is capped before the subtraction because the numbers are unsigned: 90 of 100
    // leaves 10, while 130 of 100 leaves 0 instead of a huge number.
    const std::uint32_t toGo = hero->getCurrentHeroPracticeMaxExperience() -
                               std::min(hero->getCurrentHeroPracticeExperience(),
                                        hero->getCurrentHeroPracticeMaxExperience());
    addLabel(paper, formatText(languageText().getMainMenuLayerLabelInfo()[kGoalText], toGo),
             {at.x, labelY}, {.scale = 1.3F, .fitWidth = goalWordsRoom(track->getWidth())});
    Sprite* arrow = addSprite(paper, "u_icon_upgradearrows.png", {}, {.tag = kArrowTag});
    // Placed left of the right-anchored label, whose width counts at its scale of 0.95. It stays
    // hidden until a level-up is previewed.
    arrow->setPosition(
        {target->getPositionX() - target->getWidth() * 0.95F - arrow->getWidth() / 2, labelY});
    arrow->setVisible(false);
    barEffect_ = addNode(paper, Armature::create(kBarEffect), at, {.z = 1});
    // Comes last because the bar, the effect and the tagged label and arrow have to be on the
    // paper by then.
    preview_.attach(paper, previewBar_.get(), barEffect_.get(), labelY);
}

// Durations below the level are open, the one at the level is shown with a lock, and those beyond
// it have an unknown picture and do not react. With level 2 and four durations, the first two can
// be chosen, the third raises the locked callback and the fourth does nothing.
void GameAcademyHeroPracticeDetailInfoLayer::addDurations(std::uint8_t level) {
    Sprite* paper = paper_.get();
    const ArrayList<std::uint8_t>& lengths =
        gameData().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
    const float rowY = paper->getHeight() / 2 - 40;
    std::vector<TouchSprite*> row;
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        const std::uint8_t hours = lengths.at(index);
        const std::string picture =
            index <= level
                ? gameData()
                      .academy()
                      .getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(hours)
                      .HeroPracticeDurationValueImageName
                : std::string("u_icon_magicacademy_timeunknow.png");
        auto* sprite = TouchSprite::create(picture, kControlPriority, false);
        // The tag carries the hours themselves, and the tap handler reads the chosen duration back
        // from it.
        sprite->setTag(hours);
        if (index < level) {
            sprite->setOnBegan(
                {this, &GameAcademyHeroPracticeDetailInfoLayer::updateCurrentLayerShowInfoByHour});
            addHoursTag(sprite, hours, 1.1F);
            if (openingLevel_ < level && index + 1 == level) {
                playArmatureOnce(sprite, kUnlockEffect, sprite->getContentCenter(), 1, "unlock");
            }
        } else if (index == level) {
            addSprite(sprite, "u_icon_magicacademy_timelock.png", sprite->getContentCenter(),
                      {.z = 100});
            sprite->setOnBegan({this, [this](Node*) { raise(lockedDuration_); }});
            addHoursTag(sprite, hours, 0.8F);
        }
        row.push_back(sprite);
    }
    const float pitch = row.empty() ? 0 : row.front()->getWidth() + 10;
    // Centres the row on the paper. Three pictures 90 wide have a pitch of 100, so on a paper 600
    // wide they stand at 200, 300 and 400. In an empty row size() - 1 wraps round to a huge
    // number, but the pitch of 0 cancels it.
    const float start = paper->getWidth() / 2 - pitch * static_cast<float>(row.size() - 1) / 2;
    for (std::size_t index = 0; index < row.size(); ++index) {
        addNode(paper, row[index], {start + pitch * static_cast<float>(index), rowY}, {.z = 1});
    }
    // The level is one more than the index of the last open duration. At level 0 nothing is open,
    // so no marker is made, and the check also keeps the index inside the row.
    if (level >= 1 && level <= row.size()) {
        // A glow around the chosen duration, behind it: in front it would hide its hours.
        durationMarker_ = addSprite(paper, "u_icon_magicacademy_timeselect.png",
                                    row[level - 1]->getPosition(), {.z = 0});
    }
}

void GameAcademyHeroPracticeDetailInfoLayer::addOptions() {
    Sprite* paper = paper_.get();
    const float rowY = paper->getHeight() / 2 - 40 - kRowGap;
    std::vector<TouchSprite*> row;
    for (std::size_t index = 0; index < options_.size(); ++index) {
        auto* sprite = TouchSprite::create(options_.at(index).HeroPracticeGotExpImageName,
                                           kControlPriority, false);
        // The tag is the option's index on top of a fixed start. The tap handler subtracts that
        // start again, and refreshOptionLabels finds the pictures by the same sum.
        sprite->setTag(kFirstOptionTag + static_cast<int>(index));
        sprite->setOnBegan(
            {this, &GameAcademyHeroPracticeDetailInfoLayer::updateExpValueAndDiscription});
        row.push_back(sprite);
    }
    const float pitch = row.empty() ? 0 : row.front()->getWidth() + 4;
    const float start = paper->getWidth() / 2 + 2 - pitch * static_cast<float>(row.size() - 1) / 2;
    for (std::size_t index = 0; index < row.size(); ++index) {
        TouchSprite* sprite =
            addNode(paper, row[index], {start + pitch * static_cast<float>(index), rowY}, {.z = 1});
        const Point top{sprite->getWidth() / 2, sprite->getHeight()};
        // The first option gets the marker and a caption, the others the flag for extra
        // experience. The marker has to start here because the opening price and gain are those of
        // the first option.
        if (index == 0) {
            optionMarker_ = addSprite(paper, "u_icon_magicacademy_expaddselect.png",
                                      sprite->getPosition(), {.z = 0});
            addLabel(
                sprite, languageText().getGameAcademyHeroPracticeLayerTextInfo()[kFirstOptionText],
                top,
                {.scale = 1.3F, .anchor = {0.5F, 1}, .fitWidth = sprite->getWidth() - 8, .z = 10});
            continue;
        }
        addExtraOptionFlag(sprite, activityRatio_, 0.85F);
    }
    // The figures come last, because they are put on pictures that must already be found on the
    // paper by tag.
    refreshOptionLabels();
}

// Renews only the figures on the options; the pictures stay as they were built. If a duration has
// more options than there are pictures, the surplus ones are skipped.
void GameAcademyHeroPracticeDetailInfoLayer::refreshOptionLabels() {
    Sprite* paper = paper_.get();
    for (std::size_t index = 0; index < options_.size(); ++index) {
        Node* sprite = paper->getChildByTag(kFirstOptionTag + static_cast<int>(index));
        if (sprite == nullptr) {
            continue;
        }
        const std::uint32_t value = options_.at(index).NormalGotExpValue;
        // The activity bonus goes to all options but the first. With a ratio of 0.5, a value of
        // 1500 stays 1500 on the first option and becomes 2000 on another.
        const std::uint32_t base = index == 0 ? value : value + activityBonus(value);
        sprite->removeChildByTag(1);
        sprite->removeChildByTag(101);
        sprite->removeChildByTag(102);
        addOptionExperience(sprite, base, vipBonus_);
    }
}

void GameAcademyHeroPracticeDetailInfoLayer::addBuyButton(SingleRewardInfo price) {
    Sprite* paper = paper_.get();
    auto* button = GameBtnSpriteEffect::create("ui_button_shop_PopUpBox_buy_gold.png", "", false,
                                               kControlPriority, true);
    button->setOnClick({this, [this](Node*) {
                            playSound(sounds::kButton);
                            raise(buy_);
                        }});
    // The button, its icon and its price are tagged because updateCurrentLayer finds them again to
    // change them in place.
    addNode(paper, button, {paper->getWidth() / 2, 58}, {.tag = kBuyButtonTag});
    const float middle = button->getHeight() / 2;
    float right = button->getWidth() / 4;
    if (const char* icon = currencyIcon(price.currencyType)) {
        addSprite(button, icon, {button->getWidth() / 4, middle}, {.tag = kCurrencyIconTag});
    }
    // Anchored at its left edge, so a longer price grows to the right and away from the icon.
    addLabel(button, formatText("%d", price.currencyValue), {right + 35, middle},
             {.font = kFontAmount, .scale = 1.15F, .anchor = {0, 0.5F}, .tag = kPriceTag});
}

// Changing the duration keeps the option the player had chosen. Its picture is found as the one at
// the marker's position, and the new duration's values for the same index are then shown.
void GameAcademyHeroPracticeDetailInfoLayer::updateCurrentLayerShowInfoByHour(Node* duration) {
    playSound(sounds::kSelection);
    const auto hours = static_cast<std::uint8_t>(duration->getTag());
    // Ignores a tap on the duration already chosen. Both markers are needed further on, and either
    // is missing if its row had nothing to mark.
    if (hours == selectedHour_ || !durationMarker_ || !optionMarker_) {
        return;
    }
    durationMarker_->setPosition(duration->getPosition());
    // The options and the hour are replaced together before updateCurrentLayer runs, as it reads
    // both; changing only one would pair a price with the wrong duration.
    options_ = gameData().academy().getExpArrayListInfoBySpecifiedHeroPracticeTime(hours);
    selectedHour_ = hours;
    Sprite* paper = paper_.get();
    for (std::size_t index = 0; index < options_.size(); ++index) {
        Node* sprite = paper->getChildByTag(kFirstOptionTag + static_cast<int>(index));
        // Comparing the floats for equality works because the marker is always given the position
        // of a picture, unchanged.
        if (sprite != nullptr && sprite->getPositionX() == optionMarker_->getPositionX()) {
            // The kind passed on tells the first option from the rest and so decides on the
            // activity bonus. It is not the currency of the price, which is looked up separately.
            updateCurrentLayer(options_.at(index),
                               index == 0 ? GameRewardType::Gold : GameRewardType::Diamonds);
            return;
        }
    }
}

void GameAcademyHeroPracticeDetailInfoLayer::updateExpValueAndDiscription(Node* option) {
    // An equal x means that this option is already chosen, as all options stand in one row.
    if (!optionMarker_ || option->getPositionX() == optionMarker_->getPositionX()) {
        return;
    }
    const auto index = static_cast<std::size_t>(option->getTag() - kFirstOptionTag);
    // A picture may have no entry if the present duration has fewer options than the one the row
    // was built for.
    if (!options_.hasIndex(index)) {
        return;
    }
    playSound(sounds::kSelection);
    optionMarker_->setPosition(option->getPosition());
    updateCurrentLayer(options_.at(index),
                       index == 0 ? GameRewardType::Gold : GameRewardType::Diamonds);
}

// Brings everything that depends on the choice up to date. The marker, options_ and selectedHour_
// have to be set by the caller beforehand.
void GameAcademyHeroPracticeDetailInfoLayer::updateCurrentLayer(
    const HeroPracticeGotExpInfoInfo& option, GameRewardType kind) {
    Sprite* paper = paper_.get();
    const SingleRewardInfo price =
        gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
            selectedHour_, option.NormalGotExpValue);
    rewardType_ = price.currencyType;
    if (auto* text = paper->getChildByTag<ExLabelBMFont>(kDurationTextTag)) {
        text->setString(gameData().strings().getUiStringForKey(
            gameData()
                .academy()
                .getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(selectedHour_)
                .HeroPracticeDurationTextInfo));
    }
    refreshOptionLabels();

    const bool isDiamonds = price.currencyType == GameRewardType::Diamonds;
    if (auto* button = paper->getChildByTag<GameBtnSpriteEffect>(kBuyButtonTag)) {
        button->setDisplayFrame(spriteFrame(isDiamonds ? "ui_button_shop_PopUpBox_buy_diamond.png"
                                                       : "ui_button_shop_PopUpBox_buy_gold.png"));
        // The old icon is removed first, so icons do not stack up, and a currency without an icon
        // leaves none of the former one behind.
        button->removeChildByTag(kCurrencyIconTag);
        if (const char* icon = currencyIcon(price.currencyType)) {
            addSprite(button, icon, {button->getWidth() / 4, button->getHeight() / 2},
                      {.tag = kCurrencyIconTag});
        }
        if (auto* label = button->getChildByTag<ExLabelBMFont>(kPriceTag)) {
            label->setString(formatText("%d", price.currencyValue));
        }
        // Makes the button usable again with every new choice, in case it was greyed out before.
        button->setIsCanTouch(true);
        button->setIsShowGray(false);
    }
    const std::uint32_t value = option.NormalGotExpValue;
    const std::uint32_t base = kind == GameRewardType::Gold ? value : value + activityBonus(value);
    // The activity bonus is added first and the VIP bonus then applies to the sum. A value of 1500
    // with a ratio of 0.5 gives 2000, and a VIP bonus of 0.2 makes it 2400.
    preview_.preview(this, roundedGain(static_cast<float>(base) * (vipBonus_ + 1)), isDiamonds);
}

void GameAcademyHeroPracticeDetailInfoLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The effect goes before its data is unloaded, since it was created from it, and the base
    // class then ends the dialog.
    removeAndForget(barEffect_);
    removeArmatureFileInfo(std::string(kBarEffect) + ".ExportJson");
    DialogLayer::removeThisLayerWhenClickCloseButtonCallBack();
}

// Passes the dialog itself to the callback, so the owner can ask it for the current choice. A
// callback that was not registered is skipped.
void GameAcademyHeroPracticeDetailInfoLayer::raise(const NodeCallback& callback) {
    if (callback) {
        callback(this);
    }
}

} // namespace grumbleton
