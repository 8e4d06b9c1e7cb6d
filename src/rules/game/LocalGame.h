#pragma once

#include <array>

#include "rules/ai/TrustAI.h"
#include "rules/game/AnswerMailbox.h"
#include "rules/game/Asker.h"
#include "rules/game/Broadcaster.h"
#include "rules/game/CardPiles.h"
#include "rules/game/ComputerController.h"
#include "rules/game/GamePlayer.h"
#include "rules/game/GameRandom.h"
#include "rules/game/GameSetup.h"
#include "rules/game/GameStatData.h"
#include "rules/game/GameTimer.h"
#include "rules/game/KeptList.h"
#include "rules/game/Resolver.h"
#include "rules/game/SkillRegistry.h"
#include "rules/game/StandGameRules.h"

namespace grumbleton {

enum LocalGameType {
    GameTypeBase = 0,
    GameTypeFiveStandard = 1,
    GameTypeEightStandard = 2,
    GameTypeFiveRage = 3,
    GameTypeEightRage = 4,
    GameTypeStory = 5,
    GameTypeDuel = 6,
    GameTypeTower = 7,
    GameTypeThreeVsThree = 8,
};

/// One whole game: the seats, and the components that deal, ask, resolve and report. By itself it
/// plays the role game with rage skills; each variant overrides what it does differently.
///
/// Everything runs on the thread that calls `startGame`. Other threads may call only `gameOver`,
/// `getIsGameFinished`, `playerSendCurrentSpecifiedChatInfoEvent` and the mailbox.
class LocalGame {
public:
    /// The story task of the very first battle.
    static constexpr std::string_view kOpeningTask = "010";

    explicit LocalGame(GameEnvironment environment);
    LocalGame(const LocalGame&) = delete;
    LocalGame& operator=(const LocalGame&) = delete;
    virtual ~LocalGame();

    /// A game's own block, which holds its seats, registry and piles, is kept as the game is
    /// destroyed for the next game made on the same thread, instead of going back to the heap,
    /// which gathers its free pieces for a block that size. Only the room is kept: each game is
    /// made afresh in it.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    /// Sets up and plays until the game is decided or stopped. `role` is the role that seat 0
    /// wants, or GameRoleNone. Variants with fixed seats ignore both.
    virtual void startGame(int seatCount, GameRole role);
    /// Ends the game for good: every wait returns, no event fires and no message is posted.
    void gameOver() { timer_.setGameOver(); }
    bool getIsGameFinished() const { return timer_.isGameOver(); }
    /// The side that won; nothing while the game goes on, or when it was stopped.
    std::optional<GameRole> getWinningRole() const { return winningRole_; }
    void setPlayTime(float seconds) { timer_.setPlayTime(seconds); }
    /// A quick-chat line about a seat, said by the human at `speaker`, or by the hosting player.
    /// One of them names the team's target for the computer. A line from no human is dropped.
    void playerSendCurrentSpecifiedChatInfoEvent(int seatNumber, int chatId, int kind,
                                                 std::optional<int> speaker = std::nullopt);

    // Components.

    CardPiles& piles() { return piles_; }
    const CardPiles& piles() const { return piles_; }
    SkillRegistry& skills() { return skills_; }
    /// Makes the rules that belong to no card or hero and puts them in force: they hear every
    /// event last.
    void addStandardRules();
    const SkillRegistry& skills() const { return skills_; }
    Resolver& resolver() { return resolver_; }
    Asker& asker() { return asker_; }
    Broadcaster& broadcaster() { return broadcaster_; }
    GameSetup& setup() { return setup_; }
    GameRandom& random() { return random_; }
    GameTimer& getMainTimer() { return timer_; }
    /// Where the hosting player's answers go.
    AnswerMailbox& getMailbox() { return mailbox_; }
    const AnswerMailbox& getMailbox() const { return mailbox_; }
    TrustAI& getTrustAi() { return trustAi_; }
    GameStatData& getGameStatData() { return statistics_; }
    const GameStatData& getGameStatData() const { return statistics_; }
    const GameEnvironment& environment() const { return environment_; }
    const RuleTables& tables() const { return *environment_.tables; }

