/*
 * Turns rows of the skill tables into trigger skills and carries out their reactions.
 * createReactiveSkill looks up the row for an id and makes a ReactiveSkill that registers for the
 * row's events and phases. When an event arrives, trigger picks the matching reaction, wraps game,
 * skill and event in a SkillRun and calls the handler. Handlers affect the game by changing the
 * event's payload or through the SkillRun steps, which pass to the resolver, asker, piles and
 * broadcaster. A skill holds only a reference to its row, so the row has to outlive it.
 */
#include "rules/skills/ReactiveSkill.h"

#include "rules/cards/EquipCard.h"

namespace grumbleton {
namespace {

constexpr std::array<std::string_view, 4> kTutorialTasks{"11", "12", "13", "14"};

EventSet eventsOf(const SkillDefinition& definition) {
    EventSet events;
    for (const Reaction& reaction : definition.reactions) {
        events.add(reaction.event);
    }
    return events;
}

/// The events at which every reaction of the skill waits for its holder's own.
EventSet ownEventsOf(const SkillDefinition& definition) {
    // An event with both kinds of reaction must be heard for every seat, so it is left out. A row
    // with onAny(DamageAmountForTarget) and onOwn(DamageApplying) yields only DamageApplying.
    EventSet own;
    EventSet any;
    for (const Reaction& reaction : definition.reactions) {
        (reaction.holderOnly ? own : any).add(reaction.event);
    }
    EventSet only;
    own.forEach([&](TriggerEvent event) {
        if (!any.contains(event)) {
            only.add(event);
        }
    });
    return only;
}

/// The phases at whose start or end (`event`) a reaction of the row may fire: a reaction to the
/// start or end of a phase that names none fires at every one.
std::uint8_t phasesOf(const SkillDefinition& definition, TriggerEvent event) {
    std::uint8_t phases = 0;
    for (const Reaction& reaction : definition.reactions) {
        if (reaction.event == event) {
            // One bit per phase: phase 3 sets 1 << 3 = 8. The byte has room for phases 0 to 7; a
            // higher one would be lost in the cast. Rows without a reaction to the event give 0.
            phases |= reaction.phase ? static_cast<std::uint8_t>(1U << *reaction.phase) : 0xFF;
        }
    }
    return phases;
}

} // namespace

GameSkill* createReactiveSkill(SkillId id, const SkillMaker& maker) {
    // Static because the rows below, and every skill made from them, point into these tables.
    static const std::array tables{equipmentSkills(), heroSkills(), rageSkills(), storySkills()};
    // Each id to the first row that names it, in the order of the tables, with the events that
    // the row reacts to, worked out once for the program.
    struct Row {
        // Null marks an id that no table names.
        const SkillDefinition* definition = nullptr;
        EventSet events;
        EventSet ownEvents;
        std::uint8_t phaseStarts = 0;
        std::uint8_t phaseEnds = 0;
    };
    static const std::array<Row, kSkillCount> rows = [] {
        std::array<Row, kSkillCount> first{};
        for (const SkillTable& table : tables) {
            for (const SkillDefinition& definition : table) {
                for (const SkillId named : definition.ids) {
                    // The first row to name an id keeps it, so a later duplicate has no effect.
                    // Ids outside the array are skipped.
                    if (named < kSkillCount && first[named].definition == nullptr) {
                        first[named] = {&definition, eventsOf(definition), ownEventsOf(definition),
                                        phasesOf(definition, TriggerEvent::PhaseStarted),
                                        phasesOf(definition, TriggerEvent::PhaseEnded)};
                    }
                }
            }
        }
        return first;
    }();
    // The range test must come first, since it guards the index into rows.
    if (id >= kSkillCount || rows[id].definition == nullptr) {
        return nullptr;
    }
    const Row& row = rows[id];
    return maker.make<ReactiveSkill>(*row.definition, row.events, row.ownEvents, row.phaseStarts,
                                     row.phaseEnds);
}

// Works out the event sets and phases on each call. The definition is kept by reference, so a
// temporary must not be passed.
ReactiveSkill::ReactiveSkill(const SkillDefinition& definition)
    : ReactiveSkill(definition, eventsOf(definition), ownEventsOf(definition),
                    phasesOf(definition, TriggerEvent::PhaseStarted),
                    phasesOf(definition, TriggerEvent::PhaseEnded)) {}

ReactiveSkill::ReactiveSkill(const SkillDefinition& definition, EventSet events, EventSet ownEvents,
                             std::uint8_t phaseStarts, std::uint8_t phaseEnds)
    : TriggerSkill(definition.name, events, ownEvents), definition_(definition) {
    // Narrows phase events to the phases in the masks; trigger still compares the exact phase for
    // each reaction.
    hearPhasesOnly(phaseStarts, phaseEnds);
}

bool ReactiveSkill::trigger(LocalGame& game, const GameEvent& event) {
    // Only a story game has a task: the others pass the test without asking for it.
    if (definition_.silentInTutorial && game.playedType() == GameTypeStory &&
        listContains(kTutorialTasks, game.getStoryTaskID())) {
        return false;
    }
    for (const Reaction& reaction : definition_.reactions) {
        // A reaction that names a phase reads it from the event's seat, and SkillRun dereferences
        // both seat and holder, so a matching event needs both.
        if (reaction.event == event.type && (!reaction.holderOnly || event.seat == getHolder()) &&
            (!reaction.phase || event.seat->getPhase() == *reaction.phase)) {
            SkillRun run(game, *this, event);
            reaction.handler(run);
            // Returns after the first match, and true only if the handler called stop().
            return run.isStopped();
        }
    }
    return false;
}

void SkillRun::show() const {
    if (game.broadcaster().hearsCasts()) {
        show({&holder});
    }
}

void SkillRun::show(CallList<GamePlayer> targets, CallList<GameCard> cards) const {
    // The broadcaster takes cards before targets, the reverse of the order used here.
    game.broadcaster().broadcastPlayerCastedAbility(holder, skill, cards, targets);
}

// For Weapon and Armor the piece credited is the one the seat wears at the moment of the call, so
// count before it is removed.
void SkillRun::count(Tally tally, const GamePlayer& counted) const {
    GameStatData& statistics = game.getGameStatData();
    switch (tally) {
    case Tally::Hero:
        return statistics.AddPlayerHeroAbilityCount(counted);
    case Tally::Rage:
        return statistics.AddPlayerRageAbilityCount(counted);
    case Tally::Weapon:
        return statistics.AddPlayerEquipCount(counted, counted.getWeapon());
    case Tally::Armor:
        return statistics.AddPlayerEquipCount(counted, counted.getArmor());
    }
}

void SkillRun::announce(CallList<GamePlayer> targets, CallList<GameCard> cards) const {
    count();
    show(targets, cards);
}

void SkillRun::heal(int life) const {
    game.resolver().recoverHP(holder, {.amount = life, .who = &holder});
}

void SkillRun::gainRage(int rage) const {
    game.resolver().recoverRage(holder, {.amount = rage, .who = &holder});
}

void SkillRun::spendRage(int rage) const {
    // The loss is marked as a skill's cost, so handlers that look for the causes of enhanced
    // cards, such as strengthWaivesBash, pass it by.
    game.resolver().loseRage(holder, ChangeBySkillCost, rage);
}

std::optional<SkillAnswer> SkillRun::ask(GamePlayer* other) const {
    return game.asker().askForSkillInvoke(holder, {&skill, other, &event});
}

JudgeStruct SkillRun::judge(SkillJudgeCard::Kind kind, GamePlayer& judged) const {
    JudgeStruct judgement{.who = &judged,
                          .reason = game.piles().make<SkillJudgeCard>(kind, skill.getSkillID())};
    // The resolver works on the local struct, which is then returned with the outcome in it.
    game.resolver().judge(judgement);
    return judgement;
}

void SkillRun::takeCardsOf(GamePlayer& owner, int cards, std::string_view reason) const {
    // The holder does the choosing, from the owner's cards, and whatever comes back is moved to
    // the holder.
    const CardList chosen = game.asker().askForCardChosen(holder, {&owner, reason, cards});
    game.piles().moveCardFromPlayerToPlayer(chosen, owner, holder);
}

CardList SkillRun::intercept(bool (*wanted)(const GameCard*)) const {
    CardList& discards = event.get<ArrayGameObject>().cards;
    CardList taken;
    // Copies before erasing, as the cards would be gone otherwise. The test runs twice per card
    // and must answer the same both times. The caller has to put the returned cards somewhere,
    // because the discard no longer includes them.
    std::ranges::copy_if(discards, std::back_inserter(taken), wanted);
    std::erase_if(discards, wanted);
    return taken;
}

// A ready-made handler for rows that differ only in their amount. A row that gives none has 0.
void drawAmount(SkillRun& run) {
    run.announce();
    run.draw(run.amount());
}

bool involvesEquipment(const GameCard& card) {
    // Besides real equipment this accepts cards made by two skills, whose own type need not be
    // equipment.
    return card.getCardType() == CardTypeEquipment || isMadeBySkill(&card, SkillWeaponThrow) ||
           isMadeBySkill(&card, SkillEquipmentPocket);
}

int armamentCount(const GamePlayer& seat) {
    // Each test counts as 0 or 1, so the result runs from 0 to 2.
    return static_cast<int>(seat.getWeapon() != nullptr) +
           static_cast<int>(seat.getArmor() != nullptr);
}

} // namespace grumbleton
