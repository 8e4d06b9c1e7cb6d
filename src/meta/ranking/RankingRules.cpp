/*
 * Works out where a board row stands, what its badge says, which reward band holds a rank and how
 * large an event bonus is. The functions keep no state and read the tables they need, so the same
 * input gives the same answer while the tables stay unchanged.
 */
#include "meta/ranking/RankingRules.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/StandingTable.h"

namespace grumbleton {
namespace {

constexpr int kWindowRows = 4;
constexpr float kLowestRowY = 55;
constexpr float kRowOverlap = 4;

} // namespace

float rankRowY(int fromBottom, int count, float rowHeight) {
    // With fewer than four rows the top one lands on step 2.5: two rows give 1 + 1.5, a single row
    // 0 + 2.5. At a row height of 100 that is 55 + 96 * 2.5 = 295.
    const float step = static_cast<float>(fromBottom) +
                       (count >= kWindowRows ? 0 : 3.5F - static_cast<float>(count));
    return kLowestRowY + (rowHeight - kRowOverlap) * step;
}

std::string rankBadgeText(std::uint32_t rank) {
    if (rank == 0) {
        return "--";
    }
    return rank <= 3 ? " " : fmt::format("{}", rank);
}

bool bandHoldsRank(const GameStandardRankingRewardInfo& band, int index, int count, int rank) {
    // Tested first, so that the last band's highest rank is ignored. With a lowest rank of 101 and
    // a highest of 0 it takes rank 500, where an earlier band with a highest of 0 takes one rank.
    if (index == count - 1) {
        return rank >= band.getRankingRangeMin();
    }
    if (band.getRankingRangeMax() == 0) {
        return rank == band.getRankingRangeMin();
    }
    return rank >= band.getRankingRangeMin() && rank <= band.getRankingRangeMax();
}

int rewardBandCount(const StandingTable& standing, RankBoardKind kind) {
    switch (kind) {
    case RankBoardKind::PVP:
        return standing.getStandardRankingSeasonRewardCount();
    case RankBoardKind::Asynchronous3V3:
        return standing.getAsynchrous3v3RankingSeasonRewardCount();
    default:
        return 0;
    }
}

const GameStandardRankingRewardInfo* rewardBand(const StandingTable& standing, RankBoardKind kind,
                                                int index) {
    if (kind == RankBoardKind::PVP) {
        return standing.getStandardRankingSeasonRewardInfo(index);
    }
    const auto& bands = standing.getAsynchrous3v3RankingSeasonRewardMapInfo();
    if (kind != RankBoardKind::Asynchronous3V3 || index < 0 ||
        static_cast<std::size_t>(index) >= bands.size()) {
        return nullptr;
    }
    return &bands[static_cast<std::size_t>(index)];
}

int seasonRewardBonus(float percent, int reward) {
    // The cast drops the fraction: 12.5 percent of 150 is 18.75 and gives 18.
    return static_cast<int>(percent * static_cast<float>(reward) / 100.0F);
}

const std::string& rankingText(int index) {
    // The index must lie inside the text list; there is no check here.
    return languageText().getGameRankingLayerAllTextInfo()[static_cast<std::size_t>(index)];
}

} // namespace grumbleton
