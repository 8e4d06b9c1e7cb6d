#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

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
    /// Room for the listeners of one event without a trip to the heap; more spill over to it.
    class CallingOrder {
    public:
        void push_back(TriggerSkill* skill) {
            if (size_ < kInline) {
                inline_[size_] = skill;
            } else {
                if (spilled_.empty()) {
                    spilled_.assign(inline_.begin(), inline_.end());
                }
                spilled_.push_back(skill);
            }
            ++size_;
        }
        template <typename It>
        void assign(It first, It last) {
            for (; first != last; ++first) {
                push_back(*first);
            }
        }
        operator std::span<TriggerSkill* const>() const {
            return size_ <= kInline ? std::span<TriggerSkill* const>(inline_.data(), size_)
                                    : std::span<TriggerSkill* const>(spilled_);
        }

    private:
        static constexpr std::size_t kInline = 48;
        std::array<TriggerSkill*, kInline> inline_;
        std::size_t size_ = 0;
        std::vector<TriggerSkill*> spilled_;
    };

    std::span<TriggerSkill* const> callingOrder(const GameEvent& event, CallingOrder& order) const;

    LocalGame& game_;
    std::vector<std::unique_ptr<GameSkill>> owned_;
    std::vector<GameSkill*> inForce_;
    std::array<std::vector<TriggerSkill*>, kTriggerEventCount> listeners_;
    std::vector<const DistanceSkill*> distanceSkills_;
    std::vector<const MaxCardsSkill*> maxCardsSkills_;
};

} // namespace grumbleton
