#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace grumbleton::engine {

/// Points at the listener of a widget. One that is also a node (or any Trackable) is held weakly;
/// any other must outlive the widget.
template <class Interface>
class Delegate {
public:
    Delegate() = default;
    Delegate(Interface* listener) : listener_(listener) {
        if (const auto* trackable = dynamic_cast<const Trackable*>(listener)) {
            alive_ = trackable->lifeFlag();
        }
    }

    Interface* get() const { return !alive_ || *alive_ ? listener_ : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Interface* listener_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace grumbleton::engine
