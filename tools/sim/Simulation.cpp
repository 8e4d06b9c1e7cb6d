#include "tools/sim/Simulation.h"

#include <fmt/format.h>

#include <array>
#include <bitset>
#include <chrono>
#include <ostream>
#include <stdexcept>

#include "net/GameEventMessages.h"
#include "net/LocalMessages.h"
#include "rules/cards/GameCard.h"
#include "rules/game/ComputerController.h"
#include "rules/game/Invariants.h"
#include "rules/skills/GameSkill.h"
#include "rules/variants/RPGGame.h"
#include "tools/sim/Narration.h"
#include "tools/sim/Outcome.h"

namespace grumbleton {
namespace {

// The constants of the FNV-1a hash.
constexpr std::uint64_t kHashBasis = 0xcbf29ce484222325;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

/// Far more than any turn takes: a turn that gets here is going round in circles.
constexpr std::uint64_t kMostEventsPerTurn = 100000;

/// Whether the event is something that its seat does, and not something done to it.
bool isAct(TriggerEvent type) {
    return type == TriggerEvent::PhaseStarted || type == TriggerEvent::CardUsing ||
           type == TriggerEvent::CardResponded || type == TriggerEvent::CardsDiscarding;
}

const GameCard* cardPlayedIn(const GameEvent& event) {
    if (event.type == TriggerEvent::CardUsed) {
        return event.get<CardUseStruct>().card;
    }
    return event.type == TriggerEvent::CardResponded ? event.get<ResponsedStruct>().answer
                                                     : nullptr;
}

/// The message as its own class, or null. The type code rules most out without a dynamic cast.
template <class Message>
const Message* messageAs(const TelegramBase& message) {
    return message.getTeleType() == Message::kType ? message.as<Message>() : nullptr;
}

/// A set of small numbers that notes each one in a bit, and hands them on to an ordered set.
template <typename Number, std::size_t kRange>
class Seen {
public:
    void insert(Number number) {
        if (!bits_.test(number)) {
            bits_.set(number);
            numbers_.push_back(number);
        }
    }
    void addTo(std::set<Number>& into) const { into.insert(numbers_.begin(), numbers_.end()); }

private:
    std::bitset<kRange> bits_;
    std::vector<Number> numbers_;
};

/// The card kinds and skills seen over every game of a run, kept apart from the result's ordered
/// sets, which cost more to fill one at a time.
struct Tallies {
    Seen<CARDDETAILTYPE, ANYCARD + 1> kindsDealt;
    Seen<CARDDETAILTYPE, ANYCARD + 1> kindsPlayed;
    Seen<SkillId, 1 << 16> skillsHeld;
    Seen<SkillId, 1 << 16> skillsShown;

    void addTo(SimulationResult& result) const {
        kindsDealt.addTo(result.kindsDealt);
        kindsPlayed.addTo(result.kindsPlayed);
        skillsHeld.addTo(result.skillsHeld);
        skillsShown.addTo(result.skillsShown);
    }
};

/// The types of message that a run's spectator reads.
MessageTypes typesReadFor(const SimulationOptions& options) {
    MessageTypes read;
    if (options.signature || options.log != nullptr) {
        read.set();
    }
    read.set(static_cast<std::size_t>(LocalServerNoticeClientAITrainingGameOverResponse::kType));
    if (options.coverage) {
        read.set(static_cast<std::size_t>(GameSpecifiedPlayerReleaseAbilityGotResponse::kType));
    }
    return read;
}

/// Watches one game and adds what it sees to the result. A failed check throws.
class Spectator final : public EventSink {
public:
    using Results =
        std::vector<std::pair<LocalServerNoticeClientAITrainingGameOverResponse, Audience>>;

    Spectator(const SimulationOptions& options, SimulationResult& result, Tallies& tallies)
        : options_(options), result_(result), tallies_(tallies) {}

