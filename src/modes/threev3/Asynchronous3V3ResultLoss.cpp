// The 3v3 board after a loss, and the steps that the two boards share: the gold step and the
// return button.

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/threev3/Asynchronous3V3ResultLayer.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

// The counter and the credit icon share this height; the loss share at 17 and the trace at 255
// draw over them.
constexpr int kCounterZ = 16;
constexpr int kShareZ = 17;
constexpr int kTraceZ = 255;
constexpr std::size_t kReturnText = 10; // Of the settings' texts.
constexpr Color kLossRed{255, 0, 0};
constexpr float kCoinPop = 0.1F;

} // namespace

// Lays out the board hidden, with opacity 0 or scale 0, before any step runs. The steps find these
// nodes by tag and mostly use the result unchecked, so a node that is added later or loses its tag
// breaks them. The return button is added here too, at scale 0.
void Asynchronous3V3ResultLayer::buildLoss() {
    Sprite* title = addSprite(this, "ui_label_Scoreboard_youlose.png",
                              {winWidth() / 2, winHeight() / 2 + 230}, {.scale = 3});
    title->setOpacity(0);
    title->runAction(sequence(spawn(scaleTo(0.1F, 1.5F), fadeIn(0.3F)), scaleTo(0.08F, 1.7F)));
    const float y = winHeight() / 4 - 25;
    Sprite* icon =
        addSprite(this, "ui_icon_3v3_defensiverecords_score.png", {winWidth() / 2 - 56, y},
                  {.scale = 1.3F, .z = kCounterZ, .tag = kCreditIconTag});
    icon->setOpacity(0);
    auto* counter = NumCountDownLabel::create(kFontAmount);
    // Starts at the credit before the fight, so that the later change to result_.ownCredit has a
    // fall to show.
    counter->setValue(creditBefore(result_.ownCredit, result_.ownCreditChange), false);
    addNode(this, counter, {winWidth() / 2, y}, {.z = kCounterZ, .tag = kCounterTag});
    counter->setOpacity(0);
    Sprite* drop =
        addSprite(this, "ui_3v3_drop.png", {winWidth() / 2 + 56, y}, {.tag = kDropArrowTag});
    drop->setOpacity(0);
    ExLabelBMFont* share =
        addLabel(this, "-50%", {winWidth() / 2 + 100, y + 35},
                 {.scale = 1.5F, .color = kLossRed, .z = kShareZ, .tag = kLossShareTag});
    share->setOpacity(0);
    addSprite(this, "ui_3v3_Trace.png", {winWidth() / 2 - 60, y},
              {.scale = 0, .z = kTraceZ, .tag = kTraceTag});
    addReturnButton(26);

    // addUpgrade has to come first, since upgrade_ is used on the next line without a check. If a
    // hero levelled up, the loss steps wait for that layer's event; otherwise they start at once.
    addUpgrade();
    if (upgrade_->getIsHaveUpgradeHero()) {
        upgrade_->registerResultLayerNextEvent([this](Node*) { playLoseAnimationHeroUpgrade(); });
    } else {
        playLoseAnimationHeroUpgrade();
    }
}

