#pragma once

#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// A player's 3v3 record while a finger rests on their portrait: the name, the lordship and, for
/// the season's attacks and defences, the wins of the games and their rate. Whoever shows it places
/// it, tags it and removes it when the touch ends.
class Asynchronous3V3PlayerBattleLogInfoTipSprite : public NineSliceSprite {
public:
    CREATABLE(Asynchronous3V3PlayerBattleLogInfoTipSprite);

    static constexpr Size kSize{600, 250};

    Asynchronous3V3PlayerBattleLogInfoTipSprite(const Asynchronous3V3PlayerGameInfo& info,
                                                const std::string& name, int lordshipNumber,
                                                int lordshipLevel);

    /// The rate of `wins` among `games`, in percent. No games is a rate of 0.
    static float rate(std::uint32_t wins, std::uint32_t games);
};

} // namespace grumbleton
