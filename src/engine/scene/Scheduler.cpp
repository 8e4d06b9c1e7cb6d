/*
 * Counts frame time for the timers of running nodes and calls those that fall due. Call beginFrame
 * before update: it drops timers without an owner and fixes how many the update serves.
 */
#include "engine/scene/Scheduler.h"

#include "base/Singleton.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

Scheduler& Scheduler::shared() {
    return *Singleton<Scheduler>::getInstance();
}

void Scheduler::add(std::shared_ptr<Timer> timer) {
    timers_.push_back(std::move(timer));
}

void Scheduler::beginFrame() {
    std::erase_if(timers_, [](const auto& timer) { return timer->owner == nullptr; });
    countThisFrame_ = timers_.size();
}

void Scheduler::update(float seconds) {
    // Goes by index because a callback may add timers and make the vector reallocate.
    for (std::size_t index = 0; index < countThisFrame_; ++index) {
        Timer& timer = *timers_[index];
        if (timer.owner == nullptr || !timer.owner->isRunning()) {
            continue;
        }
        timer.waited += seconds;
        if (timer.waited + kTimeTolerance < timer.due) {
            continue;
        }
        const Ref<Node> owner = timer.owner;
        if (timer.repeatsLeft == 0) {
            timer.owner = nullptr;
        } else if (timer.repeatsLeft > 0) {
            --timer.repeatsLeft;
        }
        timer.due = timer.interval;
        // Time past due is handed over, not carried on: with interval 1 and 1.3 waited, the
        // callback gets 1.3 and counting restarts at 0.
        timer.callback(static_cast<float>(std::exchange(timer.waited, 0)));
    }
}

void Scheduler::cancelAll() {
    for (const auto& timer : timers_) {
        timer->owner = nullptr;
    }
}

} // namespace grumbleton::engine
