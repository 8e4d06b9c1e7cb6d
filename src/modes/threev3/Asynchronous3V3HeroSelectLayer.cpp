/*
 * Lets the player pick a hero and a rage skill for a 3v3 team from a carousel of cards. The cards
 * keep their starting x, and one shared offset_ moves them together, either under the finger or in
 * a scheduled slide. When a slide stops, the card it was aimed at becomes the selection, which
 * rebuilds the hero's words and the rage icons. A touch on a card stops the slide and turns the
 * join button off until a new selection allows it again. The two buttons hand this layer to the
 * join_ and back_ callbacks.
 */
#include "modes/threev3/Asynchronous3V3HeroSelectLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/panels/SelectItem.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/threev3/ThreeV3Screen.h"
#include "widgets/GameUiTip.h"
#include "widgets/PvC3v3HeroCardSprite.h"

namespace grumbleton {
namespace {

using Layer3V3 = Asynchronous3V3HeroSelectLayer;

constexpr std::size_t kInTeamText = 27;
constexpr std::size_t kJoinText = 12;
constexpr float kCardScale = 0.8F;
// Part of a card's unscaled width from one card to the next. It is a little more than the drawing
// scale, which leaves a gap: a card 200 wide is drawn 160 wide and the next one stands 170 further
// on.
constexpr float kCardStep = 0.85F;
constexpr float kCardLift = 20;
/// How far in from each side of the window the board behind the carousel has its paper.
constexpr float kBoardInset = 66;
constexpr float kSlowestSpeed = 15;
constexpr float kFlingVelocity = 15;
constexpr int kButtonPriority = -12;
constexpr int kRageIconPriority = -21;
constexpr Color kDimmed{115, 115, 115};
constexpr Color kRefused{255, 0, 0};
/// How far the hero's words sit below the top of the window: clear of the screen's frame behind the
/// choice, and still above the highlighted card.
constexpr float kTipBelowFrameTop = 95;

float cardY() {
    return winHeight() / 2 + kCardLift;
}

} // namespace

Asynchronous3V3HeroSelectLayer::~Asynchronous3V3HeroSelectLayer() = default;

// Two passes put the owned heroes first, in table order, and the others after them. Withheld is
// tested in the second pass alone, so an owned hero stays in the list even when it is Withheld.
ArrayList<std::uint16_t> Asynchronous3V3HeroSelectLayer::listedHeroes() {
    ArrayList<std::uint16_t> listed;
    const HeroTable& heroes = gameData().heroes();
    for (const HeroCardInfo& hero : heroes.all()) {
        if (hero.getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable &&
            hero.getHeroBoughtStatus()) {
            listed.add(static_cast<std::uint16_t>(hero.getHeroCardID()));
        }
    }
    for (const HeroCardInfo& hero : heroes.all()) {
        if (hero.getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable &&
            hero.getCurrentHeroGotTheWayEnumInfo() != HeroGotTheWayEnumInfo::Withheld &&
            !hero.getHeroBoughtStatus()) {
            listed.add(static_cast<std::uint16_t>(hero.getHeroCardID()));
        }
    }
    return listed;
}

bool Asynchronous3V3HeroSelectLayer::onInitDialog() {
    const ArrayList<std::uint16_t> listed = listedHeroes();
    HeroTable& heroes = gameData().heroes();
    // With no hero asked for, the carousel opens on the first owned one outside the team. If there
    // is none, heroID_ stays 0 and the index below falls back to 0.
    if (heroID_ == 0) {
        for (std::uint16_t hero : listed) {
            const HeroCardInfo* record = heroes.getSingleHeroDetailInfo(hero);
            if (record->getHeroBoughtStatus() && !team_.contains(hero)) {
                heroID_ = hero;
                break;
            }
        }
    }
    auto* strip = Layer::create();
    strip->allowLayout(engine::LayoutLicence::RunOut,
                       "the carousel's cards slide in and out across the window's edges");
    // The cards pass out of sight at the inner edge of the board's frame, not over it.
    const float w = winWidth();
    const float h = winHeight();
    auto* edges = ClippingNode::create(PolygonNode::create(
        {{kBoardInset, 0}, {w - kBoardInset, 0}, {w - kBoardInset, h}, {kBoardInset, h}}));
    addChild(edges, 1);
    edges->addChild(strip);
    for (std::uint16_t hero : listed) {
        auto* card = PvC3v3HeroCardSprite::create(heroes.getSingleHeroDetailInfo(hero));
        if (card == nullptr) {
            continue;
        }
        // The cards start past the right edge, spaced by the number of cards made so far, so one
        // that could not be made leaves no gap. In a window 1000 wide, cards 200 wide start at
        // 1010, 1180 and 1350.
        const float x = winWidth() + 10 + kCardStep * card->getWidth() * cards_.count();
        addNode(strip, card, {x, cardY()}, {.scale = kCardScale});
        card->setIsCanMove(true);
        card->setIsEventLongPress(true);
        card->setTouchRectScale(kCardScale);
        card->setInitialX(static_cast<std::uint16_t>(x));
        card->registTouchEventListener({this, &Layer3V3::funcHandCardTouch},
                                       {this, &Layer3V3::funcHandCardDrag},
                                       {this, &Layer3V3::funcHandCardRelease}, {});
        if (team_.contains(hero)) {
            addLabel(card, threev3::screenText(kInTeamText), {card->getWidth() - 30, 47},
                     {.scale = 1.8F, .anchor = {1, 0.5F}, .z = 100});
        }
        cards_.add(card);
    }
    const auto found = std::ranges::find(listed, heroID_);
    const int index = found == listed.end() ? 0 : static_cast<int>(found - listed.begin());
    // A farther card gets a faster slide: index 0 starts at 100, index 4 at 160.
    speed_ = 15.0F * static_cast<float>(index) + 100;
    MoevHeroToTargetIndex(index);
    return true;
}

// The slide

void Asynchronous3V3HeroSelectLayer::MoevHeroToTargetIndex(int index) {
    if (cards_.empty()) {
        return;
    }
    // An index outside the row becomes the first or last card. The empty case has to return before
    // this, as clamp needs an upper bound that is not below the lower one.
    index = std::clamp(index, 0, cards_.count() - 1);
    MoevHeroToTargetHeroId(
        static_cast<std::uint16_t>(cards_[index]->getHeroCardInfo()->getHeroCardID()));
}

void Asynchronous3V3HeroSelectLayer::MoevHeroToTargetHeroId(std::uint16_t heroID) {
    if (highlight_) {
        highlight_->setOpacity(0);
    }
    const auto half = static_cast<int>(winWidth() / 2);
    const auto found = std::ranges::find_if(cards_, [heroID](const PvC3v3HeroCardSprite* card) {
        return card->getHeroCardInfo()->getHeroCardID() == heroID;
    });
    if (found == cards_.end()) {
        return;
    }
    current_ = static_cast<int>(found - cards_.begin());
    const auto x = static_cast<int>((*found)->getPositionX());
    remaining_ = static_cast<float>(half - x);
    // The target undoes the card's starting place. In a window 1000 wide with cards 200 wide, card
    // 2 starts at 1350 and gets -500 - 2 * 200 * 0.85 = -840, so it stops at 510; the 10 is the
    // one added to the starting row.
    targetOffset_ =
        static_cast<float>(-half) - static_cast<float>(current_) * (*found)->getWidth() * kCardStep;
    isSliding_ = true;
    schedule(&Layer3V3::MoevHeroToX);
}

void Asynchronous3V3HeroSelectLayer::MoevHeroToX() {
    // Once the rest fits into one step, the offset is set to the target itself, so the cards do
    // not swing back and forth around it. The selection follows when the cards are in place.
    if (std::abs(remaining_) <= speed_) {
        offset_ = targetOffset_;
        unschedule(&Layer3V3::MoevHeroToX);
        isSliding_ = false;
        updateHandCardMove();
        onRespnse3V3HeroCardSpriteFirstClickedEnd(cards_[current_]);
        return;
    }
    const float distance = targetOffset_ - offset_;
    if (distance > 0) {
        offset_ += speed_;
        remaining_ = distance - speed_;
    } else {
        offset_ -= speed_;
        remaining_ = distance + speed_;
    }
    // The slide slows as it goes: 100 is followed by 94 and then 88.3. At 15 or less the speed
    // stops falling, so the slide keeps going until it arrives.
    if (speed_ > kSlowestSpeed) {
        speed_ = speed_ - 1 - 0.05F * speed_;
    }
    updateHandCardMove();
}

void Asynchronous3V3HeroSelectLayer::updateHandCardMove() {
    for (PvC3v3HeroCardSprite* card : cards_) {
        card->setPosition({static_cast<float>(card->getInitialX()) + offset_, cardY()});
    }
}

// Touches on the carousel

void Asynchronous3V3HeroSelectLayer::funcHandCardTouch(Node* /*card*/) {
    // The cards freeze where they are and the marks of the selection go. With the join button off
    // as well, a hero cannot be joined while the cards are being moved.
    unschedule(&Layer3V3::MoevHeroToX);
    isSliding_ = false;
    speed_ = kStartSpeed;
    if (highlight_) {
        highlight_->setOpacity(0);
    }
    setJoinable(false);
    removeAndForget(sparkle_);
    removeChildByTag(kRageTipTag);
    isDragged_ = false;
}

void Asynchronous3V3HeroSelectLayer::funcHandCardDrag(Node* card) {
    isDragged_ = true;
    const float step = static_cast<PvC3v3HeroCardSprite*>(card)->getdeltaPointX();
    // A step of 0 does not overwrite velocity_, so the release still sees the last real movement.
    if (step != 0) {
        velocity_ = step;
    }
    offset_ += step;
    updateHandCardMove();
}

void Asynchronous3V3HeroSelectLayer::funcHandCardRelease(Node* card) {
    if (std::exchange(isDragged_, false)) {
        int nearest = 0;
        float best = 9999;
        for (int index = 0; index < cards_.count(); ++index) {
            const float distance = std::abs(winWidth() / 2 - cards_[index]->getPositionX());
            if (distance < best) {
                best = distance;
                nearest = index;
            }
        }
        if (std::abs(velocity_) > kFlingVelocity) {
            // A move to the right leads to earlier cards, hence the minus. A last step of -34 goes
            // 3 cards past the nearest and starts the slide at 44; a last step of 18 goes 1 card
            // back.
            nearest -= static_cast<int>(velocity_ / 10);
        }
        // The inner max keeps the range valid when there are no cards.
        nearest = std::clamp(nearest, 0, std::max(0, cards_.count() - 1));
        speed_ = std::abs(velocity_) + 10;
        MoevHeroToTargetIndex(nearest);
        return;
    }
    const auto tapped = std::ranges::find(cards_, static_cast<PvC3v3HeroCardSprite*>(card));
    if (tapped == cards_.end()) {
        return;
    }
    const auto index = static_cast<int>(tapped - cards_.begin());
    // A tap moves one card towards the tapped one, not all the way: with card 3 current, a tap on
    // card 6 leads to card 4. A tap on the current card selects it again without a slide.
    if (index > current_) {
        MoevHeroToTargetIndex(current_ + 1);
    } else if (index < current_) {
        MoevHeroToTargetIndex(current_ - 1);
    } else {
        onRespnse3V3HeroCardSpriteFirstClickedEnd(cards_[current_]);
    }
}

// The centred hero

void Asynchronous3V3HeroSelectLayer::onRespnse3V3HeroCardSpriteFirstClickedEnd(
    PvC3v3HeroCardSprite* card) {
    playSound(sounds::kSelection);
    const HeroCardInfo& hero = *card->getHeroCardInfo();
    selectedHero_ = static_cast<std::uint16_t>(hero.getHeroCardID());
    selectedLevel_ = hero.getCurrentHeroPracticeLevel();
    // The panel carries the words, the icons and the highlight, so it has to exist before the
    // steps below.
    if (!panel_) {
        addPanel();
    }
    removeAndForget(heroTip_);
    if (auto* tip =
            GameUiTip::createHeroTipForSelect(selectedHero_, selectedLevel_, winWidth(), -1, -1)) {
        // A tip without a frame counts as 0 high. A frame 200 high in a window 700 high puts the
        // tip at 700 - 100 + 30 - 95 = 535.
        const float height = tip->getuiFrame() ? tip->getuiFrame()->getHeight() : 0;
        heroTip_ =
            addNode(panel_.get(), tip,
                    {winWidth() / 2, winHeight() - height / 2 + 30 - kTipBelowFrameTop}, {.z = 1});
    }
    addRageIcons(selectedHero_, static_cast<std::uint8_t>(selectedLevel_));
    if (!highlight_) {
        highlight_ =
            addSprite(panel_.get(), "ui_3v3_heroframe_selected.png",
                      {panel_->getWidth() / 2, cardY()}, {.scale = 1.29F, .tag = kHighlightTag});
    }
    highlight_->setOpacity(255);
    // A rage skill chosen by addRageIcons has already turned the join button on. When none could
    // be chosen, owning the hero is enough.
    if (selectedRage_ == 0) {
        setJoinable(hero.getHeroBoughtStatus());
    }
}

/// Made with the first selection: the panel over the cards, the join and the return button.
void Asynchronous3V3HeroSelectLayer::addPanel() {
    NineSliceSprite* panel = grumbleton::addPanel(this, "ui_3v3_heroframe_selected.png", winSize(),
                                                  winCenter(), {.z = 1});
    // The panel itself is not seen. With cascading off, its opacity of 0 is not passed on to the
    // nodes it carries.
    panel->setOpacity(0);
    panel->setCascadeOpacityEnabled(false);
    panel_ = panel;

    auto* join = ClickableButtonSprite::create(
        "ui_button_mail_g.png",
        ClickableButtonLabelStyle{.text = threev3::screenText(kJoinText), .scale = 1.7F}, "",
        kButtonPriority, true, true);
    join->setLabelPosition(join->getWidth() / 2 + 2, join->getHeight() / 2 + 2);
    join->registTouchEventListener({}, [this](Node*) { join_(this); }, {});
    joinButton_ = addNode(panel, join, {panel->getWidth() / 2, 100}, {.scale = 1.3F, .z = 1});

    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate([this](Node*) { back_(this); });
    addNode(this, back, {winWidth() - 75, 58}, {.z = 2});
}

void Asynchronous3V3HeroSelectLayer::addRageIcons(std::uint16_t heroID, std::uint8_t level) {
    for (RageAbilityIcon* icon : rageIcons_) {
        icon->removeFromParent();
    }
    rageIcons_.clear();
    removeAndForget(sparkle_);
    // The 0 lets the loop below choose the first usable skill, and the join button stays off until
    // that happens.
    selectedRage_ = 0;
    setJoinable(false);
    GameConfigDataManage& data = gameData();
    const auto options =
        data.heroLevels().getSpecifiedHeroAllPossibleSelectRageAbilityInfo(heroID, level);
    for (const auto& option : options) {
        const GameRageSkillInfo* record =
            data.cards().getSingleGameRageSkillInfoByGameRageSkillID(option.rageSkillID);
        if (record == nullptr) {
            continue;
        }
        auto* icon =
            RageAbilityIcon::create(option.enhanced ? record->getRageSkillEnhancedImageName()
                                                    : record->getRageSkillNotEnhancedImageName(),
                                    kRageIconPriority);
        icon->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
        icon->setOnBegan({this, &Layer3V3::rageAbilityClickTouched});
        icon->setOnClick({this, &Layer3V3::rageAbilityTouched});
        icon->setRageId(option.rageSkillID);
        icon->setIsRageEnhanced(option.enhanced);
        icon->setTempId(rageIcons_.count());
        const float cell = icon->getWidth() + 20;
        const int perLine = std::clamp(
            static_cast<int>(panel_->getWidth() / (icon->getWidth() + 5)), 1, options.count());
        const int column = rageIcons_.count() % perLine;
        // Centres the row on the window: with three icons to a line and a cell of 100, a window
        // 1000 wide has them at 400, 500 and 600.
        const Point place{winWidth() / 2 - static_cast<float>(perLine) * cell / 2 +
                              cell * (static_cast<float>(column) + 0.5F),
                          winHeight() / 2 - 160};
        addNode(panel_.get(), icon, place, {.scale = 0.75F, .z = 2});
        Sprite* ring = addSprite(icon,
                                 option.enhanced ? "ui_frame_manual_rageskill_02.png"
                                                 : "ui_frame_manual_rageskill_01.png",
                                 icon->getContentCenter(), {.scale = 0.9F, .z = -1});
        rageIcons_.add(icon);
        const bool owned = data.heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
            heroID, option.rageSkillID);
        const Point below{icon->getWidth() / 2, -15};
        // The lock is tested before the purchase, so a skill that is locked and also not bought
        // shows the level it needs. Both kinds are marked as not open, which is what
        // rageAbilityTouched reads to refuse them.
        if (!option.unlocked) {
            icon->setIsOpen(false);
            icon->setIsShowGray(true);
            ring->setColor(kDimmed);
            addSprite(icon, "ui_3v3_rageskill_lock.png", icon->getContentCenter(),
                      {.scale = 1.3F, .z = 5});
            addLabel(icon,
                     levelText(data.heroLevels().getRageSkillUnlockLevelByRageSkillID(
                         option.rageSkillID, heroID)),
                     below, {.font = kFontAmount, .scale = 1.3F, .color = kRefused});
        } else if (!owned) {
            icon->setIsOpen(false);
            icon->setIsShowGray(true);
            ring->setColor(kDimmed);
            addLabel(icon, languageText().getNotPurchase(), below,
                     {.scale = 1.45F,
                      .color = kRefused,
                      .anchor = {0.5F, 1},
                      .width = 150,
                      .alignment = TextAlignment::Center});
        } else if (selectedRage_ == 0) {
            // The icon must already be in the panel here, because chooseRage places the sparkle
            // through the icon's parent.
            chooseRage(icon);
        }
    }
}

