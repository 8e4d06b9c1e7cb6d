#pragma once

#include <optional>

#include "rules/cards/SpecialCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {

class SkillRun;

/// The statistic that a use of a skill is counted in.
enum class Tally { Hero, Rage, Weapon, Armor };

/// What a skill does at one event.
struct Reaction {
    using Handler = void (*)(SkillRun&);

    TriggerEvent event{};
    Handler handler = nullptr;
    bool holderOnly = false;
    std::optional<GamePhase> phase{};
};

/// At an event fired for the holder.
inline Reaction onOwn(TriggerEvent event, Reaction::Handler handler) {
    return {event, handler, true};
}

/// At an event fired for any seat.
inline Reaction onAny(TriggerEvent event, Reaction::Handler handler) {
    return {event, handler, false};
}

/// When the holder has taken damage and lived.
inline Reaction onDamaged(Reaction::Handler handler) {
    return onOwn(TriggerEvent::DamageSuffered, handler);
}

/// When that phase of the holder starts, before the standard rules do its work.
inline Reaction atStartOf(GamePhase phase, Reaction::Handler handler) {
    return {TriggerEvent::PhaseStarted, handler, true, phase};
}

inline Reaction atEndOf(GamePhase phase, Reaction::Handler handler) {
    return {TriggerEvent::PhaseEnded, handler, true, phase};
}

/// A row of the skill tables.
struct SkillDefinition {
    IdList ids;
    std::string_view name;
    Tally tally = Tally::Hero;
    std::vector<Reaction> reactions{};
    /// A number that tells skills with the same reactions apart.
    int amount = 0;
    /// Sleeps through the first tutorial tasks, whose scripts leave no room for it.
    bool silentInTutorial = false;
};

using SkillTable = std::vector<SkillDefinition>;

SkillTable equipmentSkills();
SkillTable heroSkills();
SkillTable rageSkills();
SkillTable storySkills();

/// Null when no table has that id.
GameSkill* createReactiveSkill(SkillId id, const SkillMaker& maker);

/// A trigger skill that follows its row of a table.
class ReactiveSkill final : public TriggerSkill {
public:
    explicit ReactiveSkill(const SkillDefinition& definition);
    /// With the events that the row reacts to, those at which it waits for its holder's own, and
    /// the phases at whose start and end it may react, worked out beforehand.
    ReactiveSkill(const SkillDefinition& definition, EventSet events, EventSet ownEvents,
                  std::uint8_t phaseStarts, std::uint8_t phaseEnds);

    bool trigger(LocalGame& game, const GameEvent& event) override;
    const SkillDefinition& getDefinition() const { return definition_; }

    /// Kept between events and turns, for the skill's own use.
    PROPERTY(int, Counter)

private:
    const SkillDefinition& definition_;
};

/// One reaction of a skill to one event: what it can see, and the steps most skills are made of.
class SkillRun {
public:
    SkillRun(LocalGame& game, ReactiveSkill& skill, const GameEvent& event)
        : game(game), skill(skill), holder(*skill.getHolder()), seat(*event.seat), event(event) {}

    LocalGame& game;
    ReactiveSkill& skill;
    GamePlayer& holder;
    GamePlayer& seat; ///< The seat that the event was fired for.
    const GameEvent& event;

    // The payload, for events that carry that type.
    int& number() const { return event.get<IntGameObject>().value; }
    DamageStruct& damage() const { return event.get<DamageStruct>(); }
    CardUseStruct& use() const { return event.get<CardUseStruct>(); }
    DiscardGameObject& discard() const { return event.get<DiscardGameObject>(); }
    PropertyChanges& loss() const { return event.get<PropertyChanges>(); }
    BashEffectStruct& bash() const { return event.get<BashEffectStruct>(); }
    JudgeStruct& judgement() const { return event.get<JudgeStruct>(); }

    int amount() const { return skill.getDefinition().amount; }
    bool isHoldersTurn() const { return game.getCurrent() == &holder; }

    /// Has the table show the skill, aimed at the holder unless said otherwise.
    /// Shows the cast aimed at its holder; the list is made only when somebody hears it.
    void show() const;
    void show(CallList<GamePlayer> targets, CallList<GameCard> cards = {}) const;
    void count() const { count(skill.getDefinition().tally, holder); }
    void count(Tally tally, const GamePlayer& counted) const;
    /// Counts and shows.
    void announce() const {
        count();
        show();
    }
    void announce(CallList<GamePlayer> targets, CallList<GameCard> cards = {}) const;

    // These act on the holder.
    void draw(int cards) const { holder.drawCards(cards); }
    void heal(int life) const;
    void gainRage(int rage) const;
    void spendRage(int rage) const;

    /// Asks the holder whether to use the skill.
    std::optional<SkillAnswer> ask(GamePlayer* other) const;
    /// Makes a judgement for `judged`; one that cannot take place is not good.
    JudgeStruct judge(SkillJudgeCard::Kind kind, GamePlayer& judged) const;
    /// Lets the holder take cards from any zone of `owner`.
    void takeCardsOf(GamePlayer& owner, int cards, std::string_view reason) const;
    /// At CardsDiscarding: strikes the cards that pass `wanted` from the list, and returns them.
    CardList intercept(bool (*wanted)(const GameCard*)) const;

    /// Stops the step, and the listeners behind this skill.
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// Announces the skill and draws as many cards as its row's amount.
void drawAmount(SkillRun& run);

/// Equipment, or a skill's card that spends some.
bool involvesEquipment(const GameCard& card);
/// How many of a weapon and an armour the seat wears.
int armamentCount(const GamePlayer& seat);

} // namespace grumbleton
