#include "rules/game/SkillRegistry.h"

#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {

SkillRegistry::SkillRegistry(LocalGame& game) : game_(game) {}

SkillRegistry::~SkillRegistry() = default;

GameSkill* SkillRegistry::createSkill(SkillId id) {
    std::unique_ptr<GameSkill> skill = GameSkill::createSkillFromID(id);
    return skill ? adopt(std::move(skill)) : nullptr;
}

GameSkill* SkillRegistry::adopt(std::unique_ptr<GameSkill> skill) {
    return owned_.emplace_back(std::move(skill)).get();
}

void SkillRegistry::addSkill(GameSkill& skill) {
    if (listContains(inForce_, &skill)) {
        return;
    }
    inForce_.push_back(&skill);
    if (auto* trigger = dynamic_cast<TriggerSkill*>(&skill)) {
        for (const TriggerEvent event : trigger->getEvents()) {
            auto& listeners = listeners_[static_cast<std::size_t>(event)];
            listeners.insert(listeners.begin(), trigger);
        }
    } else if (const auto* distance = dynamic_cast<DistanceSkill*>(&skill)) {
        distanceSkills_.push_back(distance);
    } else if (const auto* maxCards = dynamic_cast<MaxCardsSkill*>(&skill)) {
        maxCardsSkills_.push_back(maxCards);
    }
}

void SkillRegistry::removeSkill(GameSkill& skill) {
    if (!eraseFirst(inForce_, &skill)) {
        return;
    }
    if (const auto* trigger = dynamic_cast<TriggerSkill*>(&skill)) {
        for (const TriggerEvent event : trigger->getEvents()) {
            eraseFirst(listeners_[static_cast<std::size_t>(event)], trigger);
        }
    }
    eraseFirst(distanceSkills_, &skill);
    eraseFirst(maxCardsSkills_, &skill);
}

GameSkill* SkillRegistry::getSkill(SkillId id) const {
    const auto found = std::ranges::find(inForce_, id, &GameSkill::getSkillID);
    return found != inForce_.end() ? *found : nullptr;
}

std::span<TriggerSkill* const> SkillRegistry::callingOrder(const GameEvent& event,
                                                           CallingOrder& order) const {
    const auto& listeners = listeners_[static_cast<std::size_t>(event.type)];
    if (event.seat == nullptr || listeners.size() < 2) {
        for (TriggerSkill* skill : listeners) {
            order.push_back(skill);
        }
        return order.view();
    }
    const auto appendHeldBy = [&](const GamePlayer* holder) {
        for (TriggerSkill* skill : listeners) {
            if (skill->getHolder() == holder) {
                order.push_back(skill);
            }
        }
    };
    const GamePlayer* seat = event.seat;
    do {
        appendHeldBy(seat);
        seat = seat->getNext();
    } while (seat != event.seat);
    appendHeldBy(nullptr);
    return order.view();
}

bool SkillRegistry::dispatch(const GameEvent& event) {
    const auto& listeners = listeners_[static_cast<std::size_t>(event.type)];
    if (listeners.size() < 2) {
        // Most events have one listener or none, and need no order.
        TriggerSkill* skill = listeners.empty() ? nullptr : listeners.front();
        return skill != nullptr && !game_.getIsGameFinished() && skill->triggerable(event.seat) &&
               skill->trigger(game_, event);
    }
    // The order is taken before any skill is called, so one gained or lost meanwhile changes
    // nothing. It lives on the stack: a skill may fire an event of its own.
    CallingOrder order;
    for (TriggerSkill* skill : callingOrder(event, order)) {
        if (game_.getIsGameFinished()) {
            return false;
        }
        if (skill->triggerable(event.seat) && skill->trigger(game_, event)) {
            return true;
        }
    }
    return false;
}

int SkillRegistry::correctDistance(const GamePlayer& from, const GamePlayer& to) const {
    int sum = 0;
    for (const DistanceSkill* skill : distanceSkills_) {
        sum += skill->getCorrect(from, to);
    }
    return sum;
}

int SkillRegistry::correctPlayerMaxKeepCardCount(const GamePlayer& seat) const {
    int sum = 0;
    for (const MaxCardsSkill* skill : maxCardsSkills_) {
        if (skill->getHolder() == &seat) {
            sum += skill->getExtra(seat);
        }
    }
    return sum;
}

} // namespace grumbleton
