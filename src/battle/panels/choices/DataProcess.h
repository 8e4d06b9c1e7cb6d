#pragma once

#include "foundation/Engine.h"
#include "model/GameEnums.h"

namespace grumbleton {

/// Counts down the seconds left for a choice, on a plate with the chooser's role. It only shows the
/// time, and stays at 0.
class DataProcess : public Node {
public:
    CREATABLE(DataProcess);
    /// With `teamPicture` the plate shows the role's side.
    DataProcess(int seconds, GameRole role, bool teamPicture);

private:
    void tick();
    void showSeconds();

    int seconds_;
    Point captionPosition_;
    WeakRef<Label> number_;
};

} // namespace grumbleton
