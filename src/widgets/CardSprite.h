#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Property.h"
#include "foundation/touch/TouchSprite.h"
#include "model/Card.h"
#include "widgets/CardPictures.h"

namespace grumbleton {

enum class GeneralCardEnhanceStatusNeum;

/// Where a card lies, which also decides how it answers touches.
enum class HandCardOrOther {
    Hand = 1,
    Temporary = 2, ///< Lifted out of the hand, but not yet played.
    Dragged = 3,
    Taken = 4, ///< By another seat.
    Table = 5,
    Popup = 7,
};

/// The picture of a card. It decides nothing about the game: its owner sets its state and acts on
/// the four callbacks of `registTouchEventListener`. Each is passed the card, whose
/// `getTouchLocation` is then where the finger is.
///
/// - Touch: a touch began on a hand, temporary or popup card, or slid sideways over a hand card.
/// - Drag: the finger is above the pick-up line. EVERY hand card reports this, on every move.
/// - Release: from every hand or dragged card, wherever the touch was; from a temporary or popup
///   card only when the touch ended on it.
/// - Long press: a hand card has been held for 0.1 s. Needs `setIsEventLongPress`.
///
/// Most cards claim touches that miss them too, so they should not swallow.
class CardSprite : public TouchSprite {
public:
    static constexpr int kJudgeBorderTag = 45;
    static constexpr int kStrongBorderTag = 46;
    static constexpr int kShadowTag = 50;
    static constexpr int kSuitTag = 51;
    static constexpr int kNumberTag = 52;
    static constexpr int kNameTag = 53;
    /// An animation that the battle attaches to a card. It goes when the card shows its back.
    static constexpr int kAttachedAnimationTag = 100029;

    /// The special card of each kind; 0 where there is none.
    static const std::array<CardId, SENIORDODGE> oldId;

    CREATABLE(CardSprite);
    /// The card is special when its number is above 13. `kCardBackId` gives a bare back, which
    /// never gets a name, a suit or a glow.
    CardSprite(CardId id, int priority, bool swallows);
    CardSprite(bool isEx, CardId id, int priority, bool swallows);
    /// A kind of card: no id, suit or number. It looks the same in every enhance status.
    CardSprite(CARDDETAILTYPE kind, bool isEx, GeneralCardEnhanceStatusNeum status, int priority,
               bool swallows);
    bool init() override;

    /// The id given at construction or to `changeCard`, whichever side is up.
    CardId getCardId() const { return displayId_; }
    /// Shows that id's pictures; `getCardId` stays as it is.
    void setCardId(CardId id);

    PROPERTY(Card, CardInfo, kCardBackId) ///< What is shown at this moment.
    PROPERTY(bool, IsEx)                  ///< A special card.
    PROPERTY(int, CantPlayTipId)
    PROPERTY(std::uint16_t, TempId)
    PROPERTY(HandCardOrOther, TempState, HandCardOrOther::Hand)
    PROPERTY(Point, BackPoint)
    PROPERTY(Point, TouchLocation) ///< In world space.
    PROPERTY(Point, TouchLocationInView)
    PROPERTY(std::uint32_t, SelectItemClickedTimes) ///< Counts the releases reported.
    PROPERTY(int, CardPositionForHand, -1)
    PROPERTY(bool, inTemp)  ///< Whether the last touch ended on the card.
    PROPERTY(bool, IsSmoke) ///< Only the table sets and reads this.

    /// Tints the face and what is printed on it, but no glow or other child.
    void setColor(Color color) override;

    bool getIsCanPlay() const { return canPlay_; }
    bool getIsCanStrong() const { return canStrong_; }
    /// A playable card glows; one that can be played enhanced glows magenta and sparkles.
    void setIsCanPlay(bool canPlay, bool strong = false);
    void showCardBorder(bool strong);

    void createShadow();
    void removeShadow();
    static void addJudgeCardBorder(CardSprite* card);
    static void addStrongCardBorder(CardSprite* card);
    /// Two puffs from the card's sides.
    void smoke();
    void delSmoke();

    /// Shows the back, swells, and 0.7 s later turns face up within `seconds`.
    void openCard(float seconds);
    /// Turns face down within `seconds`, waits 0.3 s and turns up again as another card.
    void changeCard(float seconds, CardId id);
    void setToBack();
    void setToFront();

    /// Sets the name within what of the card shows between `left` and `right` (its own points from
    /// its left edge) when other cards lie over the rest: narrower letters first, then smaller, but
    /// no line under `leastLine` points high. The name stays where it is while it fits. With
    /// `oneLine` the name stands on one line just under the art, as printed for a touched hand
    /// card, where that fits; a name too long for one line keeps its two.
    void showNameWithin(float left, float right, float leastLine, bool oneLine = false);
    /// The name as printed, for a card that nothing covers, on as many lines as it has now.
    void showWholeName() { showNameWithin(0, getWidth(), 0, oneLineName_); }
    /// How far the lowest letter of the name lies below the card's middle, in its own points.
    float nameDepth() const;

    /// Sets the z order, and the scale to `halves` / 2 in whole numbers.
    void cardActivation(int z, int halves);
    /// Counts a tap: a second one on the card within 0.2 s calls the long-press callback.
    void doubleEvent(const Touch& touch);

    static bool isTouchOnHandCard() { return m_IsTouchOnHandCard; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addPrint(CARDDETAILTYPE kind);
    void setNamePictures(std::string picture);
    void fitName();
    void setPrintVisible(bool visible);
    Action halfTurn(float seconds, float fromAngle, void (CardSprite::*showOtherSide)());
    void beginOnHandCard(const Touch& touch);
    void beginOnTemporaryCard(const Touch& touch);
    void rememberTouch(const Touch& touch);
    void checkDoubleClick() { doubleTapPending_ = false; }

    static inline bool m_IsTouchOnHandCard = false;
    /// A hand card dragged above this height is picked up.
    static inline float m_HighestLineToPickUp = 0;

    CardId displayId_;
    CARDDETAILTYPE kind_;
    bool canPlay_ = false;
    bool canStrong_ = false;
    bool doubleTapPending_ = false;
    bool touchHandled_ = false;
    WeakRef<Sprite> face_;
    WeakRef<Sprite> suit_;
    WeakRef<Sprite> number_;
    WeakRef<Sprite> name_;
    std::string namePicture_;
    /// The name on one line across the card, for a touched hand card.
    std::string oneLinePicture_;
    bool oneLineName_ = false;
    /// What shows of the card, for its name: its own points from its left edge.
    float shownLeft_ = 0;
    float shownRight_ = 0;
    float leastNameLine_ = 0;
    WeakRef<Sprite> glow_;
    WeakRef<Node> sparkles_;
    std::array<WeakRef<Node>, 2> smoke_;
};

} // namespace grumbleton
