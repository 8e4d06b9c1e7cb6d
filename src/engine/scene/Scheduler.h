#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"

namespace grumbleton::engine {

/// Tells a node's timers apart: a member operation or a name.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}
    TimerKey(std::string_view name) : bytes_(name) {}
    TimerKey(std::string name) : bytes_(std::move(name)) {}
    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(Member member)
        : bytes_(reinterpret_cast<const char*>(&member), sizeof member) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

/// Receives the seconds since the timer was armed or last fired; may also take nothing.
using TimerCallback = Callback<float>;

/// Runs the timers of all nodes. Screens use the operations of Node instead.
class Scheduler {
public:
    static constexpr int kForever = -1;

    struct Timer {
        Node* owner = nullptr; ///< Null once the timer is over.
        TimerKey key;
        TimerCallback callback;
        float interval = 0;
        float due = 0;
        int repeatsLeft = 0;
        double waited = 0;
    };

    static Scheduler& shared();

    void add(std::shared_ptr<Timer> timer);
    /// Fixes the timers that the next `update` serves: those armed later wait for another frame.
    void beginFrame();
    void update(float seconds);
    void cancelAll();

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    std::size_t countThisFrame_ = 0;
};

} // namespace grumbleton::engine
