/*
 * Shows a card as a face with separate sprites for name, suit, number and glow, and turns touches
 * into callbacks. CardInfo_ is the card shown at the moment, while displayId_ is the one to show
 * face up; turning a card over switches the first and keeps the second. init must run before
 * setCardId, which uses the face without a check, whereas the other parts may be missing.
 * TempState_ decides how a touch is treated, and callbacks may change it in the middle of one.
 */
#include "widgets/CardSprite.h"

#include <cmath>

#include "engine/sprites/SpriteFrameCache.h"
#include "foundation/Build.h"
#include "widgets/CardNameFit.h"
#include "widgets/UIData.h"

namespace grumbleton {
namespace {

constexpr int kFaceZ = 1;
constexpr int kGlowZ = 10;
constexpr int kSparklesZ = 56;
constexpr int kBorderZ = 10000;

constexpr Color kStrongGlow{255, 0, 255};
constexpr float kHoldSeconds = 0.1F;
constexpr float kHoldSlack = 5;
constexpr float kPickUpDistance = 50;
constexpr float kDoubleTapSeconds = 0.2F;
constexpr float kSmokeSeconds = 2;

// Indexed by kind; kinds not set here keep 0. SOOTHE and CHEATCARD_SOOTHE share one id.
constexpr std::array<CardId, SENIORDODGE> specialCardIds() {
    std::array<CardId, SENIORDODGE> ids{};
    ids[BASH] = 0x001e;
    ids[DODGE] = 0x011e;
    ids[BEER] = 0x019e;
    ids[STIMPACK] = 0x021e;
    ids[ROB] = 0x271e;
    ids[SOOTHE] = 0x321e;
    ids[CHEATCARD_ENRAGE] = 0x301e;
    ids[CHEATCARD_SPLASHASHTRAY] = 0x309e;
    ids[CHEATCARD_BUYONEGETONE] = 0x311e;
    ids[CHEATCARD_PICKPOCKET] = 0x319e;
    ids[CHEATCARD_SOOTHE] = 0x321e;
    return ids;
}

/// An empty name empties the sprite, and a missing sprite is left alone.
void showOn(Sprite* sprite, const std::string& picture) {
    if (sprite == nullptr) {
        return;
    }
    if (picture.empty()) {
        sprite->setDisplayFrame(nullptr);
    } else {
        sprite->setPicture(picture);
    }
}

// The sprite is made even when the picture is empty, so that setCardId can fill it later.
Sprite* addPart(Node* card, const std::string& picture, const UIBasicData& layout, int tag) {
    Sprite* part = addNode(card, Sprite::create(), layout.point,
                           {.scale = layout.scale, .z = layout.z, .tag = tag});
    showOn(part, picture);
    return part;
}

// The tag is the handle by which the burst can be found on the card afterwards. A null card is
// passed over.
void addBorder(CardSprite* card, std::string_view particles, int tag) {
    if (card != nullptr) {
        const Point position = card->getContentCenter() + Point{-5, 0};
        burstParticles(card, particles, position, kBorderZ, 2.4F)->setTag(tag);
    }
}

/// Cards appear on many screens, so none of those can be relied on to have loaded this.
Action glowFrames() {
    if (AnimationCache::shared().animationByName("cardglow") == nullptr) {
        animatePacker().loadAnimations("cardglow.xml");
    }
    return animatePacker().getAnimate("cardglow");
}

} // namespace

const std::array<CardId, SENIORDODGE> CardSprite::oldId = specialCardIds();

// A number above the king marks a special card. The back is ruled out first, so that the number
// read from its id does not count.
CardSprite::CardSprite(CardId id, int priority, bool swallows)
    : CardSprite(id != kCardBackId && Card(id).getCardNum() > CardNumKing, id, priority, swallows) {
}

CardSprite::CardSprite(bool isEx, CardId id, int priority, bool swallows)
    : TouchSprite(priority, swallows),
      CardInfo_(id),
      IsEx_(isEx),
      displayId_(id),
      kind_(Card(id).getCardDetailType()) {}

// Knows a kind but no particular card. With the back as displayId_, addPrint leaves out suit and
// number.
CardSprite::CardSprite(CARDDETAILTYPE kind, bool isEx, GeneralCardEnhanceStatusNeum, int priority,
                       bool swallows)
    : TouchSprite(priority, swallows), IsEx_(isEx), displayId_(kCardBackId), kind_(kind) {}

bool CardSprite::init() {
    setCascadeOpacityEnabled(true);
    face_ = Sprite::create(getCardTypePic(kind_, IsEx_));
    // The centre used for the parts below comes from this size, so it has to be set first.
    setContentSize(face_->getContentSize());
    addChildAt(face_.get(), getContentCenter(), kFaceZ);
    // A card created as a back gets neither print nor glow, and setCardId does not add them later:
    // it then changes the face alone.
    if (kind_ != Card(kCardBackId).getCardDetailType()) {
        addPrint(kind_);
        glow_ = addNode(this, Sprite::create(), getContentCenter(), {.scale = 2, .z = kGlowZ});
    }
    return true;
}

void CardSprite::addPrint(CARDDETAILTYPE kind) {
    const CardUIData layout;
    // Special cards and cards known only by kind carry just a name.
    if (!IsEx_ && displayId_ != kCardBackId) {
        suit_ = addPart(this, getSuitPic(CardInfo_), layout.suit, kSuitTag);
        number_ = addPart(this, getNumbPic(CardInfo_), layout.number, kNumberTag);
    }
    setNamePictures(getNameTypePic(kind, IsEx_));
    name_ = addPart(this, namePicture_, layout.name, kNameTag);
}

void CardSprite::setNamePictures(std::string picture) {
    // Has to come first, because the next line moves the text out of `picture`.
    oneLinePicture_ = oneLineNamePic(picture);
    namePicture_ = std::move(picture);
}

// Leaves displayId_ and kind_ alone. For the back only the face changes; the print keeps its old
// pictures, and setToBack is what hides it.
void CardSprite::setCardId(CardId id) {
    CardInfo_ = Card(id);
    face_->setPicture(getCardPic(id, IsEx_));
    if (id != kCardBackId) {
        setNamePictures(getNamePic(id, IsEx_));
        showOn(name_.get(), namePicture_);
        showOn(suit_.get(), getSuitPic(CardInfo_));
        showOn(number_.get(), getNumbPic(CardInfo_));
        fitName();
    }
}

// The values are kept, so that a later setCardId fits the new name into the same part of the card.
void CardSprite::showNameWithin(float left, float right, float leastLine, bool oneLine) {
    shownLeft_ = left;
    shownRight_ = right;
    leastNameLine_ = leastLine;
    oneLineName_ = oneLine;
    fitName();
}

void CardSprite::fitName() {
    if (!name_) {
        return;
    }
    // A right edge that is not beyond the left one means that the card shows up to its full width.
    const float right = shownRight_ > shownLeft_ ? shownRight_ : getWidth();
    const ShownPart shown{shownLeft_, right};
    const Point home = CardUIData().name.point;
    const SpriteFrame* oneLine = !oneLineName_ || oneLinePicture_.empty()
                                     ? nullptr
                                     : SpriteFrameCache::shared().findSpriteFrame(oneLinePicture_);
    // The one-line picture is taken only if it fits at full size. Otherwise the ordinary name is
    // used, and fitCardName may narrow that.
    const std::string& picture =
        oneLine != nullptr && cardNameFits(*oneLine, home, shown) ? oneLinePicture_ : namePicture_;
    if (!picture.empty() && name_->getPictureName() != picture) {
        name_->setPicture(picture);
    }
    fitCardName(*name_, home, shown, leastNameLine_);
}

// How far the name's lower edge lies below the card's middle. On a card 200 high, a name ending at
// y = 150 gives 100 - 150 = -50: negative means above the middle.
float CardSprite::nameDepth() const {
    return name_ ? getHeight() / 2 - cardNameBox(*name_).minY() : 0;
}

void CardSprite::setColor(Color color) {
    TouchSprite::setColor(color);
    // The glow is left out, since its colour tells a strong card from an ordinary one.
    for (Sprite* part : {face_.get(), name_.get(), suit_.get(), number_.get()}) {
        if (part != nullptr) {
            part->setColor(color);
        }
    }
}

// Turning it off clears both flags and takes the sparkles away, but the glow sprite is only
// stopped and hidden, ready for showCardBorder to use again.
void CardSprite::setIsCanPlay(bool canPlay, bool strong) {
    if (canPlay) {
        showCardBorder(strong);
        return;
    }
    canPlay_ = false;
    canStrong_ = false;
    removeAndForget(sparkles_);
    if (glow_) {
        glow_->stopAllActions();
        glow_->setVisible(false);
    }
}

void CardSprite::showCardBorder(bool strong) {
    // The flags are set before the check for a glow, so a card without one still counts as
    // playable.
    canPlay_ = true;
    canStrong_ = strong;
    if (!glow_) {
        return;
    }
    // Without this, each further call would add another endless animation to the glow.
    glow_->stopAllActions();
    glow_->setBlendFunc(kBlendAdditive);
    glow_->runAction(repeatForever(glowFrames()));
    glow_->setVisible(true);
    glow_->setColor(strong ? kStrongGlow : kWhite);
    if (!strong) {
        removeAndForget(sparkles_);
    } else if (!sparkles_) {
        sparkles_ = addParticles(this, "particle_manual_ragecard_unlock_01.plist",
                                 getContentCenter() + Point{-2, 0}, kSparklesZ, 1.3F);
    }
}

void CardSprite::createShadow() {
    // Keeps the card at one shadow, however often this is called.
    removeShadow();
    addPart(this, "cards_shadow.png", CardUIData().shadow, kShadowTag)->setOpacity(150);
}

void CardSprite::removeShadow() {
    removeChildByTag(kShadowTag);
}

void CardSprite::addJudgeCardBorder(CardSprite* card) {
    addBorder(card, "cardjudge.plist", kJudgeBorderTag);
}

void CardSprite::addStrongCardBorder(CardSprite* card) {
    addBorder(card, "cardrage.plist", kStrongBorderTag);
}

// Removes earlier puffs first, then sets the new ones one card width apart, starting at the left
// edge. They are taken away after two seconds.
void CardSprite::smoke() {
    delSmoke();
    const char* file =
        IsEx_ ? "ui_particle_card_smoke_cheat.plist" : "ui_particle_card_smoke.plist";
    float x = 0;
    for (WeakRef<Node>& puff : smoke_) {
        puff = addChildAt(ParticleSystem::create(file), {x, getHeight() / 2});
        puff->setScaleY(1.2F);
        x += getWidth();
    }
    scheduleOnce(&CardSprite::delSmoke, kSmokeSeconds);
}

void CardSprite::delSmoke() {
    for (WeakRef<Node>& puff : smoke_) {
        removeAndForget(puff);
    }
}

// Turns the card by 90 degrees, swaps the side while it stands edge-on and the change cannot be
// seen, then turns it 90 more. With 0.6 seconds, each part takes 0.3.
Action CardSprite::halfTurn(float seconds, float fromAngle, void (CardSprite::*showOtherSide)()) {
    return sequence(orbit(seconds / 2, fromAngle, 90), call(this, showOtherSide),
                    orbit(seconds / 2, fromAngle + 90, 90));
}

void CardSprite::openCard(float seconds) {
    // At once, so that the face does not show for a frame before the action starts.
    setToBack();
    // The first step puts the card at 180 degrees without taking time, so that the half turn ends
    // at 360, with the front upright.
    runAction(sequence(orbit(0, 0, 180), scaleTo(0.2F, 1.1F), delay(0.5F),
                       halfTurn(seconds, 180, &CardSprite::setToFront)));
}

void CardSprite::changeCard(float seconds, CardId id) {
    // Stored at once, but seen only when setToFront reads it in the second half turn. With 0.4
    // seconds the whole change takes 0.4 + 0.3 + 0.4 = 1.1.
    displayId_ = id;
    runAction(sequence(halfTurn(seconds, 0, &CardSprite::setToBack), delay(0.3F),
                       halfTurn(seconds, 180, &CardSprite::setToFront)));
}

// displayId_ survives this, which is how setToFront knows the card to bring back.
void CardSprite::setToBack() {
    setCardId(kCardBackId);
    setPrintVisible(false);
    removeChildByTag(kAttachedAnimationTag);
}

void CardSprite::setToFront() {
    setCardId(displayId_);
    setPrintVisible(true);
}

void CardSprite::setPrintVisible(bool visible) {
    for (Sprite* part : {name_.get(), suit_.get(), number_.get()}) {
        if (part != nullptr) {
            part->setVisible(visible);
        }
    }
}

void CardSprite::cardActivation(int z, int halves) {
    const int scale = halves / 2;
    setZOrder(z);
    setScale(static_cast<float>(scale));
}

// The first call opens a window of 0.2 seconds without checking where the touch is. A second call
// while it is pending has to lie on the card, and uses the same callback as a long press.
void CardSprite::doubleEvent(const Touch& touch) {
    if (!doubleTapPending_) {
        doubleTapPending_ = true;
        scheduleOnce(&CardSprite::checkDoubleClick, kDoubleTapSeconds);
    } else if (containsTouchLocation(touch)) {
        doubleTapPending_ = false;
        longPress_(this);
    }
}

bool CardSprite::onTouchBegan(const Touch& touch) {
    if (!containsTouchLocation(touch)) {
        // A touch beside the card still returns true unless the card is Temporary. onTouchMoved
        // ignores such a touch, because only beginOnHandCard sets its flag.
        return TempState_ != HandCardOrOther::Temporary;
    }
    switch (TempState_) {
    case HandCardOrOther::Hand:
        beginOnHandCard(touch);
        break;
    case HandCardOrOther::Temporary:
        beginOnTemporaryCard(touch);
        break;
    case HandCardOrOther::Popup:
        rememberTouch(touch);
        began_(this);
        break;
    case HandCardOrOther::Dragged:
    case HandCardOrOther::Taken:
        return false;
    case HandCardOrOther::Table:
        break;
    }
    return true;
}

void CardSprite::beginOnHandCard(const Touch& touch) {
    m_IsTouchOnHandCard = true;
    startPoint_ = touch.getLocation();
    // If the card becomes Temporary before the touch ends, this keeps beginOnTemporaryCard from
    // starting it a second time.
    touchHandled_ = true;
    if (canTouch_) {
        pressed_ = true;
        // A touch that starts at y = 100 has to rise above 150 before moved_ is called.
        m_HighestLineToPickUp = touch.getStartLocation().y + kPickUpDistance;
        scheduleOnce(&CardSprite::checkLongPress, kHoldSeconds);
        rememberTouch(touch);
        began_(this);
    }
}

void CardSprite::beginOnTemporaryCard(const Touch& touch) {
    if (touchHandled_) {
        return;
    }
    startPoint_ = touch.getLocation();
    if (canTouch_) {
        pressed_ = true;
        rememberTouch(touch);
        began_(this);
    }
}

void CardSprite::rememberTouch(const Touch& touch) {
    TouchLocation_ = touch.getLocation();
    TouchLocationInView_ = touch.getLocationInView();
}

void CardSprite::onTouchMoved(const Touch& touch) {
    if (!m_IsTouchOnHandCard) {
        return;
    }
    rememberTouch(touch);
    const Point travelled = touch.getLocation() - startPoint_;
    // Both directions have to reach 5 points to cancel the long press: a move of (8, 3) lets it go
    // on, (6, 7) ends it.
    if (pressed_ && canTouch_ && std::abs(travelled.x) >= kHoldSlack &&
        std::abs(travelled.y) >= kHoldSlack) {
        cancelLongPress();
    }
    if (TempState_ == HandCardOrOther::Hand && touch.getLocation().y > m_HighestLineToPickUp) {
        moved_(this);
    }
    // The drag callback may just have taken the card out of the hand.
    if (TempState_ == HandCardOrOther::Hand && std::abs(touch.getDelta().x) >= 1 &&
        containsTouchLocation(touch)) {
        // Called again while the finger slides sideways over the card, so began_ can run many
        // times in one touch.
        began_(this);
    }
}

void CardSprite::onTouchEnded(const Touch& touch) {
    // Both flags are cleared before the check of canTouch_, so a card that cannot be touched also
    // starts its next touch afresh.
    m_IsTouchOnHandCard = false;
    touchHandled_ = false;
    if (!canTouch_) {
        return;
    }
    inTemp_ = containsTouchLocation(touch);
    // Stops a long press still waiting from firing after the finger has left.
    cancelLongPress();
    const bool needsHit =
        TempState_ == HandCardOrOther::Temporary || TempState_ == HandCardOrOther::Popup;
    const bool held = TempState_ == HandCardOrOther::Hand || TempState_ == HandCardOrOther::Dragged;
    // Hand and Dragged cards take the click wherever the finger lifts, Temporary and Popup cards
    // only when it lifts on them; in the remaining states there is none. The count rises first, so
    // click_ already sees the new number.
    if (held || (needsHit && inTemp_)) {
        ++SelectItemClickedTimes_;
        click_(this);
    }
}

} // namespace grumbleton
