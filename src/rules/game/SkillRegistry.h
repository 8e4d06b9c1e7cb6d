#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "rules/game/GameArena.h"
#include "rules/game/KeptList.h"
#include "rules/game/SmallList.h"
#include "rules/game/TriggerEvent.h"

namespace grumbleton {

class DistanceSkill;
class MaxCardsSkill;
class TriggerSkill;

/// Owns a game's skills, knows which are in force and dispatches events to them.
class SkillRegistry {
public:
    /// The events `watched` are heard even without a listener.
    SkillRegistry(LocalGame& game, EventSet watched);
    ~SkillRegistry();

    /// A new skill that lives as long as the game and is not yet in force; null for an unknown id.
    GameSkill* createSkill(SkillId id);
    GameSkill* adopt(std::unique_ptr<GameSkill> skill);

    /// Puts a skill in force; seats do this when they acquire one. A second call does nothing.
    void addSkill(GameSkill& skill);
    void removeSkill(GameSkill& skill);
    /// Takes them all out of force at once, as a seat that dies loses its skills.
    void removeSkills(std::span<GameSkill* const> skills);
    /// The first skill in force with that id, or null.
    GameSkill* getSkill(SkillId id) const;

    /// Calls the listeners: the skills of the event's seat, then those of each following seat, then
    /// the ones nobody holds; within a seat, the newest first. True when one stopped the step.
    /// A skill gained during the dispatch is not called, and neither is one that was lost.
    /// The standard rules are none of them: the game calls them after the listeners.
    bool dispatchListened(const GameEvent& event) { return dispatchToListeners(event); }
    bool isListenedTo(TriggerEvent type) const {
        return !listeners_[static_cast<std::size_t>(type)].byPlace.empty();
    }
    /// Whether a listener may react to the event fired for a seat at that place: one that reacts
    /// at any seat's event, or one of that seat's own. A dispatch would pass over all the others.
    bool isListenedToAt(TriggerEvent type, int place) const {
        return (listeners_[static_cast<std::size_t>(type)].reached >> place & 1U) != 0;
    }
    /// Whether the event is watched, has a listener or is one of the standard rules': the others
    /// are only counted.
    bool isHeard(TriggerEvent type) const { return heard_.contains(type); }
    /// Puts the rules that belong to no card or hero in force. They are in no listener list: each
    /// event that they hear is theirs after its listeners, as the oldest skill that nobody holds.
    void putRulesInForce(TriggerSkill& rules);
    /// Whether the standard rules hear the event, once in force.
    bool rulesHear(TriggerEvent type) const { return rulesEvents_.contains(type); }
    /// Whether the event is not watched and the standard rules are all that hear it.
    bool isHeardByRulesAlone(TriggerEvent type) const {
        return rulesHear(type) && !isListenedTo(type) && !watched_.contains(type);
    }
    /// Whether the start of that phase may be worked by the standard rules alone, without its
    /// event: they hear it, nobody watches it, and its listeners, if any, do nothing at it.
    bool isPhaseStartHeardByRulesAlone(GamePhase phase) const {
        return (rulesAlonePhases_ >> phase & 1U) != 0;
    }
    /// Whether a listener may act at the end of that phase (`TriggerEvent::PhaseEnded`).
    bool mayActAtEndOf(GamePhase phase) const { return (phaseEndsHeard_ >> phase & 1U) != 0; }

    /// The sum over every distance skill in force, whoever holds it. Each correction follows the
    /// skills of the seat counted from, so the sum is kept for each seat until a skill comes or
    /// goes.
    int correctDistance(const GamePlayer& from, const GamePlayer& to) const {
        return distanceSkills_.empty() ? 0 : keptCorrection(from, to);
    }
    /// Whether any distance skill is in force, without which `correctDistance` is 0.
    bool correctsDistances() const { return !distanceSkills_.empty(); }
    /// The sum over the seat's own hand-limit skills.
    int correctPlayerMaxKeepCardCount(const GamePlayer& seat) const;

private:
    /// One listener of one kind of event.
    struct Listener {
        TriggerSkill* skill;
        /// When it was put in force: a later one has a greater number.
        std::uint32_t age;
        /// Its holder's place round the table, or kUnheld.
        std::uint8_t place;
        /// It reacts to the event only when it is fired for its holder.
        bool ownOnly;
    };
    static constexpr std::uint8_t kUnheld = kMaxSeats;
    static constexpr std::uint16_t kEveryPlace = (1U << kUnheld) - 1;
    /// The places at whose seats' events the listener may react.
    static std::uint16_t placesReached(const Listener& listener) {
        if (!listener.ownOnly) {
            return kEveryPlace;
        }
        return listener.place != kUnheld ? static_cast<std::uint16_t>(1U << listener.place) : 0;
    }
    /// A list of listeners in a block of the registry's room, which is replaced by one twice as
    /// large when it is full. Its own, as a listener comes or goes in a few plain steps.
    class ListenerList {
    public:
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const Listener* data() const { return data_; }
        const Listener* begin() const { return data_; }
        const Listener* end() const { return data_ + size_; }
        const Listener& operator[](std::size_t index) const { return data_[index]; }
        const Listener& front() const { return data_[0]; }
        const Listener& back() const { return data_[size_ - 1]; }

