/*
 * Runs a benchmark's body inside the game's window and times frames there. `inWindow` wraps the
 * body in an application that calls it once at launch, then ends the director. Within it,
 * `measureFrames` steps the stage and calls `draw` once an iteration, keeping wall and processor
 * times apart until the counters are set after the loop.
 */
#include "bench/Frames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/window/Display.h"
#include "foundation/Engine.h"

namespace grumbleton {
namespace {

class OneTaskApplication final : public Application {
public:
    explicit OneTaskApplication(const std::function<void()>& task) : task_(task) {}

    bool applicationDidFinishLaunching() override {
        task_();
        Director::shared().end();
        return true;
    }

private:
    // A reference, not a copy: the function must outlive the application, as `body` does in
    // `inWindow`.
    const std::function<void()>& task_;
};

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Needs at least one value. The index rounds down: for 300 values, the 99th percentile is at 299 *
// 99 / 100 = 296, and the 100th is the largest.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

} // namespace

void inWindow(benchmark::State& state, const std::function<void()>& body) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    OneTaskApplication application(body);
    WindowOptions options;
    if (const char* size = std::getenv("BENCH_WINDOW"); size != nullptr) {
        // A text that gives only a width, such as "800", leaves the height at its default.
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    }
    if (Director::shared().run(application, options) != EXIT_SUCCESS) {
        state.SkipWithError("needs a display: scripts/measure makes one");
    }
}

int showFrame() {
    Director& director = Director::shared();
    director.getDisplay()->present(director.getRunningScene(), winSize());
    return director.getDrawCallCount();
}

void measureFrames(benchmark::State& state, Harness& stage, const std::function<int()>& draw) {
    std::vector<double> taken;
    std::vector<double> worked;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        const double start = millisecondsOn(CLOCK_MONOTONIC);
        // Counts this thread alone, so waiting and the work of other threads are left out.
        const double workStart = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        stage.step();
        mostDrawCalls = std::max(mostDrawCalls, draw());
        taken.push_back(millisecondsOn(CLOCK_MONOTONIC) - start);
        worked.push_back(millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - workStart);
    }
    state.counters["p99_ms"] = percentile(taken, 99);
    state.counters["fps"] = {static_cast<double>(taken.size()), benchmark::Counter::kIsRate};
    // Unlike the others, this shows a stall even on a busy machine.
    state.counters["worst_cpu_ms"] = percentile(worked, 100);
    state.counters["draw_calls"] = mostDrawCalls;
}

} // namespace grumbleton