    void post(std::unique_ptr<TelegramBase> message, const Audience& audience) override {
        if (const auto* result =
                messageAs<LocalServerNoticeClientAITrainingGameOverResponse>(*message)) {
            noteResult(*result, audience);
        }
        if (const auto* cast = messageAs<GameSpecifiedPlayerReleaseAbilityGotResponse>(*message);
            cast != nullptr && options_.coverage) {
            tallies_.skillsShown.insert(static_cast<SkillId>(cast->skillID));
        }
        if (options_.log != nullptr) {
            print(narrate(*message));
        }
        if (!options_.signature) {
            return;
        }
        mix(static_cast<int>(message->getTeleType()));
        if (!message->write_data_stream_to(body_)) {
            throw std::runtime_error("a message holds more than the protocol can carry");
        }
        for (const std::uint8_t byte : body_) {
            mix(byte);
        }
    }

    const MessageTypes& wantedTypes() const override { return wanted_; }

    /// The kinds of event that it must be told of. Watching less closely, it is told only of
    /// those that its notes and checks read, and of the plays, at which a turn that does not end
    /// is caught; the game counts the rest. The round cap is tested at the first of them after a
    /// round is counted: a turn's start, or the test of the game's end that a story game makes
    /// before it.
    EventSet watched() const {
        using enum TriggerEvent;
        return closely_ ? EventSet::every()
                        : EventSet{TurnStarted, GameOverCheck, CardUsed, CardResponded};
    }

    void observe(LocalGame& game, const GameEvent& event) {
        const bool turnStarts = event.type == TriggerEvent::TurnStarted;
        if (turnStarts) {
            firedAtTurnStart_ = game.eventsFired();
        }
        const bool played =
            event.type == TriggerEvent::CardUsed || event.type == TriggerEvent::CardResponded;
        if (closely_ || ((turnStarts || played) && options_.coverage) ||
            eventsInTurn(game) > kMostEventsPerTurn ||
            game.getGameStatData().getTurnCount() > options_.roundCap) {
            observeFurther(game, event);
        }
    }

    /// Before each game that it watches.
    void startGame() {
        firedAtTurnStart_ = 0;
        results_.clear();
    }

    /// Once the game is over: fails when its winners do not follow from its seats.
    void checkOutcome(const LocalGame& game) const {
        if (options_.check && game.getWinningRole()) {
            if (const std::optional<std::string> wrong =
                    findWrongOutcome(game, reportedWins(game, results_))) {
                throw std::runtime_error(*wrong);
            }
        }
    }

    void print(const std::string& line) const {
        if (options_.log != nullptr && !line.empty()) {
            *options_.log << line << '\n';
        }
    }

private:
    /// The rest of `observe`, for the few events that need more than counting.
    [[gnu::noinline]] void observeFurther(LocalGame& game, const GameEvent& event) {
        if (event.type == TriggerEvent::TurnStarted && event.seat != nullptr && options_.coverage) {
            noteSkillsHeld(*event.seat);
        }
        if ((event.type == TriggerEvent::CardUsed || event.type == TriggerEvent::CardResponded) &&
            options_.coverage) {
            notePlayed(event);
        }
        if (closely_) {
            watchClosely(game, event);
        }
        if (eventsInTurn(game) > kMostEventsPerTurn) {
            throw std::runtime_error("a turn does not end");
        }
        if (game.getGameStatData().getTurnCount() > options_.roundCap) {
            game.gameOver();
        }
    }

    /// Those fired since the turn began, that of its start not counted.
    std::uint64_t eventsInTurn(const LocalGame& game) const {
        return game.eventsFired() - firedAtTurnStart_;
    }

    void noteSkillsHeld(const GamePlayer& seat) {
        for (const std::uint32_t id : seat.getGeneral().getSkillList()) {
            tallies_.skillsHeld.insert(static_cast<SkillId>(id));
        }
    }

    void notePlayed(const GameEvent& event) {
        if (const GameCard* card = cardPlayedIn(event); card && !card->isVirtualCard()) {
            tallies_.kindsPlayed.insert(card->getCardDetailType());
        }
    }

    /// What the signature, the log and the checks take from each event.
    void watchClosely(LocalGame& game, const GameEvent& event) {
        if (options_.signature) {
            mix(static_cast<int>(event.type));
            mix(event.seat != nullptr ? event.seat->getSeatNum() : kMaxSeats);
        }
        if (options_.log != nullptr) {
            print(narrate(game, event));
        }
        if (options_.check) {
            check(game, event);
        }
    }