// Runs the loss on one clock, with every delay counted from d. The credit fades in at d + 0.68,
// the arrow at d + 1.18, and the counter moves to the new credit at d + 1.43. The share and the
// trace start at d + 2.19, the gold step at d + 2.43, and the return button at d + 3.69. These
// chains run separately, so changing one delay shifts it against the others.
void Asynchronous3V3ResultLayer::playLoseAnimationHeroUpgrade() {
    const float d = afterUpgrade();
    // The ways to grow stronger; the special cards only while they are open.
    auto* cards = Node::create();
    addNode(this, cards, {}, {.z = 5});
    addGuideCards(cards, {winWidth() / 2, winHeight() / 2 - 55}, kButtonPriority,
                  {this, &Asynchronous3V3ResultLayer::exitGameGoToGuide});
    for (Node* child : cards->getChildren()) {
        // The holder may contain other kinds of node; the cast picks out the cards, and just those
        // are shrunk to 0 and popped in.
        if (auto* card = dynamic_cast<GuideCard*>(child)) {
            card->setScale(0);
            card->runAction(sequence(delay(d + 2), call([](Node* shown) {
                                         static_cast<GuideCard*>(shown)->popIn(1.2F, 1);
                                     })));
        }
    }

    getChildByTag(kCreditIconTag)->runAction(sequence(delay(d + 0.68F), fadeIn(0.5F)));
    counter()->runAction(sequence(delay(d + 0.68F), fadeIn(0.5F)));
    Node* drop = getChildByTag(kDropArrowTag);
    // Raised by 20 first, so that the later move of -20 ends level with the counter, where
    // buildLoss placed it.
    drop->setPositionY(drop->getPositionY() + 20);
    drop->runAction(sequence(delay(d + 1.18F), fadeIn(0.2F), delay(0.05F),
                             call([this](Node*) { counter()->setValue(result_.ownCredit, true); }),
                             moveBy(0.5F, {0, -20}), delay(0.5F),
                             call([this](Node*) { uparrowAndCupFadeOut(); })));
    // Starting 35 above the counter's line, the share sinks by 50 to 15 below it, then by another
    // 20 while it fades. Its last call brings in the return button; without it the button would
    // stay at scale 0 and untouchable.
    getChildByTag(kLossShareTag)
        ->runAction(sequence(delay(d + 2.19F), call([this](Node*) { playDropScoreAnimate(); }),
                             spawn(scaleTo(0.4F, 2.5F), fadeIn(0.4F), moveBy(0.4F, {0, -50})),
                             delay(0.8F), spawn(fadeOut(0.3F), moveBy(0.3F, {0, -20})),
                             call([this](Node*) { playExitButtonAnimation(); })));
}

/// The trace sweeps over the credit, which turns red and becomes the gold that the loss left.
void Asynchronous3V3ResultLayer::playDropScoreAnimate() {
    // Begins 60 left of the counter, is centred on it between the two moves and ends 60 to the
    // right, growing on the way in and shrinking to nothing on the way out.
    getChildByTag(kTraceTag)->runAction(sequence(spawn(scaleTo(0.3F, 1), moveBy(0.25F, {60, 0})),
                                                 spawn(scaleTo(0.3F, 0), moveBy(0.25F, {60, 0}))));
    NumCountDownLabel* count = counter();
    // Kept so that the pulse returns to the size it started from. The tints take 0 seconds, so the
    // colour switches at once.
    const float scale = count->getScale();
    count->runAction(sequence(delay(0.25F), tintTo(0, kLossRed), scaleTo(0.25F, scale + 0.3F),
                              call([this](Node*) {
                                  playSound("SFX_General_GetCoin.mp3");
                                  counter()->setValue(result_.gold.total(), false);
                              }),
                              scaleTo(0.25F, scale), tintTo(0, kWhite)));
}

// Shared steps

