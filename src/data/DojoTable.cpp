/*
 * Loads the practice dojo rewards and the training road, then answers what a game pays and how far
 * it walks. Rewards stay as raw rows and are looked up by a built key at each question, while the
 * road is converted into objects once. Both read methods must run before the questions, or the
 * answers are zero and the road is empty.
 */
#include "data/DojoTable.h"

#include <algorithm>

#include "base/Format.h"
#include "data/DataSource.h"

namespace grumbleton {

int AITrainAward::getDistance() const {
    long long distance = 0;
    for (const AITrainAwardItem& item : getAwardItemList()) {
        distance += item.getAwardDistance();
    }
    return static_cast<int>(distance);
}

void DojoTable::readGamePVCPracticeDojoModeRewardInfoByPlist(const DataSource& source) {
    rewards_ = source.dictionary("GamePVCPracticeDojoModeRewardInfo.plist");
}

void DojoTable::readAITrainAwardInfoByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("AITrainAward.plist");
    startLines_ = file.readArrayForPlistKey("Context0m");
    gameDistances_ = file.row("GameDistance");
    // A second read replaces the road instead of appending to it.
    awards_.clear();
    for (const DataRow& stretch : file.rows("TreasureItems")) {
        AITrainAward award;
        // Must come before the loop over the stops, which copies this id into each of them.
        award.setHeroID(stretch.integer("HeroId"));
        award.setChestGold(std::max(0, stretch.integer("ChestGold")));
        award.setChestDiamonds(std::max(0, stretch.integer("ChestDiamonds")));
        for (const DataRow& stop : stretch.rows("Items")) {
            AITrainAwardItem item;
            // A stop behind the one before would walk the road backwards.
            item.setAwardDistance(std::max(0, stop.integer("ItemDistance")));
            item.setAwardContext(stop.readArrayForPlistKey("Dialog"));
            item.setHeroId(award.getHeroID());
            award.addAwardItem(std::move(item));
        }
        awards_.add(std::move(award));
    }
}

int DojoTable::trainingDistance(bool duel, bool won) const {
    return std::max(
        0, gameDistances_.row(duel ? "AI1v1" : "AI5Players").integer(won ? "Won" : "Lost"));
}

BattleReward DojoTable::reward(int seatCount, GameRole role) const {
    // Five seats give a key that starts with `GamePVC_5_PeopleMode_`, followed by the role's
    // number.
    const DataRow row =
        rewards_.row(formatText("GamePVC_%u_PeopleMode_%u_Role_Reward", seatCount, role));
    return {row.integer<std::uint32_t>("GamePVCModeRewardExpNumber"),
            row.integer<std::uint32_t>("GamePVCModeRewardGoldNumber"),
            row.integer<std::uint32_t>("GamePVCModeRewardDiamondNumber")};
}

BattleReward DojoTable::winReward(int seatCount, GameRole role) const {
    constexpr int kSeatsOfADuel = 2;
    constexpr int kSeatsOfTheSmallestTable = 5;
    const BattleReward own = reward(seatCount, role);
    // An all-default reward is how a missing row shows, so a duel row that pays anything is used
    // as it stands. Seat counts other than 2 get no substitute.
    if (own == BattleReward{} && seatCount == kSeatsOfADuel) {
        return reward(kSeatsOfTheSmallestTable, role);
    }
    return own;
}

} // namespace grumbleton
