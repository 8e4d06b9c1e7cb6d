/*
 * Fills a popup that celebrates either a new hero or a milestone of the story. Both ways start
 * from the same banner, which pops up with a sound and a burst; they differ in what is put on it
 * and in how the popup ends. The hero's banner fades and then removes the layer by itself, while a
 * milestone's banner stays and gets buttons chosen from its type, its flag and its first mode. The
 * buttons report to the two callbacks given at creation.
 */
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/StoryTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/celebrations/CelebrationEffects.h"

namespace grumbleton {
namespace {

using Mode = RPGUnlockGameModeEnum;
using Popup = GameHeroOrModeAnimationLayer;

constexpr int kPriority = -1;
constexpr int kButtonPriority = -101;
constexpr int kNewHeroText = 32;
constexpr int kCloseText = 13;
constexpr int kLookText = 14;
constexpr int kCaptionZ = 1;
constexpr int kPictureZ = 2;
constexpr int kNameZ = 15;
constexpr std::uint32_t kHeroLordshipGain = 100;

// Modes without a screen of their own give nothing, and `addButtons` then falls back to a close
// button.
std::optional<Popup::LookTag> screenOpenedBy(Mode mode) {
    switch (mode) {
    case Mode::Tower:
        return Popup::kLookAtTower;
    case Mode::OneVersusOne:
        return Popup::kLookAtOneVersusOne;
    case Mode::Manual:
        return Popup::kLookAtManual;
    case Mode::Asynchronous3V3:
        return Popup::kLookAt3V3;
    case Mode::Academy:
        return Popup::kLookAtAcademy;
    case Mode::MultiPlayer:
        return Popup::kLookAtMultiPlayer;
    default:
        return std::nullopt;
    }
}

/// A reward that is not grand enough for the laurels.
bool isPlainReward(const RPGUnlockRewardInfo& milestone) {
    const GameRewardType type = milestone.getRPGRewardType();
    // The flag tells a reward from an unlocking, so a milestone that unlocks a mode is never
    // plain, whatever its type.
    return milestone.getRewardUnlockOrFlag() && type != GameRewardType::SpecialCard &&
           type != GameRewardType::CardEnhancement && type != GameRewardType::Hero;
}

Label* addCaption(Node* banner, std::string_view text, std::string_view font = kFontCaption) {
    return addLabel(banner, text, {banner->getWidth() / 2, 70},
                    {.font = font,
                     .scale = 1.9F,
                     .alignment = TextAlignment::Center,
                     .fitWidth = 244,
                     .fitHeight = 52,
                     .z = kCaptionZ});
}

/// A bare amount, followed on the same line by the word for what it is when that is a currency.
void addAmount(Node* banner, unsigned amount, GameRewardType type) {
    Label* const number = addCaption(banner, fmt::format("+ {}", amount), kFontAmount);
    const char* const key = type == GameRewardType::Gold       ? "UiString_Story_Reward_Gold"
                            : type == GameRewardType::Diamonds ? "UiString_Story_Reward_Diamonds"
                                                               : nullptr;
    if (key == nullptr) {
        return;
    }
    Label* const word = addCaption(banner, gameString(key));
    constexpr float kGap = 10;
    // Both labels were centred by `addCaption` and are now moved apart, using their widths after
    // fitting. On a banner 300 wide, a number of 60 and a word of 80 start at (300 - 60 - 10 - 80)
    // / 2 = 75, which centres them at 105 and 185.
    const float numberWidth = number->getBoundingBox().size.width;
    const float wordWidth = word->getBoundingBox().size.width;
    const float left = (banner->getWidth() - numberWidth - kGap - wordWidth) / 2;
    number->setPositionX(left + numberWidth / 2);
    word->setPositionX(left + numberWidth + kGap + wordWidth / 2);
}

void addHeroCard(Node* banner, const HeroCardInfo& hero) {
    Sprite* frame = Sprite::create("ui__frame_manual_hero_smallframe.png");
    // Half the frame's width is added because the position is that of its centre: its left edge
    // stands 85 from the banner's.
    banner->addChildAt(frame, {85 + frame->getWidth() / 2, 70 + banner->getHeight() / 2});
    const Point middle = frame->getContentCenter();
    addLabel(frame, hero.getHeroShortName(), middle + Point{0, 119},
             {.scale = 1.25F, .fitWidth = 170, .z = kNameZ});
    addSprite(frame, hero.getHeroCardImageName(), middle + Point{0, 3},
              {.scale = 1.45F, .z = kPictureZ});
}

void addTurningLight(Node* parent, std::string_view picture, float scale, float secondsPerTurn) {
    // A full turn ends at the angle where it began, so the repeats join without a jump.
    addSprite(parent, picture, winCenter() + Point{0, 50}, {.scale = scale})
        ->runAction(repeatForever(rotateBy(secondsPerTurn, 360)));
}

/// Place 0 is just below the banner, place 1 below that.
ClickableButtonSprite* addButton(Node* parent, std::string_view picture, int text, int place) {
    const ClickableButtonLabelStyle style{
        .text = languageText().getSettingLayerLabelInfo()[text], .scale = 1.7F, .icon = {}};
    auto* button =
        ClickableButtonSprite::create(picture, style, picture, kButtonPriority, true, true);
    // Keeps 24 of the button's width free of letters, however long the translated word is.
    button->getLabel()->shrinkToFit(button->getWidth() - 24);
    // Place 0 lies 170 below the middle of the window and place 1 lies 270 below it.
    return parent->addChildAt(button, winCenter() - Point{0, 170 + 100 * place}, kBannerZ);
}

} // namespace

Popup* GameHeroOrModeAnimationLayer::create(std::uint16_t heroId) {
    // No callbacks are needed, as the banner's own sequence ends by removing the layer.
    auto* popup = make<Popup>(nullptr, nullptr);
    popup->showHero(heroId);
    return popup;
}

Popup* GameHeroOrModeAnimationLayer::create(NodeCallback close, NodeCallback look,
                                            const RPGUnlockRewardInfo* milestone) {
    if (milestone == nullptr) {
        return nullptr;
    }
    // The milestone is read only while the popup is being built and no pointer to it is kept.
    auto* popup = make<Popup>(std::move(close), std::move(look));
    popup->showMilestone(*milestone);
    return popup;
}

GameHeroOrModeAnimationLayer::GameHeroOrModeAnimationLayer(NodeCallback close, NodeCallback look)
    : DialogLayer(kPriority), close_(std::move(close)), look_(std::move(look)) {}

// Adds the banner at scale 0 and lets it overshoot to 1.3 before it settles at 1. The confetti
// comes at the largest size, after 0.35 s. `ending` starts after 2.35 s; the hero's fade of 0.5 s
// then makes 2.85 s in all, and an empty one leaves the banner standing.
Sprite* GameHeroOrModeAnimationLayer::addBanner(Point position, Action ending) {
    playSound(sounds::kLevelUp);
    Sprite* banner =
        addSprite(this, "ui_animation_unlockhero.png", position, {.scale = 0, .z = kBannerZ});
    banner->runAction(sequence(scaleTo(0.1F, 0.2F), scaleTo(0.25F, 1.3F), celebrationBurst(),
                               scaleTo(0.12F, 0.9F), scaleTo(0.08F, 1), delay(1.8F),
                               std::move(ending)));
    return banner;
}

void GameHeroOrModeAnimationLayer::showHero(std::uint16_t heroId) {
    Sprite* banner =
        addBanner(getContentCenter() + Point{0, 100},
                  sequence(fadeTo(0.5F, 0),
                           call(this, &Popup::deleteCurrentGameHeroOrModeUnlockAnimationLayer)));
    // Lets the caption and the hero's picture fade together with the banner.
    banner->setCascadeOpacityEnabled(true);
    addCaption(banner, languageText().getMainMenuLayerLabelInfo()[kNewHeroText]);
    // A hero without a record still gets the banner and its caption, only without a picture.
    if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId)) {
        addSprite(banner, hero->getHeroCardImageName(), banner->getContentCenter() + Point{0, 50},
                  {.scale = 1.3F});
    }
    addBannerGlitter(banner);
}

