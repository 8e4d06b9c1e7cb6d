#pragma once

#include <optional>

#include "rules/game/KeptList.h"
#include "rules/game/TriggerEvent.h"

namespace grumbleton {

/// A request for cards in answer to something.
struct CardQuestion {
    enum class Purpose { Respond, Rescue, Bluff };

    Purpose purpose = Purpose::Respond;
    CARDDETAILTYPE kind = ANYCARD;
    /// Who played the card being answered, or who is dying. May be null for a Bluff.
    GamePlayer* from = nullptr;
    GameCard* cause = nullptr; ///< The card being answered; may be null.
    int count = 1;             ///< At most this many.
};

struct CardAnswer {
    CardList cards{};             ///< Still in the seat's hand, each with its enhanced mark set.
    bool tookSpecialCard = false; ///< The seat fetched a special card and wants to be asked again.
};

struct DiscardQuestion {
    GamePlayerDiscardReason reason = DiscardReasonOther;
    int count = 0;
    bool withEquipment = false;
    bool needFull = false; ///< A seat with too few cards discards none.
};

/// A request to pick among another seat's cards.
struct ChoiceQuestion {
    GamePlayer* owner = nullptr;
    std::string_view reason{}; ///< The card or skill that asks, such as "PoolCue".
    int count = 1;
    bool equip = true;
    bool judge = true;
    bool hand = true;
    bool handRevealed = false;

    /// The owner's cards in the zones on offer, listed in `room`'s room.
    CardList offeredCards(CardList room = {}) const;
    /// How many cards `offeredCards` would hold.
    int offeredCount() const;
};

/// A request to use a skill or not.
struct SkillQuestion {
    GameSkill* skill = nullptr;
    GamePlayer* other = nullptr;      ///< Whom it would be used against; may be null.
    const GameEvent* event = nullptr; ///< What set the skill off.
};

struct SkillAnswer {
    CardList cards{};   ///< Hand cards of the seat.
    SeatList targets{}; ///< Living seats.
};

enum class PlayChoice {
    EndPhase,
    Play,
    TookSpecialCard, ///< Nothing was played; the seat is asked again.
};

/// The room of the cards of an answer, kept on the thread from one answer to the next: a
/// controller may build an answer's cards in the list that `answerRoom` lends, and whoever has
/// done with them may hand the list's room back with `keepAnswerRoom`, which empties it. One
/// list's room is kept; a list lent while another holds it starts without room.
struct AnswerCards;
inline CardList answerRoom() {
    KeptList<CardList, AnswerCards> room;
    return static_cast<CardList&&>(room);
}
inline void keepAnswerRoom(CardList& cards) {
    KeptList<CardList, AnswerCards> room;
    room.swap(cards);
    cards.clear();
}

/// Takes a seat's decisions: a person behind a mailbox, the computer, or a test's script.
///
/// The game calls `expectAnswer`, posts the prompt and then calls one of the questions, all on the
/// game thread. A controller returns only legal objects (held cards, living seats, offered ids) and
/// itself decides what silence means.
class SeatController {
public:
    virtual ~SeatController() = default;

    /// A prompt is about to be posted: answers given from now on belong to it.
    virtual void expectAnswer() {}

    virtual bool acceptBuffs(GamePlayer& seat) = 0;
    /// `offered` holds at least one id and no locked slot, here and in the next two.
    virtual HeroId chooseHero(GamePlayer& seat, const IdList& offered) = 0;
    virtual HeroId draftHero(GamePlayer& seat, const IdList& offered) = 0;
    virtual std::optional<SkillId> chooseRageSkill(GamePlayer& seat, const IdList& offered) = 0;
    /// The opening cards to swap; nothing when the seat walked away from the offer.
    virtual std::optional<CardList> exchangeStartCards(GamePlayer& seat) = 0;

    virtual PlayChoice choosePlay(GamePlayer& seat, CardUseStruct& use) = 0;
    virtual CardAnswer answerWithCards(GamePlayer& seat, const CardQuestion& question) = 0;
    virtual CardList chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) = 0;
    virtual CardList chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) = 0;
    /// One of `shown`, which is not empty.
    virtual GameCard* pickShownCard(GamePlayer& seat, const CardList& shown) = 0;
    virtual std::optional<SkillAnswer> invokeSkill(GamePlayer& seat,
                                                   const SkillQuestion& question) = 0;
};

} // namespace grumbleton
