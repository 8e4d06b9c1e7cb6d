/*
 * Checks the mode, academy, dojo and tower tables on small made-up files, and the price functions
 * on plain numbers. The fixture loads nothing by itself: a test first writes the files it needs
 * and then calls loadAllData(). What a file does not mention comes back as zero or an empty
 * reward, and several cases rely on that. The numbers mostly sit on both sides of a limit, so that
 * a change in rounding or in an inclusive bound is noticed.
 */
#include <limits>

#include "data/AcademyTable.h"
#include "data/DojoTable.h"
#include "data/FakeDataFiles.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::Field;

class ModeTables : public testing::Test, public FakeDataFiles {};

TEST_F(ModeTables, ALanguageChangeDoesNotDoubleTheLists) {
    files["ModeSelectDetailInfo.plist"] = dictionaryOf({
        {"HeroMaxExpInfoArray", listOf({"250", "300"})},
        {"SpecifiedCardUseTimesDiamondPrice", "2.5"},
        {"PVEGameEnergyBuyInfo", dictionaryOf({{"PVEGameEnergyRecoveryTime", "600"}})},
        {"AcademyHeroSlotDetailInfo",
         listOf({dictionaryOf({{"AcademyHeroSlotUnlockCurrencyValue", "99.9"}})})},
        {"AcademyHeroSlotLevelUnlockCurrencyValue",
         listOf({dictionaryOf({{"CurrencyType", "2"}, {"CurrencyValue", "500"}})})},
        {"Asynchronous3V3SearchPriceInfoArrayList",
         listOf({dictionaryOf({{"Asynchronous3V3CreditLowerLimit", "10"},
                               {"Asynchronous3V3CreditUpperLimit", "20"},
                               {"Asynchronous3V3SearchPrice", "7"}})})},
    });
    const Plist stop = dictionaryOf({{"ItemDistance", "40"}});
    files["AITrainAward.plist"] = dictionaryOf(
        {{"Context0m", listOf({"Off we go"})},
         {"TreasureItems", listOf({dictionaryOf({{"Items", listOf({stop, stop})}})})}});
    data.loadAllData();
    // Reads the same files a second time. A table that appended without clearing would now hold
    // 250, 300, 250, 300.
    reload();

    const ModeTable& modes = data.modes();
    EXPECT_THAT(modes.getGameHeroExpInfoArrayList(), ElementsAre(250, 300));
    // The file says 99.9; the whole number drops the fraction and does not round up to 100.
    EXPECT_THAT(
        modes.getGameAcademyHeroSlotDetailInfoArrayList(),
        ElementsAre(Field(&GameAcademyHeroSlotDetailInfo::AcademyHeroSlotUnlockCurrencyValue, 99)));
    EXPECT_EQ(modes.getLevelClockInfo()->getSpecifiedCardUseTimesDiamondPrice(), 2.5f);
    EXPECT_EQ(modes.getLevelClockInfo()->getPlayerPVEModeEnergyBuyInfo().recoveryTime, 600);
    // Levels count from 1, so level 1 reads the first entry. Level 0 and a level past the end cost
    // 0.
    for (const auto& [level, price] : {std::pair<std::uint16_t, int>{0, 0}, {1, 500}, {2, 0}}) {
        EXPECT_EQ(modes.getGameAcademyHeroSlotUpgradeCurrencyTypeAndValueBySpecifiedLevel(level)
                      .currencyValue,
                  price);
    }
    // Both limits belong to the range: 10 and 20 cost 7, while 9 and 21 lie outside and cost 0.
    for (const auto& [credit, gold] : {std::pair{9, 0}, {10, 7}, {20, 7}, {21, 0}}) {
        EXPECT_EQ(data.getPlayerInfo()->getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(credit),
                  gold);
    }
    EXPECT_THAT(data.dojo().getAITrainAwardZeroMeter(), ElementsAre("Off we go"));
    // An ASSERT, because front() below needs an element.
    ASSERT_EQ(data.dojo().getAITrainAwardInfo().count(), 1);
    // Two stops of 40 each add up to 80.
    EXPECT_EQ(data.dojo().getAITrainAwardInfo().front().getDistance(), 80);
}

