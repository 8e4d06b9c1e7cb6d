/*
 * Checks how the hero, level and card tables join their data files with the state of the player,
 * on small files made up in memory. The fixture fills the files and loads them once; a test that
 * changes a file afterwards calls reload() before it looks again. A reload takes new texts from
 * the files but keeps records and player state, matched by id. The player's hero gets its values
 * from bought talents, a computer's hero from its level, and a tower boss from its own row. The
 * last test needs no files and works through the experience arithmetic.
 */
#include <limits>

#include "data/CardTable.h"
#include "data/FakeDataFiles.h"
#include "data/HeroExperience.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Option = PlayerPossibleSelectRageAbilityInfo;
using Status = GeneralCardEnhanceStatusNeum;

// The same id stands as text under BossCardID in SetUp(), so the two have to change together.
constexpr std::uint16_t kBoss = 1001;

// Builds a row for hero 1. Numbers are written as text, the kind as the number of its enum value.
Plist unlockRow(int level, GameHeroLevelUnlockEnumInfo kind, int value) {
    return dictionaryOf({{"HeroCardID", "1"},
                         {"GameHeroLevelInfo", std::to_string(level)},
                         {"GameHeroLevelUnlockEnumValueInfo", std::to_string(kind)},
                         {"GameHeroLevelUnlockValueInfo", std::to_string(value)}});
}

// The price is fixed at 5, so a test can tell a price that a player state has set from the one in
// the file.
Plist specialCard(const char* id, const char* name = "") {
    return dictionaryOf(
        {{"SpecialCardID", id}, {"SpecialCardName", name}, {"SpecialCardPrice", "5"}});
}

class HeroTables : public testing::Test, public FakeDataFiles {
protected:
    void SetUp() override {
        writeHeroes("Leo", "4");
        // Skill 12 is the one skill with a record. Leo also lists 99, which has none.
        files["HeroCardSkillInfo.plist"] =
            dictionaryOf({{"HeroSkill", listOf({dictionaryOf({{"HeroSkillID", "12"}})})}});
        // Skin 102 needs level 5, which makes it appear among the unlocks of that level.
        files["HeroCardSkinInfo.plist"] = dictionaryOf(
            {{"HeroSkin",
              listOf({dictionaryOf(
                          {{"HeroSkinID", "101"}, {"HeroSkinTachieImageName", "standing.png"}}),
                      dictionaryOf({{"HeroSkinID", "102"}, {"HeroSkinBuyNeedHeroLevel", "5"}})})}});
        // The rows rise by level and hold special cases on purpose: two rows for maximum HP, rage
        // values of 1 and 2 that add up, and skill 43, whose enhancement at level 1 comes before
        // its own row at level 9.
        files["GameHeroLevelUnlockInfo.plist"] = listOf({
            unlockRow(1, HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE, 43),
            unlockRow(2, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1),
            unlockRow(4, HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO, DODGE),
            unlockRow(5, HERO_LEVEL_UNLOCK_RAGE_SKILL, 116),
            unlockRow(6, HERO_LEVEL_UNLOCK_MAX_HP, 2),
            unlockRow(7, HERO_LEVEL_UNLOCK_RAGE_VALUE, 2),
            unlockRow(8, HERO_LEVEL_UNLOCK_MAX_HP, 9),
            unlockRow(9, HERO_LEVEL_UNLOCK_RAGE_SKILL, 43),
        });
        files["PagodaBossInfo.plist"] =
            listOf({dictionaryOf({{"BossCardID", "1001"},
                                  {"BossCardName", "Rat"},
                                  {"BossMaxHp", "6"},
                                  {"BossRageSkill", "41"},
                                  {"BossSkillList", listOf({"11", "12", "13", "14"})}})});
        // Three flags meet the four skills of the boss: 11 and 13 open, 12 stays shut, and so does
        // 14, which has no flag.
        files["PagodaTowerInfo.plist"] =
            listOf({dictionaryOf({{"SkillOpen", listOf({"1", "0", "1"})}})});
        // Comes last, as the files have to be in place when the tables read them.
        data.loadAllData();
    }

