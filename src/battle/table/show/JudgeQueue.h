#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/table/TableComponent.h"
#include "battle/table/cards/CardZones.h"

namespace grumbleton {

class CardSprite;
class TelegramBase;
struct SpecifiedPlayerJudgeCardGotResponse;
struct SpecifiedPlayerJudgeCardResultGotResponse;

/// Shows judgements strictly one after another, and the delayed cards that they are about.
class JudgeQueue : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// A judgement card or a judgement result.
    void addjudgeTelegram(std::shared_ptr<const TelegramBase> message);
    /// True when no judgement is showing or waiting.
    bool isIdle() const { return messages_.empty(); }
    /// Whether the result of the seat's delayed card waits to be shown, or is showing: for the
    /// rules the card has left the seat, unless it has been laid there again since.
    bool awaitsResult(int seat, CardId id) const;

    /// For a seat that gets the judgement card: gives up the card that is showing, or is about to
    /// show, if it has this id. It is then not put on the table. Null when it is not showing.
    CardSprite* takeShownCard(CardId id);
    /// The local player is asked something: a judgement that is showing moves out of the way.
    void makeRoomForAnswer();

    // Delayed cards

    /// Puts a delayed card on a seat. It counts at once; its picture follows the show. A card that
    /// the seat shows still, for a judgement that waits, has come back: that show leaves it.
    void addJudgeCard(int seat, CARDDETAILTYPE kind, CardId id, bool enhanced);
    /// The outcome of a seat's delayed card; nothing when the seat does not hold it.
    void disJudge(bool result, int seat, CardId id) { disJudge(result, seat, id, seatsNow()); }
    /// Throws a seat's delayed card on the table, as EventPresenter::throwOnTable does.
    void dropJudge(HeroLayer& panel, CardId id, CardSprites* thrown = nullptr);
    /// The rules have taken a delayed card from a seat; the table shows it on `holder`, a seat
    /// before when its passes there wait. A roulette lay on the seats of its way for the passes
    /// still to be shown that were settled since it was laid: for them it still lies there, and
    /// moves on with its own passes as they are shown, whether of its judgements or of steps.
    void judgeCardLeft(int holder, CardId id);
    /// A Bluff in a judge phase: the card that was about to be judged fails. That is the one of
    /// the kind its prompt named, once the judgements that came before it have been shown.
    void bluffPendingCard(bool enhanced);
    /// The seat's roulette passes on unjudged, as an enhanced Hierophant's does in its turn, once
    /// the judgements that came before have been shown. Its other delayed cards stay.
    void passRouletteUnjudged(int seat);
    /// Whether the last judgement told was the seat's and took effect, and no phase has been told
    /// since. A Hierophant's cast then keeps the card turned for it: the rules tell the judge
    /// phase again before each delayed card, so before the cast that passes its roulette.
    bool lastTookEffect(int seat) const { return tookEffect_ == seat; }
    /// A phase has been told.
    void phaseTold() { tookEffect_ = kNoSeat; }

private:
    /// The judgement whose card has been announced, until that card is put away.
    struct Judgement {
        JudgementCause cause;
        CardId card = 0;
        bool taken = false;
        bool makesRoom = false;
    };

    void judgeTelegramDrive();
    void deljudgeTelegram();
    void showNextAfter(float seconds);
    void showJudegeCard(const SpecifiedPlayerJudgeCardGotResponse& message);
    void JudegeCardAnimation();
    void showJudgeResult(const SpecifiedPlayerJudgeCardResultGotResponse& message);
    void describeResult(const SpecifiedPlayerJudgeCardResultGotResponse& message);
    CARDDETAILTYPE judgedKind(const SpecifiedPlayerJudgeCardResultGotResponse& message) const;
    /// A delayed card whose taking effect harms the seat it judges.
    bool isHarmfulJudgement(const SpecifiedPlayerJudgeCardResultGotResponse& message) const;
    void JudegeCardAnimation2();
    void putCardAway();
    void removeDimming();

    /// The seats as the rules had them when they settled a card, for the roulette that they pass.
    struct SeatsThen {
        /// Those alive, in the order of play: a seat that dies while the show waits was alive for
        /// the rules.
        std::vector<int> living;
        /// The place of what the rules settled in the order of all they settled: which roulettes,
        /// of those the table shows and those that have left it, lay on a seat then.
        std::uint64_t number = 0;
        /// Its place among all that the table has been told of the roulettes, each lay and each
        /// entry, in the order in which the rules did them: a roulette passed then came to its
        /// seat there.
        std::uint64_t told = 0;
    };

