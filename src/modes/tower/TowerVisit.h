#pragma once

#include <cstdint>
#include <optional>

#include "net/TowerMessages.h"

namespace grumbleton {

/// One visit of the tower's battle scene, floor after floor: which hero fights, how each floor
/// ends, and what must be reported. It knows no node, so the scene asks it and does the showing.
class TowerVisit {
public:
    using Report = ClientSendServerRemoteVarezoGameOverInfoRequest;

    explicit TowerVisit(std::uint8_t floorIndex) : floorIndex_(floorIndex) {}

    /// From 0, and from 1.
    std::uint8_t floorIndex() const { return floorIndex_; }
    std::uint8_t floorNumber() const { return static_cast<std::uint8_t>(floorIndex_ + 1); }

    /// The first hero choice of a visit has no way back; every later one has.
    bool offersReturnOnHeroChoice();

    /// The server has taken the hero into this floor's fight.
    void onHeroSentIn(std::uint16_t heroID) { heroID_ = heroID; }
    std::uint16_t heroID() const { return heroID_; }

    /// The engine has ended the floor.
    void onFloorOver(bool won, std::uint8_t remainingLife);
    bool isFloorOver() const { return isFloorOver_; }
    bool isWon() const { return result_ == Report::kWon; }

    void chooseSupply(std::uint16_t supplyID) { supplyID_ = supplyID; }
    std::uint16_t supplyID() const { return supplyID_; }

    /// The report of the ended floor.
    Report report(ArrayList<ClientSpecialConsumeCardInfo> consumedCards) const;
    /// What to send when the scene goes before the floor is over: nothing unless a hero was sent
    /// in, since only then has the server a fight to close.
    std::optional<Report> reportOnLeaving() const;

    /// The settlement of a won floor was accepted: whether the reward hero, earned on
    /// `rewardFloor`, is to be given to a player who lacks it.
    bool earnsRewardHero(bool isSettled, std::uint16_t rewardFloor, bool isOwned) const;

    /// On to the next floor: nothing of this one is kept.
    void goUp();

private:
    std::uint8_t floorIndex_;
    std::uint16_t heroID_ = 0;
    std::uint16_t supplyID_ = 0;
    std::uint8_t remainingLife_ = 0;
    std::uint8_t result_ = Report::kLeft;
    bool isFloorOver_ = false;
    bool hasChosenBefore_ = false;
};

} // namespace grumbleton
