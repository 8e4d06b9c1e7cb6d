/*
 * Steps the running actions once per update and drops the finished ones afterwards; a null target
 * marks a run as over.
 */
#include "engine/actions/ActionManager.h"

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

void ActionRun::stop() {
    // Clearing the target first makes a second stop do nothing, even one made from within the
    // action's own stop.
    if (std::exchange(target, nullptr) != nullptr) {
        action->stop();
    }
}

ActionManager& ActionManager::shared() {
    return *Singleton<ActionManager>::getInstance();
}

void ActionManager::add(std::shared_ptr<ActionRun> run) {
    runs_.push_back(std::move(run));
}

void ActionManager::update(float seconds) {
    const std::size_t count = runs_.size();
    for (std::size_t index = 0; index < count; ++index) {
        ActionRun& run = *runs_[index];
        if (run.target == nullptr || !run.target->isRunning() || run.target->areActionsPaused()) {
            continue;
        }
        // Holds the node while its callbacks run, as they may release it.
        const Ref<Node> target = run.target;
        run.elapsed += seconds;
        current_ = &run;
        run.action->seek(run.elapsed);
        current_ = nullptr;
        if (run.action->isDoneAt(run.elapsed)) {
            run.stop();
        }
    }
    std::erase_if(runs_, [](const auto& run) { return run->target == nullptr; });
}

void ActionManager::stopAll() {
    // Iterates over a copy, because a stop may add runs and reallocate the list.
    for (const auto& run : std::vector(runs_)) {
        run->stop();
    }
}

} // namespace grumbleton::engine