// Whether the icon is open is not asked, so a locked skill can be read about too. The old tip goes
// first, which keeps to one tip at a time.
void Asynchronous3V3HeroSelectLayer::rageAbilityClickTouched(Node* node) {
    removeChildByTag(kRageTipTag);
    const auto* icon = static_cast<RageAbilityIcon*>(node);
    if (auto* tip = GameUiTip::createPokedexRageSkillTip(
            selectedHero_, selectedLevel_, static_cast<std::uint16_t>(icon->getRageId()),
            GameUiTip::kBothForms)) {
        tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
        addChild(tip, 255, kRageTipTag);
    }
}

void Asynchronous3V3HeroSelectLayer::rageAbilityTouched(Node* node) {
    removeChildByTag(kRageTipTag);
    playSound(sounds::kSelection);
    auto* icon = static_cast<RageAbilityIcon*>(node);
    // A tap on an icon that is not open still plays the sound and closes the tip, but the earlier
    // choice stands.
    if (icon->getIsOpen()) {
        chooseRage(icon);
    }
}

void Asynchronous3V3HeroSelectLayer::chooseRage(RageAbilityIcon* icon) {
    selectedRage_ = static_cast<std::uint16_t>(icon->getRageId());
    setJoinable(true);
    if (!sparkle_) {
        sparkle_ = addParticles(this, "Selected03.plist", {}, 0, 1.2F);
    }
    // The sparkle is a child of the layer and the icon a child of the panel, so the place goes
    // through world coordinates. The same sparkle moves from icon to icon until it is removed.
    sparkle_->setPosition(icon->getParent()->convertToWorldSpace(icon->getPosition()));
}

// Does nothing until the first selection has made the button. The grey look and the touch switch
// change together, so a grey button does not react.
void Asynchronous3V3HeroSelectLayer::setJoinable(bool joinable) {
    if (joinButton_) {
        joinButton_->setIsShowGray(!joinable);
        joinButton_->setIsCanTouch(joinable);
    }
}

} // namespace grumbleton