    // Takes the name and HP of hero 1, so a test can write the file again with other values. Hero
    // 2 lists skin 201, which has no record in the skin file, so a lookup from skin to hero has to
    // work from the heroes' own lists.
    void writeHeroes(const char* name, const char* hp) {
        files["HeroCardInfo.plist"] = dictionaryOf(
            {{"HeroCard",
              listOf({dictionaryOf({{"HeroCardID", "1"},
                                    {"HeroCardName", name},
                                    {"HeroMaxHp", hp},
                                    {"HeroDefaultSkinID", "101"},
                                    {"HeroCardSkillInfoIDList", listOf({"99", "12"})},
                                    {"HeroCardSkinInfoIDList", listOf({"101", "102"})}}),
                      dictionaryOf({{"HeroCardID", "2"},
                                    {"HeroGotTheWayEnumInfo", "9"},
                                    {"HeroCardSkinInfoIDList", listOf({"201"})}})})}});
    }

    // Looks the hero up anew at each call, so comparing &leo() before and after a reload shows
    // whether the record has stayed in place.
    HeroCardInfo& leo() { return *heroes.getSingleHeroDetailInfo(1); }

    // Bound once to the tables in the base class, which is constructed first; they stay valid
    // across a reload.
    HeroTable& heroes = data.heroes();
    HeroLevelTable& levels = data.heroLevels();
    CardTable& cards = data.cards();
};

TEST_F(HeroTables, LookupsCrossBetweenHeroesSkillsAndSkins) {
    // Leo lists 99 and 12; the id without a record is skipped and leaves no null pointer in the
    // list.
    EXPECT_THAT(leo().getCurrentHeroSkillInfo(), ElementsAre(heroes.getHeroSingleSkillInfo(12)));
    EXPECT_EQ(leo().getHeroCardTachieImageName(), "standing.png");
    EXPECT_EQ(heroes.getSingleHeroIDBySpecifiedHeroSkinID(201), 2);
    // No hero lists skin 999, and the answer falls back to hero 1, not to 0 or an error.
    EXPECT_EQ(heroes.getSingleHeroIDBySpecifiedHeroSkinID(999), 1);
    EXPECT_EQ(heroes.getGameVarezoModeRewardHeroID(), 2);
    // Without a hero for this mode the id is 0, for which the lookup on the next line gives null.
    EXPECT_EQ(heroes.getGameAsynchronous3V3ModeRewardHeroID(), 0);
    EXPECT_EQ(heroes.getSingleHeroDetailInfo(0), nullptr);
    EXPECT_EQ(heroes.getSingleHeroDetailInfo(3), nullptr);
}

TEST_F(HeroTables, TheCollectionCountsOnlyOwnedHeroes) {
    // With no hero owned the average is 0, so the division by the count must not take place.
    EXPECT_EQ(heroes.getAlreadyPurchaseHeroAverageLevelNumber(), 0);
    leo().applyPlayerState({.practiceLevel = 29, .rageSkills = {}, .boughtStatus = true});
    // Hero 2 is not owned and does not pull the average down: 29 / 1 = 29.
    EXPECT_EQ(heroes.getAlreadyPurchaseHeroAverageLevelNumber(), 29);
    EXPECT_EQ(heroes.getCanPracticeHeroCountNumber(), 1);
    leo().setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Practising);
    // A hero that is already practising cannot be sent again and drops out of the count.
    EXPECT_EQ(heroes.getCanPracticeHeroCountNumber(), 0);
    leo().applyPlayerState({.practiceLevel = 30, .rageSkills = {}, .boughtStatus = true});
    EXPECT_EQ(heroes.getCanPracticeHeroCountNumber(), 0);
}

TEST_F(HeroTables, ALanguageChangeRefreshesOnlyTheTextsOfAHero) {
    // Both pointers are taken before the reload, to show that the records are updated in place and
    // pointers held elsewhere remain good.
    const HeroCardInfo* before = &leo();
    const HeroCardInfo* boss = heroes.getSingleHeroDetailInfo(kBoss);
    leo().setHeroBoughtStatus(true);
    leo().setHeroSetSkinID(102);
    writeHeroes("Löwe", "9");
    reload();

    EXPECT_EQ(&leo(), before);
    EXPECT_EQ(heroes.getSingleHeroDetailInfo(kBoss), boss);
    // Two heroes, not four: the reload must not append the file's records to those already there.
    EXPECT_EQ(heroes.all().size(), 2u);
    EXPECT_EQ(leo().getHeroCardName(), "Löwe");
    // The new file says 9, but HP is not a text, so the 4 from the first load stays.
    EXPECT_EQ(leo().getHeroMaxHp(), 4u);
    // The skin that the player has set, 102, also survives, although the file still names 101.
    EXPECT_EQ(leo().getHeroDefaultSkinID(), 102u);
    EXPECT_TRUE(leo().getHeroBoughtStatus());
}

