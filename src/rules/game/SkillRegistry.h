#pragma once

#include <array>
#include <memory>
#include <memory_resource>
#include <span>
#include <vector>

#include "rules/game/SmallList.h"
#include "rules/game/TriggerEvent.h"

namespace grumbleton {

class DistanceSkill;
class MaxCardsSkill;
class TriggerSkill;

/// Owns a game's skills, knows which are in force and dispatches events to them.
class SkillRegistry {
public:
    explicit SkillRegistry(LocalGame& game);
    ~SkillRegistry();

    /// A new skill that lives as long as the game and is not yet in force; null for an unknown id.
    GameSkill* createSkill(SkillId id);
    GameSkill* adopt(std::unique_ptr<GameSkill> skill);

    /// Puts a skill in force; seats do this when they acquire one. A second call does nothing.
    void addSkill(GameSkill& skill);
    void removeSkill(GameSkill& skill);
    /// The first skill in force with that id, or null.
    GameSkill* getSkill(SkillId id) const;

    /// Calls the listeners: the skills of the event's seat, then those of each following seat, then
    /// the ones nobody holds; within a seat, the newest first. True when one stopped the step.
    /// A skill gained during the dispatch is not called, and neither is one that was lost.
    bool dispatch(const GameEvent& event);

    /// The sum over every distance skill in force, whoever holds it.
    int correctDistance(const GamePlayer& from, const GamePlayer& to) const;
    /// The sum over the seat's own hand-limit skills.
    int correctPlayerMaxKeepCardCount(const GamePlayer& seat) const;

private:
    /// Room for the listeners of one event without a trip to the heap.
    using CallingOrder = SmallList<TriggerSkill*, 48>;

    std::span<TriggerSkill* const> callingOrder(const GameEvent& event, CallingOrder& order) const;
    /// Each seat's place at the table, by seat number, for every seat seated so far.
    const std::array<std::uint8_t, kMaxSeats>& seatPlaces() const;

    LocalGame& game_;
    std::vector<std::unique_ptr<GameSkill>> owned_;
    std::vector<GameSkill*> inForce_;
    using Listeners = std::pmr::vector<TriggerSkill*>;
    /// Room for each event's listeners over a game, so that they cost no trip to the heap; the
    /// arena takes more from the heap beyond it.
    alignas(std::max_align_t) std::array<std::byte, 4096> listenerRoom_;
    std::pmr::monotonic_buffer_resource listenerArena_{listenerRoom_.data(), listenerRoom_.size()};
    std::array<Listeners, kTriggerEventCount> listeners_;
    std::vector<const DistanceSkill*> distanceSkills_;
    std::vector<const MaxCardsSkill*> maxCardsSkills_;
    /// Seats are only ever added, so the places noted stay right.
    mutable std::array<std::uint8_t, kMaxSeats> seatPlaces_{};
    mutable std::size_t placedSeats_ = 0;
};

} // namespace grumbleton
