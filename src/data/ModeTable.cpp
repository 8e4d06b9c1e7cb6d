/*
 * Loads the mode settings and the shield list from two property lists, then answers price and
 * energy queries from memory. One reader fills the lock settings, the price lists and the hero
 * level lists; the other fills the shields. Each can run again at any time, as it builds whole
 * lists and hands them to setters instead of appending. The queries return copies, and an empty
 * record or 0 when nothing matches, so callers need no null check.
 */
#include "data/ModeTable.h"

#include <cmath>

#include "data/DataSource.h"
#include "model/SettlementRecords.h"

namespace grumbleton {
namespace {

// The mode name is a prefix both for the row and for the keys inside it: "PVEGame" reads
// "PVEGameEnergyRecoveryTime" from the row "PVEGameEnergyBuyInfo".
PlayerEnergyBuyInfo readEnergy(const DataRow& file, const std::string& mode) {
    const DataRow row = file.row(mode + "EnergyBuyInfo");
    return {row.integer(mode + "EnergyRecoveryTime"),
            row.integer<GameRewardType>(mode + "EnergyBuyCurrencyType"),
            row.integer<std::uint16_t>(mode + "EnergyBuyCurrencyValue")};
}

// Sets texts, unlock levels and energy terms but none of the open flags, which is why a second
// read leaves unlocked modes open.
void readLockSettings(const DataRow& file, LevelClockInfo& locks) {
    locks.setPVC5PeopleExplainInfoStringList(file.readArrayForPlistKey("PVC5PeopleExplainInfo"));
    locks.setPVC1V1PeopleExplainInfoStringList(
        file.readArrayForPlistKey("PVC1V1PeopleExplainInfo"));
    locks.setPVP5PeopleExplainInfoStringList(file.readArrayForPlistKey("PVP5PeopleExplainInfo"));
    locks.setPVP1V1PeopleExplainInfoStringList(
        file.readArrayForPlistKey("PVP1V1PeopleExplainInfo"));

    locks.setPVC8PeopleUnlockLevel(file.integer<std::uint8_t>("PVC8PeopleUnlockLevel"));
    locks.setPVP5PeopleUnlockLevel(file.integer<std::uint8_t>("PVP5PeopleUnlockLevel"));
    locks.setPVP8PeopleUnlockLevel(file.integer<std::uint8_t>("PVP8PeopleUnlockLevel"));
    locks.setPVP1V1FreeModeUnlockLevel(file.integer<std::uint8_t>("PVP1V1FreeModeUnlockLevel"));
    locks.setPVP1V1RankModeUnlockLevel(file.integer<std::uint8_t>("PVP1V1RankModeUnlockLevel"));

    // The file's keys for the tower start with "VarezoGame", while the property has another name;
    // energyTerms returns it for the Tower mode.
    locks.setPlayerPagagoModeEnergyBuyInfo(readEnergy(file, "VarezoGame"));
    locks.setPlayerAsynchronous3V3ModeEnergyBuyInfo(readEnergy(file, "Asynchronous3V3Game"));
    locks.setPlayerPVEModeEnergyBuyInfo(readEnergy(file, "PVEGame"));
    locks.setGameSpecifiedCardRecoveryTimeArrayList(
        file.integers<std::uint16_t>("GameSpecifiedCardRecoveryTime"));
    locks.setSpecifiedCardUseTimesDiamondPrice(file.real("SpecifiedCardUseTimesDiamondPrice"));
}

} // namespace

void ModeTable::readLevelUnclokInfoByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("ModeSelectDetailInfo.plist");
    readLockSettings(file, locks_);
    readPriceLists(file);
    setPveAIPlayerGetAbilityThresholdValue(
        file.integer<std::uint16_t>("PveAIPlayerGetAbilityThresholdValue"));
    setGameHeroExpInfoArrayList(file.integers<std::uint32_t>("HeroMaxExpInfoArray"));
    setHeroLevelUpGotLordShipArrayList(
        file.integers<std::uint32_t>("HeroLevelUpGotLordShipInfoArray"));
}

