#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace grumbleton::engine {

/// An operation aimed at a target that is held weakly. Calling does nothing when the callback is
/// empty or the target is gone, and a callback may replace or destroy itself while it runs.
///
///     button->setOnClick({this, &Shop::buy});          // buy(Node*) or buy()
///     button->setOnClick({this, [this, id] { buy(id); }});
///
/// The operation takes either all the arguments or none.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Trackable*, std::nullptr_t) {}

    template <class Target, class Operation>
    Callback(Target* target, Operation operation) {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            if (operation == nullptr) {
                return;
            }
            if constexpr (std::is_invocable_v<Operation, Target*, Arguments...>) {
                store(
                    [target, operation](Arguments... values) { (target->*operation)(values...); });
            } else {
                store([target, operation](Arguments...) { (target->*operation)(); });
            }
        } else {
            store(std::move(operation));
        }
        alive_ = target->lifeFlag();
    }

    /// Without a target: only for a function whose captures outlive the callback's holder.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && !std::is_member_pointer_v<Function> &&
             (std::is_invocable_v<Function&, Arguments...> || std::is_invocable_v<Function&>))
        Callback(Function function) {
        store(std::move(function));
    }

    /// Whether calling would do anything.
    explicit operator bool() const { return function_ && (!alive_ || *alive_); }

    void operator()(Arguments... values) const {
        if (*this) {
            const auto running = function_;
            (*running)(values...);
        }
    }

private:
    using Stored = std::function<void(Arguments...)>;

    template <class Function>
    void store(Function function) {
        if constexpr (std::is_invocable_v<Function&, Arguments...>) {
            function_ = std::make_shared<Stored>(Stored(std::move(function)));
        } else {
            function_ = std::make_shared<Stored>(
                Stored([inner = std::move(function)](Arguments...) mutable { inner(); }));
        }
    }

    std::shared_ptr<Stored> function_;
    std::shared_ptr<const bool> alive_;
};

class Node;

/// What widgets call, passing themselves.
using NodeCallback = Callback<Node*>;

} // namespace grumbleton::engine