void GameHeroOrModeAnimationLayer::showMilestone(const RPGUnlockRewardInfo& milestone) {
    addChild(ColorLayer::create(Rgba{kBlack, 200}));
    addTurningLight(this, "ui_label_quest_questcompletionbg.png", 1.7F, 6);
    addTurningLight(this, "ui_Scoreboard_rpg_bonus_light.png", 1, 15);
    Sprite* banner = addBanner(getContentCenter(), {});
    if (isPlainReward(milestone)) {
        // Hides the banner's own picture only. Opacity is not made to cascade here as it is in
        // `showHero`, so the caption and the reward's picture stay visible.
        banner->setOpacity(0);
    }

    const GameRewardType type = milestone.getRPGRewardType();
    if (type == GameRewardType::Hero) {
        addCaption(banner, languageText().getMainMenuLayerLabelInfo()[kNewHeroText]);
        if (const auto* hero =
                gameData().heroes().getSingleHeroDetailInfo(milestone.firstRewardValue())) {
            addHeroCard(banner, *hero);
        }
    } else {
        // A skin is plain too, but its value is no amount to show, so it takes the milestone's
        // text like the grander rewards and the unlocked modes.
        if (isPlainReward(milestone) && type != GameRewardType::Skin) {
            addAmount(banner, milestone.firstRewardValue(), type);
        } else {
            addCaption(banner, milestone.getRPGRewardText());
        }
        addSprite(banner, milestone.getRPGRewardImage(), banner->getContentCenter() + Point{0, 35},
                  {.scale = milestone.getRPGRewardImageScale() * 1.5F, .z = kPictureZ});
    }
    addBannerGlitter(banner, "particle_unlockcheatcard_01.plist");
    addButtons(milestone);
}

