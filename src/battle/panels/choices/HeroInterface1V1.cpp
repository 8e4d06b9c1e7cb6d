/*
 * Shows both sides' candidates in two rows and passes the turn between them. selfSelect and
 * othSelect go through showTurnOf, which records whose turn it is, moves the shades and resizes
 * the rows; only then are the outlines redrawn, as they depend on the turn. Taps on cards of
 * either row arrive in one handler, which shows the description for any of them but confirms only
 * an own, unpicked hero on the player's turn. drawOKSign then takes a picked hero out of the
 * choice and reserves its place in the strip.
 */
#include "battle/panels/choices/HeroInterface1V1.h"

#include <algorithm>

#include "battle/panels/choices/ChoiceParts.h"
#include "battle/panels/choices/HeroIcons.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr Size kWindowSize{792, 142};
constexpr float kSlotScale = 0.6F;
constexpr float kSlotStep = 137.5F;
/// The slots before this one are never locked.
constexpr int kFirstLockedSlot = 5;
// Finds the focus frame among an icon's children again, so no other child of the icon may use this
// tag.
constexpr int kFocusFrameTag = 1;

enum PopupZ { kShadowZ = 5, kWindowZ, kFrameZ, kIconZ, kMarkZ = 10, kShadeZ = 15 };

/// Grows a row to `full`, its whole size as far as the window's width lets it.
Action zoom(Point to, float full) {
    // The row first goes to 0.85, the size at which a waiting row rests, then overshoots by a
    // twentieth and settles. With a full size of 0.9 it passes through 0.85, 0.945 and 0.9.
    return sequence(delay(0.15F), spawn(scaleTo(0.16F, 0.85F), moveTo(0.16F, to)),
                    scaleTo(0.08F, 1.05F * full), delay(0.08F), scaleTo(0.12F, full));
}

Action narrow(Point to) {
    return sequence(delay(0.15F), spawn(scaleTo(0.08F, 0.75F), moveTo(0.08F, to)),
                    scaleTo(0.16F, 0.85F));
}

// The turn can change while a row is still moving, and two sequences at once would both set its
// scale and position.
void restart(Node* node, Action action) {
    node->stopAllActions();
    node->runAction(std::move(action));
}

} // namespace

HeroInterface1V1::HeroInterface1V1(GameRole localRole, const Candidates& opponent,
                                   const Candidates& own)
    : localRole_(localRole), strip_(this, localRole == GameRoleIntruder) {
    addChoiceBackdrop(this, 0);
    // The veil is a layer of its own because its z changes with the turn, while the backdrop is
    // there for the touches.
    veil_ = addChild(ColorLayer::create(Rgba{kBlack, 60}));

    auto* band = NineSliceSprite::create("gameui_background_heroselection_1v1_selected.png");
    band->setContentSize({winWidth(), band->getHeight()});
    addChildAt(band, {winWidth() / 2, 480}, kShadowZ);

    opponentRow_ = addRow(opponent, false);
    opponentRow_.window->allowLayout(engine::LayoutLicence::Overlap,
                                     "the opponent's row stands over the opponent's seat");
    ownRow_ = addRow(own, true);
    hint_ = ChoiceHint::addTo(this, languageText().getAgainClickedSelectThisHeroInfo());
}

HeroInterface1V1::Row HeroInterface1V1::addRow(const Candidates& candidates, bool ownSide) {
    const Point centre{winWidth() / 2, ownSide ? 376 : 610};
    // In a window 640 high the corner of the player's shade lies at -180 and that of the
    // opponent's at 390.
    const Point shadeCorner{0, ownSide ? 140 - winHeight() / 2 : winHeight() / 2 + 70};
    Row row{addPanel(this, kChoiceShadowPicture, kWindowSize, centre, {.z = kWindowZ}),
            addPanel(this, kChoiceShadowPicture, {812, 162}, centre, {.z = kShadowZ}),
            addChildAt(ColorLayer::create(Rgba{kBlack, 120}), shadeCorner, kShadeZ)};
    // Until the first turn is given, the opponent's row is the shaded one.
    row.shade->setVisible(!ownSide);

    const auto count = static_cast<float>(candidates.count());
    for (int index = 0; index < candidates.count(); ++index) {
        // Slots are spread evenly about the middle of the window panel. With eight of them the
        // first is centred at 396 - 3.5 * 137.5 = -85.25 and the last at 877.25, both outside the
        // panel, which does not clip them.
        const float x =
            kWindowSize.width / 2 + (static_cast<float>(index) - (count - 1) / 2) * kSlotStep;
        addSprite(row.shadow, kHeroShadowPicture, {x, row.shadow->getHeight() / 2},
                  {.scale = kSlotScale});
        if (candidates[index].open) {
            addCandidate(row, candidates[index], ownSide, x);
            continue;
        }
        Node* locked = addSprite(row.window, kLockedSlotPicture, {x, kWindowSize.height / 2 - 6},
                                 {.scale = kSlotScale, .z = kFrameZ});
        if (ownSide) {
            // Slot 5 reads entry 0 of the requirements, slot 6 entry 1 and so on. The opponent's
            // locked slots show no progress, since the count is the player's own.
            addUnlockProgress(locked, gameData().heroLevels().heroSlotRequirements(2, localRole_),
                              index - kFirstLockedSlot, 46);
        }
    }
    // Eight slots at their whole size are wider than a 4:3 window: the row then grows only as far
    // as keeps its first and last slot inside.
    const float middle = kWindowSize.width / 2;
    // The reach is the greatest distance from the middle to an edge of a slot, so twice the reach
    // is the width that a row scaled about its middle needs. If the outer slots of eight are drawn
    // 130 wide, it is 481.25 + 65 = 546.25, and a window 1024 wide allows a scale of about 0.94.
    float reach = middle;
    for (const Node* slot : row.window->getChildren()) {
        const Rect box = slot->getBoundingBox();
        reach = std::max({reach, middle - box.minX(), box.maxX() - middle});
    }
    row.fullScale = std::min(1.0F, winWidth() / (2 * reach));
    row.window->setScale(row.fullScale);
    row.shadow->setScale(row.fullScale);
    return row;
}

