#include "engine/core/Object.h"

#include <limits>
#include <vector>

#include "base/Singleton.h"

namespace grumbleton::engine {

namespace {

std::vector<ObjectHold>& frameObjects() {
    return *Singleton<std::vector<ObjectHold>>::getInstance();
}

} // namespace

Trackable::~Trackable() {
    expire();
}

std::shared_ptr<const bool> Trackable::lifeFlag() const {
    if (!alive_) {
        alive_ = std::make_shared<bool>(true);
    }
    return alive_;
}

void Trackable::expire() {
    if (alive_) {
        *alive_ = false;
    }
}

void Object::keepUntilEndOfFrame() {
    frameObjects().emplace_back(this);
}

void Object::releaseFrameObjects() {
    // Destructors may hand further objects to the frame.
    while (!frameObjects().empty()) {
        std::exchange(frameObjects(), {});
    }
}

bool Object::finishCreation() {
    keepUntilEndOfFrame();
    --references_;
    return init();
}

void Object::release() {
    if (--references_ == 0) {
        // A Ref that a destructor takes in passing must not destroy the object again.
        references_ = std::numeric_limits<int>::max() / 2;
        expire();
        delete this;
    }
}

} // namespace grumbleton::engine