    /// Kept only for the checks, which alone read them.
    void noteResult(const LocalServerNoticeClientAITrainingGameOverResponse& result,
                    const Audience& audience) {
        if (options_.check) {
            results_.emplace_back(result, audience);
        }
    }

    /// Each human recipient reads its own flag; the computer seats' lines are in seat order.
    static ReportedWins reportedWins(const LocalGame& game, const Results& results) {
        ReportedWins reported;
        for (const auto& [result, audience] : results) {
            int line = 0;
            for (const GamePlayer* seat : game.getAllPlayers()) {
                const int number = seat->getSeatNum();
                if (!seat->isAI() && audience.recipients.test(static_cast<std::size_t>(number))) {
                    reported[number] = result.won;
                } else if (seat->isAI() && line < result.computerPlayers.count()) {
                    reported[number] = result.computerPlayers[line++].won;
                }
            }
        }
        return reported;
    }

    static void check(const LocalGame& game, const GameEvent& event) {
        if (const std::optional<std::string> violation = findViolation(game)) {
            throw std::runtime_error(*violation);
        }
        if (isAct(event.type) && event.seat->isDead()) {
            throw std::runtime_error(fmt::format("seat {} is dead and acts in event {}",
                                                 event.seat->getSeatNum(),
                                                 static_cast<int>(event.type)));
        }
    }

    void mix(int value) {
        result_.signature = (result_.signature ^ static_cast<std::uint64_t>(value)) * kHashPrime;
    }

    const SimulationOptions& options_;
    SimulationResult& result_;
    Tallies& tallies_;
    /// Every type for the signature or the log; otherwise the results, and the casts counted.
    const MessageTypes wanted_ = typesReadFor(options_);
    const bool closely_ = options_.signature || options_.log != nullptr || options_.check;
    std::uint64_t firedAtTurnStart_ = 0;
    /// The body of the message being hashed, kept for its room.
    Bytes body_;
    Results results_;
};

/// How a game ended, as a place among the counts of a run: the winning role, or for a task
/// whether it was won or lost.
constexpr std::size_t kWonTask = GameRoleNone;
constexpr std::size_t kLostTask = kWonTask + 1;
constexpr std::size_t kOutcomes = kLostTask + 1;

std::optional<std::size_t> outcomeOf(const LocalGame& game) {
    if (game.playedType() == GameTypeStory) {
        if (const auto* task = dynamic_cast<const RPGGame*>(&game); task && task->getOutcome()) {
            return task->getOutcome() == GameOverType::Won ? kWonTask : kLostTask;
        }
    }
    if (const std::optional<GameRole> role = game.getWinningRole()) {
        return static_cast<std::size_t>(*role);
    }
    return std::nullopt;
}

std::string outcomeName(std::size_t outcome) {
    if (outcome >= kWonTask) {
        return outcome == kWonTask ? "won" : "lost";
    }
    return std::string(roleName(static_cast<GameRole>(outcome)));
}

/// The games of a run, one after another. What every game shares is made once: the seats'
/// controllers, the spectator and the counts of the outcomes, which become the result's names at
/// the end.
class Run {
public:
    Run(const GameMaker& maker, const SimulationOptions& options, SimulationResult& result)
        : maker_(maker),
          options_(options),
          result_(result),
          controller_(options.policy == Policy::Random ? static_cast<SeatController*>(&random_)
                                                       : static_cast<SeatController*>(&computer_)),
          spectator_(options, result, *tallies_),
          // Held by the run, which outlives every game; the games' copies count no references.
          sink_(std::shared_ptr<EventSink>(), &spectator_) {}