// Chooses the buttons. An unlocked tower gets a look button alone at place 0; an unlocked
// one-versus-one gets a close button there and the look button at place 1. A hero gets both as
// well, unless the milestone unlocks special cards, and anything else can only be closed.
void GameHeroOrModeAnimationLayer::addButtons(const RPGUnlockRewardInfo& milestone) {
    const ArrayList<Mode>& modes = milestone.getUnLockModeEnumValueArrayList();
    // Only the first mode of the list counts.
    const Mode mode = modes.empty() ? Mode::None : modes.front();
    const bool isUnlock = !milestone.getRewardUnlockOrFlag();
    const std::optional<LookTag> screen = isUnlock ? screenOpenedBy(mode) : std::nullopt;

    // The look button does not remove the popup, so with no close button beside it the removal is
    // left to the `look` callback or another holder of the popup.
    if (screen && mode != Mode::OneVersusOne) {
        addLookButton(0, *screen);
        return;
    }
    addCloseButton();
    if (screen) {
        addLookButton(1, *screen);
    } else if (milestone.getRPGRewardType() == GameRewardType::Hero &&
               !(isUnlock && mode == Mode::SpecialCards)) {
        // The tag follows the mode even when the milestone is not an unlocking; a mode that is
        // neither of these two leads nowhere.
        addLookButton(1, mode == Mode::Hero         ? kLookAtHero
                         : mode == Mode::DailyTasks ? kLookAtDailyTasks
                                                    : kLookNowhere);
        if (mode == Mode::Hero) {
            showPlayerLordShipIncreaseAnimation();
        }
    }
}

void GameHeroOrModeAnimationLayer::addCloseButton() {
    addButton(this, "ui_button_shop_go.png", kCloseText, 0)
        ->setOnClick({this, &Popup::deleteCurrentGameHeroOrModeUnlockAnimationLayer});
}

void GameHeroOrModeAnimationLayer::addLookButton(int place, LookTag tag) {
    auto* button = addButton(this, "ui_button_shop_PopUpBox_buy_gold.png", kLookText, place);
    // The callback receives the button itself, so the tag is how it learns where to go.
    button->setTag(tag);
    button->setOnClick({this, &Popup::ToHaveAlookOrModeUnlockAnimationLayer});
}

void GameHeroOrModeAnimationLayer::showPlayerLordShipIncreaseAnimation() {
    // The gain is only displayed here. The callback has to remove the banner, which would
    // otherwise stay in the layer unseen.
    playLordshipBanner(this, winHeight() - 300, kHeroLordshipGain,
                       [](Node* banner) { banner->removeFromParent(); })
        ->allowLayout(engine::LayoutLicence::Overlap,
                      "the lordship that the hero brings rises over his card for a moment");
}

void GameHeroOrModeAnimationLayer::deleteCurrentGameHeroOrModeUnlockAnimationLayer(Node* sender) {
    // `close_` is emptied before it is called, so a second call cannot run the same callback
    // again. The removal comes last, so the layer is still in place while the callback runs.
    std::exchange(close_, {})(sender);
    removeFromParent();
}

} // namespace grumbleton
