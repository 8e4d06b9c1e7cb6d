/*
 * Draws the areas of the table where a dragged hand card may be dropped and tells which one lies
 * under the finger. HandInput calls displayHalo when a playable card is lifted, feeds the result
 * of checkCardDropInTable to highLight on each move, and ends with removeAllHaloAndReset. The
 * glows are made once by createPlayArea and afterwards only shown or hidden, whereas halos,
 * darkness and decorations are built for a drag and removed again. createPlayArea has to run
 * before any highlight or reset, because lighting a zone uses its glow without a check.
 */
#include "battle/table/input/DropHalos.h"

#include <cmath>

#include "base/Format.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/HeroMask.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/HandMarker.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kRageHaloPicture = "gameui_playcardhalo_rage_enhancing.png";
constexpr const char* kRageGlowPicture = "gameui_frame_cardplayarea_activate02.png";
constexpr float kPlayAreaY = 377;
constexpr float kLockTextRise = 68;
constexpr float kLowerLockTextDrop = 50;
constexpr int kLockedRageText = 7;
constexpr int kLockedNormalText = 8;
constexpr LabelOptions kLockText{.scale = 1.68F, .color = {255, 127, 0}, .fitWidth = 440};

/// The kinds of the play phase that a hero unlocks a strengthened form of.
constexpr std::array kUnlockedInTime{DODGE,           BEER,      SPLASHASHTRAY,    PICKPOCKET,
                                     ARMWRESTLING,    RUMMAGING, RELEASETHEHOUNDS, RAMPAGE,
                                     BEERFOREVERYONE, SOOTHE,    LAXATIVE,         RUSSIANROULETTE,
                                     SENIORDODGE};

Point playAreaPoint(float y) {
    return {winCenter().x, y};
}

// A polygon of 100 corners stands in for the ellipse: corner 0 lies at (300, 0) and corner 25, a
// quarter turn on, at (0, 160). It only shapes the darkness; dropZoneAt tests an oval of its own.
Node* createOval() {
    constexpr int kCorners = 100;
    std::vector<Point> corners;
    for (int index = 0; index < kCorners; ++index) {
        const float angle = 2 * kPi * static_cast<float>(index) / kCorners;
        corners.emplace_back(300 * std::cos(angle), 160 * std::sin(angle));
    }
    Node* const oval = PolygonNode::create(std::move(corners));
    oval->setPosition(winCenter() - Point{0, 5});
    return oval;
}

// The blinking never ends by itself, so the caller has to keep the returned sprite in decorations_
// for the reset to remove it.
Sprite* addBlinking(Node* parent, const char* picture, Point position, int z) {
    Sprite* const sprite = addSprite(parent, picture, position, {.z = z});
    sprite->setBlendFunc(kBlendAdditive);
    sprite->runAction(repeatForever(sequence(fadeOut(0.4F), fadeIn(0.4F))));
    return sprite;
}

} // namespace

// A locked halo is drawn but takes no card, and a zone whose halo has been removed is closed as
// well.
bool DropHalos::Zone::isOpen() const {
    return halo && !locked;
}

// The glow outlives the drags while the halo exists only during one, so only the halo is tested.
// This lets the reset call it after the halo is gone.
void DropHalos::Zone::light(bool lit) const {
    glow->setVisible(lit);
    if (halo && lit) {
        halo->openBlend();
    } else if (halo) {
        halo->closeBlend();
    }
}

void DropHalos::createPlayArea() {
    // The plain outline stays visible and is not remembered. The other three start hidden, with
    // the rage glow above the middle of the play area and the normal glow below it.
    newHighLight("gameui_frame_cardplayarea_normal.png", kPlayAreaY)->setVisible(true);
    stand_.glow = newHighLight("gameui_frame_cardplayarea_activate01.png", kPlayAreaY);
    rage_.glow = newHighLight(kRageGlowPicture, 484);
    normal_.glow = newHighLight("gameui_frame_cardplayarea_activate03.png", 317);
}

