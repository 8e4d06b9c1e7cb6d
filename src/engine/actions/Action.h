#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace grumbleton::engine {

class Node;

/// The behaviour of an action. Subclass it (keeping it copyable) and hand an instance to
/// `runAction` or any composite: `node->runAction(ShakeAction(0.8f, 3))`.
class IntervalAction {
public:
    explicit IntervalAction(float duration);
    IntervalAction(const IntervalAction&) = default;
    virtual ~IntervalAction() = default;

    /// Seconds; infinite for an endless action.
    float getDuration() const { return duration_; }

    /// Called before each pass. An override calls the base first.
    virtual void startWithTarget(Node* target) { target_ = target; }
    /// `progress` runs from 0 to exactly 1; an easing may take it outside on the way.
    virtual void update(float progress) = 0;
    /// Called after each pass, and when a pass is cut short.
    virtual void stop() {}

    /// Moves to a time since the start. Composites override this, as they may be endless.
    virtual void seek(double seconds);
    /// Whether the action is over at that time.
    bool isDoneAt(double seconds) const;

protected:
    Node* getTarget() const { return target_; }

private:
    float duration_;
    Node* target_ = nullptr;
};

/// An action as a value: copy it, keep it in a member, run it on many nodes. Each run works on its
/// own copy. A default one does nothing and takes no time.
class Action {
public:
    Action();
    template <std::derived_from<IntervalAction> Behaviour>
    Action(Behaviour behaviour)
        : behaviour_(std::make_unique<Behaviour>(std::move(behaviour))),
          copy_([](const IntervalAction& original) {
              return Action(static_cast<const Behaviour&>(original));
          }) {}
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// False for a default action.
    explicit operator bool() const { return behaviour_ != nullptr; }
    float getDuration() const { return (*this)->getDuration(); }
    IntervalAction* operator->() const;

private:
    std::unique_ptr<IntervalAction> behaviour_;
    Action (*copy_)(const IntervalAction&) = nullptr;
};

} // namespace grumbleton::engine
