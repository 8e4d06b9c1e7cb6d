#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace grumbleton::engine {

/// The shape of most stock actions: at the start of each pass, `begin` reads what it needs from the
/// node and returns what to do with the progress, and optionally what to do at the end.
class Change : public IntervalAction {
public:
    struct Pass {
        std::function<void(float)> update;
        std::function<void()> stop;
    };

    Change(float duration, std::function<Pass(Node&)> begin)
        : IntervalAction(duration), begin_(std::move(begin)) {}

    void startWithTarget(Node* target) override { pass_ = begin_(*target); }
    void update(float progress) override {
        if (pass_.update) {
            pass_.update(progress);
        }
    }
    void stop() override {
        if (pass_.stop) {
            pass_.stop();
        }
    }

private:
    std::function<Pass(Node&)> begin_;
    Pass pass_;
};

} // namespace grumbleton::engine