    /// Runs the step at once when nothing is showing or waiting, else after what waits now.
    void afterShown(std::function<void(const SeatsThen&)> step);
    /// The seats alive now, in the order of play.
    std::vector<int> livingSeats() const;
    /// The seats as the rules have them now, after all they have settled.
    SeatsThen seatsNow() { return {livingSeats(), queued_ + 1, ++told_}; }
    /// The outcome of a seat's delayed card, with the seats as they were when the rules settled it.
    void disJudge(bool result, int seat, CardId id, const SeatsThen& seats);
    void lightningMove(HeroLayer& panel, CardId id, const SeatsThen& seats);
    /// The seat that the rules passed the roulette to from this one: the next living one then
    /// without a roulette, shown or gone since. When every other seat held one, the next living
    /// one all the same while this one held another, and else this one, at the end of its row.
    /// Null when this seat was not alive then.
    const HeroLayer* passTarget(int from, CardId id, const SeatsThen& seats) const;
    /// Whether the seat held a roulette other than `except` for the rules then: one that it shows,
    /// unless laid since, or one that has left the table since.
    bool holdsRoulette(const HeroLayer& panel, std::uint64_t number, CardId except = 0) const;
    /// Whether the rules laid the roulette after they settled the entry with that number.
    bool laidSince(CardId id, std::uint64_t number) const;
    /// Once the judgements that came before have been shown, the seat's first delayed card of
    /// the kind fails: a roulette passes on, any other is thrown on the table.
    void failOnceShown(int seat, CARDDETAILTYPE kind);
    /// Passes on the roulette that the rules judged first of those the seat held then: the one
    /// that came to it first, shown or gone since.
    void passFirstRoulette(int seat, const SeatsThen& seats);
    /// Where the roulette came last to a seat in the order of `SeatsThen::told`; 0 when it lay
    /// there before the table was told of anything.
    std::uint64_t cameAt(CardId id) const;
    void addJudgeCardCallBack(int seat, CARDDETAILTYPE kind, CardId id, bool enhanced);
    /// As addJudgeCard, for a pass that the show itself makes.
    void layJudgeCard(int seat, CARDDETAILTYPE kind, CardId id, bool enhanced);

    /// A judgement card or result to show, or a step that waits for those before it.
    struct Entry {
        std::shared_ptr<const TelegramBase> message;
        std::function<void(const SeatsThen&)> step = {};
        SeatsThen seats = {};
        /// A result whose card has been laid on the seat again since: its show leaves it there.
        bool relaid = false;
        /// Its place among all the entries ever queued, in the order in which the rules settled
        /// them.
        std::uint64_t number = 0;
    };
    void enqueue(Entry entry);
    /// The entry as the result of a delayed card, or null.
    static const SpecifiedPlayerJudgeCardResultGotResponse* cardResult(const Entry& entry);
    /// Whether the entry is the result of that seat's delayed card.
    static bool isResultFor(const Entry& entry, int seat, CardId id);

    /// A roulette that the rules took from a seat while passes settled before wait to be shown.
    struct LeftRoulette {
        CardId id;
        /// Where the passes shown up to now bring it.
        int seat;
        /// It lies on a seat for the entries after its last lay, up to the last one queued as
        /// it was taken.
        std::uint64_t laid;
        std::uint64_t left;
        bool liesFor(std::uint64_t number) const { return number > laid && number <= left; }
    };
    /// The roulette that has left the table, lying on a seat for the entry with that number, that
    /// `which` picks; null when there is none.
    LeftRoulette* leftRoulette(const std::function<bool(const LeftRoulette&)>& which,
                               std::uint64_t number);
    /// Passes a roulette that has left the table on, as the rules did when they settled the
    /// entry, or takes it off the seats when it took effect.
    void passLeftRoulette(LeftRoulette& roulette, bool tookEffect, const SeatsThen& seats);

    /// The front one is showing.
    std::deque<Entry> messages_;
    /// The number of the last entry queued.
    std::uint64_t queued_ = 0;
    /// For each roulette that the rules have laid on a seat, the number of the last entry queued
    /// before they last did: those after it were settled while it lay there.
    std::unordered_map<CardId, std::uint64_t> rouletteLaid_;
    /// The number of all that the table has been told of the roulettes, each lay and each entry.
    std::uint64_t told_ = 0;
    /// For each roulette that the rules have laid or passed on a seat, where it last came to one
    /// in that order: a seat's roulettes are judged in the order they came to it.
    std::unordered_map<CardId, std::uint64_t> rouletteCame_;
    std::vector<LeftRoulette> leftRoulettes_;
    Judgement judgement_;
    /// The seat of the last judgement told, while it took effect and no phase has been told since.
    int tookEffect_ = kNoSeat;
    WeakRef<Node> dimLayer_;
    /// What shows over the dimming and moves with it: the gavel, the word and the captions.
    WeakRef<Node> overDim_;
    WeakRef<Node> opening_; ///< The gavel and the word.
    WeakRef<CardSprite> card_;
};

} // namespace grumbleton
