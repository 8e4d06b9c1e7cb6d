/*
 * Checks the tables behind achievements, missions, rankings, VIP levels, the shop and portraits,
 * together with the arithmetic on balances and prices. A Progression test usually puts plist
 * content into files under the name a table reads, then calls loadAllData, so the content must be
 * in place before the load. Several tests keep a pointer to a record, change it as play or the
 * server would, and call reload to show that file text is refreshed while the record and its
 * run-time state stay. The Economy tests call plain functions and need no files.
 */
#include <limits>

#include "data/AchievementTable.h"
#include "data/Economy.h"
#include "data/FakeDataFiles.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using Kind = RewardStruct::Kind;

class Progression : public testing::Test, public FakeDataFiles {};

TEST_F(Progression, AchievementsKeepTheirProgressThroughALanguageChange) {
    // Replaces the whole file on each call, so a second call stands for the same table in another
    // language. Only the name of step 7 differs.
    const auto write = [this](const char* name) {
        files["SubAchievementInfo.plist"] =
            listOf({dictionaryOf({{"SubAchievementID", "7"},
                                  {"SubAchievementNameInfo", name},
                                  {"SubAchievementMaxProcess", "3"},
                                  {"RewardGoldNumber", "0"},
                                  {"RewardExperienceNumber", "5"}}),
                    dictionaryOf({{"SubAchievementID", "8"},
                                  {"SubAchievementCurrentProcess", "5"},
                                  {"SubAchievementMaxProcess", "3"}})});
    };
    write("Thirst");
    // ID 9 is listed here on purpose without a row of its own in the file above.
    files["LargeAchievementInfo.plist"] = listOf({dictionaryOf(
        {{"LargeAchievementID", "2"}, {"SubAchievementID", listOf({"7", "8", "9"})}})});
    data.loadAllData();
    AchievementTable& table = data.achievements();
    // This pointer is used again after the reload, so a second load has to update the record in
    // place and not build a new one.
    SmallAchievement* step = table.getSingleSubAchievementInfo(7);
    step->setAch_current_process(2);

    write("Durst");
    reload();

    // The missing step 9 keeps its position as a null pointer, so anyone who walks this list must
    // check each entry.
    EXPECT_THAT(table.getSingleAchievementInfo(2)->getSmallAchiList(),
                ElementsAre(step, testing::NotNull(), nullptr));
    EXPECT_EQ(step->getAch_Name(), "Durst");
    EXPECT_EQ(step->getAch_current_process(), 2);
    // A reward with amount 0 is listed too, and experience comes before gold.
    EXPECT_THAT(step->getRewardList(),
                ElementsAre(RewardStruct{Kind::Experience, 5}, RewardStruct{Kind::Gold, 0}));
    // Progress 2 of 3 is not enough, while step 8 was loaded with 5 of 3 and counts as gained.
    EXPECT_FALSE(step->getAch_IsGained());
    EXPECT_TRUE(table.getSingleSubAchievementInfo(8)->getAch_IsGained());
    // The search from a step back to its achievement gives 0 when no achievement lists the step.
    EXPECT_EQ(table.getSpecifiedAchievementIDbySubAchievementID(8), 2u);
    EXPECT_EQ(table.getSpecifiedAchievementIDbySubAchievementID(1), 0u);
    // The first listed step gives 2, and a step that is in no list gives 1, so this is not a
    // position counted from zero.
    EXPECT_EQ(table.getSpecifiedSubAchievementIndexValue(7), 2);
    EXPECT_EQ(table.getSpecifiedSubAchievementIndexValue(1), 1);
}