HeroMask* DropHalos::newHighLight(const char* picture, float y) {
    HeroMask* const mask = HeroMask::create(picture, state().background);
    mask->setVisible(false);
    return layer().addChildAt(mask, playAreaPoint(y), table_z::kMasks);
}

void DropHalos::displayHalo(const CardSprite& card) {
    // HandInput::endDrag skips its reset under the same condition, so the halos the tutorial put
    // up last from one drag to the next. Rebuilding them here would lose the lock on the normal
    // halo.
    if (state().guide.demandsStrengthening()) {
        return;
    }
    // Needed before drawing, since drawHalo leaves a zone that already has a halo alone and a lock
    // from the previous card would carry over.
    removeAllHaloAndReset();
    if (card.getIsCanStrong()) {
        displayRageHalo();
        displayNomalHalo();
    } else {
        haloBasicLogic(card);
    }
}

void DropHalos::haloBasicLogic(const CardSprite& card) {
    const std::optional<CARDDETAILTYPE> kind = lockedKind(card);
    const int level =
        kind ? gameData().heroLevels().getGeneralCardUnlockLevelByGeneralCardIDAndHeroID(
                   *kind, localPanel().getHeroID())
             : 0;
    // Level 0 covers both a card with nothing to tell and a kind for which the table gives no
    // level; either way the single stand halo is shown.
    if (level > 0) {
        displayRageHaloLocked(level);
        displayNomalHalo();
    } else {
        displayStandHalo();
    }
}

// Gives a kind only if there is rage to spend and the lock is the hero's level. With rage 2 in the
// play phase, an ordinary BEER that the hero has not unlocked yields BEER, while a card with
// getIsEx() set yields nothing.
std::optional<CARDDETAILTYPE> DropHalos::lockedKind(const CardSprite& card) const {
    if (localPanel().getCurrentRage() <= 0 || answer().isDiscarding()) {
        return std::nullopt;
    }
    CARDDETAILTYPE kind = detailTypeById(card.getCardId());
    bool locked = false;
    // The order of the cases matters: a skill in use replaces the card's own kind, so it has to be
    // looked at before the phase and before an asked Bluff.
    if (answer().hasSkill()) {
        const Strengthening playedAs = skillUse(answer().skill).strengthening;
        kind = playedAs.kind;
        locked = playedAs.rule == Strengthening::Rule::AsKind && kind != STIMPACK;
    } else if (state().currentPhase == GamePhasePlay) {
        locked = !card.getIsEx() && std::ranges::count(kUnlockedInTime, kind) > 0;
    } else if (answer().askedKind == BLUFF) {
        kind = BLUFF;
        // The same condition under which markForAskedKind lets an asked Bluff be strengthened:
        // outside an area card, or during ARMWRESTLING.
        locked = !state().areaCardInProgress || state().play.kind == ARMWRESTLING;
    }
    // An unlocked kind needs no notice, and one closed by the story task would not open at any
    // level, so naming a level would mislead.
    if (!locked || marker().isCanEnhancement(kind) || marker().isEnhancementClosed(kind)) {
        return std::nullopt;
    }
    return kind;
}

void DropHalos::drawHalo(Zone& zone, const char* picture) {
    if (zone.halo) {
        return;
    }
    zone.halo = layer().addChildAt(HeroMask::create(picture, state().background),
                                   playAreaPoint(kPlayAreaY), table_z::kMasks);
    zone.halo->closeBlend();
    // Every halo brings the darkness with it, which is why isShowing can look at darkness_ alone.
    darkenSurroundings();
}

void DropHalos::darkenSurroundings() {
    if (darkness_) {
        return;
    }
    ClippingNode* const outside = ClippingNode::create(createOval());
    // Inverting the clip keeps the darkness outside the oval, so the play area itself stays
    // bright.
    outside->setInverted(true);
    outside->addChild(ColorLayer::create())->runAction(sequence(delay(0.2F), fadeTo(0.25F, 110)));
    darkness_ = layer().addChild(outside, table_z::kSeats);
}

