#pragma once

#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

/// "Touch to continue" on its strip at the bottom of the window. It appears as soon as it is added,
/// and takes no touches itself.
class ContinuePrompt : public Node {
public:
    enum class Look { Green, Gold };

    CREATABLE(ContinuePrompt);
    explicit ContinuePrompt(Look look);

    /// Fades away and removes itself.
    void disappear();

private:
    void onFrameEvent(Armature* strip, const std::string& event);

    std::string movementSuffix_;
    WeakRef<Armature> strip_;
    WeakRef<Node> label_;
};

} // namespace grumbleton
