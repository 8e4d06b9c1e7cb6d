#pragma once

#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/BattleReward.h"
#include "data/DataRow.h"
#include "model/GameEnums.h"

namespace grumbleton {

class DataSource;

/// One stop on the training road.
class AITrainAwardItem {
    PROPERTY(ArrayList<std::string>, AwardContext) ///< What the hero says there.
    PROPERTY(int, AwardDistance)                   ///< From the stop before.
    PROPERTY(int, HeroId)
};

/// One hero's stretch of the training road.
class AITrainAward {
    PROPERTY(int, HeroID)
    PROPERTY(ArrayList<AITrainAwardItem>, AwardItemList)
    /// What the chest at the end of the stretch pays, once.
    PROPERTY(int, ChestGold)
    PROPERTY(int, ChestDiamonds)

    void addAwardItem(AITrainAwardItem item) { AwardItemList_.add(std::move(item)); }
    int getDistance() const;
};

/// The rewards of the practice dojo and of the training road.
class DojoTable {
public:
    void readGamePVCPracticeDojoModeRewardInfoByPlist(const DataSource& source);
    void readAITrainAwardInfoByPlist(const DataSource& source);

    const DataRow& getGamePVCPracticeDojoModeRewardInfoDictionary() const { return rewards_; }
    /// What a win pays; nothing for a seat count or role that has no entry.
    BattleReward reward(int seatCount, GameRole role) const;
    /// What a won game against the computer or people pays: as `reward`, but a duel, which the
    /// table gives no row of its own, is paid as the game of five, the smallest that it prices,
    /// for the same role.
    BattleReward winReward(int seatCount, GameRole role) const;

    const ArrayList<AITrainAward>& getAITrainAwardInfo() const { return awards_; }
    /// What is said at the start of the road.
    const ArrayList<std::string>& getAITrainAwardZeroMeter() const { return startLines_; }
    /// The metres that a training game walks: of the duel, or of the five-player game.
    int trainingDistance(bool duel, bool won) const;

private:
    DataRow rewards_;
    ArrayList<AITrainAward> awards_;
    ArrayList<std::string> startLines_;
    DataRow gameDistances_;
};

} // namespace grumbleton
