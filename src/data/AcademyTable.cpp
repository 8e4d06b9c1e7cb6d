/*
 * Loads the academy's practice lengths, their costs and the speed-up items, and works out the
 * experience a practice yields. The two read methods fill the tables and the getters look them up
 * by hours or minutes, returning copies. An unknown key gives a default-made value rather than an
 * error. The gain functions keep no state and work on one cost record, such as a getter returns.
 */
#include "data/AcademyTable.h"

#include "data/DataSource.h"

namespace grumbleton {
namespace {

GameAcademySpecifiedLevelGotExpDataInfo readCost(const DataRow& row) {
    return {
        .CurrencyType = row.integer<GameRewardType>("CurrencyType"),
        .CurrencyValue = row.integer<std::uint32_t>("CurrencyValue"),
        .NormalGotExpValue = row.integer<std::uint32_t>("NormalGotExpValue"),
        .HeroPracticeGotExpImageName = row.plainText("HeroPracticeGotExpImageName"),
        .HeroPracticeGotExpTextInfo = row.plainText("HeroPracticeGotExpTextInfo"),
        .ExtraExpValue = row.integer<std::uint32_t>("ExtraExpValue"),
        .RetainExtraExpcurrencyType = row.integer<GameRewardType>("RetainExtraExpcurrencyType"),
        .RetainExtraExpcurrencyValue = row.integer<std::uint32_t>("RetainExtraExpcurrencyValue"),
    };
}

} // namespace

// Gold practices earn the bonus only when the collection is not Normal. For other currencies it is
// divided by 1.5 and doubled for such a collection. With a normal value of 300 and a ratio of 0.5,
// Gold gives 0 or 150, and the others give 100 or 200. Fractions are cut off, and the ratio must
// not be negative, since the result is unsigned.
std::uint32_t practiceActivityBonus(const GameAcademySpecifiedLevelGotExpDataInfo& practice,
                                    PracticeCollection kind, float activityRatio) {
    if (activityRatio == 0) {
        return 0;
    }
    const auto normal = static_cast<float>(practice.NormalGotExpValue);
    if (practice.CurrencyType == GameRewardType::Gold) {
        return kind == PracticeCollection::Normal
                   ? 0
                   : static_cast<std::uint32_t>(normal * activityRatio);
    }
    const float share = kind == PracticeCollection::Normal ? 1.0F : 2.0F;
    return static_cast<std::uint32_t>(share * normal * activityRatio / 1.5F);
}

// The activity bonus is added before the VIP factor, so VIP raises it too. It is worked out from
// the normal value even when the base is the extra one.
std::uint32_t practiceGain(const GameAcademySpecifiedLevelGotExpDataInfo& practice,
                           PracticeCollection kind, float vipBonus, float activityRatio) {
    const std::uint32_t base =
        kind == PracticeCollection::Normal ? practice.NormalGotExpValue : practice.ExtraExpValue;
    const auto total =
        static_cast<float>(base + practiceActivityBonus(practice, kind, activityRatio));
    // Rounds to the nearest whole: a total of 402 with a vipBonus of 0.25 makes 502.5, which
    // becomes 503.
    return static_cast<std::uint32_t>(total * (vipBonus + 1) + 0.5F);
}

// Any slot other than 3 and 4, unknown numbers included, gives level 1.
std::uint8_t boughtSlotLevel(std::uint8_t slotID) {
    switch (slotID) {
    case 3:
        return 5;
    case 4:
        return kTopSlotLevel;
    default:
        return 1;
    }
}

void AcademyTable::readGameAcademyLevelGotExpDataInfoByPlist(const DataSource& source) {
    // Emptied first because try_emplace never overwrites: without this, a second read would keep
    // the old entries.
    practices_.clear();
    ArrayList<std::uint8_t> lengths;
    for (const DataRow& row : source.rows("AcademyLevelGotExpDataInfo.plist")) {
        const auto hours = row.integer<std::uint8_t>("HeroPracticeDurationValue");
        lengths.add(hours);
        Practice entry;
        entry.label = {row.plainText("HeroPracticeDurationValueImageName"),
                       row.plainText("HeroPracticeDurationTextInfo")};
        for (const DataRow& costRow : row.rows("HeroPracticeSingleDurationDetailInfo")) {
            const GameAcademySpecifiedLevelGotExpDataInfo cost = readCost(costRow);
            // If a currency appears twice for one length, the first row wins.
            entry.costs.try_emplace(cost.CurrencyType, cost);
        }
        practices_.try_emplace(hours, std::move(entry));
    }
    setGameAcademyHeroPracticeDurationTimeArrayList(std::move(lengths));
}

void AcademyTable::readAccelerationPropsBaseConfigInfoByPlist(const DataSource& source) {
    speedUpItems_.clear();
    for (const DataRow& row : source.rows("AccelerationPropsConfigInfo.plist")) {
        const AccelerationPropsBaseInfo item{
            row.integer<std::uint16_t>("AccelerationPropsTimeInfo"),
            row.plainText("AccelerationPropsImageInfo"),
            row.plainText("AccelerationPropsRewardImageInfo")};
        speedUpItems_.try_emplace(item.AccelerationPropsTimeInfo, item);
    }
}

HeroPracticeDurationSignalInfo
AcademyTable::getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(
    std::uint8_t hours) const {
    return practice(hours).label;
}

GameAcademySpecifiedLevelGotExpDataInfo
AcademyTable::getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
    std::uint8_t hours, GameRewardType currency) const {
    const auto& costs = practice(hours).costs;
    const auto found = costs.find(currency);
    return found == costs.end() ? GameAcademySpecifiedLevelGotExpDataInfo() : found->second;
}

