/*
 * Plays the result of gained hero experience: cards spin into view, show the points gained, and
 * then leave or play their level-ups. The constructor drops unknown heroes, finds out whether a
 * hero levelled up, and starts a timed sequence on each card. Without a level-up the cards move
 * off by themselves; with one they stay until playHeroUpgradeMoveAnimation, and one chosen card
 * reports for all of them to bring up the continue button. Lordship banners run on timers of their
 * own beside this. A hero's page can open over the cards and hands its remaining fresh unlocks
 * back on closing.
 */
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroExperience.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/upgrade/VarezoHeroCardSprite.h"

namespace grumbleton {
namespace {

constexpr int kRaysTag = 100;
constexpr int kExperienceLabelTag = 2323;
constexpr int kCardZ = 2;
// One below kFrontZ, so an open hero page covers the continue button.
constexpr int kContinueZ = 254;
constexpr int kFrontZ = 255;
constexpr int kContinuePriority = -131;
constexpr int kLordshipText = 22;
constexpr int kContinueText = 40;
constexpr float kCardGap = 15;
// Added to a wait once for each card beyond the first. The cards share that wait, so they still
// move off together.
constexpr float kCardStagger = 0.3F;
/// The creator's wait once the player has gone on from a level-up: the cards' move aside.
constexpr float kMoveAsideDelay = 0.5F;
constexpr float kColumnScale = 0.55F;

/// The entries of a table by hero level for the levels [first, end); entry L - 1 is for level L.
std::vector<std::uint32_t> entriesForLevels(const ArrayList<std::uint32_t>& table, int first,
                                            int end) {
    std::vector<std::uint32_t> entries;
    for (int level = first; level < end; ++level) {
        // A level without an entry is skipped, so the result can be shorter than the range. If
        // first is not below end, the result is empty.
        if (table.hasIndex(level - 1)) {
            entries.push_back(table[level - 1]);
        }
    }
    return entries;
}

Sprite* createLordshipBanner(std::uint32_t points) {
    Sprite* banner = Sprite::create("ui_animation_lordship_fraction.png");
    // Lets the fades that run on the banner reach its icon and labels.
    banner->setCascadeOpacityEnabled(true);
    Sprite* icon = addSprite(
        banner, gameData().standing().lordshipImageName(playerInfo().getPlayerLordShipLevel()), {});
    icon->setPosition(banner->getContentCenter() - Point{icon->getWidth(), 0});
    Label* amount = addLabel(banner, formatText("+%u ", points), {}, {.font = kFontAmount});
    amount->setPosition(icon->getPosition() +
                        Point{icon->getWidth() / 2 + amount->getWidth() * 0.65F, 0});
    addLabel(banner, languageText().getGameRankingLayerAllTextInfo()[kLordshipText],
             amount->getPosition() + Point{amount->getWidth() / 2, 0},
             {.font = kFontTitle, .anchor = kAnchorLeft});
    return banner;
}

NodeCallback withButtonSound(NodeCallback callback) {
    return [callback = std::move(callback)](Node* sender) {
        playSound(sounds::kButton);
        callback(sender);
    };
}

} // namespace

std::uint32_t experienceGained(const GameSingleHeroGotExpInfo& gain,
                               const ArrayList<std::uint32_t>& levelExperience) {
    // Signed and 64 bits wide, because the experience can be lower after a level-up than before
    // it, and the difference is negative until the levels are added.
    std::int64_t gained = std::int64_t{gain.experienceAfter} - gain.experienceBefore;
    if (gain.levelAfter != gain.levelBefore) {
        // Adds the full amount of the level left behind, then that of the levels passed through.
        // From 80 of 100 at level 3 to 30 at level 5, with 200 for level 4, this gives 30 - 80 +
        // 100 + 200 = 250.
        gained += gain.maxExperienceBefore;
        for (const auto whole :
             entriesForLevels(levelExperience, gain.levelBefore + 1, gain.levelAfter)) {
            gained += whole;
        }
    }
    // A negative total becomes 0 instead of wrapping into a huge number.
    return static_cast<std::uint32_t>(std::max<std::int64_t>(gained, 0));
}

HeroUpgradeAnimationLayer::HeroUpgradeAnimationLayer(Gains gains, NodeCallback cardClick,
                                                     bool threeHeroes, bool practice, int priority)
    : gains_(std::move(gains)), threeHeroes_(threeHeroes), practice_(practice) {
    // Has to come first: addCard dereferences the hero's table entry, and gains_ and cards_ are
    // read with the same index from then on.
    gains_.removeIf([](const GameSingleHeroGotExpInfo& gain) {
        return gameData().heroes().getSingleHeroDetailInfo(gain.heroID) == nullptr;
    });
    // Must finish before the first card is added, because addCard chooses every card's ending by
    // anyUpgrade_.
    for (const GameSingleHeroGotExpInfo& gain : gains_) {
        anyUpgrade_ = anyUpgrade_ || gain.levelledUpFlag == 1;
        // Counts from the level left behind, unlike experienceGained: a rise from 3 to 5 takes the
        // entries of levels 3 and 4 and so makes two banners. A gain within one level adds none.
        std::ranges::copy(entriesForLevels(gameData().modes().getHeroLevelUpGotLordShipArrayList(),
                                           gain.levelBefore, gain.levelAfter),
                          std::back_inserter(lordshipGains_));
    }

    const Point center{winWidth() / 2, getHeroPositionY()};
    burstParticles(this, "particle_popup_levelup.plist", center, 1);
    for (int index = 0; index < cardCount(); ++index) {
        addCard(index, cardClick, priority);
    }
    if (cardCount() == 1) {
        addSprite(this, "ui_profie_medal_04.png", center, {.scale = 1.5F, .tag = kRaysTag})
            ->runAction(repeatForever(rotateBy(1.5F, -45)));
    }
    if (!lordshipGains_.empty()) {
        runAfter(1.5F, {this, &HeroUpgradeAnimationLayer::playGetLordShipValueAnimation});
    }
    // The test is needed because the search looks at levelled-up cards only and then uses its
    // result without a null check.
    if (anyUpgrade_) {
        reorderHeroUnlockSkillCount();
    }
}

float HeroUpgradeAnimationLayer::getDelayAnimationDelta() const {
    if (movedAside_) {
        return kMoveAsideDelay;
    }
    // Covers the run without a level-up. With three cards the move begins at 0.75 + 1.3 + 0.6 +
    // 1.9 = 4.55 seconds and ends at 5.0, inside the 5.85 returned here.
    return static_cast<float>(cardCount() - 1) * kCardStagger + 5.25F;
}

float HeroUpgradeAnimationLayer::getHeroPositionY() const {
    return winHeight() / 2 + (practice_ ? 30.0F : -20.0F);
}

Point HeroUpgradeAnimationLayer::placeOf(int index, float scale) const {
    // The pitch includes the scale, so cards spread out as they grow and keep their gap. Three
    // cards stand at -1, 0 and 1 pitches from the middle, two at -0.5 and 0.5, and a single one at
    // 0. The card must already be in cards_, since its width is read here.
    const float pitch = kCardGap + cards_[index]->getWidth() * scale;
    const float fromMiddle = static_cast<float>(2 * index - (cardCount() - 1)) / 2;
    return {winWidth() / 2 + pitch * fromMiddle, getHeroPositionY()};
}

void HeroUpgradeAnimationLayer::addCard(int index, const NodeCallback& cardClick, int priority) {
    const GameSingleHeroGotExpInfo& gain = gains_[index];
    const float scale = cardCount() == 1 && practice_ ? 0.8F : 0.7F;
    VarezoHeroCardSprite* card = cards_.emplace_back(VarezoHeroCardSprite::create(
        *gameData().heroes().getSingleHeroDetailInfo(gain.heroID), gain, cardClick, priority));
    card->setScaleFactor(1);
    card->setTouchRectScale(scale);
    // Zero width shows the card edge-on. The height keeps the real scale, and
    // playCardRotationAnimate takes its starting size from there.
    card->setScale(0, scale);
    // The hero id doubles as the tag by which getVarezoHeroCardSpriteBySpecifiedHeroID finds the
    // card.
    addChildAt(card, placeOf(index, scale), kCardZ, gain.heroID);
    if (threeHeroes_ && index == 1) {
        addSprite(card, "gameui_icon_playerregion_role_warrior02.png",
                  {card->getWidth() / 2, card->getHeight() + 18}, {.scale = 2, .z = kFrontZ});
    }

    const auto gained = experienceGained(gain, gameData().modes().getGameHeroExpInfoArrayList());
    // The figures hang under the card, over the bright rays: a dark plate behind them holds their
    // colour readable there.
    Node* experience = addNode(card, Node::create(), {card->getWidth() / 2, -8},
                               {.z = 15, .tag = kExperienceLabelTag});
    // Hidden through the spin; setExpLabelVisible shows it 0.75 + 1.3 = 2.05 seconds after the
    // start.
    experience->setVisible(false);
    Sprite* plate = addSprite(experience, "gameui_playrecord_promptbg.png", {});
    // Depends on the level before the gain: a hero who reaches the top level with this gain still
    // sees the number.
    const ExLabelBMFont* figures = addLabel(
        experience, gain.levelBefore == kMaxHeroLevel ? "EXP:+MAX" : formatText("EXP:+%u", gained),
        {}, {.font = kFontAmount, .color = {5, 255, 247}, .z = 1});
    // Measured once the text exists, because the plate is stretched to the words plus 44 in width
    // and 6 in height.
    const Size words = figures->getBoundingBox().size;
    plate->setScale((words.width + 44) / plate->getWidth(),
                    (words.height + 6) / plate->getHeight());

    // One level-up among the heroes changes the ending of all cards: those without one just stay
    // in place, as playHeroUpgradeAnimate returns early for them.
    const Action ending =
        anyUpgrade_
            ? sequence(delay(1.6F), call(this, [this, index] { playHeroUpgradeAnimate(index); }))
            : sequence(delay(static_cast<float>(cardCount() - 1) * kCardStagger + 1.9F),
                       call(this, [this, index] { playCardMoveAnimation(index); }));
    card->runAction(sequence(playCardRotationAnimate(index), delay(1.3F),
                             call(this, [this, card] { setExpLabelVisible(card); }), ending));
}

Action HeroUpgradeAnimationLayer::playCardRotationAnimate(int index) const {
    constexpr float kStepSeconds = 0.15F;
    const float start = cards_[index]->getScaleY();
    // Growth is added to the starting scale, not to the last step, so a card that starts at 0.7
    // ends at 0.9. The place is worked out again for each size to keep the row evenly spaced.
    const auto faceOn = [&](float growth) {
        return spawn(scaleTo(kStepSeconds, start + growth),
                     moveTo(kStepSeconds, placeOf(index, start + growth)));
    };
    const auto edgeOn = [&](float growth) { return scaleTo(kStepSeconds, 0, start + growth); };
    // Five steps of 0.15 seconds make 0.75 in all. The card starts with no width, so it opens,
    // closes and opens again, and ends face-on.
    return sequence(faceOn(0.04F), edgeOn(0.08F), faceOn(0.12F), edgeOn(0.16F), faceOn(0.2F));
}

void HeroUpgradeAnimationLayer::setExpLabelVisible(VarezoHeroCardSprite* card) {
    card->getHeroCardImageSprite()->setIsCanTouch(true);
    card->getChildByTag(kExperienceLabelTag)->setVisible(true);
}

void HeroUpgradeAnimationLayer::playCardMoveAnimation(int index) {
    // The rays exist only beside a single card, so the pointer may be null. The index test keeps
    // the fade to one call when several cards move.
    if (Node* rays = getChildByTag<Sprite>(kRaysTag); rays != nullptr && index == 0) {
        rays->runAction(fadeTo(0.2F, 0));
    }
    VarezoHeroCardSprite* card = cards_[index];
    // After practice the card shrinks away where it stands. It is not removed, so it stays in
    // cards_ for the loops that go over them.
    if (practice_) {
        card->setIsCanTouch(false);
        card->removeProgressBar();
        card->setCascadeOpacityEnabled(true);
        card->runAction(scaleTo(0.4F, 0));
        return;
    }
    // Sized at the scale the card will end with, so the column has even gaps. A card of 200 by 300
    // becomes 110 by 165: its centre is at x 75, and 100 below the top for index 0 or 300 for
    // index 1.
    const Size size = card->getContentSize() * kColumnScale;
    const Point place{20 + size.width / 2,
                      winHeight() - (size.height + 35) * (static_cast<float>(index) + 0.5F)};
    card->runAction(spawn(easeSineIn(moveTo(0.45F, place)), scaleTo(0.45F, kColumnScale)));
}

void HeroUpgradeAnimationLayer::playHeroUpgradeMoveAnimation() {
    // From here on getDelayAnimationDelta returns the short wait.
    movedAside_ = true;
    // These effects are children of the layer, not of the cards, so they would stay behind when
    // the cards move.
    for (WeakRef<Node>& armature : upgradeArmatures_) {
        removeAndForget(armature);
    }
    for (int index = 0; index < cardCount(); ++index) {
        playCardMoveAnimation(index);
    }
}

void HeroUpgradeAnimationLayer::playHeroUpgradeAnimate(int index) {
    const GameSingleHeroGotExpInfo& gain = gains_[index];
    if (gain.levelledUpFlag != 1) {
        return;
    }
    VarezoHeroCardSprite* card = cards_[index];
    // Takes the position and scale that the card has now, after its spin. The height scale is used
    // here as in the spin itself.
    Armature* armature = addNode(this, Armature::create("heroselvup"), card->getPosition(),
                                 {.scale = card->getScaleY(), .z = kCardZ});
    armature->playByIndex(gain.levelAfter == kMaxHeroLevel ? 0 : 1);
    upgradeArmatures_.emplace_back(armature);
    card->playUnlockSpriteAnimation();
}

void HeroUpgradeAnimationLayer::playGetLordShipValueAnimation() {
    // Makes room for the new banner, which takes the lowest place. The push lasts 0.3 seconds and
    // the next banner comes after 0.5, so one push is over before another begins.
    for (Node* earlier : lordshipBanners_) {
        earlier->runAction(moveBy(0.3F, {0, 55}));
    }
    const float rise = (cardCount() == 1 && practice_) || threeHeroes_ ? 185 : 150;
    // The number of banners already shown is the index of the next gain. The constructor starts
    // this chain only when there is at least one gain, and the test below continues it only while
    // gains are left.
    Sprite* banner = addNode(this, createLordshipBanner(lordshipGains_[lordshipBanners_.size()]),
                             {winWidth() / 2, getHeroPositionY() + rise}, {.scale = 0.5F, .z = 3});
    banner->setOpacity(100);
    banner->runAction(spawn(scaleTo(0.3F, 1), fadeTo(0.3F, 255)));
    lordshipBanners_.emplace_back(banner);

    if (lordshipBanners_.size() < lordshipGains_.size()) {
        runAfter(0.5F, {this, &HeroUpgradeAnimationLayer::playGetLordShipValueAnimation});
    } else {
        runAfter(0.65F, {this, &HeroUpgradeAnimationLayer::lordShipAnimateDisappear});
    }
}

void HeroUpgradeAnimationLayer::lordShipAnimateDisappear() {
    // The banners go one after another, oldest first. With three, the fades start at 0, 0.5 and 1
    // second, and the last is gone at 1.9.
    float wait = 0;
    for (Node* banner : lordshipBanners_) {
        banner->runAction(sequence(delay(wait), fadeOut(0.9F), removeSelf()));
        wait += 0.5F;
    }
    // The list can be emptied at once, because the banners are children of the layer and remove
    // themselves when their fades end.
    lordshipBanners_.clear();
}

/// The card that takes longest over its unlocks speaks for all.
void HeroUpgradeAnimationLayer::reorderHeroUnlockSkillCount() {
    VarezoHeroCardSprite* slowest = nullptr;
    for (int index = 0; index < cardCount(); ++index) {
        // Cards without a level-up are left out even if they have more icons. On a tie the earlier
        // card is kept.
        if (gains_[index].levelledUpFlag == 1 &&
            (!slowest || cards_[index]->getUnlockIconCount() > slowest->getUnlockIconCount())) {
            slowest = cards_[index];
        }
    }
    // Only this card gets the two callbacks, so there is one continue button and one final report,
    // however many cards play their unlocks.
    slowest->registerShowContinueBtnEvent(
        {this, &HeroUpgradeAnimationLayer::onResponseUpgradeEvent});
    slowest->registerContinueBtnClickAnimationOverCallEvent(
        {this, &HeroUpgradeAnimationLayer::onResponseResultLayerEvent});
}

void HeroUpgradeAnimationLayer::onResponseUpgradeEvent() {
    const ClickableButtonLabelStyle style{
        languageText().getGameGameVarezoProgressInfoLayerTextInfo()[kContinueText], kFontCaption,
        1.5F};
    auto* button = ClickableButtonSprite::create("ui_button_mail_g.png", style, "",
                                                 kContinuePriority, true, true);
    button->setOnClick({this, &HeroUpgradeAnimationLayer::onResponseContinueBtnClickEvent});
    addNode(this, button, {winWidth() / 2, 110 + button->getHeight() / 2},
            {.scale = 1.3F, .z = kContinueZ});
}

void HeroUpgradeAnimationLayer::onResponseContinueBtnClickEvent(Node* button) {
    playSound(sounds::kButton);
    // Touch goes off before the fade, so a second tap during those 0.3 seconds cannot start the
    // icons' exit again.
    button->disableTouch();
    button->runAction(sequence(fadeOut(0.3F), removeSelf()));
    // All cards clear their icons, but the end is reported by the card chosen in
    // reorderHeroUnlockSkillCount.
    for (VarezoHeroCardSprite* card : cards_) {
        card->playUnlockIconDisappearAnimation();
    }
}

VarezoHeroCardSprite* HeroUpgradeAnimationLayer::getVarezoHeroCardSpriteBySpecifiedHeroID(
    std::uint16_t heroId) const {
    return getChildByTag<VarezoHeroCardSprite>(heroId);
}

void HeroUpgradeAnimationLayer::setCardsTouchable(bool touchable) {
    for (VarezoHeroCardSprite* card : cards_) {
        card->getHeroCardImageSprite()->setIsCanTouch(touchable);
    }
}

void HeroUpgradeAnimationLayer::registerGameAcademySingleHeroDetailInfoLayerBtnClickedDelegate(
    NodeCallback changeSkin, NodeCallback talentsBuy, NodeCallback enterShop,
    NodeCallback buySkin) {
    // The parameters share one type and stand in another order than the fields, so a swapped pair
    // would still compile; the names here keep them right. The close button is left out because it
    // depends on the card and is set when a page opens.
    pageButtons_ = {.changeSkin = withButtonSound(std::move(changeSkin)),
                    .buySkin = withButtonSound(std::move(buySkin)),
                    .enterShop = withButtonSound(std::move(enterShop)),
                    .talentsBuy = withButtonSound(std::move(talentsBuy))};
}

void HeroUpgradeAnimationLayer::showGameManualSingleHeroInfoLayer(std::uint16_t heroId,
                                                                  bool showsShopButton) {
    VarezoHeroCardSprite* card = getVarezoHeroCardSpriteBySpecifiedHeroID(heroId);
    // Nothing opens while the manual has supplied no page, when no card has this hero, or while
    // another page is open.
    if (!HeroPage::factory() || card == nullptr || heroPage_) {
        return;
    }
    // A copy, so the close callback bound to this card does not end up in the stored buttons.
    HeroPage::Buttons buttons = pageButtons_;
    buttons.close = {
        this, [this, card] { onResponseGameManualSingleHeroInfoLayerReturnBtnClicked(card); }};
    heroPage_ = addChild(HeroPage::factory()(heroId, card->getHeroLevelUnlockInfoArrayList(),
                                             showsShopButton, std::move(buttons)),
                         kFrontZ);
    heroPage_->setScale(0.85F);
    heroPage_->runAction(sequence(scaleTo(0.09F, 1.05F), scaleTo(0.09F, 1)));
}

void HeroUpgradeAnimationLayer::onResponseGameManualSingleHeroInfoLayerReturnBtnClicked(
    VarezoHeroCardSprite* card) {
    // A second press on close finds no page and does nothing.
    if (!heroPage_) {
        return;
    }
    if (gameData().getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
            PlayerOperation::HeroUpgradePageClosed);
    }
    // Read before the page is let go. The card keeps what is still unseen, and the next page
    // opened for this hero starts from that list.
    card->setHeroLevelUnlockInfoArrayList(heroPage_->getHeroLevelUnlockInfoArrayList());
    heroPage_->playAnimiateWhenCloseCurrentLayer();
    // Clearing the reference lets showGameManualSingleHeroInfoLayer open a page again.
    heroPage_.reset();
}

} // namespace grumbleton