void HeroInterface1V1::addCandidate(const Row& row, const Candidate& candidate, bool ownSide,
                                    float x) {
    const HeroCardInfo* hero = findOfferedHero(candidate.heroID);
    // The slot then stays empty but for its shadow, and the other candidates keep their places.
    if (hero == nullptr) {
        return;
    }
    // The player's level comes from the local record, the opponent's from the message.
    const int level = ownSide ? hero->getCurrentHeroPracticeLevel() : candidate.level;
    HeroSelectIcon* icon = createHeroIcon(*hero, hero->getHeroCardImageName(), level);
    // The rules on the device send no life or rage with the candidates: the description then
    // gives what the hero's records or its level unlock.
    const HeroLevelTable& levels = gameData().heroLevels();
    const auto id = candidate.heroID;
    const auto atLevel = static_cast<std::uint8_t>(level);
    icon->setplayerHeroMaxBlood(
        candidate.maxLife != 0 ? candidate.maxLife
        : ownSide              ? levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(id)
                  : levels.getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(id, atLevel));
    // The rage is chosen by the life as well, so a rage of 0 that came with a life is kept as it
    // is.
    icon->setplayerHeroMaxInitRage(
        candidate.maxLife != 0 ? candidate.initialMaxRage
        : ownSide              ? levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(id)
                  : levels.getSpecifiedAIHeroAlreadyUnlockMaxRageInitValue(id, atLevel));
    // The flag marks what the player may pick: it is false for the opponent's cards from the start
    // and is cleared on a card when its hero is picked.
    icon->setCurrentHeroWhetherCanSelectedFlag(ownSide);
    icon->setOnClick({this, &HeroInterface1V1::createChoiceButton});
    // The outlines are redrawn for all icons without a check for this child, so it has to exist on
    // each of them, hidden until the icon has the focus.
    addSprite(icon, "ui_frame_heroframebackground_heroselection_infocus.png",
              icon->getContentCenter(), {.scale = 0.6F, .tag = kFocusFrameTag})
        ->setVisible(false);

    const Point position{x, kWindowSize.height / 2};
    icons_.add(addNode(row.window, icon, position, {.scale = 0.8025F, .z = kIconZ}));
    addSprite(row.window, heroFramePicture(candidate.bottomFrame), position - Point{0, 6},
              {.scale = kSlotScale, .z = kFrameZ});
}

int HeroInterface1V1::getHeroId() const {
    return focus_ != nullptr ? focus_->getHeroId() : 0;
}

HeroSelectIcon* HeroInterface1V1::getCurrentSelectedHeroSelectIcon(bool ownSide, int heroId) const {
    const Node* window = (ownSide ? ownRow_ : opponentRow_).window;
    for (HeroSelectIcon* icon : icons_) {
        // Both sides can have the same hero, so the id alone is not enough; the parent tells in
        // which row the card stands.
        if (icon->getParent() == window && icon->getHeroId() == heroId) {
            return icon;
        }
    }
    return nullptr;
}

int HeroInterface1V1::getSpecifiedHeroLevelByHeroID(bool ownSide, int heroId) const {
    const HeroSelectIcon* icon = getCurrentSelectedHeroSelectIcon(ownSide, heroId);
    return icon != nullptr ? icon->getHeroLv() : 1;
}

void HeroInterface1V1::selfSelect(Node* countdown) {
    showTurnOf(true, countdown);
    inputEnabled_ = true;
    // A hero looked at during the opponent's turn counts as tapped once, so a single further tap
    // picks it. An opponent's card or a hero already picked gets no such start.
    if (focus_ != nullptr && focus_->getCurrentHeroWhetherCanSelectedFlag()) {
        focus_->setSelectItemClickedTimes(1);
        updateHeroDetailInfo();
    }
    setCurrentHeroSelectedBackgroundVisible();
}

void HeroInterface1V1::othSelect(Node* countdown) {
    showTurnOf(false, countdown);
    hint_->fadeAway();
    // This has to follow showTurnOf: with the turn gone, the sparkles on the focused card give way
    // to the plain frame.
    setCurrentHeroSelectedBackgroundVisible();
}