// Looks the price up the other way round, from the normal experience to the currency that gives
// it. With no match the price stays as default-made.
SingleRewardInfo AcademyTable::getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
    std::uint8_t hours, std::uint32_t experience) const {
    SingleRewardInfo price;
    for (const auto& [currency, cost] : practice(hours).costs) {
        if (cost.NormalGotExpValue == experience) {
            price = {currency, static_cast<std::uint16_t>(cost.CurrencyValue)};
        }
    }
    return price;
}

ArrayList<HeroPracticeGotExpInfoInfo> AcademyTable::getExpArrayListInfoBySpecifiedHeroPracticeTime(
    std::uint8_t hours) const {
    // Sorts the options by rising experience and keeps one for each amount, the first met. The
    // pointers lead into practices_, which works because practice returns a reference and the loop
    // binds by reference; copies would leave them dangling.
    std::map<std::uint32_t, const GameAcademySpecifiedLevelGotExpDataInfo*> byExperience;
    for (const auto& [currency, cost] : practice(hours).costs) {
        byExperience.try_emplace(cost.NormalGotExpValue, &cost);
    }
    ArrayList<HeroPracticeGotExpInfoInfo> options;
    for (const auto& [experience, cost] : byExperience) {
        options.add(
            {experience, cost->HeroPracticeGotExpImageName, cost->HeroPracticeGotExpTextInfo});
    }
    return options;
}

AccelerationPropsBaseInfo
AcademyTable::getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(
    std::uint16_t minutes) const {
    const auto found = speedUpItems_.find(minutes);
    return found == speedUpItems_.end() ? AccelerationPropsBaseInfo() : found->second;
}

// Returns a reference, so the fallback is static to outlive the call. It holds no costs, so loops
// over it do nothing. A found entry is valid only until the practices are read again.
const AcademyTable::Practice& AcademyTable::practice(std::uint8_t hours) const {
    static const Practice kNone;
    const auto found = practices_.find(hours);
    return found == practices_.end() ? kNone : found->second;
}

} // namespace grumbleton
