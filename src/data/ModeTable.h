#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/ModePrices.h"

namespace grumbleton {

class DataRow;
class DataSource;
enum class GameEnergyModeType;

/// How a mode's energy comes back, and what a refill costs.
struct PlayerEnergyBuyInfo {
    int recoveryTime = 0; ///< Seconds per point.
    GameRewardType currencyType{};
    std::uint16_t currencyValue = 0;
};

/// Which modes are open, and what opens them. A flag is true when its mode or button is open.
class LevelClockInfo {
    // Opened by story stars.
    PROPERTY(bool, PVC5PeopLeModeClockLevelFlag)
    PROPERTY(bool, PVC1V1PeopLeModeClockLevelFlag)
    PROPERTY(bool, PVP5PeopLeModeClockLevelFlag)
    PROPERTY(bool, PVP1V1PeopLeModeClockLevelFlag)
    PROPERTY(bool, GameMissionBtnClockLevelFlag)
    PROPERTY(bool, GameSpecifiedCardBtnClockFlag)

    // Opened by owning heroes; an unlock level is the number of heroes needed.
    PROPERTY(bool, PVC8PeopSelectedModeClockLevelFlag)
    PROPERTY(std::uint8_t, PVC8PeopleUnlockLevel)
    PROPERTY(bool, PVP5PeopSelectedModeClockLevelFlag)
    PROPERTY(std::uint8_t, PVP5PeopleUnlockLevel)
    PROPERTY(bool, PVP8PeopSelectedModeClockLevelFlag)
    PROPERTY(std::uint8_t, PVP8PeopleUnlockLevel)
    PROPERTY(bool, PVP1V1FreeModeUnlockLevelFlag)
    PROPERTY(std::uint8_t, PVP1V1FreeModeUnlockLevel)
    PROPERTY(bool, PVP1V1RankModeUnlockLevelFlag)
    PROPERTY(std::uint8_t, PVP1V1RankModeUnlockLevel)

    PROPERTY(ArrayList<std::string>, PVC5PeopleExplainInfoStringList)
    PROPERTY(ArrayList<std::string>, PVC1V1PeopleExplainInfoStringList)
    PROPERTY(ArrayList<std::string>, PVP5PeopleExplainInfoStringList)
    PROPERTY(ArrayList<std::string>, PVP1V1PeopleExplainInfoStringList)

    PROPERTY(std::uint16_t, Asynchronous3V3ModeRewardHeroCondition)
    PROPERTY(std::uint16_t, VarezoModeRewardHeroCondition)
    PROPERTY(PlayerEnergyBuyInfo, PlayerPagagoModeEnergyBuyInfo) ///< The tower's.
    PROPERTY(PlayerEnergyBuyInfo, PlayerAsynchronous3V3ModeEnergyBuyInfo)
    PROPERTY(PlayerEnergyBuyInfo, PlayerPVEModeEnergyBuyInfo) ///< The practice dojo's.
    /// Empty for a mode without energy.
    PlayerEnergyBuyInfo energyTerms(GameEnergyModeType mode) const;
    /// The hours of the day at which the free special-card uses refill.
    PROPERTY(ArrayList<std::uint16_t>, GameSpecifiedCardRecoveryTimeArrayList)
    PROPERTY(float, SpecifiedCardUseTimesDiamondPrice)
};

/// The gold for one 3v3 opponent search, within a band of credit that includes both limits.
struct Asynchronous3V3SearchPriceInfo {
    int Asynchronous3V3CreditLowerLimit = 0;
    int Asynchronous3V3CreditUpperLimit = 0;
    std::uint16_t Asynchronous3V3SearchPrice = 0;
};

/// What opens one academy slot.
struct GameAcademyHeroSlotDetailInfo {
    static constexpr int kOpenedByLordship = 2;
    static constexpr int kOpenedByDiamonds = 3;

    int AcademyHeroSlotType = 0;
    float AcademyHeroSlotUnlockCurrencyValue = 0; ///< Always a whole number.
};

/// Protection from 3v3 attacks.
class GameAsynchronous3V3ShildInfo {
    PROPERTY(std::uint16_t, GameAsynchronous3V3ShildID)
    PROPERTY(std::uint16_t, GameAsynchronous3V3ShildPrice) ///< In diamonds.
    PROPERTY(std::uint16_t, GameAsynchronous3V3ShildTime)  ///< In hours.
    PROPERTY(std::string, GameAsynchronous3V3ShildImageName)
};

/// The settings of the game modes. Reading them again replaces the lists and keeps the lock flags.
class ModeTable {
public:
    void readLevelUnclokInfoByPlist(const DataSource& source);
    void readGameAsynchronous3V3ShildInfoByPlist(const DataSource& source);

    /// Never null.
    LevelClockInfo* getLevelClockInfo() { return &locks_; }
    const LevelClockInfo* getLevelClockInfo() const { return &locks_; }

    /// By slot level, from 1.
    PROPERTY(ArrayList<SingleRewardInfo>, GameAcademyHeroSlotUpgradeCurrencyValue)
    /// By slot id, from 1.
    PROPERTY(ArrayList<GameAcademyHeroSlotDetailInfo>, GameAcademyHeroSlotDetailInfoArrayList)
    PROPERTY(ArrayList<Asynchronous3V3SearchPriceInfo>, Asynchronous3V3SearchPriceInfoArrayList)
    PROPERTY(ArrayList<GameAsynchronous3V3ShildInfo>, GameAsynchronous3V3ShildInfoArrayList)
    /// Entry L - 1 of each is for completing hero level L: its experience and its lordship points.
    PROPERTY(ArrayList<std::uint32_t>, GameHeroExpInfoArrayList)
    PROPERTY(ArrayList<std::uint32_t>, HeroLevelUpGotLordShipArrayList)
    /// Computer heroes get rage skills only against players with more lordship points than this.
    PROPERTY(std::uint16_t, PveAIPlayerGetAbilityThresholdValue)

    /// Free for level 0 and for levels beyond the list.
    SingleRewardInfo getGameAcademyHeroSlotUpgradeCurrencyTypeAndValueBySpecifiedLevel(
        std::uint16_t level) const;
    /// An empty record for an unknown id.
    GameAsynchronous3V3ShildInfo getSingleGameAsynchronous3V3ShildInfoByShieldID(
        std::uint16_t id) const;
    /// The price of the first band that holds the credit; 0 when none does.
    std::uint16_t opponentSearchPrice(int credit) const;

private:
    void readPriceLists(const DataRow& file);

    LevelClockInfo locks_;
};

} // namespace grumbleton
