/*
 * Carries card pictures between the local hand, the two centre rows, the other seats' panels and
 * the discard count. A play takes sprites from the hand or creates them at a portrait, gathers
 * them through addToRow into a list of JoinedRow, and layOut then moves each joined row once.
 * Cards leave the centre through searchCardFromTable and either fly to a seat or fade. The panels'
 * hand counts are changed separately, so code that moves pictures must also call changeHandCount
 * or leave that to its caller.
 */
#include <algorithm>

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/show/JudgeQueue.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

// The centre of the table, and the flights between places.

namespace grumbleton {
namespace {

constexpr float kFlightScale = 0.45F;
/// Between cards that fly together.
constexpr float kFlightSpacing = 30;
constexpr float kQuickMove = 0.1F;

// Spreads the cards evenly around the middle with the first one furthest right: three land at +30,
// 0 and -30, two at +15 and -15.
Point landingPoint(Point middle, int index, int count) {
    const float offset = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return {middle.x - offset * kFlightSpacing, middle.y};
}

/// The cards of the largest deck: the centre never holds more.
constexpr int kDeckCards = 104;

/// The first cards of a play, as many as a centre that holds `lying` can take.
CardIds playable(const CardIds& ids, int lying) {
    const int room = std::max(0, kDeckCards - lying);
    if (ids.count() <= room) {
        return ids;
    }
    logWarning("The game host played {} cards onto {} in the centre; the table lays {}",
               ids.count(), lying, room);
    CardIds kept;
    for (int index = 0; index < room; ++index) {
        kept.add(ids[index]);
    }
    return kept;
}

// Lasts 0.2 + 1.3 + 0.3 = 1.8 seconds. cardDarkAndInvis waits the same 1.8 before it counts the
// cards, so change both together.
Action discardAnim() {
    return sequence(tintTo(0.2F, {150, 150, 150}), delay(1.3F), fadeOut(0.3F));
}

} // namespace

// Puts the card on its row's list at once but only notes the row in `joined`; nothing moves until
// layOut. A row has one entry, which goes to the back whenever a card joins: table, area, table
// leaves area first, then table at the speed of its last card.
void CardZones::addToRow(CardSprite* card, ListType row, bool fromTemporary,
                         std::vector<JoinedRow>& joined) {
    if (card == nullptr) {
        return;
    }
    const bool areaRow = row == ListTypeAreaEffect;
    const bool quick = areaRow ? isLocalSeat(state().currentSeat) : fromTemporary;
    (areaRow ? areaRow_ : table_).add(card);
    // The row moves as fast as its last card asks, and is laid out after the rows before it.
    JoinedRow entry{row, quick ? kQuickMove : 0.3F, {}};
    if (const auto found = std::ranges::find(joined, row, &JoinedRow::row); found != joined.end()) {
        // The old entry's lifted cards are carried over before it is erased, or they would never
        // smoke.
        entry.lifted = std::move(found->lifted);
        joined.erase(found);
    }
    if (fromTemporary && !areaRow) {
        entry.lifted.add(card);
    }
    joined.push_back(std::move(entry));
}

void CardZones::layOut(const std::vector<JoinedRow>& joined) {
    for (const JoinedRow& entry : joined) {
        const CardSprites& cards = entry.row == ListTypeAreaEffect ? areaRow_ : table_;
        // A card's smoke starts before its row's last move, unless it is the last to join.
        CardSprite* const last = cards.empty() ? nullptr : cards.back().get();
        bool lastLifted = false;
        for (CardSprite* card : entry.lifted) {
            if (card == last) {
                lastLifted = true;
            } else {
                card->runAfter(kQuickMove, {card, &CardSprite::smoke});
            }
        }
        updateCard(cards, entry.row, entry.seconds);
        ++centreLayings_;
        // `last` is not null here: lastLifted is set only when a lifted card equals it, and
        // addToRow lets no null card in.
        if (lastLifted) {
            last->runAfter(kQuickMove, {last, &CardSprite::smoke});
        }
    }
}

std::vector<CardZones::JoinedRow> CardZones::joinTable(const CardSprites& cards) {
    std::vector<JoinedRow> joined;
    for (CardSprite* card : cards) {
        addToRow(card, ListTypeTable, false, joined);
    }
    return joined;
}

void CardZones::addInTableCardList(CardSprite* card) {
    layOut(joinTable({card}));
}

void CardZones::addInTableCardList(const CardSprites& cards) {
    layOut(joinTable(cards));
}

void CardZones::addInAoeCardList(CardSprite* card) {
    std::vector<JoinedRow> joined;
    addToRow(card, ListTypeAreaEffect, false, joined);
    layOut(joined);
}

// The thrown cards join first and so lie before the played ones. They do not come off the seat's
// hand count; only `cards` does.
void CardZones::cardIntoTable(const CardSprites& cards, int seat, const CardSprites& thrown) {
    std::vector<JoinedRow> joined = joinTable(thrown);
    for (CardSprite* card : cards) {
        const bool lifted = card->getCardPositionForHand() >= 0 && isLocalSeat(seat);
        addToRow(card, state().areaCardInProgress ? ListTypeAreaEffect : ListTypeTable, lifted,
                 joined);
    }
    layOut(joined);
    changeHandCount(seat, -cards.count());
}

void CardZones::myCardOutLogic(const CardIds& ids, const CardSprites& thrown) {
    std::vector<JoinedRow> joined = joinTable(thrown);
    if (ids.empty()) {
        layOut(joined);
        return;
    }
    bool fromHand = false;
    int taken = 0;
    // joinTable has already put the thrown cards into table_, so this count includes them.
    for (const CardId id : playable(ids, table_.count() + areaRow_.count())) {
        // Must be asked before takeLocalCard, which removes the card from temporary_.
        const bool lifted = toIdList(temporary_).contains(id);
        CardSprite* const card = takeLocalCard(id);
        if (card == nullptr) {
            logWarning("Card {} was played from the local hand, which does not hold it", id);
            continue;
        }
        if (lifted) {
            const bool fromTemporary = card->getCardPositionForHand() >= 0;
            addToRow(card, state().areaCardInProgress ? ListTypeAreaEffect : ListTypeTable,
                     fromTemporary, joined);
        } else {
            // A card played straight from the hand joins the table row even while an area card is
            // in progress.
            fromHand = true;
            addToRow(card, ListTypeTable, false, joined);
        }
        ++taken;
    }
    // Only cards really taken are subtracted: three ids, one of them not held, lower the count by
    // 2.
    changeHandCount(state().localSeat, -taken);
    layOut(joined);
    // The hand is laid out once for the play: with the lifted cards that come back to it, or else
    // as quickly as a card leaves it.
    if (!temporary_.empty()) {
        cardFromTempToHero();
    } else if (fromHand) {
        updateHandCard(kQuickMove);
    }
}

void CardZones::othCardOutLogic(const CardIds& ids, int seat, const CardSprites& thrown) {
    const HeroLayer* panel = heroBySeat(seat);
    if (panel == nullptr) {
        addInTableCardList(thrown);
        return;
    }
    // A seat of a duel has no portrait between two heroes.
    const Node* portrait = panel->getHeroImageInstance();
    CardSprites cards;
    // The thrown cards are added here because they reach table_ only later, in cardIntoTable.
    for (const CardId id : playable(ids, table_.count() + areaRow_.count() + thrown.count())) {
        if (CardSprite* card = creatCardOnHero(id, portrait ? portrait : panel, cards.count())) {
            cards.add(card);
        }
    }
    cardIntoTable(cards, seat, thrown);
}

void CardZones::cardFromTempToTable() {
    // toIdList builds a separate list, which matters because myCardOutLogic takes cards out of
    // temporary_ while it walks the ids.
    myCardOutLogic(toIdList(temporary_));
}

// Takes the first card with this id off its row, looking in the table row before the area row, and
// returns it still on the layer. The remaining cards are not moved up. Null means neither row
// holds it.
CardSprite* CardZones::searchCardFromTable(CardId id, bool dropChoiceMark) {
    for (CardSprites* row : {&table_, &areaRow_}) {
        const int index = toIdList(*row).indexOf(id);
        if (index < 0) {
            continue;
        }
        CardSprite* const card = row->at(index);
        row->removeAt(index);
        for (const int mark : {card_tag::kJudgeGlow, card_tag::kStrongGlow, card_tag::kHitMark}) {
            card->removeChildByTag(mark);
        }
        if (dropChoiceMark || row == &areaRow_) {
            card->removeChildByTag(card_tag::kChoiceMark);
        }
        return card;
    }
    return nullptr;
}

void CardZones::strongCardAnimate(CardId id) {
    for (CardSprite* card : table_) {
        if (card->getCardId() == id && card->getChildByTag(card_tag::kStrongGlow) == nullptr) {
            CardSprite::addStrongCardBorder(card);
        }
    }
}

void CardZones::cleanUpTable() {
    // The ids are collected first, since cardDarkAndInvis removes cards from both rows as it goes.
    CardIds ids = toIdList(table_);
    ids.addAll(toIdList(areaRow_));
    state().areaCardInProgress = false;
    cardDarkAndInvis(ids);
}

// The cards leave the row lists at once while their pictures stay to fade, so a play in the
// meantime is laid out without them. Ids not in the centre are not counted.
void CardZones::cardDarkAndInvis(const CardIds& ids) {
    int leaving = 0;
    for (const CardId id : ids) {
        if (CardSprite* card = searchCardFromTable(id, false)) {
            card->setZOrder(card->getZOrder() - 50);
            card->runAction(sequence(discardAnim(), removeSelf()));
            ++leaving;
        }
    }
    if (leaving > 0) {
        // The timer sits on the layer because the cards remove themselves. It keeps its own batch
        // size, so overlapping batches are each added in full.
        layer().runAfter(1.8F, {this, [this, leaving] { discardAnimationOver(leaving); }});
    }
}

void CardZones::discardAnimationOver(int batchSize) {
    updateTableCard(kQuickMove);
    setDiscardPileNumb(batchSize);
}

// Returns null for an unknown id, so callers have to check. The flight z order is also how
// moveToPlace recognises a card that is still on its way into the hand.
CardSprite* CardZones::createCard(CardId id, Point position, float scale, bool special) {
    if (!isKnownCard(id)) {
        logWarning("The table knows no card {}", id);
        return nullptr;
    }
    CardSprite* const card = special ? CardSprite::create(true, id, table_priority::kCard, false)
                                     : CardSprite::create(id, table_priority::kCard, false);
    card->setTempState(HandCardOrOther::Taken);
    return addNode(&layer(), card, position, {.scale = scale, .z = table_z::kFlight});
}

CardSprite* CardZones::creatCardOnHero(CardId id, const Node* picture, int index) {
    const Point origin = picture != nullptr ? invertPosition(picture) : winCenter();
    return createCard(id, origin + Point{kFlightSpacing * static_cast<float>(index), 0},
                      kFlightScale);
}

// Looks in the centre rows, then asks the judgements for the card. If neither has it, the local
// seat gets a new picture; for another seat the result is null and nothing flies.
CardSprite* CardZones::takeFromCentre(CardId id, int seat) {
    CardSprite* card = searchCardFromTable(id, true);
    if (card == nullptr) {
        card = judgements().takeShownCard(id);
    }
    if (card == nullptr) {
        // The player must be able to play every card that is theirs, wherever it came from.
        return isLocalSeat(seat) ? createCard(id, winCenter(), kFlightScale) : nullptr;
    }
    card->removeChildByTag(card_tag::kJudgeGlow);
    card->removeChildByTag(card_tag::kChoiceMark);
    card->setIsCanTouch(true);
    return card;
}

// Gives cards from the deck or the centre to a seat, or to `point` when the seat is kNoSeat. The
// local seat keeps the sprites in its hand; for others they slide to the target and vanish.
void CardZones::cardFromTableToHeroOrPoint(const CardIds& ids, int seat, bool fromDeck,
                                           bool special, Point point) {
    const Point target = seat == kNoSeat ? point : cardNumbPosition(seat);
    CardSprites gained;
    for (const CardId id : ids) {
        CardSprite* const card = fromDeck ? createCard(id, winCenter(), kFlightScale, special)
                                          : takeFromCentre(id, seat);
        if (card != nullptr && isLocalSeat(seat)) {
            gained.add(card);
        } else if (card != nullptr) {
            card->stopAllActions();
            card->runAction(cardSlide(target));
        }
    }
    // Added together, so the hand is laid out once however many cards arrive.
    if (!gained.empty()) {
        addHandCards(gained);
    }
    if (fromDeck) {
        prompts().setCanPlayCard(false);
        setDeckNum(special ? 0 : -ids.count(), false);
    }
    // Counts the ids, not the pictures, so the number changes in full even where no picture was
    // shown.
    changeHandCount(seat, ids.count());
}

void CardZones::cardFromPointToHero(const CardIds& ids, Point point, int seat) {
    for (const CardId id : ids) {
        cardFlyHeroToHero(createCard(id, point, 1), seat);
    }
    changeHandCount(seat, ids.count());
}

// Leaves the hand count to the caller. For the local seat, index and count are unused.
void CardZones::cardFlyHeroToHero(CardSprite* card, int seat, int index, int count) {
    if (card == nullptr) {
        return;
    }
    if (isLocalSeat(seat)) {
        addHandCards({card});
        return;
    }
    card->stopAllActions();
    card->runAction(cardSlide(landingPoint(cardNumbPosition(seat), index, count)));
}

void CardZones::cardFromTableToHeroBack(int count, int seat) {
    cardsFromAToB(count, winCenter(), cardNumbPosition(seat));
    changeHandCount(seat, count);
    setDeckNum(-count, false);
}

void CardZones::cardFromHeroToHeroBack(int count, int fromSeat, int toSeat) {
    cardsFromAToB(count, cardNumbPosition(fromSeat), cardNumbPosition(toSeat));
    changeHandCount(fromSeat, -count);
    changeHandCount(toSeat, count);
}

// Flies plain pictures that are on no card list. Three start at 0, +30 and +60 and land at +30, 0
// and -30, so their order turns round on the way.
void CardZones::cardsFromAToB(int count, Point from, Point to) {
    for (int index = 0; index < count; ++index) {
        const Point start = from + Point{kFlightSpacing * static_cast<float>(index), 0};
        addSprite(&layer(), "cards_back.png", start, {.scale = 0.4F, .z = table_z::kFlight})
            ->runAction(cardSlide(landingPoint(to, index, count)));
    }
}

Point CardZones::cardNumbPosition(int seat) const {
    const HeroLayer* panel = heroBySeat(seat);
    if (panel == nullptr) {
        return winCenter();
    }
    const Node* count = panel->getCardNumbInstance();
    return invertPosition(count != nullptr ? count : panel);
}

// Runs 0.3 + 0.5 + 0.5 = 1.3 seconds, as the scaling ends within the fade. The node is removed at
// the end, so the card must already be off the lists.
Action CardZones::cardSlide(Point to) {
    return sequence(easeSineOut(moveTo(0.3F, to)), delay(0.5F),
                    spawn(fadeOut(0.5F), scaleTo(0.3F, 0.25F)), removeSelf());
}

void CardZones::changeHandCount(int seat, int change) {
    if (HeroLayer* panel = heroBySeat(seat)) {
        panel->updateCardNumber(change);
    }
}

} // namespace grumbleton
