/*
 * Runs the game thread's waits as one polling loop, which runs deferred tasks, tests a condition
 * and sleeps one tick. Pauses and signal waits differ only in their limit and condition. Tasks
 * from other threads pass through a locked queue.
 */
#include "rules/game/GameTimer.h"

#include "base/Clock.h"

namespace grumbleton {
namespace {

constexpr std::chrono::milliseconds kTick{100};

int ticksIn(float seconds) {
    return static_cast<int>(static_cast<double>(seconds) / 0.1);
}

} // namespace

void GameTimer::setPlayTime(float seconds) {
    // 15 seconds become 160 ticks with the grace second. A limit of -1 is never reached, because
    // ticks count up from 0.
    tickLimit_ = seconds > 0 ? ticksIn(seconds + 1) : static_cast<int>(seconds);
}

bool GameTimer::start(const std::function<bool()>& done) {
    return poll(tickLimit_, done);
}

void GameTimer::waitOnClock(float seconds) {
    const unsigned mark = signals_;
    poll(std::max(0, ticksIn(seconds)), [&] { return signals_ != mark; });
}

bool GameTimer::waitForSignal(unsigned mark) {
    return start([&] { return signals_ != mark; });
}

bool GameTimer::poll(int ticks, const std::function<bool()>& done) {
    for (int tick = 0; !isGameOver(); ++tick) {
        runDeferred();
        if (done()) {
            return true;
        }
        // Tested after `done`, so even a limit of 0 gives the condition one chance.
        if (clock_ == nullptr || tick == ticks) {
            break;
        }
        clock_->sleepFor(kTick, gameOver_.get_token());
    }
    return false;
}

void GameTimer::defer(std::function<void()> task) {
    const std::scoped_lock lock(deferredMutex_);
    deferred_.push_back(std::move(task));
    anyDeferred_.store(true, std::memory_order_release);
}

void GameTimer::runDeferred() {
    if (!anyDeferred_.load(std::memory_order_acquire)) {
        return;
    }
    // The tasks run after the lock is released, so a task may itself call `defer`; that one waits
    // for the next poll.
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(deferredMutex_);
        tasks.swap(deferred_);
        anyDeferred_.store(false, std::memory_order_relaxed);
    }
    for (const auto& task : tasks) {
        task();
    }
}

} // namespace grumbleton
