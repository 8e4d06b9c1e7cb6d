#include "server/topics/pvp/HostedGames.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <type_traits>

#include "base/Clock.h"
#include "base/Log.h"
#include "data/GameTables.h"
#include "net/AccountMessages.h"
#include "net/Codec.h"
#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "net/RoomMessages.h"
#include "rules/game/AnswerMailbox.h"
#include "rules/game/ComputerController.h"
#include "rules/game/GamePlayer.h"
#include "rules/game/GameTimer.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/variants/GameVariants.h"
#include "server/Exchange.h"
#include "server/topics/pvp/PacedClock.h"
#include "server/topics/pvp/SeatView.h"
#include "server/topics/pvp/Settlement.h"

namespace grumbleton::server {
namespace {

/// The place of a kind of answer among the alternatives of `Answer`.
template <class Kind, class Alternatives = Answer>
struct KindIndex;
template <class Kind, class... Alternatives>
struct KindIndex<Kind, std::variant<Alternatives...>> {
    static constexpr std::size_t value = [] {
        std::size_t index = 0;
        (void)((std::is_same_v<Kind, Alternatives> ? false : (++index, true)) && ...);
        return index;
    }();
};

/// The kinds of answer that a question reads; silence and a refusal answer any.
template <class... Kinds>
constexpr unsigned kindsOf() {
    return (1U << KindIndex<TimedOut>::value) | (1U << KindIndex<Cancelled>::value) |
           ((1U << KindIndex<Kinds>::value) | ...);
}

/// Answers for a human seat from its mailbox, until its player leaves or asks the computer to
/// play: then the computer does. A question that the person lets run out is reported.
///
/// The choices before play (the hero, a pick of the draft, the rage skill, the start hand) get
/// twice the time of the other questions, as the table's countdown shows them.
///
/// The wire does not number the questions, so an answer of a kind that the open question does not
/// read is one sent late to an earlier question, and is dropped rather than taken for this one.
/// One that comes before its question is read, as before, once the question is known.
class SeatHand final : public SeatController {
public:
    SeatHand(
        GameTimer& timer, bool computerPlays, std::chrono::milliseconds answerTime,
        std::function<void(const char*, unsigned, std::chrono::steady_clock::time_point)> ranOut)
        : timer_(timer),
          mailbox_(timer, AnswerTrust::Remote),
          computerPlays_(computerPlays),
          answerTime_(answerTime),
          ranOut_(std::move(ranOut)) {}

    /// Any thread: the player's answer to the open prompt.
    void post(Answer answer) {
        const std::lock_guard lock(gate_);
        if (reads_ == 0) {
            early_ = std::move(answer);
            timer_.signal();
        } else {
            pass(std::move(answer));
        }
    }
    /// Any thread. A prompt that is open is answered with silence.
    void handOver(bool computerPlays) {
        computerPlays_ = computerPlays;
        if (computerPlays) {
            post(TimedOut{});
        }
    }

