#pragma once

#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/seat/SeatCounters.h"
#include "battle/panels/seat/SeatEquipment.h"
#include "battle/panels/seat/SeatPhase.h"
#include "battle/panels/seat/SeatPortrait.h"
#include "battle/panels/seat/SeatRage.h"
#include "battle/panels/seat/SeatRole.h"
#include "battle/panels/seat/SeatSkillButton.h"
#include "battle/panels/seat/SeatStatus.h"

namespace grumbleton {

/// The components of a panel, in the order in which they add their pictures.
struct HeroLayer::Parts {
    explicit Parts(HeroLayer& panel);

    SeatPortrait portrait;
    SeatPhase phase;
    SeatRage rage;
    SeatCounters counters;
    SeatEquipment equipment;
    SeatRole role;
    SeatSkillButton skill;
    SeatStatus status;
    Ref<HeroBuffNode> judgeCards;
};

} // namespace grumbleton
