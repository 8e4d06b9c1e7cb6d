#pragma once

#include "engine/core/Geometry.h"

namespace grumbleton {

/// Where a dragged card is. The stand halo covers the whole play area; a card that can be
/// strengthened gets the rage halo above and the normal halo below instead.
enum class DropZone { None, Stand, Rage, Normal };

/// The halos that are up and take the card.
struct OpenZones {
    bool stand = false;
    bool rage = false;
    bool normal = false;
};

/// `offset` is measured from the middle of the table.
constexpr DropZone dropZoneAt(engine::Point offset, OpenZones open) {
    constexpr float kHandEdge = -100; // Below this only the play area's oval counts.
    constexpr float kRageEdge = 45;
    const float across = offset.x / 260;
    const float up = offset.y / 160;
    if (offset.y <= kHandEdge && across * across + up * up >= 1) {
        return DropZone::None;
    }
    if (offset.y >= kRageEdge ? open.rage : open.normal) {
        return offset.y >= kRageEdge ? DropZone::Rage : DropZone::Normal;
    }
    return open.stand ? DropZone::Stand : DropZone::None;
}

} // namespace grumbleton
