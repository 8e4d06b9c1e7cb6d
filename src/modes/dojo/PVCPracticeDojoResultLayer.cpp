/*
 * Builds the result board of a practice game, then runs it as a chain of timed actions. The
 * computer players' plates and the return button are made first, and the win or loss branch
 * decides when they appear. A win plays the heroes' upgrades, then the role badge, the plates and
 * the reward tally, whose callback brings in the return button. A loss runs on fixed delays and
 * adds guide cards as a second way out.
 */
#include "modes/dojo/PVCPracticeDojoResultLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/results/ResultBoard.h"
#include "modes/results/RewardTally.h"
#include "widgets/GameUiTip.h"
#include "widgets/SkinPictures.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr int kHeroUpgradeZ = 265;
constexpr float kFrameFadeSeconds = 0.16F;
constexpr float kSeatFadeSeconds = 0.3F;
constexpr int kSeatHeroOpacity = 200;
constexpr int kLongColumn = 6;

} // namespace

PVCPracticeDojoResultLayer::PVCPracticeDojoResultLayer(PracticeResult result,
                                                       NodeCallback heroClick)
    : DialogLayer(kPopupPriority), result_(std::move(result)), heroClick_(std::move(heroClick)) {}

HeroUpgradeAnimationLayer* PVCPracticeDojoResultLayer::getHeroUpgradeLayer() const {
    return heroUpgrade_;
}

bool PVCPracticeDojoResultLayer::onInitDialog() {
    addChild(ColorLayer::create(Rgba{kBlack, 200}));
    addResultBackground(this, kFrameFadeSeconds);
    addFloodlights(this, result_.won, winCenter().y, kFrameFadeSeconds);
    // The seats come before the branch on the outcome, since both branches walk seats_ to reveal
    // them; so does the return button, which a loss animates at once.
    addComputerSeats();
    returnButton_ =
        addReturnButton(this, getButtonPriority(), {this, &PVCPracticeDojoResultLayer::exitGame});
    returnButton_->setZOrder(1);
    if (result_.won) {
        initWinUI();
    } else {
        initLoseUI();
    }
    return true;
}

// A win

void PVCPracticeDojoResultLayer::initWinUI() {
    const Point middle = winCenter() + Point{0, 40};
    rays_ = addVictoryRays(this, middle);
    roleBadge_ = addSprite(this, getRoleSpriteFrameNameAsRole(result_.role), middle, {.scale = 0});
    addResultTitle(this, true, winCenter() + Point{0, 250});

    heroUpgrade_ = addChild(HeroUpgradeAnimationLayer::create(result_.heroes, heroClick_, false,
                                                              false, getButtonPriority()),
                            kHeroUpgradeZ);
    if (heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->registerResultLayerNextEvent(
            {this, &PVCPracticeDojoResultLayer::palyResultLayerAnimationHeroUpgrade});
    } else {
        palyResultLayerAnimationHeroUpgrade();
    }
}

void PVCPracticeDojoResultLayer::palyResultLayerAnimationHeroUpgrade() {
    // Without an upgrade everything starts one second before the layer's delay; with one, the
    // delay is read afresh after the move animation starts and used whole. If it reads 2 both
    // times, the rays wait 1.8 or 2.8 seconds.
    float wait = heroUpgrade_->getDelayAnimationDelta() - 1;
    if (heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->playHeroUpgradeMoveAnimation();
        wait = heroUpgrade_->getDelayAnimationDelta();
    }
    rays_->runAction(sequence(delay(wait + 0.8F), fadeIn(0.08F)));
    roleBadge_->runAction(sequence(delay(wait + 0.8F),
                                   spawn(easeSineOut(scaleTo(0.4F, 3.2F)), fadeIn(0.2F)),
                                   delay(0.07F), easeSineOut(scaleTo(0.08F, 2))));
    revealComputerSeats(wait);
    addChild(RewardTally::create(result_.experience, result_.gold))
        ->showRewardAnimate(wait, {this, &PVCPracticeDojoResultLayer::playexitButtonAnimation});
}

void PVCPracticeDojoResultLayer::playexitButtonAnimation() {
    popInResultButton(returnButton_, 0);
}

// A loss

void PVCPracticeDojoResultLayer::initLoseUI() {
    // Shared by the player's own seat and the computer seats, so both fade in together and are
    // complete after 0.8 + 0.3 = 1.1 seconds.
    constexpr float kSeatsWait = 0.8F;
    Sprite* ownSeat =
        addSprite(this, "ui_Scoreboard_pvc_losemyherobg_red.png", winCenter() + Point{0, 162});
    addSprite(ownSeat, getRoleSpriteFrameNameAsRole(result_.role), ownSeat->getContentCenter(),
              {.scale = 0.57F});
    ownSeat->setCascadeOpacityEnabled(true);
    ownSeat->setOpacity(0);
    ownSeat->runAction(sequence(delay(kSeatsWait), fadeIn(kSeatFadeSeconds)));

    addResultTitle(this, false, winCenter() + Point{0, 270});
    addGuideCards(this, winCenter() - Point{0, 100}, getButtonPriority(),
                  {this, &PVCPracticeDojoResultLayer::exitGameGoToGuide});
    revealComputerSeats(kSeatsWait);
    popInResultButton(returnButton_, 1.7F);
}

