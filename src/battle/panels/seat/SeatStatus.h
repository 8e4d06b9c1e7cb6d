#pragma once

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

/// What lies over the portrait: the auto-play, offline and dying markers, the target ring and the
/// label of a death.
class SeatStatus : public SeatPart {
public:
    using SeatPart::SeatPart;

    void trusteeship(bool on);
    void offline(bool on);
    void dying(bool on);
    void showTargetRing(bool isAlly);
    void removeTargetRing();

    void deadPic(float duration, float wait);
    void removeDeathLabel() { removeAndForget(deathLabel_); }
    void removeConnectionMarkers();

private:
    void showMarker(bool on, const UIData& entry, int tag);
    void touchHeroButton();
    void moveHeroButton();

    WeakRef<Sprite> deathLabel_;
    bool zoomed_ = false;
};

} // namespace grumbleton
