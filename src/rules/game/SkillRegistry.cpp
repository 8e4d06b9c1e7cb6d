#include "rules/game/SkillRegistry.h"

#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// Room for the skills of a full table's heroes, equipment and rage skills.
constexpr std::size_t kUsualSkills = 64;

/// Whether the skill takes part in an event fired for `seat`.
bool heard(const TriggerSkill& skill, const GamePlayer* seat) {
    if (skill.hearsEveryEvent()) {
        return true;
    }
    const GamePlayer* holder = skill.getHolder();
    return seat != nullptr && holder != nullptr && holder->isAlive();
}

} // namespace

/// An event's order of listeners, walked in the live list while it stays as it was, and in a copy
/// of it taken as soon as a skill is gained or lost that listens to the event. From the event's
/// seat round the table, then the skills that nobody holds.
class SkillRegistry::Walk {
public:
    Walk(SkillRegistry& registry, TriggerEvent type, const Listeners& listeners, int place)
        : registry_(registry),
          outer_(registry.walks_),
          type_(type),
          live_(listeners.byPlace.data()),
          count_(listeners.byPlace.size()),
          start_(listeners.firsts[static_cast<std::size_t>(place)]),
          held_(listeners.firsts[kUnheld]),
          fromStart_(held_ - start_),
          wrapEnd_(held_) {
        if (listeners.heardAbroad == 0) {
            // The other seats' listeners would all be passed over: the seat's own, then the
            // skills that nobody holds.
            fromStart_ = listeners.firsts[static_cast<std::size_t>(place) + 1] - start_;
            wrapEnd_ = fromStart_;
            shift_ = held_ - fromStart_;
            count_ = fromStart_ + (count_ - held_);
        }
        registry.walks_ = this;
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { registry_.walks_ = outer_; }

    std::size_t size() const { return count_; }
    const Listener& operator[](std::size_t step) const {
        return live_ != nullptr ? live_[indexOf(step)] : kept_.view()[step];
    }

    /// Copies the order of each walk of that event under way, this one and those it is inside.
    void keep(TriggerEvent type) {
        for (Walk* walk = this; walk != nullptr; walk = walk->outer_) {
            if (walk->type_ == type && walk->live_ != nullptr) {
                const std::span<Listener> kept = walk->kept_.reset(walk->count_);
                for (std::size_t step = 0; step < walk->count_; ++step) {
                    kept[step] = walk->live_[walk->indexOf(step)];
                }
                walk->live_ = nullptr;
            }
        }
    }

private:
    std::size_t indexOf(std::size_t step) const {
        if (step < fromStart_) {
            return start_ + step;
        }
        return step < wrapEnd_ ? step - fromStart_ : step + shift_;
    }

    SkillRegistry& registry_;
    Walk* outer_;
    TriggerEvent type_;
    /// Null once the order is kept.
    const Listener* live_;
    std::size_t count_;
    std::size_t start_;
    std::size_t held_;
    /// The listeners from the event's seat to the last seat, or of that seat alone.
    std::size_t fromStart_;
    /// Where the seats before the event's end, and how far on the unheld ones lie, in steps.
    std::size_t wrapEnd_;
    std::size_t shift_ = 0;
    CallingOrder kept_;
};

SkillRegistry::SkillRegistry(LocalGame& game, EventSet watched)
    : game_(game), watched_(watched), listeners_{} {
    made_.reserve(kUsualSkills);
    inForce_.reserve(kUsualSkills);
}

SkillRegistry::~SkillRegistry() {
    for (GameSkill* skill : made_) {
        skill->~GameSkill();
    }
}

GameSkill* SkillRegistry::createSkill(SkillId id) {
    GameSkill* skill = GameSkill::makeSkillFromID(id, SkillMaker(&skillArena_));
    if (skill != nullptr) {
        made_.push_back(skill);
    }
    return skill;
}

GameSkill* SkillRegistry::adopt(std::unique_ptr<GameSkill> skill) {
    return owned_.emplace_back(std::move(skill)).get();
}

void SkillRegistry::addSkill(GameSkill& skill) {
    auto* trigger =
        skill.kind() == GameSkill::Kind::Trigger ? static_cast<TriggerSkill*>(&skill) : nullptr;
    if (skill.inForce_) {
        // A skill in force that another seat takes over moves to its new holder's place, and
        // keeps its age there.
        if (trigger != nullptr) {
            trigger->getEvents().forEach([&](TriggerEvent event) {
                if (const std::optional<std::uint32_t> age = stopListening(*trigger, event)) {
                    listen(*trigger, event, *age);
                }
            });
        }
        return;
    }
    inForce_.push_back(&skill);
    skill.inForce_ = true;
    if (trigger != nullptr) {
        const std::uint32_t age = nextAge_++;
        trigger->getEvents().forEach([&](TriggerEvent event) { listen(*trigger, event, age); });
    } else if (skill.kind() == GameSkill::Kind::Distance) {
        distanceSkills_.push_back(static_cast<const DistanceSkill*>(&skill));
        ++distanceChanges_;
    } else if (skill.kind() == GameSkill::Kind::MaxCards) {
        maxCardsSkills_.push_back(static_cast<const MaxCardsSkill*>(&skill));
    }
}

void SkillRegistry::removeSkill(GameSkill& skill) {
    if (!skill.inForce_) {
        return;
    }
    // A skill is in the list once, and the one that goes is most often among the last to come
    // (equipment, and a dead seat's skills from its last): it is sought from the end.
    auto last = inForce_.end();
    while (*--last != &skill) {
    }
    inForce_.erase(last);
    skill.inForce_ = false;
    switch (skill.kind()) {
    case GameSkill::Kind::Trigger: {
        const auto& trigger = static_cast<const TriggerSkill&>(skill);
        trigger.getEvents().forEach([&](TriggerEvent event) { stopListening(trigger, event); });
        break;
    }
    case GameSkill::Kind::Distance:
        eraseFirst(distanceSkills_, &skill);
        ++distanceChanges_;
        break;
    case GameSkill::Kind::MaxCards:
        eraseFirst(maxCardsSkills_, &skill);
        break;
    case GameSkill::Kind::Marker:
        break;
    }
}

void SkillRegistry::removeSkills(std::span<GameSkill* const> skills) {
    EventSet events;
    bool measuring = false;
    for (GameSkill* skill : skills) {
        if (!skill->inForce_) {
            continue;
        }
        skill->inForce_ = false;
        if (skill->kind() == GameSkill::Kind::Trigger) {
            events |= static_cast<const TriggerSkill*>(skill)->getEvents();
        } else {
            measuring = measuring || skill->kind() != GameSkill::Kind::Marker;
        }
    }
    const auto outOfForce = [](const GameSkill* skill) { return !skill->inForce_; };
    std::erase_if(inForce_, outOfForce);
    if (measuring) {
        std::erase_if(distanceSkills_, outOfForce);
        ++distanceChanges_;
        std::erase_if(maxCardsSkills_, outOfForce);
    }
    // Each event that any of them hears once, however many of them hear it.
    events.forEach([this](TriggerEvent event) { dropListenersOutOfForce(event); });
}

void SkillRegistry::dropListenersOutOfForce(TriggerEvent event) {
    Listeners& listeners = listeners_[static_cast<std::size_t>(event)];
    keepOrders(event);
    if (listeners.byPlace.eraseIf(
            [](const Listener& listener) { return !listener.skill->inForce_; }) == 0) {
        return;
    }
    recount(listeners);
    if (listeners.byPlace.empty() && !watched_.contains(event) && !rulesHear(event)) {
        heard_.remove(event);
    }
    notePhases(event);
}

void SkillRegistry::recount(Listeners& listeners) {
    listeners.firsts = {};
    listeners.reached = 0;
    listeners.heardAbroad = 0;
    for (const Listener& listener : listeners.byPlace) {
        ++listeners.firsts[listener.place + 1U];
        listeners.reached |= placesReached(listener);
        listeners.heardAbroad += !listener.ownOnly && listener.place != kUnheld ? 1 : 0;
    }
    for (std::size_t place = 1; place < listeners.firsts.size(); ++place) {
        listeners.firsts[place] += listeners.firsts[place - 1];
    }
}

void SkillRegistry::ListenerList::grow(GameArena& room) {
    // Room at first for the listeners that a full table's heroes bring.
    const std::size_t capacity = capacity_ == 0 ? kMaxSeats : 2 * capacity_;
    auto* grown = static_cast<Listener*>(room.take(capacity * sizeof(Listener), alignof(Listener)));
    std::copy_n(data_, size_, grown);
    // The room of a monotonic arena is given back with the registry, not block by block.
    data_ = grown;
    capacity_ = capacity;
}

void SkillRegistry::listen(TriggerSkill& skill, TriggerEvent event, std::uint32_t age) {
    keepOrders(event);
    Listeners& listeners = listeners_[static_cast<std::size_t>(event)];
    heard_.add(event);
    const GamePlayer* holder = skill.getHolder();
    const auto place = holder != nullptr ? static_cast<std::uint8_t>(holder->getPlace()) : kUnheld;
    std::size_t index = listeners.firsts[place];
    while (index < listeners.firsts[place + 1U] && listeners.byPlace[index].age > age) {
        ++index;
    }
    const bool ownOnly = skill.reactsOnlyForHolder(event);
    const Listener added{&skill, age, place, ownOnly};
    listeners.byPlace.insert(index, added, listenerArena_);
    listeners.reached |= placesReached(added);
    if (!ownOnly && place != kUnheld) {
        ++listeners.heardAbroad;
    }
    for (std::size_t later = place + 1U; later < listeners.firsts.size(); ++later) {
        ++listeners.firsts[later];
    }
    notePhases(event);
}

std::optional<std::uint32_t> SkillRegistry::stopListening(const TriggerSkill& skill,
                                                          TriggerEvent event) {
    Listeners& listeners = listeners_[static_cast<std::size_t>(event)];
    const auto found = std::ranges::find(listeners.byPlace, &skill, &Listener::skill);
    if (found == listeners.byPlace.end()) {
        return std::nullopt;
    }
    keepOrders(event);
    const Listener gone = *found;
    listeners.byPlace.erase(static_cast<std::size_t>(found - listeners.byPlace.begin()));
    listeners.reached = 0;
    for (const Listener& listener : listeners.byPlace) {
        listeners.reached |= placesReached(listener);
    }
    if (listeners.byPlace.empty() && !watched_.contains(event) && !rulesHear(event)) {
        heard_.remove(event);
    }
    if (!gone.ownOnly && gone.place != kUnheld) {
        --listeners.heardAbroad;
    }
    for (std::size_t later = gone.place + 1U; later < listeners.firsts.size(); ++later) {
        --listeners.firsts[later];
    }
    notePhases(event);
    return gone.age;
}

void SkillRegistry::putRulesInForce(TriggerSkill& rules) {
    if (rules.inForce_) {
        return;
    }
    inForce_.push_back(&rules);
    rules.inForce_ = true;
    rules_ = &rules;
    rulesEvents_ = rules.getEvents();
    rulesEvents_.forEach([this](TriggerEvent event) { heard_.add(event); });
    notePhases(TriggerEvent::PhaseStarted);
    notePhases(TriggerEvent::PhaseEnded);
}

void SkillRegistry::notePhasesOf(TriggerEvent event) {
    const auto& byPlace = listeners_[static_cast<std::size_t>(event)].byPlace;
    if (event == TriggerEvent::PhaseStarted) {
        // The others doing nothing at the start of those phases: the event would call the rules
        // there and nothing else that acts.
        std::uint8_t phases = 0;
        if (rulesHear(event) && !watched_.contains(event)) {
            phases = 0xFF;
            for (const Listener& listener : byPlace) {
                phases &= static_cast<std::uint8_t>(~listener.skill->phaseStartsHeard());
            }
        }
        rulesAlonePhases_ = phases;
    } else if (event == TriggerEvent::PhaseEnded) {
        phaseEndsHeard_ = rulesHear(event) ? rules_->phaseEndsHeard() : 0;
        for (const Listener& listener : byPlace) {
            phaseEndsHeard_ |= listener.skill->phaseEndsHeard();
        }
    }
}

void SkillRegistry::keepOrders(TriggerEvent event) {
    if (walks_ != nullptr) {
        walks_->keep(event);
    }
}

GameSkill* SkillRegistry::getSkill(SkillId id) const {
    const auto found = std::ranges::find(inForce_, id, &GameSkill::getSkillID);
    return found != inForce_.end() ? *found : nullptr;
}

bool SkillRegistry::dispatchToListeners(const GameEvent& event) {
    const Listeners& listeners = listeners_[static_cast<std::size_t>(event.type)];
    if (event.seat == nullptr) {
        return dispatchInOrderOfAge(event);
    }
    // A listener that reacts only for its holder is passed over at another seat's event: it
    // would do nothing there.
    const int place = event.seat->getPlace();
    const auto passedOver = [place](const Listener& listener) {
        return listener.ownOnly && listener.place != place;
    };
    const auto callOnly = [&](const Listener& only) {
        return !passedOver(only) && !game_.getIsGameFinished() && heard(*only.skill, event.seat) &&
               only.skill->trigger(game_, event);
    };
    if (listeners.byPlace.size() == 1) {
        return callOnly(listeners.byPlace.front());
    }
    if (listeners.heardAbroad == 0) {
        // A walk would visit the seat's own listeners and those that nobody holds: where that is
        // one listener, it is called as the only one.
        const std::size_t own = listeners.firsts[static_cast<std::size_t>(place) + 1] -
                                listeners.firsts[static_cast<std::size_t>(place)];
        const std::size_t unheld = listeners.byPlace.size() - listeners.firsts[kUnheld];
        if (own + unheld == 0) {
            return false;
        }
        if (own + unheld == 1) {
            return callOnly(
                own == 1 ? listeners.byPlace[listeners.firsts[static_cast<std::size_t>(place)]]
                         : listeners.byPlace.back());
        }
    }
    return dispatchRound(event, listeners, place);
}

bool SkillRegistry::dispatchRound(const GameEvent& event, const Listeners& listeners, int place) {
    // The order is that of the moment the event is fired, so a skill gained or lost meanwhile
    // changes nothing. A skill may fire an event of its own, which walks inside this one.
    Walk walk(*this, event.type, listeners, place);
    for (std::size_t step = 0; step < walk.size(); ++step) {
        const Listener& listener = walk[step];
        if (listener.ownOnly && listener.place != place) {
            continue;
        }
        if (game_.getIsGameFinished()) {
            return false;
        }
        if (heard(*listener.skill, event.seat) && listener.skill->trigger(game_, event)) {
            return true;
        }
    }
    return false;
}

bool SkillRegistry::dispatchInOrderOfAge(const GameEvent& event) {
    CallingOrder order(listeners_[static_cast<std::size_t>(event.type)].byPlace);
    const std::span<Listener> newestFirst = order.edit();
    std::ranges::sort(newestFirst, std::ranges::greater{}, &Listener::age);
    for (const Listener& listener : newestFirst) {
        if (game_.getIsGameFinished()) {
            return false;
        }
        if (heard(*listener.skill, event.seat) && listener.skill->trigger(game_, event)) {
            return true;
        }
    }
    return false;
}

int SkillRegistry::keptCorrection(const GamePlayer& from, const GamePlayer& to) const {
    // A distance skill corrects for the seats that hold a skill of its name.
    KeptCorrection& kept = corrections_[static_cast<std::size_t>(from.getPlace())];
    if (kept.distanceChanges != distanceChanges_ || kept.from != &from ||
        kept.skillsVersion != from.skillsVersion()) {
        kept = {&from, distanceChanges_, from.skillsVersion(), 0};
        for (const DistanceSkill* skill : distanceSkills_) {
            kept.sum += skill->getCorrect(from, to);
        }
    }
    return kept.sum;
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