        void insert(std::size_t index, const Listener& added, GameArena& room) {
            if (size_ == capacity_) {
                grow(room);
            }
            for (std::size_t moved = size_; moved > index; --moved) {
                data_[moved] = data_[moved - 1];
            }
            data_[index] = added;
            ++size_;
        }
        void erase(std::size_t index) {
            --size_;
            for (std::size_t moved = index; moved < size_; ++moved) {
                data_[moved] = data_[moved + 1];
            }
        }
        /// Takes out those that pass `gone`, the others in order; says how many went.
        template <typename Gone>
        std::size_t eraseIf(Gone gone) {
            std::size_t kept = 0;
            for (std::size_t index = 0; index < size_; ++index) {
                if (!gone(data_[index])) {
                    data_[kept++] = data_[index];
                }
            }
            const std::size_t erased = size_ - kept;
            size_ = kept;
            return erased;
        }

    private:
        void grow(GameArena& room);

        Listener* data_ = nullptr;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };
    /// An event's listeners by their holders' places, the skills that nobody holds last, and the
    /// newest first within a place. `firsts[place]` is where a place's listeners begin, and the
    /// last one is the end of the list.
    struct Listeners {
        ListenerList byPlace;
        std::array<std::uint16_t, kUnheld + 2> firsts{};
        /// The held listeners that react at any seat's event. Without any, a walk visits only the
        /// event's seat and the skills that nobody holds.
        std::uint16_t heardAbroad = 0;
        /// A bit for each place at whose seat's events a listener may react.
        std::uint16_t reached = 0;
    };
    /// Room for the listeners of one event without a trip to the heap.
    using CallingOrder = SmallList<Listener, 48>;
    class Walk;

    bool dispatchToListeners(const GameEvent& event);
    int keptCorrection(const GamePlayer& from, const GamePlayer& to) const;
    /// Apart, so that an event with one listener pays nothing for the order of several.
    [[gnu::noinline]] bool dispatchRound(const GameEvent& event, const Listeners& listeners,
                                         int place);
    bool dispatchInOrderOfAge(const GameEvent& event);
    void listen(TriggerSkill& skill, TriggerEvent event, std::uint32_t age);
    /// Takes the skill out of the event's listeners and says when it was put in force.
    std::optional<std::uint32_t> stopListening(const TriggerSkill& skill, TriggerEvent event);
    /// Takes the skills that are no longer in force out of the event's listeners.
    void dropListenersOutOfForce(TriggerEvent event);
    /// Counts the places, the reach and the listeners heard abroad of the event's listeners
    /// again, after some have gone.
    static void recount(Listeners& listeners);
    /// Notes the phases at whose start or end the listeners may act, after a change to those of
    /// the start or end of a phase; the other events need nothing, and no call.
    void notePhases(TriggerEvent event) {
        if (event == TriggerEvent::PhaseStarted || event == TriggerEvent::PhaseEnded) {
            notePhasesOf(event);
        }
    }
    void notePhasesOf(TriggerEvent event);
    /// Has every dispatch of that event under way copy its order before the listeners change.
    void keepOrders(TriggerEvent event);

    LocalGame& game_;
    const EventSet watched_;
    /// The watched events, those with a listener and those of the rules in force.
    EventSet heard_ = watched_;
    const TriggerSkill* rules_ = nullptr;
    /// The events that `rules_` hear, while they are in force.
    EventSet rulesEvents_;
    /// The phases at whose start `rules_` are the only ones that may react, while the start of a
    /// phase is not watched.
    std::uint8_t rulesAlonePhases_ = 0;
    /// The phases at whose end a listener may act.
    std::uint8_t phaseEndsHeard_ = 0;
    /// Room for the skills made over a game, which are destroyed with it but not freed one by
    /// one; the arena takes more from the heap beyond it.
    alignas(std::max_align_t) std::array<std::byte, 6144> skillRoom_;
    GameArena skillArena_{skillRoom_.data(), skillRoom_.size()};
    /// The skills made in the arena, and the adopted ones. The lists' room is kept on the thread
    /// for the next game's registry.
    struct MadeRoom;
    struct InForceRoom;
    KeptList<std::vector<GameSkill*>, MadeRoom> made_;
    std::vector<std::unique_ptr<GameSkill>> owned_;
    KeptList<std::vector<GameSkill*>, InForceRoom> inForce_;
    /// Room for each event's listeners over a game, so that they cost no trip to the heap; the
    /// arena takes more from the heap beyond it.
    alignas(std::max_align_t) std::array<std::byte, 8192> listenerRoom_;
    GameArena listenerArena_{listenerRoom_.data(), listenerRoom_.size()};
    std::array<Listeners, kTriggerEventCount> listeners_;
    std::uint32_t nextAge_ = 0;
    /// The innermost dispatch under way, or null.
    Walk* walks_ = nullptr;
    KeptList<std::vector<const DistanceSkill*>, SkillRegistry> distanceSkills_;
    /// Counts the changes of the distance skills in force: with the seat's count of the changes
    /// of its own skills, all that a kept sum follows.
    std::uint32_t distanceChanges_ = 1;
    struct KeptCorrection {
        const GamePlayer* from = nullptr;
        std::uint32_t distanceChanges = 0;
        std::uint32_t skillsVersion = 0;
        int sum = 0;
    };
    /// By the place of the seat counted from.
    mutable std::array<KeptCorrection, kMaxSeats> corrections_{};
    std::vector<const MaxCardsSkill*> maxCardsSkills_;
};

} // namespace grumbleton
