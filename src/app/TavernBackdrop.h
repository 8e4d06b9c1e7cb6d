#pragma once

#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// The taproom behind the login screen and the main menu: nine layers around the window's centre,
/// four of them alive.
class TavernBackdrop : public Layer {
public:
    CREATABLE(TavernBackdrop);
    TavernBackdrop();
    ~TavernBackdrop() override;

    /// Back to front.
    const std::vector<Node*>& getLayers() const { return layers_; }

    /// Shifts the layers with the device's tilt, the near ones farthest. No host reports one yet.
    void didAccelerate(Point acceleration);

private:
    std::vector<Node*> layers_;
};

} // namespace grumbleton
