#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace grumbleton::engine {

/// Rounding must not make a wait of a whole number of frames take one more.
inline constexpr double kTimeTolerance = 1e-4;

/// One action running on one node.
struct ActionRun {
    Node* target = nullptr; ///< Null once the run is over.
    Action action;
    int tag = 0;
    double elapsed = 0;

    void stop();
};

/// Advances the actions of all nodes, oldest first. Screens use the operations of Node instead.
class ActionManager {
public:
    static ActionManager& shared();

    void add(std::shared_ptr<ActionRun> run);
    /// Actions started meanwhile wait for the next frame.
    void update(float seconds);
    void stopAll();

    /// Whether the action being advanced was stopped by one of its own callbacks.
    bool isInterrupted() const { return current_ != nullptr && current_->target == nullptr; }

private:
    std::vector<std::shared_ptr<ActionRun>> runs_;
    const ActionRun* current_ = nullptr;
};

} // namespace grumbleton::engine
