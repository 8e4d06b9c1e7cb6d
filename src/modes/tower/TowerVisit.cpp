/*
 * Tracks one floor's fight from the hero sent in, through its end and the chosen supply, to the
 * report, until goUp clears it for the next floor. A heroID_ of 0 means that no fight was opened.
 */
#include "modes/tower/TowerVisit.h"

#include <utility>

namespace grumbleton {

bool TowerVisit::offersReturnOnHeroChoice() {
    // Asking also marks the choice as made: the first call answers false, later ones true. goUp
    // leaves this mark alone.
    return std::exchange(hasChosenBefore_, true);
}

void TowerVisit::onFloorOver(bool won, std::uint8_t remainingLife) {
    isFloorOver_ = true;
    result_ = won ? Report::kWon : Report::kLost;
    remainingLife_ = remainingLife;
}

TowerVisit::Report TowerVisit::report(ArrayList<ClientSpecialConsumeCardInfo> consumedCards) const {
    return {heroID_, remainingLife_, supplyID_, result_, std::move(consumedCards)};
}

std::optional<TowerVisit::Report> TowerVisit::reportOnLeaving() const {
    // An ended floor has its own report, so leaving then must not send a second one.
    if (isFloorOver_ || heroID_ == 0) {
        return std::nullopt;
    }
    return Report(heroID_, 0, 0, Report::kLeft);
}

bool TowerVisit::earnsRewardHero(bool isSettled, std::uint16_t rewardFloor, bool isOwned) const {
    // A win on a floor above the reward floor also earns the hero, so a player who lacks it can
    // still get it later.
    return isSettled && isFloorOver_ && isWon() && rewardFloor != 0 &&
           floorNumber() >= rewardFloor && !isOwned;
}

void TowerVisit::goUp() {
    ++floorIndex_;
    heroID_ = 0;
    supplyID_ = 0;
    remainingLife_ = 0;
    result_ = Report::kLeft;
    isFloorOver_ = false;
}

} // namespace grumbleton