    /// Both hear of it: the seat may change hands before the question.
    void expectAnswer() override {
        {
            const std::lock_guard lock(gate_);
            early_.reset();
        }
        answered_ = false;
        computer_.expectAnswer();
        mailbox_.expectAnswer();
    }
    bool acceptBuffs(GamePlayer& seat) override {
        return ask<NumberAnswer>("the buffs",
                                 [&](SeatController& hand) { return hand.acceptBuffs(seat); });
    }
    HeroId chooseHero(GamePlayer& seat, const IdList& offered) override {
        return askChoice<NumberAnswer>(
            "a hero", [&](SeatController& hand) { return hand.chooseHero(seat, offered); });
    }
    HeroId draftHero(GamePlayer& seat, const IdList& offered) override {
        return askChoice<IDSArrayGameObject>("a pick of the draft", [&](SeatController& hand) {
            return hand.draftHero(seat, offered);
        });
    }
    std::optional<SkillId> chooseRageSkill(GamePlayer& seat, const IdList& offered) override {
        return askChoice<NumberAnswer>("a rage skill", [&](SeatController& hand) {
            return hand.chooseRageSkill(seat, offered);
        });
    }
    std::optional<CardList> exchangeStartCards(GamePlayer& seat) override {
        return askChoice<IDSArrayGameObject>(
            "the start hand", [&](SeatController& hand) { return hand.exchangeStartCards(seat); });
    }
    PlayChoice choosePlay(GamePlayer& seat, CardUseStruct& use) override {
        return ask<CardUseGameObject>(
            "a play", [&](SeatController& hand) { return hand.choosePlay(seat, use); });
    }
    CardAnswer answerWithCards(GamePlayer& seat, const CardQuestion& question) override {
        return ask<AskedPlayCardResultGameObject>(
            "cards to answer with",
            [&](SeatController& hand) { return hand.answerWithCards(seat, question); });
    }
    CardList chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) override {
        return ask<IDSArrayGameObject>(
            "discards", [&](SeatController& hand) { return hand.chooseDiscards(seat, question); });
    }
    CardList chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) override {
        return ask<PlayerCardChoseGameObject>("cards of a seat", [&](SeatController& hand) {
            return hand.chooseCardsOf(seat, question);
        });
    }
    GameCard* pickShownCard(GamePlayer& seat, const CardList& shown) override {
        return ask<NumberAnswer>(
            "a shown card", [&](SeatController& hand) { return hand.pickShownCard(seat, shown); });
    }
    std::optional<SkillAnswer> invokeSkill(GamePlayer& seat,
                                           const SkillQuestion& question) override {
        return ask<CardUseGameObject>(
            "a skill", [&](SeatController& hand) { return hand.invokeSkill(seat, question); });
    }

private:
    template <class Kind, class Question>
    std::invoke_result_t<Question, SeatController&> ask(const char* what, Question question) {
        return askFor(what, kindsOf<Kind>(), question, false);
    }
    template <class Kind, class Question>
    std::invoke_result_t<Question, SeatController&> askChoice(const char* what, Question question) {
        return askFor(what, kindsOf<Kind>(), question, true);
    }
    /// A choice waits one time to answer here first; the mailbox then waits at most one more.
    template <class Question>
    std::invoke_result_t<Question, SeatController&> askFor(const char* what, unsigned reads,
                                                           Question question, bool choice) {
        if (computerPlays_) {
            return question(computer_);
        }
        open(reads);
        const auto begun = std::chrono::steady_clock::now();
        if (choice) {
            timer_.start([this] { return answered_ || computerPlays_; });
        }
        auto answer = question(mailbox_);
        open(0);
        const auto allowed = choice ? 2 * answerTime_ : answerTime_;
        if (std::chrono::steady_clock::now() - begun >= allowed && !computerPlays_) {
            ranOut_(what, mailbox_.getPromptCount(), begun);
        }
        return answer;
    }

    /// Opens the question that reads these kinds, or closes it with 0.
    void open(unsigned reads) {
        const std::lock_guard lock(gate_);
        reads_ = reads;
        if (reads_ != 0 && early_) {
            pass(*std::exchange(early_, std::nullopt));
        }
    }
    /// With the gate held.
    void pass(Answer answer) {
        if ((reads_ & (1U << answer.index())) == 0) {
            logInfo("an answer that the open question does not read was dropped");
            return;
        }
        answered_ = true;
        mailbox_.post(std::move(answer));
    }

    GameTimer& timer_;
    std::mutex gate_;
    unsigned reads_ = 0;
    std::optional<Answer> early_;
    AnswerMailbox mailbox_;
    ComputerController computer_;
    std::atomic<bool> computerPlays_;
    std::atomic<bool> answered_ = false;
    std::chrono::milliseconds answerTime_;
    std::function<void(const char*, unsigned, std::chrono::steady_clock::time_point)> ranOut_;
};

LocalGameType variantOf(GameRoomMode mode) {
    switch (mode) {
    case GameRoomMode::OneVersusOne:
        return GameTypeDuel;
    case GameRoomMode::FivePlayers:
        return GameTypeFiveStandard;
    default:
        return GameTypeEightStandard;
    }
}