/// The counter turns to the gold, which pops out of a halo.
void Asynchronous3V3ResultLayer::uparrowAndCupFadeOut() {
    NumCountDownLabel* count = counter();
    // A win starts from the base gold, because its bonuses are added in later steps. A loss has no
    // such steps and shows the total straight away.
    count->setValue(won_ ? result_.gold.base : result_.gold.total(), false);
    getChildByTag(kCreditIconTag)->runAction(fadeOut(0.3F));
    Node* arrow = getChildByTag(won_ ? kRiseArrowTag : kDropArrowTag);
    if (arrow != nullptr) {
        arrow->runAction(fadeOut(0.3F));
    }
    const Point halo = count->getPosition() + Point{0, 15};
    addSprite(this, "ui_Scoreboard_pvc_halo_reward_01.png", halo, {.scale = 0})
        ->runAction(sequence(scaleTo(0.125F, 1.05F, 0.3F), scaleTo(0.083F, 1)));
    auto* holder = Node::create();
    addNode(this, holder, halo + Point{10, 0}, {.z = 2, .tag = kCoinHolderTag});
    // The width is read after the counter has taken the gold value, so the coin's distance follows
    // the number shown. For a counter 100 wide the coin sits at x = -80 in the holder.
    addSprite(holder, "ui_icon_softcurrencybig.png", {-count->getWidth() / 2 - 30, -15},
              {.scale = 1.2F});
    // The wait of 0.205 seconds nearly matches the halo's 0.125 + 0.083, so the coin pops as the
    // halo settles. Scaling the holder scales all its children, the gem included.
    holder->runAction(
        sequence(delay(0.205F), call([](Node* shown) { shown->setScale(1.3F); }),
                 scaleTo(kCoinPop, 1.8F), call([this](Node*) {
                     playSound("SFX_General_GetHero.mp3");
                     burstParticles(this, "particle_ui_game_scoreboard_pvc_reward_exploding.plist",
                                    counter()->getPosition(), kCounterZ);
                 }),
                 scaleTo(kCoinPop, 1)));
    // A loss, or a win without base diamonds, ends here and leaves diamondCounter_ unset.
    if (!won_ || result_.diamonds.base == 0) {
        return;
    }
    Sprite* gem = addSprite(holder, "ui_icon_hardcurrencybig.png",
                            {count->getWidth() / 2 + 20, -15}, {.scale = 0});
    auto* diamonds = NumCountDownLabel::create(kFontAmount);
    diamonds->setValue(result_.diamonds.base, false);
    // The number is a child of the board while its gem is a child of the holder, so both are
    // placed from the same counter width. Both wait 1.22 seconds, well after the holder has come
    // to rest at 0.405.
    diamondCounter_ =
        addNode(this, diamonds, count->getPosition() + Point{count->getWidth() / 2 + 35 + 40, 0},
                {.scale = 0, .z = kCounterZ});
    diamonds->runAction(sequence(delay(1.22F), scaleTo(0.1F, 1.2F), scaleTo(0.1F, 1)));
    // The gem's position is relative to the holder, but the particles are added to the board,
    // hence the conversion through the parent.
    gem->runAction(sequence(delay(1.22F), scaleTo(0.1F, 1.4F), call([this](Node* shown) {
                                burstParticles(
                                    this, "particle_ui_game_scoreboard_pvc_reward_exploding.plist",
                                    shown->getParent()->convertToWorldSpace(shown->getPosition()),
                                    kCounterZ);
                            }),
                            scaleTo(0.1F, 1.2F)));
}

// The button starts at scale 0 and deaf to touches until playExitButtonAnimation has run.
// `labelDrop` is how far the text sits below the button's middle; the loss passes 26.
void Asynchronous3V3ResultLayer::addReturnButton(float labelDrop) {
    auto* button = ClickableButtonSprite::create(
        "ui_button_Scoreboard_return.png",
        ClickableButtonLabelStyle{.text = languageText().getSettingLayerLabelInfo()[kReturnText],
                                  .scale = 1.7F},
        "", kButtonPriority, true, true);
    button->setLabelPosition(button->getWidth() / 2, button->getHeight() / 2 - labelDrop);
    button->registTouchEventListener({}, {this, &Asynchronous3V3ResultLayer::exitGame}, {});
    button->setIsCanTouch(false);
    addNode(this, button, {winWidth() / 2, 25 + button->getHeight() / 2},
            {.scale = 0, .z = 5, .tag = kReturnTag});
}

// Touch is enabled by the last step, after 0.29 seconds of growing, so a press cannot land on the
// button while it is still popping in.
void Asynchronous3V3ResultLayer::playExitButtonAnimation() {
    ClickableButtonSprite* button = returnButton();
    button->runAction(sequence(scaleTo(0.2F, 1.3F), scaleTo(0.05F, 1.15F), scaleTo(0.04F, 1.1F),
                               call([](Node* shown) {
                                   static_cast<ClickableButtonSprite*>(shown)->setIsCanTouch(true);
                               })));
}

// Unlike exitGameGoToGuide, this does not remove the board; that is left to the callback.
void Asynchronous3V3ResultLayer::exitGame(Node* button) {
    playSound(sounds::kButton);
    if (exit_) {
        exit_(button);
    }
}

void Asynchronous3V3ResultLayer::exitGameGoToGuide(Node* button) {
    playSound(sounds::kButton);
    // The callback may drop the last other reference to the board, so this one keeps it alive
    // until removeFromParent has returned. With no callback set, the board still closes.
    const Ref<Node> keep(this);
    if (guide_) {
        guide_(button);
    }
    removeFromParent();
}

} // namespace grumbleton
