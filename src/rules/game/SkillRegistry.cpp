#include "rules/game/SkillRegistry.h"

#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// Room for the skills of a full table's heroes, equipment and rage skills.
constexpr std::size_t kUsualSkills = 64;

} // namespace

SkillRegistry::SkillRegistry(LocalGame& game)
    : game_(game), listeners_([this]<std::size_t... kEvent>(std::index_sequence<kEvent...>) {
          return std::array<Listeners, kTriggerEventCount>{
              ((void)kEvent, Listeners(&listenerArena_))...};
      }(std::make_index_sequence<kTriggerEventCount>())) {
    owned_.reserve(kUsualSkills);
    inForce_.reserve(kUsualSkills);
}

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
        trigger->getEvents().forEach([&](TriggerEvent event) {
            auto& listeners = listeners_[static_cast<std::size_t>(event)];
            if (listeners.capacity() == 0) {
                // Room for the listeners that a full table's heroes bring, in one allocation.
                listeners.reserve(kMaxSeats);
            }
            listeners.insert(listeners.begin(), trigger);
        });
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
        trigger->getEvents().forEach([&](TriggerEvent event) {
            eraseFirst(listeners_[static_cast<std::size_t>(event)], trigger);
        });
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
    // Each listener's holder counted round the table from the event's seat, with the skills that
    // nobody holds after every seat; then a counting sort by that, which keeps the newest first
    // within a seat, in one pass each way however many seats there are.
    const std::array<std::uint8_t, kMaxSeats>& places = seatPlaces();
    const auto seats = static_cast<int>(placedSeats_);
    const int start = places[static_cast<std::size_t>(event.seat->getSeatNum())];
    const auto roundFromStart = [&](const TriggerSkill* skill) {
        const GamePlayer* holder = skill->getHolder();
        if (holder == nullptr) {
            return seats;
        }
        const int place = places[static_cast<std::size_t>(holder->getSeatNum())] - start;
        return place < 0 ? place + seats : place;
    };
    std::array<std::uint16_t, kMaxSeats + 2> firsts{};
    for (const TriggerSkill* skill : listeners) {
        ++firsts[static_cast<std::size_t>(roundFromStart(skill)) + 1];
    }
    for (std::size_t place = 1; place < firsts.size(); ++place) {
        firsts[place] += firsts[place - 1];
    }
    const std::span<TriggerSkill*> sorted = order.reset(listeners.size());
    for (TriggerSkill* skill : listeners) {
        sorted[firsts[static_cast<std::size_t>(roundFromStart(skill))]++] = skill;
    }
    return sorted;
}

const std::array<std::uint8_t, kMaxSeats>& SkillRegistry::seatPlaces() const {
    const SeatList& seats = game_.getAllPlayers();
    for (; placedSeats_ < seats.size(); ++placedSeats_) {
        seatPlaces_.at(static_cast<std::size_t>(seats[placedSeats_]->getSeatNum())) =
            static_cast<std::uint8_t>(placedSeats_);
    }
    return seatPlaces_;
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