float turnSeconds(const Lineup& lineup) {
    constexpr float kSeconds[] = {30, 30, 20, 15};
    return lineup.mode == GameRoomMode::OneVersusOne ? 30
                                                     : kSeconds[std::min<int>(lineup.playTime, 3)];
}

/// Ids that the seat may not see become 0, which names no card; the count stays.
void blank(ArrayList<CardId>& cards) {
    for (CardId& card : cards) {
        card = 0;
    }
}

/// The message as the seat may see it. The lord is known to all, and in a duel each side's role
/// follows from the other's.
Bytes frameFor(const TelegramBase& message, const Audience& audience, int seat, bool isDuel) {
    const bool seesSecrets = audience.secretViewers.test(static_cast<std::size_t>(seat));
    if (const auto* roles = message.as<GameRolesGotResponse>(); roles != nullptr && !isDuel) {
        GameRolesGotResponse copy = *roles;
        for (auto& role : copy.roles) {
            if (role.seat != seat && !role.shown && role.role != GameRoleLord) {
                role.role = GameRoleNone;
            }
        }
        return encodeFrame(copy).value();
    }
    if (!seesSecrets) {
        if (const auto* hand = message.as<ServerSendClientSurplusedHandCardListInfoResponse>()) {
            auto copy = *hand;
            blank(copy.cards);
            return encodeFrame(copy).value();
        }
        if (const auto* given = message.as<BroadcardPlayerGotCardFromOtherPlayerResponse>()) {
            auto copy = *given;
            blank(copy.cards);
            return encodeFrame(copy).value();
        }
        if (const auto* cast = message.as<GameSpecifiedPlayerReleaseAbilityGotResponse>()) {
            auto copy = *cast;
            blank(copy.cards);
            return encodeFrame(copy).value();
        }
    }
    return encodeFrame(message).value();
}

/// What ends a game on the device; the server settles its games itself.
bool isDevicesEnding(const TelegramBase& message) {
    const auto type = static_cast<int>(message.getTeleType());
    return type == 227 || type == 229 || type == 323 || type == 369;
}

} // namespace

/// One game and its thread.
class HostedGame final {
public:
    struct Seat {
        PlayerId player = 0; ///< 0 for the computer.
        bool loaded = false;
        bool autoPlay = false;
        std::atomic<bool> gone = false;
        /// Told by the game thread: the seat falls, or a duel's next hero takes its place.
        std::atomic<bool> dead = false;
        std::atomic<GameRole> role = GameRoleNone; ///< Told by the game thread, as roles are dealt.
        bool leftDead = false;
        bool escaped = false;
        SeatHand* hand = nullptr;
    };

    /// Sends a game's messages to its seats.
    class Outlet final : public EventSink {
    public:
        explicit Outlet(HostedGame& game) : game_(game) {}
        void post(std::unique_ptr<TelegramBase> message, const Audience& audience) override {
            game_.deliver(*message, audience);
        }

    private:
        HostedGame& game_;
    };

    HostedGame(ServerThread& server, std::uint64_t id, Lineup lineup)
        : server(server), id(id), lineup(std::move(lineup)) {
        for (const RoomSeat& seat : this->lineup.seats) {
            seats.push_back(std::make_unique<Seat>());
            seats.back()->player = seat.player;
        }
    }

    ~HostedGame() { stop(); }