TEST_F(ModeTables, PracticeOptionsAreDistinctAndInOrderOfExperience) {
    const auto cost = [](const char* currency, const char* price, const char* experience) {
        return dictionaryOf({{"CurrencyType", currency},
                             {"CurrencyValue", price},
                             {"NormalGotExpValue", experience}});
    };
    const auto practice = [](const char* hours, Plist costs) {
        return dictionaryOf({{"HeroPracticeDurationValue", hours},
                             {"HeroPracticeSingleDurationDetailInfo", std::move(costs)}});
    };
    // The costs are out of order on purpose, and the four-hour practice offers 800 experience
    // twice, in different currencies.
    files["AcademyLevelGotExpDataInfo.plist"] = listOf(
        {practice("1",
                  listOf({cost("1", "8", "500"), cost("2", "50", "250"), cost("2", "1", "1")})),
         practice("4", listOf({cost("2", "160", "800"), cost("1", "9", "800")}))});
    data.loadAllData();

    const AcademyTable& academy = data.academy();
    const auto experience = [](std::uint32_t value) {
        return Field(&HeroPracticeGotExpInfoInfo::NormalGotExpValue, value);
    };
    EXPECT_THAT(academy.getExpArrayListInfoBySpecifiedHeroPracticeTime(1),
                ElementsAre(experience(250), experience(500)));
    // Two costs for the same experience become one option.
    EXPECT_THAT(academy.getExpArrayListInfoBySpecifiedHeroPracticeTime(4),
                ElementsAre(experience(800)));
    // Where two costs give 800, the first in the file is the answer: 160 gold.
    EXPECT_EQ(academy.getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(4, 800u),
              (SingleRewardInfo{GameRewardType::Gold, 160}));
    // A practice time that the file does not have gives an empty reward.
    EXPECT_EQ(academy.getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(9, 800u),
              SingleRewardInfo());
}

TEST_F(ModeTables, RewardsAreFoundByRoleAndSummedOverPassedFloors) {
    // The key joins seats and role number, here 8 and 2 for the Traitor. It sets gold alone, so
    // the other two amounts stay 0.
    files["GamePVCPracticeDojoModeRewardInfo.plist"] =
        dictionaryOf({{"GamePVC_8_PeopleMode_2_Role_Reward",
                       dictionaryOf({{"GamePVCModeRewardGoldNumber", "400"}})}});
    const Plist floor = dictionaryOf({{"PVCPagodaModeRewardExpNumber", "1"},
                                      {"PVCPagodaModeRewardGoldNumber", "20"},
                                      {"PVCPagodaModeRewardDiamondNumber", "300"}});
    files["PVCPagodaModeRewardInfo.plist"] = listOf({floor, floor, floor});
    data.loadAllData();

    EXPECT_EQ(data.dojo().reward(8, GameRoleTraitor), (BattleReward{0, 400, 0}));
    EXPECT_EQ(data.dojo().reward(5, GameRoleTraitor), BattleReward());
    EXPECT_EQ(data.tower().totalReward(2), (BattleReward{2, 40, 600}));
    // Floors past the end add nothing: 99 passed floors pay for the three that exist.
    EXPECT_EQ(data.tower().totalReward(99), (BattleReward{3, 60, 900}));
}

TEST(ModePrices, FinishingAPracticeCostsMoreWithTheTimeLeft) {
    constexpr std::uint32_t kDay = 86400;
    // The price rises in steps and rounds up, so one second past 60 or 3600 costs another diamond.
    // Beyond a day 216 seconds cost one diamond: the second day adds 86400 / 216 = 400, which
    // makes 1000. The longest time stops at 65535, the largest 16-bit number.
    const std::pair<std::uint32_t, int> cases[] = {
        {0, 0},           {1, 1},
        {60, 1},          {61, 2},
        {3600, 30},       {3601, 31},
        {kDay, 600},      {kDay + 216, 601},
        {2 * kDay, 1000}, {std::numeric_limits<std::uint32_t>::max(), 65535}};
    for (const auto& [seconds, diamonds] : cases) {
        EXPECT_EQ(getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(seconds).currencyValue,
                  diamonds)
            << seconds;
    }
}

TEST(ModePrices, UsesAreChargedForEachOneAndRoundUp) {
    EXPECT_EQ(specialCardUsesPrice(2.5f, 0), 0u);
    EXPECT_EQ(specialCardUsesPrice(2.5f, 1), 3u);
    // Rounding comes after the multiplication: two uses cost 2 * 2.5 = 5, not 3 + 3 = 6.
    EXPECT_EQ(specialCardUsesPrice(2.5f, 2), 5u);
    EXPECT_EQ(specialCardUsesPrice(2.5f, 10), 25u);
    // Fits a tenth of the argument, rounded up: 2.5 becomes 3, and 30 gives exactly 3.
    EXPECT_EQ(lordshipForTalent(25), 3u);
    EXPECT_EQ(lordshipForTalent(30), 3u);
}

} // namespace
} // namespace grumbleton
