#pragma once

#include <string>

#include "model/RankingRecords.h"

namespace grumbleton {

class GameStandardRankingRewardInfo;
class StandingTable;

/// The height of a board row's centre in its list, for the row `fromBottom` places above the
/// lowest of `count` rows of height `rowHeight`. Rows overlap by 4; a list of fewer than four
/// starts at the top of a four-row window.
float rankRowY(int fromBottom, int count, float rowHeight);

/// What the rank badge's number says: "--" for no rank, nothing for the first three, whose badge
/// carries their own picture, and the number for the rest.
std::string rankBadgeText(std::uint32_t rank);

/// Whether the band `index` of `count` holds the rank: the last holds every rank from its lowest
/// on, one with no highest rank exactly its lowest, any other its range.
bool bandHoldsRank(const GameStandardRankingRewardInfo& band, int index, int count, int rank);

/// The bands of a board's reward list: none for the lordship board.
int rewardBandCount(const StandingTable& standing, RankBoardKind kind);
/// Null for an index without a record.
const GameStandardRankingRewardInfo* rewardBand(const StandingTable& standing, RankBoardKind kind,
                                                int index);

/// The event's extra on a season reward: `percent` of it, cut to a whole number.
int seasonRewardBonus(float percent, int reward);

/// A text of the boards' list, by index.
const std::string& rankingText(int index);

} // namespace grumbleton