void DropHalos::displayStandHalo() {
    drawHalo(stand_, "gameui_playcardhalo_normal.png");
}

void DropHalos::displayRageHalo() {
    drawHalo(rage_, kRageHaloPicture);
}

void DropHalos::displayNomalHalo() {
    drawHalo(normal_, "gameui_playcardhalo_rage_normal.png");
}

void DropHalos::displayRageHaloLocked(int unlockLevel) {
    displayRageHalo();
    rage_.locked = true;
    addSprite(rage_.halo, "gameui_playcardhalo_rage_enhancing2.png", rage_.halo->getContentCenter(),
              {.z = 2});
    LabelOptions options = kLockText;
    options.z = 9999;
    const std::string text =
        formatText(languageText().getBracketSymbol()[kLockedRageText], unlockLevel);
    // The label hangs on the layer, not on the halo, so it must be listed here to go away with the
    // reset. The lock picture is a child of the halo and goes with it.
    decorations_.emplace_back(
        addLabel(&layer(), text, winCenter() + Point{0, kLockTextRise}, options));
}

void DropHalos::displayNomalHaloLocked() {
    displayNomalHalo();
    // Repeated calls add the lock and the blinking sprites once only; the reset clears the flag
    // and so allows them again.
    if (std::exchange(normal_.locked, true)) {
        return;
    }
    Sprite* const lock = addSprite(normal_.halo, "ui_button_chat_show_03.png",
                                   normal_.halo->getContentCenter(), {.z = 2});
    lock->setRotation(180);
    // The parent is turned by 180 degrees, so the label is turned again to read upright, and its
    // offset of +50 ends up 50 below the middle.
    addLabel(lock, languageText().getBracketSymbol()[kLockedNormalText],
             lock->getContentCenter() + Point{0, kLowerLockTextDrop}, kLockText)
        ->setRotation(180);
    decorations_.emplace_back(
        addBlinking(&layer(), kRageGlowPicture, playAreaPoint(484), table_z::kMasks));
    decorations_.emplace_back(
        addBlinking(&layer(), kRageHaloPicture, playAreaPoint(kPlayAreaY), table_z::kMasks + 1));
}

bool DropHalos::isShowing() const {
    return darkness_ != nullptr;
}

void DropHalos::removeAllHaloAndReset() {
    for (Zone* zone : {&stand_, &rage_, &normal_}) {
        removeAndForget(zone->halo);
        zone->locked = false;
        zone->light(false);
    }
    for (WeakRef<Node>& decoration : std::exchange(decorations_, {})) {
        removeAndForget(decoration);
    }
    removeAndForget(darkness_);
}

DropZone DropHalos::checkCardDropInTable(Point location) const {
    // The first card of an answer decides for all whether it is strengthened.
    const bool first = zones().temporary().empty();
    // With both halos open, a point 60 above the middle gives Rage and one 20 above gives Normal,
    // as the edge is at 45. Once a first card was dropped strengthened, the normal zone counts as
    // closed, and the second point gives None.
    return dropZoneAt(location - winCenter(),
                      {.stand = stand_.isOpen(),
                       .rage = rage_.isOpen() && (first || answer().strengthened),
                       .normal = normal_.isOpen() && (first || !answer().strengthened)});
}

void DropHalos::highLight(DropZone zone, CardSprite& card) {
    stand_.light(zone == DropZone::Stand);
    normal_.light(zone == DropZone::Normal);
    highLightRageHalo(zone == DropZone::Rage, card);
}

void DropHalos::highLightRageHalo(bool on, CardSprite& card) {
    rage_.light(on);
    if (!on) {
        card.removeChildByTag(card_tag::kStrongGlow);
    } else if (card.getChildByTag(card_tag::kStrongGlow) == nullptr) {
        // highLight runs on every move of the drag, so without the tag test above a new border
        // would be stacked on the card each time.
        CardSprite::addStrongCardBorder(&card);
    }
}

} // namespace grumbleton
