/*
 * Builds actions out of other actions by handing each member its share of the elapsed time.
 * Whether driven by update or by seek, a composite ends up in its advance method, which moves its
 * members and learns from each whether its pass is over. Members start lazily and stop as soon as
 * they finish; starting a composite stores the target and resets its progress, and stopping it
 * reaches the members still running.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"

namespace grumbleton::engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// An action inside a composite, which starts when it is first advanced.
class Member {
public:
    explicit Member(Action action) : action_(std::move(action)) {}

    float duration() const { return action_.getDuration(); }

    /// True when the pass is over and the composite may go on.
    bool advance(Node* target, double seconds) {
        // A callback in an earlier member may have stopped the whole run; answering false here
        // keeps the following members from starting.
        if (ActionManager::shared().isInterrupted()) {
            return false;
        }
        if (!std::exchange(started_, true)) {
            action_->startWithTarget(target);
        }
        action_->seek(seconds);
        if (!action_->isDoneAt(seconds)) {
            return false;
        }
        // Stopping clears the started flag, so another advance begins a new pass. Repeat relies on
        // this, while the other composites must remember which members are done.
        stop();
        return true;
    }

    void stop() {
        if (std::exchange(started_, false)) {
            action_->stop();
        }
    }

private:
    Action action_;
    bool started_ = false;
};

class Composite : public IntervalAction {
public:
    Composite(float duration, std::vector<Action> actions) : IntervalAction(duration) {
        members_.reserve(actions.size());
        for (Action& action : actions) {
            members_.emplace_back(std::move(action));
        }
    }

    // Turns progress back into time, which is what members are advanced by: 0.5 of a 4 second
    // composite is 2 seconds.
    void update(float progress) final { seek(static_cast<double>(progress) * getDuration()); }

    /// At the end every member must finish, however their durations were rounded.
    void seek(double seconds) final { advance(isDoneAt(seconds) ? kEndless : seconds); }

    void stop() final {
        for (Member& member : members_) {
            member.stop();
        }
    }

protected:
    virtual void advance(double seconds) = 0;

    std::vector<Member> members_;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        current_ = 0;
        currentStart_ = 0;
    }

private:
    void advance(double seconds) override {
        // Each member sees the time since its own start, and one call may pass through several.
        // With members of 0.5 and 1 second, a call at 0.7 finishes the first, moves the start to
        // 0.5 and takes the second to 0.2.
        while (current_ < members_.size() &&
               members_[current_].advance(getTarget(), seconds - currentStart_)) {
            currentStart_ += members_[current_++].duration();
        }
    }

    std::size_t current_ = 0;
    double currentStart_ = 0;
};

class Spawn : public Composite {
public:
    using Composite::Composite;

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        finished_.assign(members_.size(), false);
    }

private:
    void advance(double seconds) override {
        for (std::size_t index = 0; index < members_.size(); ++index) {
            // A finished member is skipped, as advancing it again would restart it.
            if (!finished_[index]) {
                finished_[index] = members_[index].advance(getTarget(), seconds);
            }
        }
    }

    std::vector<bool> finished_;
};

class Repeat : public Composite {
public:
    Repeat(float duration, Action action, double times)
        : Composite(duration, actionList(std::move(action))), times_(times) {}

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        passes_ = 0;
    }

private:
    void advance(double seconds) override {
        constexpr float kShortestPass = 0.001f;
        Member& member = members_.front();
        if (std::isinf(times_) && member.duration() < kShortestPass) {
            // Endless passes that take no time would never return: make one each frame.
            member.advance(getTarget(), kEndless);
            return;
        }
        // With passes of 0.5 seconds, three times, a call at 1.2 completes two passes and takes
        // the third to 0.2. The end of a finite repeat arrives as infinite seconds, which
        // completes the remaining passes until the count stops the loop.
        while (passes_ < times_ &&
               member.advance(getTarget(), seconds - passes_ * member.duration())) {
            ++passes_;
        }
    }

    double times_;
    double passes_ = 0;
};

class Speed : public Composite {
public:
    Speed(float duration, Action action, float factor)
        : Composite(duration, actionList(std::move(action))), factor_(factor) {}

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        finished_ = false;
    }

private:
    void advance(double seconds) override {
        // The short circuit keeps a finished member from starting over.
        finished_ = finished_ || members_.front().advance(getTarget(), seconds * factor_);
    }

    float factor_;
    bool finished_ = false;
};

bool isEndless(const Action& action) {
    return std::isinf(action.getDuration());
}

} // namespace

Action sequence(std::vector<Action> actions) {
    // One endless member makes the sum infinite, so the sequence is endless too.
    double total = 0;
    for (const Action& action : actions) {
        total += action.getDuration();
    }
    return Sequence(static_cast<float>(total), std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    float longest = 0;
    for (const Action& action : actions) {
        longest = std::max(longest, action.getDuration());
    }
    return Spawn(longest, std::move(actions));
}

Action repeat(Action action, int times) {
    if (times < 1) {
        return {};
    }
    // An action that never ends has no second pass, so it is returned unwrapped.
    if (isEndless(action)) {
        return action;
    }
    const float duration = action.getDuration() * static_cast<float>(times);
    return Repeat(duration, std::move(action), times);
}

Action repeatForever(Action action) {
    if (isEndless(action)) {
        return action;
    }
    return Repeat(kEndless, std::move(action), kEndless);
}

Action speed(Action action, float factor) {
    // An action of 2 seconds at factor 4 takes 0.5. A factor of 0 or less skips the division and
    // gives an endless action that holds the member's clock at 0.
    const float duration = factor > 0 ? action.getDuration() / factor : kEndless;
    return Speed(duration, std::move(action), std::max(0.0f, factor));
}

void stopAllActionsEverywhere() {
    ActionManager::shared().stopAll();
}

} // namespace grumbleton::engine