TEST_F(HeroTables, ABossHasItsOwnHpAndRageSkillAndTheSkillsItsFloorOpens) {
    const PVCPagodaBossInfo* boss =
        data.tower().getCurrentGamePagodaDetailDataInfo()->getBossInfoForId(kBoss);
    ASSERT_EQ(heroes.getSingleHeroDetailInfo(kBoss), boss);
    // The boss row has no short name, so the full name stands in for it.
    EXPECT_EQ(boss->getHeroShortName(), "Rat");
    EXPECT_THAT(boss->getSpecifiedHeroSkillIDList(0), ElementsAre(11, 13));
    // The floor index starts at 0 and the tower file has one row, so floor 1 opens no skills.
    EXPECT_THAT(boss->getSpecifiedHeroSkillIDList(1), IsEmpty());
    // Level 30 changes nothing here: the 6 is the boss's own HP from its row.
    EXPECT_EQ(levels.getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(kBoss, 30), 6);
    EXPECT_THAT(levels.getSpecifiedGameAIHeroAllPossibleSelectRageAbilityInfo(kBoss, 1),
                ElementsAre(Option{true, 41, true, false}));
    // The frame changes exactly at level 30.
    EXPECT_EQ(heroes.getSpecifiedGameHeroBottomFrameEnumValue(kBoss, 29),
              GameHeroBottomFrameEnumValue::Ordinary);
    EXPECT_EQ(heroes.getSpecifiedGameHeroBottomFrameEnumValue(kBoss, 30),
              GameHeroBottomFrameEnumValue::Special);
}

TEST_F(HeroTables, ThePlayersHeroHasTheTalentsThatWereBought) {
    // 0x20 adds the HP row, 4 + 2 = 6. 0x44 gives the same HP and a rage value of 1. 0x1F leaves
    // HP alone and brings both rage values, 1 + 2 = 3. The later HP row of 9 is not used in any
    // case.
    for (const auto& [bits, hp, rage] :
         {std::tuple{0x00, 4, 0}, {0x20, 6, 0}, {0x44, 6, 1}, {0x1F, 4, 3}}) {
        const auto talents = static_cast<std::uint8_t>(bits);
        leo().setCurrentHeroBasePropertyInfo(talents);
        EXPECT_EQ(levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(1), hp) << bits;
        EXPECT_EQ(levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(1), rage) << bits;
        // Unpacking and packing must give back the same byte, or talents would change when they
        // are stored again.
        EXPECT_EQ(HeroTalents::unpack(talents).pack(), talents);
    }
    // Skill 116 has its row at level 5, so at level 4 it is listed with its first flag false. The
    // player's entry shows in the two flags after the id, which stay false for 43, as it has no
    // entry.
    leo().setCurrentHeroRageSkillArrayList({{116, true}});
    EXPECT_THAT(levels.getSpecifiedHeroAllPossibleSelectRageAbilityInfo(1, 4),
                ElementsAre(Option{true, 43, false, false}, Option{false, 116, true, true}));
}

TEST_F(HeroTables, AComputersHeroHasWhatItsLevelUnlocks) {
    // A row counts from its own level on. Level 6 has the rage value of level 2 and the HP of
    // level 6; level 30 adds the rage value of level 7, so 1 + 2 = 3, while HP remains 6.
    for (const auto& [level, hp, rage] :
         {std::tuple<std::uint8_t, int, int>{1, 4, 0}, {6, 6, 1}, {30, 6, 3}}) {
        EXPECT_EQ(levels.getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(1, level), hp);
        EXPECT_EQ(levels.getSpecifiedAIHeroAlreadyUnlockMaxRageInitValue(1, level), rage);
    }
    // Level 5 is just enough for skill 116. The flag after the id is true for 43, enhanced by its
    // row at level 1, and false for 116, which has no such row.
    EXPECT_THAT(levels.getSpecifiedGameAIHeroAllPossibleSelectRageAbilityInfo(1, 5),
                ElementsAre(Option{true, 43, true, true}, Option{true, 116, false, true}));
}

