/*
 * Keeps the lists of cards in the hand and the temporary area in step with what is drawn, along
 * with the deck and discard counts. A card is lifted from hand_ to temporary_, and from there goes
 * back or is taken for a play by takeLocalCard. After a list changes, updateCard gives its cards
 * their places through cardPlace, starts their moves and fits their names to what will show.
 * Changing a list without that call leaves the pictures where they were.
 */
#include "battle/table/cards/CardZones.h"

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/table/cards/CardRows.h"
#include "battle/table/input/HandInput.h"
#include "battle/table/show/TableTips.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

// The piles, the hand and the temporary area. CardMoves.cpp has the centre and the flights.

namespace grumbleton {
namespace {

constexpr const char* kDeckPicture = "gameui_deck.png";
constexpr int kPileZ = 450;
// The two tags are kept apart so that a new laying can replace a card's last move while a lifted
// card goes on floating.
constexpr int kLayoutAction = 77;
constexpr int kFloatAction = 78;

/// Beside what the mode shows in the top right corner. A team battle's seats leave no room there,
/// and its two players' panels stand under the clock: the deck goes below them, above the seat on
/// the right.
Point deckPlace(ModeType mode) {
    if (mode == ModeType::ThreeVersusThree) {
        return {winWidth() - 48, 492};
    }
    return {winWidth() - (isOneVersusOne(mode) ? 84.0F : 208.0F), 737};
}

HandCardOrOther stateIn(ListType row) {
    if (row == ListTypeHand) {
        return HandCardOrOther::Hand;
    }
    return row == ListTypeTemporary ? HandCardOrOther::Temporary : HandCardOrOther::Table;
}

// The four moves add up to zero in both directions (3 - 2 - 3 + 2 and -1 + 3 - 3 + 1), so the card
// returns to its start every 11 seconds and does not drift away.
Action cardFlow() {
    return repeatForever(
        sequence(moveBy(2, {3, -1}), moveBy(3, {-2, 3}), moveBy(4, {-3, -3}), moveBy(2, {2, 1})));
}

/// Takes away what marks a card as lifted.
void settle(CardSprite* card) {
    card->stopActionByTag(kFloatAction);
    card->removeShadow();
    card->removeChildByTag(card_tag::kStrongGlow);
}

} // namespace

// Callers look up an id here and use its index on the sprite list itself, so order and length must
// stay the same.
CardIds toIdList(const CardSprites& cards) {
    CardIds ids;
    for (const CardSprite* card : cards) {
        ids.add(card->getCardId());
    }
    return ids;
}

CardIds knownCards(CardIds ids) {
    // Ids that isKnownCard rejects are dropped. A card back among them goes without a warning.
    ids.removeIf([](CardId id) {
        if (!isKnownCard(id) && id != kCardBackId) {
            logWarning("The game host named card {}, which does not exist", id);
        }
        return !isKnownCard(id);
    });
    return ids;
}

void CardZones::creatDiscardPile() {
    constexpr Point kPlace{286, 308};
    CardSprite* back = CardSprite::create(kCardBackId, table_priority::kCard, false);
    addNode(&layer(), back, kPlace, {.scale = 0.325F, .z = kPileZ})->setVisible(false);
    Sprite* pile = addSprite(&layer(), kDeckPicture, kPlace, {.z = kPileZ - 10});
    pile->setVisible(false);
    discardLabel_ = pile->addChildAt(LabelTTF::create("0", "Arial", 15), {38, 15});
}

void CardZones::creatDeck() {
    const Point place = deckPlace(state().mode);
    SelectItem* deck = SelectItem::create(kDeckPicture, table_priority::kItem);
    deck->setHoldForTip({&tips(), &TableTips::showCardDeckTip},
                        {&tips(), &TableTips::delCardDeckTip});
    deck_ = layer().addChildAt(deck, place, kPileZ + 1);
    washLabel_ = layer().addChild(LabelTTF::create("0", "Arial", 22), kPileZ);
    washLabel_->setVisible(false);
    deckLabel_ = addLabel(&layer(), "0", place - Point{0, 12},
                          {.font = kFontAmount, .scale = 0.85F, .z = kPileZ + 1});
}

Rect CardZones::deckBox() const {
    if (!deck_ || !deckLabel_) {
        return {};
    }
    return deck_->getWorldBoundingBox().united(deckLabel_->getWorldBoundingBox());
}

void CardZones::setDeckNum(int count, bool absolute) {
    if (deckLabel_) {
        // A relative count is a change and stops at zero: 3 cards and a change of -5 give 0, and a
        // later +2 gives 2. Before creatDeck nothing is counted.
        deckCount_ = std::max(0, absolute ? count : deckCount_ + count);
        deckLabel_->setString(std::to_string(deckCount_));
    }
}

void CardZones::setDeckWashNum(int deckCount) {
    setDeckNum(deckCount, true);
    if (washLabel_) {
        washLabel_->setString(std::to_string(++washCount_));
    }
}

void CardZones::setDiscardPileNumb(int added) {
    if (discardLabel_) {
        discardCount_ += added;
        discardLabel_->setString(std::to_string(discardCount_));
    }
}

CardSprite* CardZones::getFirstCardByDetail(CARDDETAILTYPE kind) const {
    const auto found = std::ranges::find_if(hand_, [kind](const CardSprite* card) {
        return detailTypeById(card->getCardId()) == kind;
    });
    return found == hand_.end() ? nullptr : found->get();
}

CardSprite* CardZones::getFocus() const {
    return focus_;
}

void CardZones::setFocus(CardSprite* card) {
    focus_ = card;
}

void CardZones::addHandCards(const CardSprites& cards) {
    joinHand(cards);
    updateHandCard(0.3F);
}

// Does not lay the hand out; the caller has to follow with updateHandCard, as addHandCards does.
void CardZones::joinHand(const CardSprites& cards) {
    for (CardSprite* card : cards) {
        handInput().adopt(card);
        hand_.add(card);
    }
}

void CardZones::updateHandCard(float seconds) {
    if (!hand_.empty()) {
        ++handLayings_;
    }
    updateCard(hand_, ListTypeHand, seconds);
    keepId();
}

// The stored index goes stale whenever a card is inserted or removed, so updateHandCard renews it
// for the whole hand.
void CardZones::keepId() {
    for (int index = 0; index < hand_.count(); ++index) {
        hand_[index]->setTempId(index);
        hand_[index]->setTempState(HandCardOrOther::Hand);
    }
}

void CardZones::inToTemp() {
    // The strong reference holds the card while it is on neither list. A focus that is not in the
    // hand changes nothing.
    const Ref<CardSprite> card = focus_.get();
    const int index = hand_.indexOf(card);
    if (index < 0) {
        return;
    }
    // Stored before the removal. tempToHand uses it to put the card back, and the code for plays
    // reads a value of 0 or more as the mark of a lifted card.
    card->setCardPositionForHand(index);
    hand_.removeAt(index);
    temporary_.add(card);
    card->setIsCanPlay(false, true);
    updateCard(temporary_, ListTypeTemporary, 0.1F);
    updateHandCard(0.1F);
    card->runAction(cardFlow(), kFloatAction);
    card->createShadow();
    showLiftedCount();
}

void CardZones::tempToHand(CardSprite* card) {
    if (!temporary_.remove(card)) {
        return;
    }
    const int place = card->getCardPositionForHand();
    // If the old place no longer exists, the card goes to the end. Lifted from place 4 of five
    // cards, it finds only places 0 to 3 and becomes the last again.
    hand_.insert(card, hand_.hasIndex(place) ? place : hand_.count());
    settle(card);
    updateCard(temporary_, ListTypeTemporary, 0.1F);
    updateHandCard(0.1F);
    showLiftedCount();
}

void CardZones::cardFromTempToHero() {
    if (temporary_.empty()) {
        return;
    }
    for (CardSprite* card : temporary_) {
        settle(card);
        card->setIsCanTouch(true);
    }
    tips().delCantPlayTip();
    // temporary_ is emptied before the hand is laid out, so no card is on both lists. These cards
    // join at the end of the hand, not at their old places as in tempToHand.
    addHandCards(std::exchange(temporary_, {}));
    showLiftedCount();
}

// Removes the lifted cards from the table for good; they do not return to the hand.
void CardZones::clearTempCards() {
    for (CardSprite* card : std::exchange(temporary_, {})) {
        card->removeFromParent();
    }
    showLiftedCount();
}

void CardZones::showLiftedCount() {
    if (HeroLayer* const panel = heroBySeat(state().localSeat)) {
        panel->setLiftedCards(temporary_.count());
    }
}

// Takes a card off its list for a play, preferring a lifted one, and returns null if the local
// seat does not hold it. The sprite stays on the layer, and neither the hand nor the temporary
// area is laid out again; that is left to the caller.
CardSprite* CardZones::takeLocalCard(CardId id) {
    const int lifted = toIdList(temporary_).indexOf(id);
    const int held = toIdList(hand_).indexOf(id);
    if (lifted < 0 && held < 0) {
        return nullptr;
    }
    CardSprite* const card = lifted >= 0 ? temporary_[lifted] : hand_[held];
    if (card == focus_) {
        // The release that would close the description may never come.
        tips().delCardDescirbWindow();
        handInput().letGo();
    }
    if (!temporary_.remove(card)) {
        hand_.remove(card);
    }
    showLiftedCount();
    // Ends the endless float of a lifted card, which would otherwise go on in the centre.
    card->stopAllActions();
    card->removeShadow();
    card->setIsCanPlay(false, true);
    card->setColor(kWhite);
    card->setTempState(HandCardOrOther::Taken);
    return card;
}

void CardZones::cardZoomOut(CARDDETAILTYPE kind) {
    if (CardSprite* card = getFirstCardByDetail(kind)) {
        focus_ = card;
        handInput().funcDoubleClickHandCard(card);
    }
}

void CardZones::updateCard(const CardSprites& cards, ListType row, float seconds) {
    if (cards.empty()) {
        return;
    }
    // The tip of a card that is still being dragged belongs to the hand's own moves.
    if (row == ListTypeHand || !handInput().isDragging()) {
        layer().removeChildByTag(table_tag::kNoticeTip);
    }
    // The first card's width stands for the whole row, so the cards of a row must be equally wide.
    const float cardWidth = cards.front()->getWidth();
    std::vector<RowCard> laidOut;
    for (int index = 0; index < cards.count(); ++index) {
        CardSprite* const card = cards[index];
        // A held card that is about to be moved by the layout is let go first, so that the finger
        // and the layout do not both place it. The temporary row is exempt.
        if (card == focus_ && row != ListTypeTemporary) {
            handInput().letGo();
        }
        const Point place = cardPlace(row, index, cards.count(), cardWidth, winSize());
        moveToPlace(card, row, index, place, seconds);
        const CardRow layout = cardRow(row, winSize());
        // Names are fitted to where the cards will come to rest, not to where they are while
        // moving.
        laidOut.push_back({place.x, layout.scale, layout.firstZ + index});
    }
    showNames(cards, laidOut);
}

void CardZones::showNames(const CardSprites& cards, const std::vector<RowCard>& laidOut) {
    if (cards.empty() || laidOut.size() != static_cast<std::size_t>(cards.count())) {
        return;
    }
    const float width = cards.front()->getWidth();
    const std::vector<ShownPart> parts = shownParts(laidOut, width);
    for (int index = 0; index < cards.count(); ++index) {
        ShownPart part = parts[static_cast<std::size_t>(index)];
        const RowCard& card = laidOut[static_cast<std::size_t>(index)];
        // Where another card's edge bounds what shows, that card's name begins just beyond it:
        // a name keeps further off that edge, so that two names never run into one.
        constexpr float kScreenGap = 5;
        // Turns table points into the card's own: 5 becomes about 6.4 at scale 0.78 and 8.3 at
        // 0.6. A side that is not covered gets no gap.
        const float gap = kScreenGap / card.scale;
        if (part.left > 0) {
            part.left += gap;
        }
        if (part.right < width) {
            part.right -= gap;
        }
        cards[index]->showNameWithin(part.left, part.right, leastNameLine(card.scale),
                                     card.oneLineName);
    }
}

void CardZones::moveToPlace(CardSprite* card, ListType row, int index, Point place, float seconds) {
    const CardRow layout = cardRow(row, winSize());
    const int z = layout.firstZ + index;
    // A card that is flying into the hand stays above the table until it has landed.
    const bool landing = row == ListTypeHand && card->getZOrder() == table_z::kFlight &&
                         card->getPositionY() > layout.y;
    if (row == ListTypeHand) {
        // The hand stops everything, a float included. The other rows stop only the last layout
        // move below, so that smoke and floating carry on.
        card->stopAllActions();
        card->removeChildByTag(card_tag::kHitMark);
    }
    card->stopActionByTag(kLayoutAction);
    if (landing) {
        // Started after stopAllActions so that the stop cannot cancel it. If the hand is laid out
        // again in mid-flight, the card still has the flight z order and is tested for landing
        // anew.
        card->runAfter(seconds, {card, [card, z] { card->setZOrder(z); }});
    } else {
        card->setZOrder(z);
    }
    card->setTempState(stateIn(row));
    card->setBackPoint(place);
    card->runAction(spawn(scaleTo(seconds, layout.scale), easeSineOut(moveTo(seconds, place)),
                          rotateTo(seconds, 0)),
                    kLayoutAction);
}

} // namespace grumbleton