    void stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (game) {
            game->gameOver();
        }
        if (thread.joinable()) {
            thread.join();
        }
    }

    /// Game thread.
    void deliver(const TelegramBase& message, const Audience& audience) {
        if (isDevicesEnding(message)) {
            return;
        }
        if (const auto* chat = message.as<OtherPlayerChatSpecifiedInfoGotResponse>()) {
            // The rules name seats; the wire names players.
            OtherPlayerChatSpecifiedInfoGotResponse named = *chat;
            named.sender = playerAt(chat->sender);
            named.target = playerAt(chat->target);
            deliverAsIs(named, audience);
            return;
        }
        if (const auto* roles = message.as<GameRolesGotResponse>()) {
            noteRoles(*roles);
        }
        if (const auto* status = message.as<PlayerEnterCertainStatusResponse>();
            status != nullptr && status->m_PlayStatusID == PlayerStatusDead &&
            lineup.mode != GameRoomMode::OneVersusOne) {
            revealRoleOf(status->m_SeatNumber, audience);
        }
        deliverAsIs(message, audience);
    }

    /// Game thread: what each seat was dealt, for a settlement that the game does not reach.
    void noteRoles(const GameRolesGotResponse& roles) {
        for (const auto& entry : roles.roles) {
            if (entry.seat < seats.size() && entry.role != GameRoleNone) {
                seats[entry.seat]->role = entry.role;
            }
        }
    }

    /// Game thread. A seat that falls shows its role to the table, as it does in a game on the
    /// device: told just before its death, so that the table names the role as the seat falls.
    void revealRoleOf(int seat, const Audience& audience) {
        const GamePlayer* fallen = game->findPlayerAsSeatNum(seat);
        if (fallen == nullptr) {
            return;
        }
        deliverAsIs(GameRolesGotResponse({{.seat = static_cast<std::uint8_t>(seat),
                                           .role = fallen->getRole(),
                                           .shown = true}}),
                    audience);
    }

    /// A person's time to answer, as the server's settings pace it.
    double answerSeconds() const {
        return turnSeconds(lineup) / server.world().settings.answerPace;
    }

    std::uint16_t playerAt(std::uint16_t seat) const {
        if (seat >= seats.size()) {
            return kComputerPlayerId;
        }
        return seats[seat]->player != 0 ? seats[seat]->player : kComputerPlayerId;
    }

    void deliverAsIs(const TelegramBase& message, const Audience& audience) {
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            const Seat& taker = *seats[seat];
            if (taker.player == 0 || taker.gone || !audience.recipients.test(seat)) {
                continue;
            }
            server.post([&server = server, player = taker.player,
                         frame = frameFor(message, audience, static_cast<int>(seat),
                                          lineup.mode == GameRoomMode::OneVersusOne)]() mutable {
                server.send(player, std::move(frame));
            });
        }
    }

    /// Game thread: waits for the tables to load, plays, and reports the end.
    void play(std::function<void(std::vector<SeatResult>)> report) {
        {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, server.world().settings.loadingWait, [&] {
                return stopping || std::ranges::all_of(seats, [](const auto& seat) {
                           return seat->player == 0 || seat->loaded || seat->gone;
                       });
            });
            if (stopping) {
                return;
            }
            isUnderWay = true;
            begun = std::chrono::steady_clock::now();
        }
        // On a clock whose pauses pass faster, the time to answer is counted in more of them.
        const double pace = server.world().settings.gamePace;
        game->setPlayTime(static_cast<float>((answerSeconds() + 1) * pace - 1));
        game->startGame(static_cast<int>(seats.size()), GameRoleNone);
        const std::optional<GameRole> winner = game->getWinningRole();
        if (!winner && !isUndecided) {
            return; // Stopped: nothing is settled.
        }
        std::vector<SeatResult> results;
        const std::lock_guard lock(mutex);
        for (std::size_t number = 0; number < seats.size(); ++number) {
            if (seats[number]->player != 0 && !seats[number]->gone) {
                logInfo("game {}: player {} sees {}", id, seats[number]->player,
                        describeSeatView(*game, static_cast<int>(number)));
            }
        }
        for (const GamePlayer* player : game->getAllPlayers()) {
            const Seat& seat = *seats.at(static_cast<std::size_t>(player->getSeatNum()));
            results.push_back({.player = seat.player,
                               .role = player->getRole(),
                               .hero = player->getHeroID(),
                               .won = winner && LocalGame::getIfPlayerWin(*player, *winner),
                               .escaped = seat.escaped,
                               .leftDead = seat.leftDead,
                               .isPresent = !seat.gone});
        }
        report(std::move(results));
    }

    SeatController* handFor(LocalGame& table, GamePlayer& player) {
        if (player.isAI()) {
            return nullptr;
        }
        const std::lock_guard lock(mutex);
        Seat& seat = *seats.at(static_cast<std::size_t>(player.getSeatNum()));
        const auto answerTime =
            std::chrono::milliseconds(static_cast<std::int64_t>(answerSeconds() * 1000));
        hands.push_back(std::make_unique<SeatHand>(
            table.getMainTimer(), seat.autoPlay || seat.gone || !seat.loaded, answerTime,
            [this, number = player.getSeatNum()](const char* what, unsigned prompt,
                                                 std::chrono::steady_clock::time_point asked) {
                const std::chrono::duration<double> into = asked - begun;
                logInfo(
                    "game {}: seat {} let its time to answer run out: {}, its question {}, "
                    "asked {:.1f} s into the game",
                    id, number, what, prompt, into.count());
            }));
        seat.hand = hands.back().get();
        return seat.hand;
    }

    Seat* seatOf(PlayerId player) {
        for (auto& seat : seats) {
            if (seat->player == player) {
                return seat.get();
            }
        }
        return nullptr;
    }

    int seatNumberOf(PlayerId player) const {
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            if (seats[seat]->player == player) {
                return static_cast<int>(seat);
            }
        }
        return -1;
    }

    ServerThread& server;
    const std::uint64_t id;
    const Lineup lineup;
    std::vector<std::unique_ptr<Seat>> seats;
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool isUnderWay = false;
    bool isUndecided = false; ///< Ended at the most rounds. Game thread.
    std::chrono::steady_clock::time_point begun;
    std::vector<std::unique_ptr<SeatHand>> hands;
    std::shared_ptr<Outlet> outlet;
    std::unique_ptr<LocalGame> game;
    std::thread thread;
};