    /// Fires an event. True when a listener stopped the step, or the game was already over.
    /// Inline: every step of play fires many.
    [[gnu::always_inline]] bool trigger(TriggerEvent type, GamePlayer* seat,
                                        EventPayload payload = {}) {
        if (getIsGameFinished()) {
            return true;
        }
        ++eventsFired_;
        // Most events are neither watched nor heard: those end here, and the event itself is
        // made only for the others.
        if (!skills_.isHeard(type)) {
            return false;
        }
        // A listener that reacts only for its holder is passed over at another seat's event.
        const bool listened = seat != nullptr ? skills_.isListenedToAt(type, seat->getPlace())
                                              : skills_.isListenedTo(type);
        if (!listened && !observed_.contains(type)) {
            // The standard rules alone: their handler of the type, without making the event.
            return skills_.rulesHear(type) && rules_->react(type, seat, payload);
        }
        const GameEvent event{type, seat, payload};
        if (observed_.contains(type)) {
            environment_.observer(*this, event);
        }
        if (listened && skills_.dispatchListened(event)) {
            return true;
        }
        // The standard rules are in no listener list: they hear their events last, here, by their
        // handler of the type.
        return skills_.rulesHear(type) && !getIsGameFinished() &&
               rules_->react(type, seat, payload);
    }
    /// Counts an event that nobody hears while the game goes on, as `trigger` would, and says
    /// whether it did: if not, the caller fires it, and builds its payload only then.
    [[gnu::always_inline]] bool countsUnheard(TriggerEvent type) {
        if (getIsGameFinished() || skills_.isHeard(type)) {
            return false;
        }
        ++eventsFired_;
        return true;
    }
    /// Whether the start of `phase`, which a seat enters, may be worked by the standard rules
    /// alone, without its event: they hear it, nobody watches it, and its listeners, if any, do
    /// nothing at the start of that phase. If so, it is counted, and the caller does their work;
    /// otherwise it fires `trigger(PhaseStarted, &seat)`.
    bool startsPhaseForRulesAlone(GamePhase phase) {
        if (getIsGameFinished() || !skills_.isPhaseStartHeardByRulesAlone(phase)) {
            return false;
        }
        ++eventsFired_;
        return true;
    }
    /// Whether the end of the phase that the seat leaves is only counted: nobody watches it and
    /// no listener may act at the end of that phase. If so, it is counted; otherwise the caller
    /// fires `trigger(PhaseEnded, &seat)`.
    bool endsPhaseUnheard(GamePlayer& seat) {
        if (getIsGameFinished() || observed_.contains(TriggerEvent::PhaseEnded) ||
            skills_.mayActAtEndOf(seat.getPhase())) {
            return false;
        }
        ++eventsFired_;
        return true;
    }
    /// The events fired so far, none of them after the game was over.
    std::uint64_t eventsFired() const { return eventsFired_; }
    void wait(float seconds) { timer_.wait(seconds); }
    /// Lets a story script step in. False when the game is over afterwards. Inline: every play
    /// and answer passes here, and only a story game has a script.
    bool guideStep(RPGGameTriggerEventType moment, const GamePlayer& seat) {
        if (scripted_) {
            checkRPGGuildFlowPath(moment, seat.getSeatNum());
        }
        return !getIsGameFinished();
    }

    // Seats. Lists are in seat order unless said otherwise.

    enum class SeatKind { Human, Computer };
    /// Closes the ring with one more seat. `seatNumber` is below kMaxSeats and not yet taken.
    GamePlayer& addSeat(SeatKind kind, int seatNumber);
    const SeatList& getAllPlayers() const { return seats_; }
    int getSeatCount() const { return countOf(seats_); }
    TableSeats getAlivePlayers() const;
    /// The living seats other than `seat`.
    TableSeats getOtherPlayers(const GamePlayer& seat) const;
    /// Once round the table, starting with `first`.
    TableSeats getPlayersFrom(const GamePlayer& first) const;
    TableSeats getAlivePlayersFrom(const GamePlayer& first) const;
    /// Whose turn it is; null during set-up.
    GamePlayer* getCurrent() const { return current_; }
    void setCurrent(GamePlayer* seat) { current_ = seat; }
    /// These give the first such seat, or null.
    GamePlayer* findPlayerAsSeatNum(int seatNumber) const;
    GamePlayer* findPlayerWithRole(GameRole role) const;
    GamePlayer* getBoss() const { return findPlayerWithRole(GameRoleLord); }
    GamePlayer* getPlayerNotAI() const;

