/*
 * Passes an answer from another thread to the waiting game through one slot under a mutex, with
 * the timer as the wake-up. expectAnswer must empty the slot before the prompt goes out, or an old
 * answer would be taken for the new one.
 */
#include "rules/game/AnswerMailbox.h"

#include <utility>

#include "rules/game/GameTimer.h"

namespace grumbleton {

void AnswerMailbox::post(Answer answer) {
    const std::scoped_lock lock(mutex_);
    slot_ = std::move(answer);
    timer_.signal();
}

void AnswerMailbox::playerOperationOver() {
    const std::scoped_lock lock(mutex_);
    if (waiting_ && !slot_) {
        slot_ = Cancelled{};
    }
    timer_.signal();
}

bool AnswerMailbox::isWaiting() const {
    const std::scoped_lock lock(mutex_);
    return waiting_ && !slot_;
}

unsigned AnswerMailbox::getPromptCount() const {
    const std::scoped_lock lock(mutex_);
    return promptCount_;
}

void AnswerMailbox::expectAnswer() {
    const std::scoped_lock lock(mutex_);
    ++promptCount_;
    slot_.reset();
}

Answer AnswerMailbox::awaitAnswer(GamePlayer&) {
    // The flag is set and the slot checked under one lock, so an answer posted before the wait
    // began is still seen.
    timer_.start([this] {
        const std::scoped_lock lock(mutex_);
        waiting_ = true;
        return slot_.has_value();
    });
    const std::scoped_lock lock(mutex_);
    waiting_ = false;
    // Taking the answer empties the slot; an empty slot means that time ran out.
    return std::exchange(slot_, std::nullopt).value_or(TimedOut{});
}

} // namespace grumbleton
