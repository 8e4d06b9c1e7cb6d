#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/ModePrices.h"
#include "model/AcademyRecords.h"

namespace grumbleton {

class DataSource;

/// The label of one practice length. The text is a game-string key, as are the texts below.
struct HeroPracticeDurationSignalInfo {
    std::string HeroPracticeDurationValueImageName;
    std::string HeroPracticeDurationTextInfo;
};

/// What a practice of one length costs and yields in one currency.
struct GameAcademySpecifiedLevelGotExpDataInfo {
    GameRewardType CurrencyType{};
    std::uint32_t CurrencyValue = 0;
    std::uint32_t NormalGotExpValue = 0;
    std::string HeroPracticeGotExpImageName;
    std::string HeroPracticeGotExpTextInfo;
    std::uint32_t ExtraExpValue = 0; ///< On offer at the end, for the price below.
    GameRewardType RetainExtraExpcurrencyType{};
    std::uint32_t RetainExtraExpcurrencyValue = 0;
};

/// One experience option as the practice screen lists it.
struct HeroPracticeGotExpInfoInfo {
    std::uint32_t NormalGotExpValue = 0;
    std::string HeroPracticeGotExpImageName;
    std::string HeroPracticeGotExpTextInfo;
};

/// The two ways of collecting a finished practice.
enum class PracticeCollection { Normal = 0, Extra = 1 };

/// The experience that collecting a practice gives: its normal or extra experience, the bonus of a
/// running academy activity (`activityRatio`, 0 when none runs) and the VIP bonus (`vipBonus`, a
/// fraction). The client shows it and the server grants it, so both compute it here.
std::uint32_t practiceActivityBonus(const GameAcademySpecifiedLevelGotExpDataInfo& practice,
                                    PracticeCollection kind, float activityRatio);
std::uint32_t practiceGain(const GameAcademySpecifiedLevelGotExpDataInfo& practice,
                           PracticeCollection kind, float vipBonus, float activityRatio);

/// The level at which a slot opens when it is bought: the dearer slots come further upgraded.
std::uint8_t boughtSlotLevel(std::uint8_t slotID);
/// The highest level of a slot; each level opens one more practice length.
constexpr std::uint8_t kTopSlotLevel = 8;

/// Practice lengths and speed-up items. Anything unknown gives an empty record.
class AcademyTable {
public:
    void readGameAcademyLevelGotExpDataInfoByPlist(const DataSource& source);
    void readAccelerationPropsBaseConfigInfoByPlist(const DataSource& source);

    /// In hours, in file order.
    PROPERTY(ArrayList<std::uint8_t>, GameAcademyHeroPracticeDurationTimeArrayList)

    HeroPracticeDurationSignalInfo
    getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(std::uint8_t hours) const;
    GameAcademySpecifiedLevelGotExpDataInfo
    getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(std::uint8_t hours,
                                                             GameRewardType currency) const;
    /// The price of the option with that experience; of several, the one in the highest currency.
    SingleRewardInfo getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
        std::uint8_t hours, std::uint32_t experience) const;
    /// One option per distinct experience, the lowest first.
    ArrayList<HeroPracticeGotExpInfoInfo> getExpArrayListInfoBySpecifiedHeroPracticeTime(
        std::uint8_t hours) const;

    AccelerationPropsBaseInfo getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(
        std::uint16_t minutes) const;
    const std::map<std::uint16_t, AccelerationPropsBaseInfo>& speedUpItems() const {
        return speedUpItems_;
    }

private:
    struct Practice {
        HeroPracticeDurationSignalInfo label;
        std::map<GameRewardType, GameAcademySpecifiedLevelGotExpDataInfo> costs;
    };

    const Practice& practice(std::uint8_t hours) const;

    std::map<std::uint8_t, Practice> practices_;
    std::map<std::uint16_t, AccelerationPropsBaseInfo> speedUpItems_;
};

} // namespace grumbleton