HostedGames::HostedGames(ServerThread& thread)
    : thread_(thread),
      rules_(snapshotRuleTables(thread.world().tables)),
      baseProfile_(std::make_shared<PlayerProfile>(snapshotProfile(thread.world().tables))),
      clock_(std::make_unique<PacedClock>(thread.world().settings.gameClock != nullptr
                                              ? *thread.world().settings.gameClock
                                              : Clock::system(),
                                          thread.world().settings.gamePace)),
      idSalt_(std::random_device()()) {}

HostedGames::~HostedGames() {
    for (auto& [id, game] : games_) {
        game->stop();
    }
}

namespace {

std::shared_ptr<const PlayerProfile> profileOf(const PlayerProfile& base, const Account& account) {
    auto profile = std::make_shared<PlayerProfile>(base);
    for (auto& [hero, record] : profile->heroes) {
        const auto owned = account.heroes.find(hero);
        record.owned = owned != account.heroes.end();
        if (record.owned) {
            record.level = owned->second.level;
            record.skin = owned->second.skinID;
        }
    }
    profile->lordshipPoints = account.lordshipPoints;
    profile->tutorialProgress = std::numeric_limits<int>::max() / 2; // Tutorials are the device's.
    profile->specialBeerAvailable = false;
    return profile;
}

} // namespace