    /// The distinct roles among the living.
    std::vector<GameRole> aliveRoles() const;
    /// Whether the living are all of that role, and some are left: `aliveRoles()` is that role
    /// alone.
    bool isOnlyRoleAlive(GameRole role) const {
        int others = 0;
        for (std::size_t counted = 0; counted < livingByRole_.size(); ++counted) {
            others += counted != static_cast<std::size_t>(role) ? livingByRole_[counted] : 0;
        }
        return others == 0 && aliveRolePlayerCount(role) > 0;
    }
    int aliveRolePlayerCount(GameRole role) const {
        return livingByRole_[static_cast<std::size_t>(role)];
    }
    /// Kept by the seats as they gain a role, die or come back.
    void countLiving(GameRole role, int change) {
        livingByRole_[static_cast<std::size_t>(role)] += change;
        sidesChanged();
    }
    /// Counts the changes to what the computer's seats make of each other's sides: roles,
    /// evidence, deaths and comebacks, team lists; and apart, to any seat's life, which only a
    /// traitor's view of the sides reads. The seats call these as they change.
    std::uint32_t sidesVersion() const { return sidesVersion_; }
    std::uint32_t livesVersion() const { return livesVersion_; }
    void sidesChanged() { ++sidesVersion_; }
    void livesChanged() { ++livesVersion_; }
    int aliveGuessRolePlayerCount(GameRole role, GameRole viewpoint) const;
    /// One more than the living seats between two places round the table, the nearer way round.
    /// Inline: the computer asks it for every pair of seats it weighs.
    /// Whether `ringDistance` reads the table, which it counts again only once a seat has died or
    /// come back.
    bool isRingCounted() const { return ringCounted_; }
    int ringDistance(int from, int to) const {
        return ringCounted_ ? ring_[static_cast<std::size_t>(from * kMaxSeats + to)]
                            : countedRingDistance(from, to);
    }
    /// `ringDistance` from that place to each place, by place: for a seat that reads a whole row.
    const std::int8_t* ringDistancesFrom(int from) const {
        if (!ringCounted_) {
            countRing();
        }
        return &ring_[static_cast<std::size_t>(from * kMaxSeats)];
    }
    /// A bit for the place of each living seat.
    std::uint32_t livingPlaces() const {
        if (!ringCounted_) {
            countRing();
        }
        return livingPlaces_;
    }
    /// Called by a seat that dies or comes back, so that the ring distances are counted again.
    void livingChanged() { ringCounted_ = false; }
    /// Sums over the living seats of a role.
    int getRoleHp(GameRole role) const;
    int getRoleLoseHp(GameRole role) const;
    static bool getIfPlayerWin(const GamePlayer& seat, GameRole winner);

    // Where variants differ.