// Fills three lists from rows of the same file. Each is collected in a local list and moved in at
// the end, so rows from an earlier read do not linger. The order of the rows matters: upgrade
// prices and slots are found by position, and of search bands the first match wins.
void ModeTable::readPriceLists(const DataRow& file) {
    ArrayList<SingleRewardInfo> upgrades;
    for (const DataRow& row : file.rows("AcademyHeroSlotLevelUnlockCurrencyValue")) {
        upgrades.add({row.integer<GameRewardType>("CurrencyType"),
                      row.integer<std::uint16_t>("CurrencyValue")});
    }
    setGameAcademyHeroSlotUpgradeCurrencyValue(std::move(upgrades));

    ArrayList<GameAcademyHeroSlotDetailInfo> slots;
    for (const DataRow& row : file.rows("AcademyHeroSlotDetailInfo")) {
        // The fraction is cut off, not rounded, to keep the field a whole number: 99.9 becomes 99.
        slots.add({row.integer("AcademyHeroSlotType"),
                   std::trunc(row.real("AcademyHeroSlotUnlockCurrencyValue"))});
    }
    setGameAcademyHeroSlotDetailInfoArrayList(std::move(slots));

    ArrayList<Asynchronous3V3SearchPriceInfo> bands;
    for (const DataRow& row : file.rows("Asynchronous3V3SearchPriceInfoArrayList")) {
        bands.add({row.integer("Asynchronous3V3CreditLowerLimit"),
                   row.integer("Asynchronous3V3CreditUpperLimit"),
                   row.integer<std::uint16_t>("Asynchronous3V3SearchPrice")});
    }
    setAsynchronous3V3SearchPriceInfoArrayList(std::move(bands));
}

// Every row becomes a shield, even if its id repeats; the lookup by id then finds the earliest.
void ModeTable::readGameAsynchronous3V3ShildInfoByPlist(const DataSource& source) {
    ArrayList<GameAsynchronous3V3ShildInfo> shields;
    for (const DataRow& row : source.rows("GameAsynchronous3V3ShildInfo.plist")) {
        GameAsynchronous3V3ShildInfo shield;
        shield.setGameAsynchronous3V3ShildID(
            row.integer<std::uint16_t>("GameAsynchronous3V3ShildID"));
        shield.setGameAsynchronous3V3ShildPrice(
            row.integer<std::uint16_t>("GameAsynchronous3V3ShildPrice"));
        shield.setGameAsynchronous3V3ShildTime(
            row.integer<std::uint16_t>("GameAsynchronous3V3ShildTime"));
        shield.setGameAsynchronous3V3ShildImageName(
            row.readStringForPlistKey("GameAsynchronous3V3ShildImageName"));
        shields.add(std::move(shield));
    }
    setGameAsynchronous3V3ShildInfoArrayList(std::move(shields));
}

SingleRewardInfo ModeTable::getGameAcademyHeroSlotUpgradeCurrencyTypeAndValueBySpecifiedLevel(
    std::uint16_t level) const {
    const ArrayList<SingleRewardInfo>& prices = getGameAcademyHeroSlotUpgradeCurrencyValue();
    // The subtraction is done in int, so level 0 asks for index -1 and not 65535. The index is
    // checked before the access, and level 1 reads the first entry.
    return prices.hasIndex(level - 1) ? prices.at(level - 1) : SingleRewardInfo();
}

GameAsynchronous3V3ShildInfo ModeTable::getSingleGameAsynchronous3V3ShildInfoByShieldID(
    std::uint16_t id) const {
    for (const GameAsynchronous3V3ShildInfo& shield : getGameAsynchronous3V3ShildInfoArrayList()) {
        if (shield.getGameAsynchronous3V3ShildID() == id) {
            return shield;
        }
    }
    return {};
}

// Walks the bands in file order. Where one band ends at 100 and the next begins at 100, a credit
// of 100 pays the price of the earlier one.
std::uint16_t ModeTable::opponentSearchPrice(int credit) const {
    for (const Asynchronous3V3SearchPriceInfo& band :
         getAsynchronous3V3SearchPriceInfoArrayList()) {
        if (band.Asynchronous3V3CreditLowerLimit <= credit &&
            credit <= band.Asynchronous3V3CreditUpperLimit) {
            return band.Asynchronous3V3SearchPrice;
        }
    }
    return 0;
}

// Picks the terms by mode; a new mode with energy needs a case here, or it gets the empty terms
// with a recovery time of 0.
PlayerEnergyBuyInfo LevelClockInfo::energyTerms(GameEnergyModeType mode) const {
    switch (mode) {
    case GameEnergyModeType::Practice:
        return getPlayerPVEModeEnergyBuyInfo();
    case GameEnergyModeType::Tower:
        return getPlayerPagagoModeEnergyBuyInfo();
    case GameEnergyModeType::Asynchronous3V3:
        return getPlayerAsynchronous3V3ModeEnergyBuyInfo();
    default:
        return {};
    }
}

} // namespace grumbleton