TEST_F(HeroTables, ALevelUpListsItsUnlocksAndTheSkinsNotYetOwned) {
    const auto kinds = [this](std::uint8_t from, std::uint8_t to) {
        std::vector<int> list;
        for (const auto& unlock : levels.getSpecifiedHeroSingleLevelUnlockInfo(1, from, to)) {
            list.push_back(unlock.unlockKind);
        }
        return list;
    };
    // The level before the rise is left out and the new one included: 4 to 6 covers levels 5 and
    // 6, without the DODGE row of level 4. A skin follows the other unlocks of its level.
    EXPECT_THAT(kinds(4, 6), ElementsAre(HERO_LEVEL_UNLOCK_RAGE_SKILL, HERO_LEVEL_UNLOCK_SKIN,
                                         HERO_LEVEL_UNLOCK_MAX_HP));
    // In the entry for a skin, priceValue carries the skin id.
    EXPECT_EQ(levels.getSpecifiedHeroSingleLevelUnlockInfo(1, 4, 5).back().priceValue, 102u);
    EXPECT_THAT(kinds(5, 5), IsEmpty());
    // 255 is the largest std::uint8_t, so a count up to it must not wrap round to 0 and run on.
    EXPECT_THAT(kinds(9, 255), IsEmpty());
    heroes.getHeroSingleSkinInfo(102)->setHeroSkinBoughtStatus(true);
    EXPECT_THAT(kinds(4, 5), ElementsAre(HERO_LEVEL_UNLOCK_RAGE_SKILL));
}

TEST_F(HeroTables, ACardIsEnhancedFromTheLevelThatUnlocksIt) {
    const auto kind = [](CARDDETAILTYPE id, const char* status) {
        return dictionaryOf(
            {{"GeneralCardID", std::to_string(id)}, {"GeneralCardEnhanceStatusNeum", status}});
    };
    // BASH and ROB have the same status in the file, yet the results below differ: BASH is
    // enhanced from level 1, ROB not even possible at level 30. The kind of card matters as well
    // as its record.
    files["GeneralCardInfo.plist"] = dictionaryOf(
        {{"GeneralCard", listOf({kind(BASH, "0"), kind(DODGE, "1"), kind(ROB, "0")})}});
    reload();
    const auto status = [this](CARDDETAILTYPE id, std::uint16_t hero, std::uint8_t level) {
        return levels.getGeneralCardEnhanceStatusNeumByGeneralCardIDAndHeroID(id, hero, level);
    };
    EXPECT_EQ(status(BASH, 1, 1), Status::Enhanced);
    EXPECT_EQ(status(DODGE, 1, 3), Status::Locked);
    EXPECT_EQ(status(DODGE, 1, 4), Status::Enhanced);
    EXPECT_EQ(status(DODGE, 2, 1), Status::Enhanced) << "a hero without rows";
    EXPECT_EQ(status(ROB, 1, 30), Status::Impossible);
    EXPECT_EQ(status(BEER, 1, 1), Status::Enhanced) << "a kind without a record";
}

TEST_F(HeroTables, CardsKeepThePlayersStateByIdWhenTheirFilesChange) {
    files["SpecialCardInfo.plist"] = listOf({specialCard("30", "Bash")});
    files["RageSkillInfo.plist"] = listOf({dictionaryOf({{"RageSkillID", "43"}})});
    files["GeneralCardInfo.plist"] =
        dictionaryOf({{"GeneralCard", listOf({dictionaryOf({{"GeneralCardID", "2"}})})}});
    reload();
    SpecialCardInfo& card = *cards.getSingleSpecialCardInfoBySpecialCardID(30);
    card.currentPossessNumber = 7;
    card.setSpecialCardPrice(2);
    cards.getSingleGameRageSkillInfoByGameRageSkillID(43)->setRageSkillWhetherEnhancedFlag(true);
    cards.getSingleGeneralCardInfo(DODGE)->setGeneralCardEnhanceStatusInfoNeum(Status::Enhanced);

    // Card 30 moves to second place and appears twice, so state kept by position would land on
    // card 286.
    files["SpecialCardInfo.plist"] =
        listOf({specialCard("286"), specialCard("30", "Hieb"), specialCard("30", "a repeat")});
    reload();

    // The address must not change, since the reference taken above is still in use.
    EXPECT_EQ(cards.getSingleSpecialCardInfoBySpecialCardID(30), &card);
    // Of two records with the same id the first one counts.
    EXPECT_EQ(card.getSpecialCardName(), "Hieb");
    EXPECT_EQ(card.currentPossessNumber, 7u);
    // The price set by the player state wins over the 5 in the file.
    EXPECT_EQ(card.getSpecialCardPrice(), 2u);
    // The sum is 7, so the repeated record does not count the same cards again.
    EXPECT_EQ(cards.getCurrentSpecifiedCardSurplusNumber(), 7);
    EXPECT_TRUE(
        cards.getSingleGameRageSkillInfoByGameRageSkillID(43)->getRageSkillWhetherEnhancedFlag());
    EXPECT_EQ(cards.getSingleGeneralCardInfo(DODGE)->getGeneralCardEnhanceStatusInfoNeum(),
              Status::Enhanced);
    // This file was read twice, but the list of texts must not grow with a second reading.
    EXPECT_EQ(cards.getSingleGeneralCardInfo(DODGE)->getGeneralCardIntroductionInfo().count(), 1);
}