// The computer players

void PVCPracticeDojoResultLayer::addComputerSeats() {
    // The column is laid out downwards from y, so six or more seats start 74 units higher.
    float y = winCenter().y + (result_.computerSeats.count() >= kLongColumn ? 162.0F : 88.0F);
    // The outer loop groups the plates by role in this order and keeps the given order within a
    // role. A seat with another role, such as GameRoleNone, gets no plate.
    for (const GameRole role : {GameRoleLord, GameRoleGuard, GameRoleIntruder, GameRoleTraitor}) {
        for (const AIPlayerSettlementInfo& seat : result_.computerSeats) {
            if (seat.role == role) {
                Sprite* plate = seats_.emplace_back(createAIHeroDisplaySprite(seat)).plate;
                addChildAt(plate, {plate->getWidth() / 2, y}, 1, seat.heroID);
                y -= plate->getHeight() + 12;
            }
        }
    }
}

PVCPracticeDojoResultLayer::ComputerSeat PVCPracticeDojoResultLayer::createAIHeroDisplaySprite(
    const AIPlayerSettlementInfo& seat) {
    constexpr float kBadgeScale = 0.28F;
    const char* picture = seat.won ? "ui_Scoreboard_pvc_winherobg_yellow.png"
                                   : "ui_Scoreboard_pvc_loseherobg_red.png";
    auto* plate = ZoomInOutButtonSprite::create(picture, getButtonPriority(), false, true);
    plate->setHoldForTip({this, &PVCPracticeDojoResultLayer::showHeroTip},
                         {this, &PVCPracticeDojoResultLayer::hideHeroTip});
    // Off until the fade-in ends, so that an unseen plate gives no tip.
    plate->setIsCanTouch(false);

    // The plate's own picture is the stencil: the hero is drawn just where that picture is more
    // than half opaque, and so cannot spill over the plate's outline.
    auto* window = ClippingNode::create(Sprite::create(picture));
    window->setAlphaThreshold(0.5F);
    plate->addChildAt(window, plate->getContentCenter());
    Sprite* hero =
        addSprite(window, heroPicture(seat.heroID, SkinPicture::Tower), {16, 0}, {.scale = 0.62F});
    hero->setOpacity(0);

    Sprite* badge =
        addSprite(plate, getRoleSpriteFrameNameAsRole(seat.role), {}, {.scale = kBadgeScale});
    // Half the scaled size puts the badge's lower left corner on the plate's, then 5 lower: a
    // picture 100 wide is drawn 28 wide with its centre at 14.
    badge->setPosition(badge->getContentCenter() * kBadgeScale - Point{0, 5});
    // Takes the badge along in the plate's fade; the hero has its own action because it stops at a
    // lower opacity.
    plate->setCascadeOpacityEnabled(true);
    plate->setOpacity(0);
    return {plate, hero};
}

void PVCPracticeDojoResultLayer::revealComputerSeats(float wait) {
    for (const ComputerSeat& seat : seats_) {
        // The lambda holds a reference into seats_, so the vector must not grow or be cleared
        // while these actions run; addComputerSeats has filled it beforehand.
        const auto allowTip = [&seat] { seat.plate->setIsCanTouch(true); };
        seat.plate->runAction(
            sequence(delay(wait), fadeIn(kSeatFadeSeconds), call(this, allowTip)));
        seat.hero->runAction(sequence(delay(wait), fadeTo(kSeatFadeSeconds, kSeatHeroOpacity)));
    }
}

void PVCPracticeDojoResultLayer::showHeroTip(Node* plate) {
    // Drops a tip still open from another plate, as heroTip_ keeps track of just one.
    hideHeroTip();
    const auto hero = static_cast<std::uint16_t>(plate->getTag());
    heroTip_ = addChild(GameUiTip::createHeroTip(hero, 0, 0, 0, true, true), kPopupZ);
}

void PVCPracticeDojoResultLayer::hideHeroTip() {
    removeAndForget(heroTip_);
}

// The ways out

void PVCPracticeDojoResultLayer::exitGame() {
    playSound(sounds::kButton);
    exit_(this);
}

void PVCPracticeDojoResultLayer::exitGameGoToGuide(Node* button) {
    playSound(sounds::kButton);
    // Called before the removal, while the button still belongs to the board and its tag can be
    // read.
    guide_(button);
    removeFromParent();
}

} // namespace grumbleton