void HeroInterface1V1::showTurnOf(bool ownSide, Node* countdown) {
    const Row& active = ownSide ? ownRow_ : opponentRow_;
    const Row& waiting = ownSide ? opponentRow_ : ownRow_;
    // On the player's turn the veil lies beneath both rows; on the opponent's it rises to the
    // level of the shades and covers them.
    veil_->setZOrder(ownSide ? 0 : kShadeZ);
    active.shade->setVisible(false);
    active.shadow->setVisible(true);
    waiting.shade->setVisible(true);
    waiting.shadow->setVisible(false);
    // The turn is recorded here in any case, but the rows move only when it changes. Before the
    // first turn ownTurn_ is empty and equals neither side, so the first call does move them.
    if (std::exchange(ownTurn_, ownSide) == ownSide) {
        return;
    }

    restart(waiting.window, narrow(waiting.window->getPosition()));
    restart(waiting.shadow, narrow(waiting.window->getPosition()));
    restart(active.window, zoom(active.window->getPosition(), active.fullScale));
    // The target is worked out from the window's position, which stays put. Taken from the
    // shadow's own position, the offset of 20 and -10 would add up from turn to turn.
    restart(active.shadow, zoom(active.window->getPosition() + Point{20, -10}, active.fullScale));
    if (countdown != nullptr) {
        countdown->runAction(
            sequence(scaleTo(0.16F, 0.7F), scaleTo(0.08F, 1.05F), scaleTo(0.12F, 1)));
    }
}

void HeroInterface1V1::createChoiceButton(Node* sender) {
    focus_ = static_cast<HeroSelectIcon*>(sender);
    // The list holds both rows, so a tap on an opponent's card also resets the count of the
    // player's own.
    const bool second = isSecondTap(icons_, focus_);
    setCurrentHeroSelectedBackgroundVisible();
    updateHeroDetailInfo();
    if (!focus_->getCurrentHeroWhetherCanSelectedFlag() || !getIsTurnMe()) {
        // A tap that cannot pick must not count, or a hero tapped twice on the opponent's turn
        // would be taken by the first tap afterwards.
        focus_->setSelectItemClickedTimes(0);
        hint_->fadeAway();
        return;
    }

    playSound(sounds::kSelection);
    // After a confirmed pick, input stays off until the next selfSelect, and further taps bring up
    // no more than the hint.
    if (second && inputEnabled_) {
        focus_->removeParticleSystem();
        hint_->fadeAway();
        choiceYESButton();
    } else {
        hint_->popIn();
    }
}

void HeroInterface1V1::choiceYESButton() {
    playSound(sounds::kButton);
    // Input is turned off before the callback, since the callback may lead straight to selfSelect,
    // and turning it off afterwards would undo what that sets.
    inputEnabled_ = false;
    confirm_(this);
}

void HeroInterface1V1::setCurrentHeroSelectedBackgroundVisible() {
    for (HeroSelectIcon* icon : icons_) {
        const bool sparkles =
            icon == focus_ && getIsTurnMe() && icon->getCurrentHeroWhetherCanSelectedFlag();
        // The focused card has either the sparkles or the frame, and the others have neither.
        icon->getChildByTag(kFocusFrameTag)->setVisible(icon == focus_ && !sparkles);
        if (sparkles) {
            icon->createParticleSystem();
        } else {
            icon->removeParticleSystem();
        }
    }
}

// There must be a focused icon; both callers have made sure of that.
void HeroInterface1V1::updateHeroDetailInfo() {
    removeAndForget(details_);
    details_ = addHeroDetails(this, focus_->getHeroId(), focus_->getHeroLv(),
                              focus_->getplayerHeroMaxBlood(), focus_->getplayerHeroMaxInitRage());
    // The description has to stay readable on the opponent's turn, when the veil and a shade lie
    // at kShadeZ.
    details_->setZOrder(kShadeZ + 1);
}

void HeroInterface1V1::drawOKSign(bool ownSide, int heroId) {
    // The slot is taken before the hero is looked up, so a pick that matches no card still uses up
    // its place and later picks keep theirs.
    destination_ = strip_.takeSlot();
    HeroSelectIcon* icon = getCurrentSelectedHeroSelectIcon(ownSide, heroId);
    if (icon == nullptr) {
        return;
    }
    // The picture follows the side of the picker, not who is local. An own pick is the guard's
    // unless the player is the intruder; when the player is the intruder, the opponent's pick is
    // the guard's.
    const bool guardsPick = ownSide != (localRole_ == GameRoleIntruder);
    addSprite(icon,
              guardsPick ? "gameui_icon_playerregion_role_warrior02.png"
                         : "gameui_icon_playerregion_role_devil02.png",
              {icon->getWidth() / 2, 0}, {.scale = 2.2F, .z = kMarkZ});
    // The flag is cleared before the redraw, so that a focused card loses its sparkles at once and
    // can no longer be confirmed.
    icon->setCurrentHeroWhetherCanSelectedFlag(false);
    setCurrentHeroSelectedBackgroundVisible();
}

} // namespace grumbleton