TEST_F(Progression, MissionsAreKeyedByTypeAndIdAndFollowTheTaskList) {
    // Every row gets mission ID 4, which leaves the type as the only thing that tells guide and
    // daily missions apart.
    const auto row = [](const char* type, const char* name) {
        return dictionaryOf({{"MissionType", type}, {"MissionID", "4"}, {"MissionName", name}});
    };
    files["GameMissionInfo.plist"] =
        listOf({row("0", "guide"), row("1", "early"), row("1", "late")});
    data.loadAllData();
    PlayerInfo& player = *data.getPlayerInfo();
    const GameMissionInfo* daily = data.missions().getSingleGameMissionDetailInfo({1, 4});
    // Two rows share the key of type 1 and ID 4, and the later one wins. The table therefore ends
    // up with two missions from three rows.
    EXPECT_EQ(daily->getMissionName(), "late");
    EXPECT_EQ(data.missions().getAllGuideMissionInfoArray().count(), 1);

    // No row has this key. The player's list keeps the task, but the table must not gain a mission
    // from it.
    const ServerSingleTaskInfo unknown{9, 9, 0, 1, 1};
    player.setServerAllTaskInfoList({{1, 4, 3, 2, 2}, unknown});
    // The reload comes after the server's list was set, so the progress of 3 and the complete
    // status must be on the mission afterwards, seen through the old pointer.
    reload();
    EXPECT_EQ(data.missions().all().size(), 2u);
    EXPECT_EQ(daily->getMissionCurrentProgress(), 3);
    EXPECT_EQ(daily->getTaskCompleteStatus(), GameMissionInfo::kComplete);

    const ServerSingleTaskInfo next{0, 4, 0, 1, 1};
    // The new task takes the place of the old one in the list, in the same position. The daily
    // mission is then in no task, so its progress and submitted flag fall back to their starting
    // values.
    player.updateGameSpecifiedTaskInfoWhenTaskRefresh({1, 4}, next);
    EXPECT_THAT(player.getServerAllTaskInfoList(), ElementsAre(next, unknown));
    EXPECT_EQ(daily->getMissionCurrentProgress(), 0);
    EXPECT_EQ(daily->getCurrentGameMissionWhetherSubmittedFlag(), GameMissionInfo::kNotSubmitted);
}

TEST_F(Progression, EveryRankFallsIntoABand) {
    const auto band = [](const char* first, const char* last, const char* medal) {
        return dictionaryOf(
            {{"RankingRangeMin", first}, {"RankingRangeMax", last}, {"RawardMedalID", medal}});
    };
    files["GameMedalInfo.plist"] =
        listOf({dictionaryOf({{"MedalID", "3"}, {"MedalImageName", "cup.png"}})});
    // A maximum of 0 works in two ways: the first band covers rank 1 alone, because rank 2 goes to
    // the second, and the last band has no upper end. Medal 4 is used here without a row in the
    // medal file.
    files["StandardRankdetailInfo.plist"] = listOf(
        {band("1", "0", "3"), band("2", "10", "4"), band("11", "50", "0"), band("51", "0", "0")});
    data.loadAllData();
    const StandingTable& standing = data.standing();

    // Covers both edges of the bands. Rank 0 lies in no range and lands in the last band with
    // 5000, so the lookup gives a band for each of them.
    for (const auto& [rank, first] :
         {std::pair{1, 1}, {2, 2}, {10, 2}, {11, 11}, {51, 51}, {5000, 51}, {0, 51}}) {
        EXPECT_EQ(standing.getCurrentPlayerStandardRankingRewardInfo(rank)->getRankingRangeMin(),
                  first)
            << rank;
    }
    EXPECT_EQ(standing.getStandardRankingSeasonRewardInfo(0)->getMedalImageName(), "cup.png");
    // The unknown medal 4 gives an empty image name, and the band itself is still usable.
    EXPECT_EQ(standing.getStandardRankingSeasonRewardInfo(1)->getMedalImageName(), "");
    // No file was supplied for this ranking, so its lookup gives null and callers have to check.
    EXPECT_EQ(standing.getAsynchrous3v3PlayerStandardRankingRewardInfo(1), nullptr);
}

