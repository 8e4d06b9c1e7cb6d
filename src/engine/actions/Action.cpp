/*
 * Maps elapsed time to progress for plain actions, and lets an Action be copied by value through a
 * stored cloning function that knows the concrete type.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"

namespace grumbleton::engine {

namespace {

class Nothing : public IntervalAction {
public:
    Nothing() : IntervalAction(0) {}
    void update(float) override {}
};

} // namespace

IntervalAction::IntervalAction(float duration) : duration_(std::max(0.0f, duration)) {}

void IntervalAction::seek(double seconds) {
    // A zero duration counts as finished at once, which also avoids dividing by it.
    const bool atEnd = duration_ == 0 || isDoneAt(seconds);
    update(atEnd ? 1.0f : static_cast<float>(std::max(0.0, seconds) / duration_));
}

bool IntervalAction::isDoneAt(double seconds) const {
    // An infinite duration is never reached, even at infinite seconds.
    return std::isfinite(duration_) && seconds + kTimeTolerance >= duration_;
}

Action::Action() = default;

Action::Action(const Action& other)
    : Action(other.behaviour_ ? other.copy_(*other.behaviour_) : Action()) {}

Action::Action(Action&& other) noexcept = default;

Action& Action::operator=(Action other) noexcept {
    std::swap(behaviour_, other.behaviour_);
    std::swap(copy_, other.copy_);
    return *this;
}

Action::~Action() = default;

IntervalAction* Action::operator->() const {
    // An empty action answers through one shared do-nothing object, so callers need no null test.
    static Nothing nothing;
    return behaviour_ ? behaviour_.get() : &nothing;
}

} // namespace grumbleton::engine
