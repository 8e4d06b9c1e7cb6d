#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

#include "net/TelegramBase.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/SkillIDS.h"

/// Builds a table in mid-game, with every seat following a script.
namespace grumbleton::scenario {

/// The id of a card of that kind. Without a suit it is a club, which no judgement rewards.
CardId card(CARDDETAILTYPE kind, CARDSUIT suit = CardSuitClub, int number = 1);
inline CardId heart(CARDDETAILTYPE kind) {
    return card(kind, CardSuitHeart);
}

// What a seat can say. Cards are named by the kind of a plain `card`, or by id.

struct Cards : IdList {
    struct Name {
        Name(CARDDETAILTYPE kind) : id(card(kind)) {}
        Name(CardId id) : id(id) {}
        CardId id;
    };

    Cards() = default;
    Cards(std::initializer_list<Name> names);
};

inline constexpr int kNobody = -1;

Answer play(Cards::Name card, int target = kNobody);
Answer cast(SkillId skill, Cards cards = {}, int target = kNobody);
Answer give(Cards cards);
Answer giveThrough(SkillId skill, Cards cards);
Answer discard(Cards cards);
/// Picks from another seat; `kHidden` is a face-down hand card.
Answer pick(Cards cards);
inline constexpr CardId kHidden = PlayerCardChoseGameObject::kHiddenHandCard;
Answer take(Cards::Name shownCard);
Answer yes(Cards cards = {}, int target = kNobody);
Answer enhanced(Answer answer);
inline const Answer pass = Cancelled{};
inline const Answer silence = TimedOut{};

struct Seat {
    int hp = 4; ///< Of 4.
    int rage = 0;
    Cards hand{};
    Cards wears{};
    Cards judged{};
    IdList skills{};
    SkillId rageSkill = 0;
    int rageLevel = 1;
    /// Answers in the order asked; once they run out, the seat passes.
    std::vector<Answer> says{};
    /// Remote for a player whose answers come over a connection.
    AnswerTrust trust = AnswerTrust::Local;
};

struct SeatState {
    int hp = 4;
    int rage = 0;
    int hand = 0;
    int worn = 0;
    int judged = 0;

    bool operator==(const SeatState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SeatState& state);

/// Made-up heroes 1 to 60 with four life, who between them have every skill that is not a rage
/// skill, and may each choose three rage skills. The profile owns the first `ownedHeroes`.
GameEnvironment testEnvironment(int ownedHeroes = 25, std::uint32_t seed = 1);

/// Keeps what a game posts.
class Recorder final : public EventSink {
public:
    struct Entry {
        std::unique_ptr<TelegramBase> message;
        Audience audience;
    };

    void post(std::unique_ptr<TelegramBase> message, const Audience& audience) override {
        entries.push_back({std::move(message), audience});
    }
    const MessageTypes& wantedTypes() const override { return read; }

    template <typename Message>
    std::vector<Message> all() const {
        std::vector<Message> found;
        for (const Entry& entry : entries) {
            if (const auto* message = entry.message->as<Message>()) {
                found.push_back(*message);
            }
        }
        return found;
    }

    std::vector<Entry> entries;
    /// Every type, unless a test reads fewer.
    MessageTypes read = MessageTypes().set();
};

class ScriptedController final : public HumanController {
public:
    std::deque<Answer> script;

private:
    Answer awaitAnswer(GamePlayer& seat) override;
};

/// A role game at seat 0's turn. The seats are a traitor, a guard, the lord and then intruders.
/// The test fails if an invariant breaks at any event, or if a scripted answer is never asked for.
class Table {
public:
    /// `deck` lies on top of the draw pile, first card first, above `filler` club Dodges. The
    /// invariants are tested, and the events noted, at the events `watched`.
    Table(const std::vector<Seat>& seats, const Cards& deck, int filler = 20,
          EventSet watched = EventSet::every());
    explicit Table(std::initializer_list<Seat> seats) : Table(seats, Cards{}) {}
    ~Table();

    /// Runs seat 0's turn, leaving out the phases not listed.
    void run(std::vector<GamePhase> phases = {GamePhasePlay});

    LocalGame& game() { return *game_; }
    GamePlayer& operator[](int seat) { return *game_->findPlayerAsSeatNum(seat); }
    std::vector<SeatState> states() const;
    const Recorder& messages() const { return *recorder_; }
    /// The events fired since set-up that are among `wanted`, in order.
    std::vector<TriggerEvent> eventsAmong(const std::vector<TriggerEvent>& wanted) const;

private:
    void seatPlayer(const Seat& seat, GameRole role);

    std::array<ScriptedController, kMaxSeats> controllers_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
    std::vector<TriggerEvent> events_;
    std::vector<GamePhase> phases_;
    std::unique_ptr<LocalGame> game_;
};

/// A row of a table of cases: the seats before, and every seat's state after.
struct Case {
    std::string name;
    std::vector<Seat> seats;
    std::vector<SeatState> expected;
    std::vector<GamePhase> phases{GamePhasePlay};
    Cards deck{};
};

void check(const std::vector<Case>& cases);

} // namespace grumbleton::scenario