TEST_F(Progression, VipLevelsGrantHeroesUsesAndExchangeBonuses) {
    const auto level = [](const char* hero, const char* bonus) {
        return dictionaryOf({{"GameManualUnlockHeroHeroID", hero},
                             {"1000DiamondConvertGoldAdditionPercentage", bonus},
                             {"SpecifiedCardAdditionTimes", "2"}});
    };
    // The position of a row is its VIP level, counted from 0. Levels 1 and 2 both name hero 12,
    // and level 0 names none.
    files["GamePlayerVIPLevelInfo.plist"] =
        listOf({level("0", "0"), level("12", "0.1"), level("12", "0.5")});
    data.loadAllData();
    const StandingTable& standing = data.standing();

    // With two levels naming the hero, the later one is reported. The list on the next line keeps
    // both mentions but leaves out the 0.
    EXPECT_EQ(standing.getSpecifiedHeroUnlockNeedPlayerVIPLevel(12), 2);
    EXPECT_THAT(standing.getVIPUnlockHeroIDArrayList(), ElementsAre(12, 12));
    // Level 0 stays at 3 uses although its row also carries an addition of 2; level 1 gets 3 + 2.
    EXPECT_EQ(standing.specialCardUseLimit(0), 3);
    EXPECT_EQ(standing.specialCardUseLimit(1), 5);

    // Index 2 finds the bonus of 0.1. With 1 as the last argument 3000 stays as it is, and with 3
    // it becomes 3000 + 300. The 0.5 of the later row is not applied.
    const ExchangeBonus bonus = getDiamondConvertGoldVIPAdditionInfo(standing, 2);
    EXPECT_EQ(exchangedGold(3000, bonus, 1), 3000u);
    EXPECT_EQ(exchangedGold(3000, bonus, 3), 3300u);
    // Neither the first two indexes nor one past the end has a bonus here, and each gives zeros
    // instead of failing.
    for (const std::size_t index : {0u, 1u, 5u}) {
        EXPECT_THAT(getDiamondConvertGoldVIPAdditionInfo(standing, index),
                    testing::FieldsAre(0, 0));
    }
}

TEST_F(Progression, ShopKeepsTheServersPricesAndDoesNotDoubleItsLists) {
    files["ShopPurchaseItemInfo.plist"] = dictionaryOf(
        {{"ShopPurchaseItem", listOf({dictionaryOf({{"ShopPurchaseItemID", "50001"},
                                                    {"ShopPurchaseItemType", "2"},
                                                    {"ShopPurchaseItemDescribe", "line"}})})}});
    // This end time is above 2,147,483,647, so reading it as a signed 32-bit number would spoil
    // it. The row gives no commodity ID.
    files["FirstChargeDetailInfo.plist"] = listOf({dictionaryOf(
        {{"FirstChargeCommodityType", "7"}, {"FirstChargeCommodityEndTime", "4000000000"}})});
    data.loadAllData();
    ShopTable& shop = data.shop();
    ShopPurchaseItemInfo* item = shop.getShopSinglePurchaseItemInfo(50001);
    // The file has no price, so a reload that reset the record would lose the 12.
    item->setShopPurchaseShowPrice(12);
    reload();

    EXPECT_EQ(item->getShopPurchaseItemType(), ShopItemType::kSpecialOffer);
    EXPECT_EQ(item->getShopPurchaseShowPrice(), 12);
    // A load that appended without clearing would leave two lines here and two offers below after
    // the second read.
    EXPECT_THAT(item->getShopPurchaseItemDescribeList(), ElementsAre("line"));
    EXPECT_EQ(shop.offers().size(), 1u);
    const auto endOf = [&shop](std::uint16_t id) {
        return shop
            .getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
                FirstChargeCommodityEnum::Asynchronous3V3, id)
            .FirstChargeCommodityEndTime;
    };
    // The row without an ID is found under ID 0. An ID with no match gives an entry whose end time
    // is 0.
    EXPECT_EQ(endOf(0), 4'000'000'000u);
    EXPECT_EQ(endOf(5), 0u);
}

TEST_F(Progression, TakingAnOfferClosesOneEntry) {
    constexpr auto kType = FirstChargeCommodityEnum::DoubleDiamonds;
    // ID 20 appears twice, so the first update must close one entry and leave the other open. Only
    // the second update ends the offer, and ID 21 is never touched.
    data.getPlayerInfo()->setFirstChargeDetailInfoArrayList(
        {{kType, 20}, {kType, 21}, {kType, 20}});
    data.updateGameServerFirstChargeDetailInfo(kType, 20);
    EXPECT_TRUE(data.judgeCurrentWetherExistPromotionsActivity(kType, 20));
    data.updateGameServerFirstChargeDetailInfo(kType, 20);
    EXPECT_FALSE(data.judgeCurrentWetherExistPromotionsActivity(kType, 20));
    EXPECT_TRUE(data.judgeCurrentWetherExistPromotionsActivity(kType, 21));
}

