#pragma once

#include <vector>

#include "battle/table/TableComponent.h"
#include "battle/table/cards/CardRows.h"

namespace grumbleton {

class CardSprite;

using CardSprites = ArrayList<Ref<CardSprite>>;

/// The card pictures on the table and their moves: the local hand, the temporary area that holds
/// the cards of a half-made answer, the centre, the row of answers to an area card, and the deck.
/// Operations that take a seat keep that seat's hand count unless they say otherwise.
class CardZones : public TableComponent {
public:
    using TableComponent::TableComponent;

    // The piles

    void creatDiscardPile();
    void creatDeck();
    /// Shows `count`, or adds it to the number shown.
    void setDeckNum(int count, bool absolute);
    int getDeckNumb() const { return deckCount_; }
    /// After a shuffle.
    void setDeckWashNum(int deckCount);
    int getDeckWashNum() const { return washCount_; }
    /// The deck and its count, in window coordinates; no area before the deck is made.
    Rect deckBox() const;
    void setDiscardPileNumb(int added);
    int getDiscardPile() const { return discardCount_; }

    // The hand and the temporary area. These leave the hand count alone.

    const CardSprites& hand() const { return hand_; }
    const CardSprites& temporary() const { return temporary_; }
    /// Null when the hand has none.
    CardSprite* getFirstCardByDetail(CARDDETAILTYPE kind) const;
    /// The card under the player's finger.
    CardSprite* getFocus() const;
    void setFocus(CardSprite* card);

    /// The cards must be children of the table.
    void addHandCards(const CardSprites& cards);
    /// The same, leaving the hand for the caller to lay out once with whatever else changes it.
    void joinHand(const CardSprites& cards);
    void updateHandCard(float seconds);
    /// How many times the hand has been laid out: once for each change to it, however many cards
    /// that change gives or takes.
    int handLayings() const { return handLayings_; }
    /// Gives each hand card its index and the state of a hand card.
    void keepId();
    /// Sets each hand card's name within what the others leave showing of it, once the hand is
    /// `laidOut` so, a place for each card.
    void showHandNames(const std::vector<RowCard>& laidOut) const { showNames(hand_, laidOut); }
    /// Lifts the focus card into the temporary area.
    void inToTemp();
    /// Puts a lifted card back where it was in the hand.
    void tempToHand(CardSprite* card);
    /// Puts all lifted cards back at the end of the hand.
    void cardFromTempToHero();
    void clearTempCards();
    /// Takes one card of the local seat out of the temporary area, or else the hand, and leaves it
    /// where it lies for the caller to move or remove. Null when there is none. The hand is not
    /// laid out: the caller does that once it has taken all that it takes.
    CardSprite* takeLocalCard(CardId id);

    // The centre

    const CardSprites& tableCards() const { return table_; }
    /// These three take children of the table, and leave the hand counts alone. Cards that join
    /// the centre together are laid out once.
    void addInTableCardList(CardSprite* card);
    void addInTableCardList(const CardSprites& cards);
    void addInAoeCardList(CardSprite* card);
    /// The seat's cards, after those `thrown` from its equipment and delayed cards, which join the
    /// table first and leave the hand count alone: all of them are laid out once.
    void cardIntoTable(const CardSprites& cards, int seat, const CardSprites& thrown = {});
    /// Plays the local seat's cards from wherever they are, lifted or in the hand, after those
    /// thrown as for cardIntoTable. Other lifted cards go back to the hand.
    void myCardOutLogic(const CardIds& ids, const CardSprites& thrown = {});
    void othCardOutLogic(const CardIds& ids, int seat, const CardSprites& thrown = {});
    void cardFromTempToTable();
    /// Takes a card out of the centre, without its marks. Null when it is not there.
    CardSprite* searchCardFromTable(CardId id, bool dropChoiceMark);
    void strongCardAnimate(CardId id);
    void cleanUpTable();
    void cardDarkAndInvis(const CardIds& ids);
    /// How many times the rows of the centre have been laid out: once for each play, however many
    /// cards it lays.
    int centreLayings() const { return centreLayings_; }

    // Moves between places

    /// A new card, as a child of the table at the z order of flights. Null for an unknown id.
    CardSprite* createCard(CardId id, Point position, float scale, bool special = false);
    /// The same on a picture of a seat panel, `index` steps to the right.
    CardSprite* creatCardOnHero(CardId id, const Node* picture, int index);
    /// From the deck or else from the centre; to `point` when the seat is kNoSeat. A `special` card
    /// has no suit or number and is not counted off the deck.
    void cardFromTableToHeroOrPoint(const CardIds& ids, int seat, bool fromDeck, bool special,
                                    Point point = {});
    void cardFromPointToHero(const CardIds& ids, Point point, int seat);
    /// Card `index` of `count` that go to a seat together. Leaves the hand counts alone.
    void cardFlyHeroToHero(CardSprite* card, int seat, int index = 0, int count = 1);
    /// Face down, from the deck.
    void cardFromTableToHeroBack(int count, int seat);
    void cardFromHeroToHeroBack(int count, int fromSeat, int toSeat);
    /// Where a seat's hand count is shown.
    Point cardNumbPosition(int seat) const;
    /// Flies a card to a point, where it fades and is removed.
    static Action cardSlide(Point to);

    /// Opens the description of the first hand card of a kind.
    void cardZoomOut(CARDDETAILTYPE kind);

private:
    /// The same for the cards of any row.
    static void showNames(const CardSprites& cards, const std::vector<RowCard>& laidOut);

    /// Keeps the local seat's card count to the cards that its hand shows.
    void showLiftedCount();
    void updateCard(const CardSprites& cards, ListType row, float seconds);
    void moveToPlace(CardSprite* card, ListType row, int index, Point place, float seconds);
    void updateTableCard(float seconds) { updateCard(table_, ListTypeTable, seconds); }
    /// A row of the centre that cards have joined, to be laid out once for all of them.
    struct JoinedRow {
        ListType row;
        float seconds;
        CardSprites lifted; ///< Those that smoke as they land, in the order they joined.
    };
    /// Puts the card at the end of a row of the centre, which `joined` then lays out.
    void addToRow(CardSprite* card, ListType row, bool fromTemporary,
                  std::vector<JoinedRow>& joined);
    void layOut(const std::vector<JoinedRow>& joined);
    /// The rows that the cards join at the end of the table.
    std::vector<JoinedRow> joinTable(const CardSprites& cards);
    void cardsFromAToB(int count, Point from, Point to);
    void changeHandCount(int seat, int change);
    CardSprite* takeFromCentre(CardId id, int seat);
    void discardAnimationOver(int batchSize);

    CardSprites hand_;
    CardSprites temporary_;
    CardSprites table_;
    CardSprites areaRow_;
    WeakRef<CardSprite> focus_;

    int deckCount_ = 0;
    int washCount_ = 0;
    int discardCount_ = 0;
    int centreLayings_ = 0;
    int handLayings_ = 0;
    WeakRef<Node> deck_;
    WeakRef<LabelBMFont> deckLabel_;
    WeakRef<LabelTTF> washLabel_;
    WeakRef<LabelTTF> discardLabel_;
};

/// The ids of the cards, in order.
CardIds toIdList(const CardSprites& cards);

/// The ids that a picture can be made of. Any but a hidden card is logged as it is left out.
CardIds knownCards(CardIds ids);

} // namespace grumbleton