void HostedGames::start(Exchange& exchange, Lineup lineup) {
    // The first seat of a game is a person's: the rules take seat 0 for the host.
    const auto firstHuman =
        std::ranges::find_if(lineup.seats, [](const RoomSeat& seat) { return seat.player != 0; });
    if (firstHuman == lineup.seats.end()) {
        return;
    }
    std::rotate(lineup.seats.begin(), firstHuman, lineup.seats.end());

    // Unique across restarts too, since a settlement names its game.
    ++lastGame_;
    const std::uint64_t id =
        (static_cast<std::uint64_t>(exchange.now()) << 24) | ((idSalt_ + lastGame_) & 0xFFFFFF);
    auto game = std::make_shared<HostedGame>(thread_, id, lineup);
    GameEnvironment environment{.tables = rules_};
    for (std::size_t seat = 0; seat < lineup.seats.size(); ++seat) {
        const PlayerId player = lineup.seats[seat].player;
        if (player == 0) {
            continue;
        }
        auto profile = profileOf(*baseProfile_, exchange.edit(player));
        if (seat == 0) {
            environment.profile = profile;
        } else {
            environment.seatProfiles[static_cast<int>(seat)] = profile;
        }
        environment.playerIds[static_cast<int>(seat)] = player;
        gamesOfPlayers_[player] = id;
    }
    game->outlet = std::make_shared<HostedGame::Outlet>(*game);
    environment.sink = game->outlet;
    environment.clock = clock_.get();
    environment.answerTrust = AnswerTrust::Remote;
    if (const auto seed = thread_.world().settings.gameSeed) {
        environment.seed = *seed + static_cast<std::uint32_t>(lastGame_);
    }
    HostedGame* raw = game.get();
    environment.observer = [raw, mostRounds = thread_.world().settings.mostRounds](
                               LocalGame& table, const GameEvent& event) {
        if (event.type == TriggerEvent::TurnStarted &&
            table.getGameStatData().getTurnCount() > mostRounds) {
            raw->isUndecided = true;
            table.gameOver();
        }
        // A duel's seat that loses a hero plays on with the next one: alive again, so that
        // leaving from then on is an escape, as the player's own table counts it.
        const bool fell = event.type == TriggerEvent::Death;
        if ((fell || event.type == TriggerEvent::HeroChanged) && event.seat != nullptr) {
            const auto number = static_cast<std::size_t>(event.seat->getSeatNum());
            if (number < raw->seats.size()) {
                raw->seats[number]->dead = fell;
            }
        }
    };
    environment.controllerFor = [raw](LocalGame& table, GamePlayer& seat) {
        return raw->handFor(table, seat);
    };
    game->game = makeGame(variantOf(lineup.mode), std::move(environment));
    games_.emplace(id, game);
    game->thread = std::thread([this, raw, id] {
        raw->play([this, id](std::vector<SeatResult> results) {
            thread_.post([this, id, results = std::move(results)] {
                const auto found = games_.find(id);
                if (found == games_.end()) {
                    return;
                }
                const HostedGame& game = *found->second;
                thread_.act([&](Exchange& exchange) {
                    settleGame(exchange, {game.id, game.lineup.mode, game.lineup.level, results});
                });
                finish(id);
            });
        });
    });
    if (!isBeating_) {
        isBeating_ = true;
        thread_.after(thread_.world().settings.heartbeat, [this] { beat(); });
    }
}

void HostedGames::beat() {
    if (games_.empty()) {
        isBeating_ = false;
        return;
    }
    const Bytes frame = encodeFrame(ServerSendClientHeartbeatInfoResponse()).value();
    for (const auto& [player, game] : gamesOfPlayers_) {
        thread_.send(player, frame);
    }
    thread_.after(thread_.world().settings.heartbeat, [this] { beat(); });
}

void HostedGames::finish(std::uint64_t id) {
    const auto found = games_.find(id);
    if (found == games_.end()) {
        return;
    }
    const std::shared_ptr<HostedGame> game = found->second;
    games_.erase(found);
    std::erase_if(gamesOfPlayers_, [id](const auto& entry) { return entry.second == id; });
    game->stop();
}

void HostedGames::loaded(PlayerId player) {
    const auto found = gamesOfPlayers_.find(player);
    if (found == gamesOfPlayers_.end()) {
        return;
    }
    HostedGame& game = *games_.at(found->second);
    {
        const std::lock_guard lock(game.mutex);
        if (HostedGame::Seat* seat = game.seatOf(player); seat != nullptr && !seat->gone) {
            seat->loaded = true;
            // A table that loaded after the start takes its seat back from the computer.
            if (seat->hand != nullptr && !seat->autoPlay) {
                seat->hand->handOver(false);
            }
        }
    }
    game.changed.notify_all();
}