TEST_F(Progression, StoredSeenMarksCoverTheLeadingPortraits) {
    const auto row = [](const char* id, const char* seen) {
        return dictionaryOf(
            {{"PortraitID", id}, {"PortraitUseStatus", seen}, {"PortraitImageName", "face.png"}});
    };
    files["PlayerPortrait.plist"] = listOf({row("1", "0"), row("2", "1"), row("3", "1")});
    // The string has one digit for each portrait from the first on. It sets portraits 1 and 2 to 1
    // and 0 over the file's 0 and 1; portrait 3 lies past its end and keeps the file's 1. Written
    // back, that makes 101.
    store.setStringForKey("playerPortraitOwnIsuseString", "10");
    data.loadAllData();
    // Set between the two loads, so the unlocked state has to outlast the second read.
    data.portraits().getSinglePortraitInfoObject(2)->setUnClock(true);
    reload();
    data.writeProtraitInfoXML();

    EXPECT_EQ(store.getStringForKey("playerPortraitOwnIsuseString"), "101");
    EXPECT_TRUE(data.portraits().getSinglePortraitInfoObject(2)->getUnClock());
    PlayerInfo& player = *data.getPlayerInfo();
    player.setImageIndex(3);
    EXPECT_EQ(player.getImagePath(), "face.png");
    // No portrait has ID 4, so the path becomes empty and does not keep the previous picture.
    player.setImageIndex(4);
    EXPECT_EQ(player.getImagePath(), "");
}

TEST(Economy, DropsFractionsAndStopsAtTheLimit) {
    // The fraction is dropped from the result, not from the price: 97.5 becomes 97, whereas paying
    // a truncated 2 would leave 98.
    EXPECT_EQ(balanceAfterPaying(100, 2.5f), 97);
    // 2^24 + 1 has no exact float value, so even a payment of 0 takes one off this balance.
    EXPECT_EQ(balanceAfterPaying(16'777'217, 0), 16'777'216) << "single precision";
    // Here the amount is rounded; a plain cast would give 70000. NaN has to be caught before the
    // conversion, which C++ leaves undefined for it.
    EXPECT_EQ(priceAmount(70000.9f), 70001);
    EXPECT_EQ(priceAmount(std::numeric_limits<float>::quiet_NaN()), 0);
    // 10 + 15 + 10 percent of 15 is 26.5, and the half is dropped.
    EXPECT_EQ(balanceAfterTaskReward(10, 15, 0.1f), 26);
    EXPECT_EQ(balanceAfterTaskReward(9'999'000, 2000, 0), kBalanceLimit);
    // The plain int sum would overflow, so the limit has to be applied without ever forming it as
    // an int.
    EXPECT_EQ(balanceAfterReward(1, std::numeric_limits<int>::max()), kBalanceLimit);
    // Landing exactly on the limit is allowed; one more is too much.
    EXPECT_FALSE(exchangeExceedsLimit(kBalanceLimit - 300, 300));
    EXPECT_TRUE(exchangeExceedsLimit(kBalanceLimit - 299, 300));
    EXPECT_EQ(getPlayerLordShipIncreaseValueWhenLevelUp(10), 29);
    // A tenth of the gold price counts, with the fraction dropped: 250.9 gives 250. The diamond
    // price below counts in full.
    EXPECT_EQ(getPlayerLordShipIncreaseValueWhenPlayerUseGoldBuyHero(2509), 250);
    EXPECT_EQ(getPlayerLordShipIncreaseValueWhenPlayerUseDiamondBuyHero(300), 300);
}

TEST(Economy, RoundsAndWritesNumbers) {
    // Negative values end at 0 and 1e20 at the largest 32-bit unsigned number. Both bounds must be
    // applied before the conversion, because converting a float that is out of range is undefined.
    for (const auto& [value, rounded] :
         {std::pair{2.5f, 3u}, {2.49f, 2u}, {0.4f, 0u}, {-3.7f, 0u}, {1e20f, 4'294'967'295u}}) {
        EXPECT_EQ(roundHalfUp(value), rounded) << value;
    }
    // The separator appears only above 1000, and only once, before the last three digits: 1234567
    // is not split a second time.
    for (const auto& [number, text] :
         {std::pair{1000u, "1000"}, {1001u, "1,001"}, {12050u, "12,050"}, {1234567u, "1234,567"}}) {
        EXPECT_EQ(getPointOfAThousandByLongIntNumber(number), text);
    }
    EXPECT_EQ(getPointOfAThousandByLongIntNumber(1234567, "."), "1234.567");
}

} // namespace
} // namespace grumbleton
