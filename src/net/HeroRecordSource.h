#pragma once

#include "model/Asynchronous3V3Records.h"
#include "model/HeroRecords.h"

namespace grumbleton {

/// Supplies the parts of a received message that come from the player's own hero records.
///
/// The records belong to the main thread, so NotificationQueue asks just before it delivers the
/// message, when every earlier message has had its effect. An unknown hero leaves the zeros.
class HeroRecordSource {
public:
    virtual ~HeroRecordSource() = default;

    /// Sets each hero's level, experience and maximum experience before the gain.
    virtual void fillStatesBeforeGain(ArrayList<GameSingleHeroGotExpInfo>& gains) const = 0;
    /// Sets everything but each hero's id, slot and rage skill.
    virtual void fillOwnLineUp(ArrayList<Game3V3ModeSingleHeroInfo>& lineUp) const = 0;
};

} // namespace grumbleton
