#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace grumbleton::engine {

/// What a notice carries: a borrowed object of any type, or nothing.
class Payload {
public:
    Payload() = default;
    template <class T>
    explicit Payload(T* object) {
        if (object == nullptr) {
            return;
        }
        declared_ = {&typeid(T), object};
        if constexpr (std::is_polymorphic_v<T>) {
            actual_ = {&typeid(*object), dynamic_cast<const void*>(object)};
        }
    }

    /// The object, when T is the type it was posted as or its most derived type; else null.
    template <class T>
    T* as() const {
        return static_cast<T*>(find(typeid(T)));
    }

private:
    struct View {
        const std::type_info* type = nullptr;
        const void* address = nullptr;
    };

    void* find(const std::type_info& type) const;

    View declared_;
    View actual_;
};

/// Synchronous notices by name, on the main thread. Observers are called in the order in which
/// they were added, and are held weakly. One added during a post does not get that post; one
/// removed during it is not called any more.
class NotificationCenter {
public:
    static NotificationCenter& shared();

    /// `handler` is a member of `target` or a lambda, and takes nothing, `const T&`, `T&` or `T*`,
    /// T being the payload's type (see Payload::as). With any other payload a pointer is null, and
    /// a handler taking a reference is skipped with an error in the log. A second registration of
    /// the same target and name is ignored.
    template <class Target, class Handler>
    void addObserver(Target* target, std::string_view name, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            add(target, name, receiver(bound(target, handler)));
        } else {
            add(target, name, receiver(std::function{std::move(handler)}));
        }
    }
    void removeObserver(const Trackable* target, std::string_view name);
    void removeAllObservers(const Trackable* target);
    bool hasObserver(std::string_view name) const;

    void post(std::string_view name, const Payload& payload = {});
    /// Observers borrow `object`, which may be null, for the duration of the call.
    template <class T>
    void post(std::string_view name, T* object) {
        post(name, Payload(object));
    }

    void clear();

private:
    /// Returns false when the payload does not fit.
    using Receiver = std::function<bool(const Payload&)>;
    struct Observer;

    template <class Target, class Result, class Owner, class... Parameter>
    static std::function<Result(Parameter...)> bound(Target* target,
                                                     Result (Owner::*member)(Parameter...)) {
        return [target, member](Parameter... value) { return (target->*member)(value...); };
    }

    template <class Result>
    static Receiver receiver(std::function<Result()> handler) {
        return [handler](const Payload&) {
            handler();
            return true;
        };
    }

    template <class Result, class Parameter>
    static Receiver receiver(std::function<Result(Parameter)> handler) {
        return [handler](const Payload& payload) {
            if constexpr (std::is_pointer_v<Parameter>) {
                handler(payload.as<std::remove_pointer_t<Parameter>>());
                return true;
            } else {
                auto* object = payload.as<std::remove_reference_t<Parameter>>();
                if (object != nullptr) {
                    handler(*object);
                }
                return object != nullptr;
            }
        };
    }

    void add(const Trackable* target, std::string_view name, Receiver receive);

    std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>> observers_;
};

} // namespace grumbleton::engine