void HostedGames::answer(PlayerId player, const PlayerAnswer& answer) {
    const auto found = gamesOfPlayers_.find(player);
    if (found == gamesOfPlayers_.end()) {
        return;
    }
    HostedGame& game = *games_.at(found->second);
    const std::lock_guard lock(game.mutex);
    HostedGame::Seat* seat = game.seatOf(player);
    if (seat == nullptr || seat->gone) {
        return;
    }
    if (const auto* trusteeship = std::get_if<answers::Trusteeship>(&answer)) {
        seat->autoPlay = trusteeship->on;
        if (seat->hand != nullptr) {
            seat->hand->handOver(trusteeship->on);
        }
        return;
    }
    if (seat->hand == nullptr || seat->autoPlay) {
        return;
    }
    if (std::optional<Answer> read = rulesAnswer(answer)) {
        seat->hand->post(std::move(*read));
    }
}

void HostedGames::leave(Exchange& exchange, PlayerId player) {
    const auto found = gamesOfPlayers_.find(player);
    if (found == gamesOfPlayers_.end()) {
        return;
    }
    HostedGame& game = *games_.at(found->second);
    const int number = game.seatNumberOf(player);
    {
        const std::lock_guard lock(game.mutex);
        HostedGame::Seat& seat = *game.seats.at(static_cast<std::size_t>(number));
        if (seat.gone) {
            return;
        }
        // A seat that dies in the same moment is taken for alive, and counts as an escape.
        seat.leftDead = seat.dead;
        seat.escaped = !seat.leftDead;
        seat.gone = true;
        if (seat.hand != nullptr) {
            seat.hand->handOver(true);
        }
    }
    const std::uint64_t id = found->second;
    gamesOfPlayers_.erase(found);
    game.changed.notify_all();
    const bool abandoned = std::ranges::all_of(
        game.seats, [](const auto& seat) { return seat->player == 0 || seat->gone; });
    if (!abandoned) {
        return;
    }
    // Nobody is left to play for: the game ends here, and every person in it has escaped, or
    // left after dying.
    std::vector<SeatResult> results;
    for (const auto& seat : game.seats) {
        results.push_back({.player = seat->player,
                           .role = seat->role,
                           .won = false,
                           .escaped = seat->escaped,
                           .leftDead = seat->leftDead});
    }
    settleGame(exchange, {game.id, game.lineup.mode, game.lineup.level, std::move(results)});
    finish(id);
}

bool HostedGames::chat(Exchange& exchange, const std::string& text) {
    const PlayerId speaker = exchange.account().playerID;
    const auto found = gamesOfPlayers_.find(speaker);
    if (found == gamesOfPlayers_.end()) {
        return false;
    }
    const HostedGame& game = *games_.at(found->second);
    if (!text.empty() && text.size() <= kLongestChatLine) {
        for (const auto& seat : game.seats) {
            if (seat->player != 0 && !seat->gone) {
                exchange.push(seat->player, OtherPlayerChatInputInfoGotResponse(speaker, text));
            }
        }
    }
    return true;
}

bool HostedGames::quickChat(Exchange& exchange, std::uint16_t target, std::uint8_t item,
                            std::uint8_t kind) {
    const PlayerId speaker = exchange.account().playerID;
    const auto found = gamesOfPlayers_.find(speaker);
    if (found == gamesOfPlayers_.end()) {
        return false;
    }
    HostedGame& game = *games_.at(found->second);
    const int targetSeat = game.seatNumberOf(static_cast<PlayerId>(target));
    const int speakerSeat = game.seatNumberOf(speaker);
    bool isUnderWay = false;
    {
        const std::lock_guard lock(game.mutex);
        isUnderWay = game.isUnderWay;
    }
    if (targetSeat < 0 || !isUnderWay) {
        return true; // Names nobody at the table: dropped.
    }
    // The game tells every seat, and the computer seats of the speaker's side may answer.
    game.game->playerSendCurrentSpecifiedChatInfoEvent(targetSeat, item, kind, speakerSeat);
    return true;
}

} // namespace grumbleton::server
