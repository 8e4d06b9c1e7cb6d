#pragma once

#include <memory>

#include "base/Property.h"
#include "rules/game/GameArena.h"
#include "rules/game/TriggerEvent.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton {

class GameSkill;

/// Where a skill is made: on the heap by itself, or in a game's room, whose owner destroys it.
class SkillMaker {
public:
    explicit SkillMaker(GameArena* room = nullptr) : room_(room) {}

    template <typename Skill, typename... Args>
    Skill* make(Args&&... args) const {
        if (room_ == nullptr) {
            return new Skill(std::forward<Args>(args)...);
        }
        void* place = room_->take(sizeof(Skill), alignof(Skill));
        return ::new (place) Skill(std::forward<Args>(args)...);
    }

private:
    GameArena* room_;
};

/// A rule that a hero, a rage skill, a piece of equipment, a buff or a story task adds to the game.
/// By itself it is a marker, which other rules look for by name.
class GameSkill : public GameObject {
public:
    /// The levels of a rage skill.
    static constexpr int kNormal = 1;
    static constexpr int kEnhanced = 2;

    /// What the skill registry does with a skill in force, told without a dynamic cast.
    enum class Kind : std::uint8_t { Marker, Trigger, Distance, MaxCards };

    /// `name` must be a literal.
    explicit GameSkill(std::string_view name, Kind kind = Kind::Marker)
        : name_(name), kind_(kind) {}

    /// Null for an unknown id.
    static std::unique_ptr<GameSkill> createSkillFromID(SkillId id);
    /// The same, made by `maker`; null for an unknown id.
    static GameSkill* makeSkillFromID(SkillId id, const SkillMaker& maker);

    std::string_view objectName() const override { return name_; }
    /// The same name without the virtual call, for lookups in hot paths.
    std::string_view skillName() const { return name_; }
    /// Whether the seat could use the skill now.
    virtual bool isMeetTheConditions(const GamePlayer& /*seat*/) const { return true; }

    PROPERTY(int, Level, kNormal)

    SkillId getSkillID() const { return id_; }
    Kind kind() const { return kind_; }
    bool isEnhanced() const { return getLevel() == kEnhanced; }
    /// Null while no seat holds it.
    GamePlayer* getHolder() const { return holder_; }
    void setHolder(GamePlayer* holder) { holder_ = holder; }

private:
    friend class SkillRegistry;

    std::string_view name_;
    Kind kind_;
    /// Whether its game's registry holds it in force, kept by the registry.
    bool inForce_ = false;
    SkillId id_ = kSkillCount;
    GamePlayer* holder_ = nullptr;
};

/// A skill that reacts to events.
class TriggerSkill : public GameSkill {
public:
    /// `ownEvents` are those of `events` that it reacts to only when they are fired for its holder.
    TriggerSkill(std::string_view name, EventSet events, EventSet ownEvents = {})
        : GameSkill(name, Kind::Trigger), events_(events), ownEvents_(ownEvents) {}

    const EventSet& getEvents() const { return events_; }
    bool reactsOnlyForHolder(TriggerEvent event) const { return ownEvents_.contains(event); }
    /// Whether it takes part in events whoever holds it, if anybody; most take part only while a
    /// living seat holds them, and only in events fired for a seat.
    bool hearsEveryEvent() const { return hearsEveryEvent_; }
    /// The phases at whose start (`TriggerEvent::PhaseStarted`) or end (`PhaseEnded`) it may
    /// react, a bit for each: every phase, unless it says otherwise.
    std::uint8_t phaseStartsHeard() const { return phaseStartsHeard_; }
    std::uint8_t phaseEndsHeard() const { return phaseEndsHeard_; }
    /// True stops the step and the listeners behind this one.
    virtual bool trigger(LocalGame& game, const GameEvent& event) = 0;

protected:
    /// For rules that nobody holds: they take part in every event, whoever it is fired for.
    void hearEveryEvent() { hearsEveryEvent_ = true; }
    /// For a skill that does nothing at the start or the end of the other phases.
    void hearPhasesOnly(std::uint8_t starts, std::uint8_t ends) {
        phaseStartsHeard_ = starts;
        phaseEndsHeard_ = ends;
    }

private:
    EventSet events_;
    EventSet ownEvents_;
    bool hearsEveryEvent_ = false;
    std::uint8_t phaseStartsHeard_ = 0xFF;
    std::uint8_t phaseEndsHeard_ = 0xFF;
};

/// Changes the distances measured by every seat that holds a skill of its name.
class DistanceSkill final : public GameSkill {
public:
    DistanceSkill(std::string_view name, int correction)
        : GameSkill(name, Kind::Distance), correction_(correction) {}

    /// Follows the skills of `from` alone, whatever `to` is: the registry keeps the sums.
    int getCorrect(const GamePlayer& from, const GamePlayer& to) const;

private:
    int correction_;
};

/// Raises the number of cards that its holder is reckoned able to keep.
class MaxCardsSkill final : public GameSkill {
public:
    MaxCardsSkill(std::string_view name, int extra)
        : GameSkill(name, Kind::MaxCards), extra_(extra) {}

    int getExtra(const GamePlayer& seat) const { return &seat == getHolder() ? extra_ : 0; }

private:
    int extra_;
};

} // namespace grumbleton
