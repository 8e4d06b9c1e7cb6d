/*
 * Runs a game from the deck to the result. `startGame` lays out the cards, seats the players and
 * goes through the set-up steps, then `runTurns` walks the ring of seats and fires an event for
 * each turn, until something ends the game. The timer holds the one flag that says the game is
 * over, and the loops here test it before each step. The seat list, in order of place, underlies
 * nearly every query; the distances between places are worked out from it when first asked for and
 * kept until `livingChanged`.
 */
#include "rules/game/LocalGame.h"

#include <stdexcept>

#include "rules/game/StandGameRules.h"

namespace grumbleton {
namespace {

constexpr int kChatFocusFire = 12;
constexpr int kChatAcknowledge = 13;
/// Calls the focus fire off without a word.
constexpr int kChatSilent = 99;

constexpr std::uint32_t kEnhancedRageLordship = 10000;

template <typename Test>
GamePlayer* firstSeat(const SeatList& seats, Test test) {
    const auto found = std::ranges::find_if(seats, test);
    return found != seats.end() ? *found : nullptr;
}

template <typename Value>
int sumOverLiving(const SeatList& seats, GameRole role, Value value) {
    int sum = 0;
    for (const GamePlayer* seat : seats) {
        if (seat->isAlive() && seat->getRole() == role) {
            sum += std::invoke(value, seat);
        }
    }
    return sum;
}

/// One more than the living seats strictly between two places, the nearer way round.
int walkedDistance(const SeatList& seats, int from, int to) {
    const int count = countOf(seats);
    int before = 0;
    int after = 0;
    bool passed = false;
    // Starts one step on, so `from` itself is not counted, and neither is `to`. With five seats,
    // from 0 to 2 with all alive, place 1 lies before and places 3 and 4 after, which gives 1 + 1
    // = 2; if the seat at place 1 is dead, it gives 1.
    for (int step = 1; step < count; ++step) {
        const int place = (from + step) % count;
        if (place == to) {
            passed = true;
        } else if (seats[static_cast<std::size_t>(place)]->isAlive()) {
            ++(passed ? after : before);
        }
    }
    return 1 + std::min(before, after);
}

/// The seats that pass `kept`, once round the table from `first`, which its place finds; all of
/// them in order when `first` is not among them.
template <typename Kept>
TableSeats roundFrom(const SeatList& seats, const GamePlayer& first, Kept kept) {
    auto start = static_cast<std::size_t>(first.getPlace());
    if (start >= seats.size() || seats[start] != &first) {
        // A place that does not lead back to `first` falls back to a search. If that finds
        // nothing, `start` is the size of the list, and the wrap below turns it into place 0.
        start = static_cast<std::size_t>(std::ranges::find(seats, &first) - seats.begin());
    }
    TableSeats round;
    for (std::size_t step = 0; step < seats.size(); ++step) {
        // Wraps round the end: with five seats and start 3, the places are 3, 4, 0, 1, 2.
        const std::size_t place =
            start + step < seats.size() ? start + step : start + step - seats.size();
        if (kept(seats[place])) {
            round.push_back(seats[place]);
        }
    }
    return round;
}

} // namespace

// The clock, seed and sink are read from the member and not from the parameter, which has been
// moved from by then. This relies on `environment_` being declared before the members that read
// it.
LocalGame::LocalGame(GameEnvironment environment)
    : environment_(std::move(environment)),
      random_(environment_.seed, environment_.clock),
      timer_(environment_.clock),
      broadcaster_(*this, environment_.sink) {
    if (!environment_.tables || !environment_.profile) {
        throw std::invalid_argument("a game needs its tables and the host's profile");
    }
    ownedSeats_.reserve(kMaxSeats);
    seats_.reserve(kMaxSeats);
}

LocalGame::~LocalGame() = default;

// The rules are made on the first call only; a later call puts the same ones in force again.
// `trigger` reaches them through `rules_`.
void LocalGame::addStandardRules() {
    if (rules_ == nullptr) {
        rules_ = &standardRules_.emplace(*this);
    }
    skills_.putRulesInForce(*rules_);
}

void LocalGame::startGame(int seatCount, GameRole role) {
    initDrawDeck();
    setup_.initPlayers(seatCount);
    broadcaster_.broadcastGameStart();
    const bool ready = runSteps({
        [&] { setup_.initGameBuffType(); },
        [&] { setup_.beginDealing(); },
        [&] { setup_.assignRole(role); },
        [&] { setup_.selectGeneral(); },
        [&] { selectRageSkill(); },
        [&] { setup_.selectStartCard(true); },
    });
    if (ready) {
        // The lord is dereferenced below, so the set-up must have given some seat that role. A
        // game stopped during set-up does not get this far.
        setCurrent(getBoss());
        setup_.openPlay();
        runTurns(*getBoss());
    }
}

void LocalGame::initDrawDeck() {
    // The same for every game, so listed once.
    static const DeckList deck = DeckList()
                                     .initNewDrawDeck()
                                     .initSTIMPACKDrawDeck()
                                     .initBashDrawDeck()
                                     .initSeniorDodgeDrawDeck();
    piles_.initAllEntityCard(deck);
}

// `startGame` calls this as one of its steps, so a variant can replace the choice of rage skills
// without repeating the rest of the set-up.
void LocalGame::selectRageSkill() {
    setup_.selectRageSkill();
}

// The test before each step keeps the later ones from running once one of them has seen the game
// end. The test after the loop makes the answer false also when the last step ended it.
bool LocalGame::runSteps(std::initializer_list<std::function<void()>> steps) {
    for (const auto& step : steps) {
        if (getIsGameFinished()) {
            return false;
        }
        step();
    }
    return !getIsGameFinished();
}

void LocalGame::runTurns(GamePlayer& first) {
    // `current_` is itself the loop variable: if `setCurrent` is called during a turn, play goes
    // on from the seat after the new one. The loop does not test whether a seat is alive.
    for (current_ = &first; !getIsGameFinished(); current_ = current_->getNext()) {
        // With five seats and no change of order, turns 1, 6 and 11 each begin a round.
        if (current_ == &first) {
            statistics_.AddTurnCount();
        }
        beginTurn(first);
        trigger(TriggerEvent::TurnStarted, current_);
    }
}

void LocalGame::finish(GameRole winner) {
    // A game that was already stopped keeps no winner. Otherwise the winner is noted before the
    // flag is set, so that whoever sees the end also finds the result.
    if (!getIsGameFinished()) {
        winningRole_ = winner;
        gameOver();
    }
}

bool LocalGame::checkGameOver(GamePlayer& seat, DamageStruct*) {
    const std::optional<GameRole> winner = StandGameRules::getWinner(*this, seat);
    if (!winner) {
        return false;
    }
    wait(2.0f);
    // The result must go out before `finish`, because no message is posted once the game is over.
    announceWinner(*winner);
    finish(*winner);
    return true;
}

void LocalGame::announceWinner(GameRole winner) {
    // Filled before the first message goes out, since each human's result carries the whole list
    // of computer seats.
    KeptList<std::vector<AIPlayerSettlementInfo>, LocalGame> computerSeats;
    for (const GamePlayer* seat : seats_) {
        if (seat->isAI()) {
            computerSeats.push_back(
                {seat->getHeroID(), seat->getRole(), getIfPlayerWin(*seat, winner)});
        }
    }
    // Every human hears its own result.
    for (const GamePlayer* seat : seats_) {
        if (!seat->isAI()) {
            const auto result =
                getIfPlayerWin(*seat, winner) ? GameOverType::Won : GameOverType::Lost;
            broadcaster_.broadcastPVCGameOver(
                *seat, result, statistics_.getScoreForPVC(*seat, result), computerSeats);
        }
    }
}

void LocalGame::playerSendCurrentSpecifiedChatInfoEvent(int seatNumber, int chatId, int kind,
                                                        std::optional<int> speaker) {
    // Nothing is touched here, because the call may come from another thread and `relayChat`
    // changes seats. The arguments are captured by value, as they are gone by the time the
    // deferred work runs.
    timer_.defer([=, this] { relayChat(seatNumber, chatId, kind, speaker); });
}

void LocalGame::relayChat(int seatNumber, int chatId, int kind, std::optional<int> speakerSeat) {
    const GamePlayer* speaker = speakerSeat ? findPlayerAsSeatNum(*speakerSeat) : getPlayerNotAI();
    if (speaker == nullptr || speaker->isAI()) {
        return;
    }
    if (chatId != kChatSilent) {
        broadcaster_.broadcastOtherPlayerSpecifiedChatInfoGotEvent(chatId, seatNumber,
                                                                   speaker->getSeatNum(), kind);
    }
    // Any accepted line clears the previous target, not only the silent one: a new line with
    // another id also calls the focus fire off.
    for (GamePlayer* seat : getAlivePlayers()) {
        seat->setAiFireTarget(false);
    }
    GamePlayer* target = findPlayerAsSeatNum(seatNumber);
    if (chatId != kChatFocusFire || target == nullptr) {
        return;
    }
    target->setAiFireTarget(true);
    // The computer seats known to be on the speaker's side say that they heard.
    for (const GamePlayer* mate : getAlivePlayers()) {
        // Asked both ways because `getIfPlayerWin` is one-sided: a guard wins with the lord, but a
        // lord does not win with the guard. When a guard speaks to a lord's seat, only the second
        // call is true.
        const bool sameSide =
            getIfPlayerWin(*mate, speaker->getRole()) || getIfPlayerWin(*speaker, mate->getRole());
        // A seat whose role is not shown stays silent, as its reply would give its side away. With
        // the default `isRoleShown`, which is false, no seat replies.
        if (mate->isAI() && sameSide && isRoleShown(*mate)) {
            broadcaster_.broadcastOtherPlayerSpecifiedChatInfoGotEvent(
                kChatAcknowledge, mate->getSeatNum(), mate->getSeatNum(), kind);
        }
    }
}

GamePlayer& LocalGame::addSeat(SeatKind kind, int seatNumber) {
    if (seatNumber < 0 || seatNumber >= kMaxSeats || findPlayerAsSeatNum(seatNumber) != nullptr) {
        throw std::invalid_argument("seat number out of range or already taken");
    }
    // Each seat is made in the next room: a seat number is taken once, so there are never more
    // than kMaxSeats.
    void* room = seatRoom_[ownedSeats_.size()].bytes;
    if (kind == SeatKind::Computer) {
        ownedSeats_.emplace_back(::new (room) AIPlayer(*this, seatNumber, *environment_.profile));
    } else {
        // A human seat with an entry of its own uses that profile; the others, like the computer
        // seats, use the host's.
        const auto own = environment_.seatProfiles.find(seatNumber);
        const bool guest = own != environment_.seatProfiles.end();
        ownedSeats_.emplace_back(::new (room) GamePlayer(
            *this, seatNumber, guest ? *own->second : *environment_.profile));
    }
    GamePlayer& seat = *ownedSeats_.back();
    // Keeps the ring closed: adding C to A and B makes B lead to C, and C back to A. The first
    // seat gets its next one only when a second joins.
    if (!seats_.empty()) {
        seats_.back()->setNext(&seat);
        seat.setNext(seats_.front());
    }
    // The place is the index in `seats_`, so it must be taken before the push. It is not the seat
    // number, which the caller chooses freely within the range.
    seat.setPlace(countOf(seats_));
    seats_.push_back(&seat);
    // A table of distances counted for fewer seats would have no entries for this one.
    livingChanged();
    seat.joinCounts();
    // Comes last, because the environment's own function may be handed the seat and should find it
    // in the ring with its place.
    seat.setController(controllerFor(seat));
    return seat;
}

// The environment's choice comes first, and a null from it means the usual one. The chosen
// controller is only referred to, not owned, so it must outlive its use by the seat. Humans left
// to the default all share the one mailbox.
SeatController& LocalGame::controllerFor(GamePlayer& seat) {
    if (environment_.controllerFor) {
        if (SeatController* chosen = environment_.controllerFor(*this, seat)) {
            return *chosen;
        }
    }
    if (seat.isAI() || environment_.computerPlaysHumans) {
        return computerController_;
    }
    return mailbox_;
}

// The list is a copy made at the time of the call, so a seat that dies while a caller walks it
// stays in it.
TableSeats LocalGame::getAlivePlayers() const {
    TableSeats living;
    for (GamePlayer* seat : seats_) {
        if (seat->isAlive()) {
            living.push_back(seat);
        }
    }
    return living;
}

TableSeats LocalGame::getOtherPlayers(const GamePlayer& seat) const {
    TableSeats others;
    for (GamePlayer* other : seats_) {
        if (other != &seat && other->isAlive()) {
            others.push_back(other);
        }
    }
    return others;
}

TableSeats LocalGame::getPlayersFrom(const GamePlayer& first) const {
    return roundFrom(seats_, first, [](const GamePlayer*) { return true; });
}

TableSeats LocalGame::getAlivePlayersFrom(const GamePlayer& first) const {
    return roundFrom(seats_, first, [](const GamePlayer* seat) { return seat->isAlive(); });
}

GamePlayer* LocalGame::findPlayerAsSeatNum(int seatNumber) const {
    return firstSeat(seats_, [=](GamePlayer* seat) { return seat->getSeatNum() == seatNumber; });
}

GamePlayer* LocalGame::findPlayerWithRole(GameRole role) const {
    return firstSeat(seats_, [=](GamePlayer* seat) { return seat->getRole() == role; });
}

GamePlayer* LocalGame::getPlayerNotAI() const {
    return firstSeat(seats_, std::not_fn(&GamePlayer::isAI));
}

std::vector<GameRole> LocalGame::aliveRoles() const {
    std::vector<GameRole> roles;
    for (const GamePlayer* seat : seats_) {
        if (seat->isAlive() && !listContains(roles, seat->getRole())) {
            roles.push_back(seat->getRole());
        }
    }
    return roles;
}

int LocalGame::aliveGuessRolePlayerCount(GameRole role, GameRole viewpoint) const {
    // Worked out once for the viewpoint and handed to each seat, instead of once for every seat.
    const GameRole eliminated = GamePlayer::roleByElimination(*this, viewpoint);
    return static_cast<int>(std::ranges::count_if(seats_, [=](const GamePlayer* seat) {
        return seat->isAlive() && seat->guessRoleGiven(eliminated) == role;
    }));
}

int LocalGame::countedRingDistance(int from, int to) const {
    const int count = countOf(seats_);
    if (count > kMaxSeats) {
        return walkedDistance(seats_, from, to);
    }
    if (!ringCounted_) {
        countRing();
    }
    return ring_[static_cast<std::size_t>(from * kMaxSeats + to)];
}

// Fills the whole table at once from running counts, so no pair needs a walk round the ring. Take
// five seats with place 1 dead: `before` is 0, 1, 1, 2, 3, 4 and `all` is 4. From 0 to 3, `ahead`
// is 2 - 1 = 1 and `behind` is 3 - 1 - 1 = 1, so the distance is 2. The distance from a place to
// itself is not written and stays 0.
void LocalGame::countRing() const {
    const int count = countOf(seats_);
    // before[place]: the living seats at the places before it.
    std::array<int, kMaxSeats + 1> before{};
    std::uint32_t living = 0;
    for (int place = 0; place < count; ++place) {
        const int alive = seats_[static_cast<std::size_t>(place)]->isAlive() ? 1 : 0;
        before[static_cast<std::size_t>(place) + 1] =
            before[static_cast<std::size_t>(place)] + alive;
        living |= static_cast<std::uint32_t>(alive) << place;
    }
    const int all = before[static_cast<std::size_t>(count)];
    // A distance is the same both ways round: each pair is counted once.
    for (int start = 0; start < count; ++start) {
        const int from = before[static_cast<std::size_t>(start) + 1];
        // A dead start was not counted in `all`, so nothing is taken off for it; the same goes for
        // `end` below. Distances to and from dead seats thus come out right as well.
        const int othersThanStart = all - static_cast<int>((living >> start) & 1);
        for (int end = start + 1; end < count; ++end) {
            // The living strictly between, one way round and the other.
            const int ahead = before[static_cast<std::size_t>(end)] - from;
            const int behind = othersThanStart - static_cast<int>((living >> end) & 1) - ahead;
            const auto distance = static_cast<std::int8_t>(1 + std::min(ahead, behind));
            ring_[static_cast<std::size_t>(start * kMaxSeats + end)] = distance;
            ring_[static_cast<std::size_t>(end * kMaxSeats + start)] = distance;
        }
    }
    livingPlaces_ = living;
    ringCounted_ = true;
}

int LocalGame::getRoleHp(GameRole role) const {
    return sumOverLiving(seats_, role, [](const GamePlayer* seat) { return seat->getCurrentHP(); });
}

int LocalGame::getRoleLoseHp(GameRole role) const {
    return sumOverLiving(seats_, role, [](const GamePlayer* seat) { return seat->getLostHP(); });
}

// The order matters: a guard wins when the lord does, but if the winner is given as the guard,
// only guards win.
bool LocalGame::getIfPlayerWin(const GamePlayer& seat, GameRole winner) {
    return seat.getRole() == winner || (winner == GameRoleLord && seat.getRole() == GameRoleGuard);
}

bool LocalGame::isRagePractice() const {
    return playedType() == GameTypeFiveRage || playedType() == GameTypeEightRage;
}

bool LocalGame::isComputerAtFullAbility() const {
    // The threshold itself is not enough here, while the limit in `getComputerRageLevel` counts as
    // reached: there 10000 points give the enhanced level and 9999 the normal one.
    return environment_.profile->lordshipPoints > tables().computerAbilityThreshold();
}

int LocalGame::getComputerRageLevel(const GamePlayer& seat, SkillId skill) const {
    // In rage practice the level comes from the set-up for that seat and skill, and the host's
    // points play no part.
    if (isRagePractice()) {
        return setup_.earnedRageLevel(seat, skill);
    }
    return environment_.profile->lordshipPoints >= kEnhancedRageLordship ? GameSkill::kEnhanced
                                                                         : GameSkill::kNormal;
}

} // namespace grumbleton
