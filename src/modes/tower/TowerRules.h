#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"
#include "model/TowerRecords.h"

// What the tower's screens decide from the progress record alone: the floor to show, the panel of
// the tower screen, the hero slots, which boss is still a secret, and the order of a floor's bonus
// rewards. None of it needs a node.

namespace grumbleton {

/// The floor to play next, from 1; the top floor once every floor is passed.
std::uint8_t currentTowerFloor(const GameVarezoProgressInfo& progress);
/// Every floor is passed.
bool isTowerClimbed(const GameVarezoProgressInfo& progress);

/// What the bottom panel of the tower screen offers.
enum class TowerPanelView {
    NeedSelect, ///< Choose the heroes of a new run.
    Start,      ///< Start a new run, or go on with one.
    Restart,    ///< Every hero has fallen, or the top is reached.
};
TowerPanelView towerPanelViewOf(const GameVarezoProgressInfo& progress);

/// A revival is offered on a floor above the first that is not yet passed.
bool isTowerRevivalOffered(const GameVarezoProgressInfo& progress);

/// The six hero slots of the tower screen, top first.
class TowerSlots {
public:
    static constexpr int kCount = 6;
    /// The first three are always open.
    static constexpr int kAlwaysOpen = 3;

    enum class Look {
        Hero,    ///< Holds a hero of the run.
        Free,    ///< Takes a hero before the run.
        Locked,  ///< Needs more heroes bought.
        NextRun, ///< Opened during a run: it takes a hero from the next run on.
    };

    /// `thresholds` gives the heroes needed for the fourth slot onwards.
    TowerSlots(const GameVarezoProgressInfo& progress, const std::vector<int>& thresholds,
               int boughtHeroes);

    Look look(int slot) const { return looks_[slot]; }
    std::uint16_t heroID(int slot) const { return heroes_[slot]; }
    /// For a locked slot, the heroes needed.
    int required(int slot) const { return required_[slot]; }
    /// How many heroes the player must still choose.
    int needCount() const { return needCount_; }
    /// The free slots that are still empty, by the order in which they are filled.
    const std::map<int, int>& freeSlots() const { return free_; }

    /// Puts a hero in the first free slot; nothing when none is free. Returns the slot, or -1.
    int fill(std::uint16_t heroID);
    /// Takes the hero out of the slot, which is free again.
    void empty(int slot);
    /// After heroes were bought: opens the locked slots that now may be used, and returns them.
    /// Each is free under its own index, so two slots opened at once are both kept.
    std::vector<int> unlockFor(int boughtHeroes);

private:
    std::vector<Look> looks_;
    std::vector<std::uint16_t> heroes_;
    std::vector<int> required_;
    std::map<int, int> free_; ///< Slot index to slot index.
    int needCount_ = 0;
    bool isRunUnderWay_ = false;
};

/// The boss of a floor well above the player's is a secret: its tip shows no skills.
bool isTowerBossKnown(std::uint8_t floorNumber, std::uint8_t passedFloors);

/// The next floor above `floorNumber`, but below the top, that offers supplies; 0 for none.
std::uint8_t nextSupplyFloor(std::uint8_t floorNumber, const GameVarezoProgressInfo& progress);

/// The card picture of a supply on the result screen; nothing for an unknown card kind.
std::optional<std::string> supplyCardPicture(std::uint16_t supplyID);
/// Its icon on the tower screen, for the three heals; a card's own icon otherwise.
std::optional<std::string> supplyHealIcon(std::uint16_t supplyID);
bool isHealingSupply(std::uint16_t supplyID);

/// The first of the heroes with the least life, unless it is at its most: a heal of the weakest
/// reaches it. `mostLife` gives a hero's most life.
template <class MostLife>
std::optional<SingleGameVarezoHeroInfo> weakestTowerHero(
    const ArrayList<SingleGameVarezoHeroInfo>& heroes, MostLife mostLife) {
    const SingleGameVarezoHeroInfo* weakest = nullptr;
    for (const SingleGameVarezoHeroInfo& hero : heroes) {
        if (weakest == nullptr || hero.remainingLife < weakest->remainingLife) {
            weakest = &hero;
        }
    }
    if (weakest == nullptr || weakest->remainingLife >= mostLife(weakest->heroID)) {
        return std::nullopt;
    }
    return *weakest;
}

/// Which of the three life texts a tower hero shows.
enum class TowerLifeText { NearlyDead = 0, Wounded = 1, Unhurt = 2 };
TowerLifeText towerLifeTextOf(int life, int mostLife);

/// One bonus row of a floor's settlement, in the order of showing.
struct TowerBonusRow {
    enum class Kind { Experience, Gold, Diamonds };
    enum class Source { Event, Lordship, Goods };

    Kind kind;
    Source source;
    std::uint16_t amount;
    std::uint16_t countTo; ///< The counter's new value.
    bool pausesLonger;     ///< The gold and diamond lordship rows wait a little more after.
};
std::vector<TowerBonusRow> towerBonusRows(const GameRewardAssembleInfo& experience,
                                          const GameRewardAssembleInfo& gold,
                                          const GameRewardAssembleInfo& diamonds);

/// Where the base reward counters stand on the halo, from its centre, for 0 to 3 counters.
std::vector<float> towerCounterOffsets(int count);

} // namespace grumbleton