    void play(std::uint32_t seed) {
        random_.inner().reseed(seed);
        spectator_.startGame();
        GameEnvironment environment;
        environment.controllerFor = [controller = controller_](LocalGame&, GamePlayer&) {
            return controller;
        };
        environment.sink = sink_;
        environment.observer = [watcher = &spectator_](LocalGame& watched, const GameEvent& event) {
            watcher->observe(watched, event);
        };
        environment.observed = spectator_.watched();
        if (options_.log != nullptr) {
            spectator_.print(fmt::format("game with seed {}", seed));
        }
        const std::uint64_t decisionsBefore = decisions();
        const std::unique_ptr<LocalGame> game = maker_.make(seed, std::move(environment));
        try {
            game->startGame(maker_.seatCount(), GameRoleNone);
        } catch (...) {
            result_.events += game->eventsFired();
            throw;
        }
        result_.events += game->eventsFired();

        if (options_.coverage) {
            for (const auto& card : game->piles().allCards()) {
                if (!card->isVirtualCard() && card != game->piles().placeholder()) {
                    tallies_->kindsDealt.insert(card->getCardDetailType());
                }
            }
        }
        spectator_.checkOutcome(*game);
        const std::optional<std::size_t> outcome = outcomeOf(*game);
        if (options_.log != nullptr) {
            spectator_.print(fmt::format(
                "result: {}, with {} cards left in the piles",
                outcome ? outcomeName(*outcome) : "unfinished",
                game->piles().getDrawCardHeapCount() + game->piles().getDiscardHeapCount()));
        }
        result_.decisions += decisions() - decisionsBefore;
        if (outcome) {
            ++outcomes_[*outcome];
        } else {
            result_.unfinishedSeeds.push_back(seed);
        }
    }

    /// Hands the counts and tallies on to the result.
    void finish() {
        for (std::size_t outcome = 0; outcome < kOutcomes; ++outcome) {
            if (outcomes_[outcome] > 0) {
                result_.wins[outcomeName(outcome)] += outcomes_[outcome];
            }
        }
        tallies_->addTo(result_);
    }

private:
    const GameMaker& maker_;
    const SimulationOptions& options_;
    SimulationResult& result_;
    std::uint64_t decisions() const { return computer_.decisions() + random_.decisions(); }

    CountingController<ComputerController> computer_;
    CountingController<RandomController> random_{0U};
    /// The one of them that takes the run's decisions.
    SeatController* controller_;
    /// Large, so made once for the run.
    std::unique_ptr<Tallies> tallies_ = std::make_unique<Tallies>();
    Spectator spectator_;
    std::shared_ptr<EventSink> sink_;
    std::array<int, kOutcomes> outcomes_{};
};

} // namespace

int SimulationResult::finished() const {
    int decided = 0;
    for (const auto& [winner, count] : wins) {
        decided += count;
    }
    return decided;
}

std::string SimulationResult::toJson() const {
    std::vector<std::string> entries;
    for (const auto& [winner, count] : wins) {
        entries.push_back(fmt::format(R"("{}": {})", winner, count));
    }
    const std::string hash =
        signature != 0 ? fmt::format(R"(, "signature": "{:016x}")", signature) : "";
    return fmt::format(R"({{"games": {}, "finished": {}, "events": {}, "decisions": {}, )"
                       R"("seconds": {:.3f}, "wins": {{{}}}{}}})",
                       games, finished(), events, decisions, seconds, fmt::join(entries, ", "),
                       hash);
}

std::vector<std::string> SimulationResult::unused() const {
    std::vector<std::string> names;
    for (const auto& card : kindsDealt) {
        if (!kindsPlayed.contains(card)) {
            names.push_back(fmt::format("card kind {}", static_cast<int>(card)));
        }
    }
    for (const SkillId skill : skillsHeld) {
        if (!skillsShown.contains(skill)) {
            const std::unique_ptr<GameSkill> made = GameSkill::createSkillFromID(skill);
            names.push_back(made ? std::string(made->objectName())
                                 : fmt::format("skill {}", static_cast<int>(skill)));
        }
    }
    return names;
}

SimulationResult simulate(const GameMaker& maker, const SimulationOptions& options) {
    SimulationResult result;
    result.signature = options.signature ? kHashBasis : 0;
    Run run(maker, options, result);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t seed = options.seed; result.games < options.games && !result.failure;
         ++seed) {
        ++result.games;
        try {
            run.play(seed);
        } catch (const std::exception& error) {
            result.failure = fmt::format("seed {}: {}", seed, error.what());
        }
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.finish();
    return result;
}

} // namespace grumbleton