    virtual LocalGameType getGameType() const { return GameTypeBase; }
    /// `getGameType`, asked once: a game's kind never changes. Not for a game being made, whose
    /// own kind is not yet known.
    LocalGameType playedType() const {
        if (!playedType_) {
            playedType_ = getGameType();
        }
        return *playedType_;
    }
    bool isRagePractice() const;
    /// Whether the host has come far enough to meet computer heroes with all their talents.
    bool isComputerAtFullAbility() const;
    /// Called for a seat that has died, and in a story task at every phase and damage. Ends the
    /// game or brings in a new hero, and says whether it did either.
    virtual bool checkGameOver(GamePlayer& seat, DamageStruct* damage);
    /// Called after the judge phase and after each play, with the play's first target if it had
    /// one.
    virtual void endTurnIfHeroChanged(GamePlayer& /*seat*/, GamePlayer* /*firstTarget*/) {}
    /// Killing an intruder pays three cards; a lord who kills a guard loses everything.
    virtual bool hasKillRewards() const { return true; }
    virtual bool isRageAllowed() const { return true; }
    virtual bool isRescueAllowed() const { return true; }
    virtual bool isRoleShown(const GamePlayer& /*seat*/) const { return false; }
    /// The level of the rage skill that a computer seat has just picked.
    virtual int getComputerRageLevel(const GamePlayer& seat, SkillId skill) const;
    /// The pause before the computer plays a card.
    virtual float getComputerThinkingTime() const { return 0.5f; }
    /// Whether the seat may enhance that kind, when the variant and not the hero's level decides.
    virtual std::optional<bool> overrideEnhancement(CARDDETAILTYPE /*kind*/,
                                                    const GamePlayer& /*seat*/) const {
        return std::nullopt;
    }
    /// Empty outside the story.
    virtual std::string_view getStoryTaskID() const { return {}; }
    virtual void checkRPGGuildFlowPath(RPGGameTriggerEventType /*moment*/, int /*seatNumber*/) {}

protected:
    /// Set by a game whose `checkRPGGuildFlowPath` runs a script: the others' steps pass on
    /// without a call.
    bool scripted_ = false;

    virtual void initDrawDeck();
    virtual void selectRageSkill();

    /// Runs set-up steps in order until the game is stopped; true when all have run.
    bool runSteps(std::initializer_list<std::function<void()>> steps);
    /// Plays turn after turn until the game is over. A round is counted whenever `first` begins.
    void runTurns(GamePlayer& first);
    /// Called before each turn.
    virtual void beginTurn(GamePlayer& /*first*/) {}
    /// Ends the game as decided. The game-over message must have been posted already.
    void finish(GameRole winner);
    /// Posts the result of a role game.
    virtual void announceWinner(GameRole winner);

private:
    SeatController& controllerFor(GamePlayer& seat);
    void relayChat(int seatNumber, int chatId, int kind, std::optional<int> speaker);

    GameEnvironment environment_;
    /// Those of the environment's, or none without an observer.
    EventSet observed_ = environment_.observer ? environment_.observed : EventSet{};
    std::uint64_t eventsFired_ = 0;
    GameRandom random_;
    GameTimer timer_;
    AnswerMailbox mailbox_{timer_, environment_.answerTrust};
    ComputerController computerController_;
    /// Room for the seats, which are made in it and destroyed with the game, never freed one by
    /// one.
    struct SeatRoom {
        alignas(AIPlayer) std::byte bytes[std::max(sizeof(AIPlayer), sizeof(GamePlayer))];
    };
    std::array<SeatRoom, kMaxSeats> seatRoom_;
    struct DestroySeat {
        void operator()(GamePlayer* seat) const { seat->~GamePlayer(); }
    };
    /// Declared after their room, so that they are destroyed before it.
    KeptList<std::vector<std::unique_ptr<GamePlayer, DestroySeat>>, LocalGame> ownedSeats_;
    KeptList<SeatList, LocalGame> seats_;
    std::array<int, GameRoleNone + 1> livingByRole_{};
    std::uint32_t sidesVersion_ = 0;
    std::uint32_t livesVersion_ = 0;
    void countRing() const;
    int countedRingDistance(int from, int to) const;
    /// `ringDistance` for every pair of places, while `ringCounted_`.
    mutable std::array<std::int8_t, kMaxSeats * kMaxSeats> ring_{};
    mutable std::uint32_t livingPlaces_ = 0;
    mutable bool ringCounted_ = false;
    mutable std::optional<LocalGameType> playedType_;
    GamePlayer* current_ = nullptr;
    std::optional<GameRole> winningRole_;
    SkillRegistry skills_{*this, observed_};
    /// Made in the game's own room, and in force, once the set-up has added them.
    std::optional<StandGameRules> standardRules_;
    StandGameRules* rules_ = nullptr;
    CardPiles piles_{*this};
    Resolver resolver_{*this};
    Asker asker_{*this};
    Broadcaster broadcaster_;
    GameSetup setup_{*this};
    GameStatData statistics_{*this};
    TrustAI trustAi_{*this};
};

} // namespace grumbleton
