#pragma once

#include "net/HeroRecordSource.h"

namespace grumbleton {

/// Completes received messages from the client's own hero tables.
class LocalHeroRecords final : public HeroRecordSource {
public:
    void fillStatesBeforeGain(ArrayList<GameSingleHeroGotExpInfo>& gains) const override;
    void fillOwnLineUp(ArrayList<Game3V3ModeSingleHeroInfo>& lineUp) const override;
};

} // namespace grumbleton