TEST_F(HeroTables, UnlockAnimationFlagsAreStoredById) {
    const std::string key = "SpecialCardUnLockAnimationFlagString";
    // The string holds pairs of id and flag. No card has the id 9999, and the last id, 414, has no
    // flag.
    store.setStringForKey(key, "30:1:9999:0:286:1:414");
    files["SpecialCardInfo.plist"] =
        listOf({specialCard("30"), specialCard("286"), specialCard("414")});
    reload();
    EXPECT_TRUE(cards.judgeWhetherExistNewUnlockSpecifiedCard());
    cards.writeSpecialCardCurrentPossessNumberInfoByXML();
    // Written in the order of the cards: the unknown 9999 is gone, and 414 gets a 0 because its
    // flag was missing.
    EXPECT_EQ(store.getStringForKey(key), "30:1:286:1:414:0");

    cards.getSingleSpecialCardInfoBySpecialCardID(414)->setSpecialCardPlayUnLockAnimationFlag(true);
    // Card 414 was the last one whose animation had not been played.
    EXPECT_FALSE(cards.judgeWhetherExistNewUnlockSpecifiedCard());
}

TEST_F(HeroTables, ARageSkillSaysHowMuchRageEachFormNeeds) {
    // The texts are found by position, so the list needs 21 entries to reach index 20; the other
    // places stay empty.
    std::vector<Plist> titles(21, "");
    titles[12] = "Always";
    titles[20] = "Needs %u";
    files["GameManualLanguageTextInfo.plist"] =
        dictionaryOf({{"GameUITipTitleInfoTxt", Plist::array(titles)}});
    // The record says nothing about the form that is not enhanced, so that form gets the plain
    // text at index 12, without a number.
    files["RageSkillInfo.plist"] =
        listOf({dictionaryOf({{"RageSkillID", "43"}, {"EnhancedNeedRage", "3"}})});
    reload();
    const GameRageSkillInfo& skill = *cards.getSingleGameRageSkillInfoByGameRageSkillID(43);
    EXPECT_EQ(skill.getNotEnhancedNeedRageString(), "Always");
    EXPECT_EQ(skill.getEnhancedNeedRageString(), "Needs 3");
}

TEST(HeroExperienceGain, CarriesOverAndStopsAtTheTopLevel) {
    constexpr std::uint32_t kHuge = std::numeric_limits<std::uint32_t>::max();
    // Thirty entries, one per level, make 30 the top level.
    ArrayList<std::uint32_t> table(std::vector<std::uint32_t>(30, 300));
    const struct {
        HeroExperience before;
        std::uint32_t gained;
        HeroExperience after;
    } cases[] = {
        {{1, 200, 250}, 49, {1, 249, 250}}, {{1, 200, 250}, 60, {2, 10, 300}},
        {{1, 200, 250}, 350, {3, 0, 300}},  {{1, 200, 250}, kHuge, {30, 0, 300}},
        {{30, 0, 300}, 1000, {30, 0, 300}},
    };
    for (const auto& [before, gained, after] : cases) {
        EXPECT_EQ(addHeroExperience(before, gained, table), after) << gained;
    }
    // Two entries allow two steps, from 1 to 2 and from 2 to 3, however much experience is left.
    EXPECT_EQ(addHeroExperience({1, 0, 250}, kHuge, {250, 300}).level, 3) << "the table ends";
    // Adds 20 + 300 and stops where the table ends, although level 9 lies beyond it.
    EXPECT_EQ(lordshipForHeroLevels(2, 9, {1, 20, 300}), 320u);
}

} // namespace
} // namespace grumbleton
