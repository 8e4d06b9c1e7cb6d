#pragma once

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// Shows that a game has cost energy: an icon rises above a point and bursts. It blocks touches
/// for a second and then removes itself. At the zero point it shows nothing.
class EnergyConsumeMainAnimationLayer : public DialogLayer {
public:
    CREATABLE(EnergyConsumeMainAnimationLayer);
    explicit EnergyConsumeMainAnimationLayer(Point point);

protected:
    bool onInitDialog() override;

private:
    void raiseIcon(Point start);
    void burstAt(Point position);
    void energyConsumptionAnimationFinishAperture() { removeFromParent(); }

    Point point_;
};

} // namespace grumbleton
