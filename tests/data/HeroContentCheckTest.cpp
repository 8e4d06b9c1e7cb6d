// The rules that code relies on in the baked heroes, cards and modes.

#include <set>

#include "data/AcademyTable.h"
#include "data/CardTable.h"
#include "data/DojoTable.h"
#include "data/GameTables.h"
#include "data/HeroExperience.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PortraitTable.h"
#include "data/StoryTable.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using Way = HeroGotTheWayEnumInfo;

// The largest value of an unsigned 16-bit number. Prices and skin ids are held to it, so a cast to
// std::uint16_t, as made for the skin ids below, loses nothing.
constexpr std::uint32_t kLargestOnTheWire = 65535;

// Both ends of a range count, so {80, 80} adds the one id 80. Ranges that overlap merge, and one
// whose first lies above its last adds nothing. The last id must stay below the largest
// std::uint32_t, or id <= last would hold for ever.
std::set<std::uint32_t> idsIn(
    std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> ranges) {
    std::set<std::uint32_t> ids;
    for (const auto& [first, last] : ranges) {
        for (std::uint32_t id = first; id <= last; ++id) {
            ids.insert(id);
        }
    }
    return ids;
}

// Googletest builds a new fixture for each test, so the packaged tables are loaded afresh and no
// test sees changes made by another.
class HeroContentCheck : public testing::Test {
protected:
    void SetUp() override { tables.loadAllData(); }

    // Serves heroes and tower bosses alike, since a boss is passed in as a HeroCardInfo.
    void expectRealSkillsAndSkin(const HeroCardInfo& hero) const {
        EXPECT_THAT(hero.getHeroSkillIDList(), Not(IsEmpty()));
        // An id without a skill record is missing from this list, so equal sizes mean that the
        // listed ids were all found.
        EXPECT_THAT(hero.getCurrentHeroSkillInfo(), SizeIs(hero.getHeroSkillIDList().size()));
        EXPECT_NE(hero.getHeroCardTachieImageName(), "");
        EXPECT_GT(hero.getHeroMaxHp(), 0u);
    }

    // Has to stay above the references, because members are initialised in the order of their
    // declaration. The references are bound before SetUp() loads the data, so they rely on loading
    // to fill the same table objects and not to replace them.
    GameTables tables{GameTables::packagedLoader()};
    const HeroTable& heroes = tables.heroes();
    const CardTable& cards = tables.cards();
    const HeroLevelTable& levels = tables.heroLevels();
    const ModeTable& modes = tables.modes();
};

TEST_F(HeroContentCheck, HeroesFollowTheIdRules) {
    std::uint32_t id = 0;
    std::multiset<Way> ways;
    for (const HeroCardInfo& hero : heroes.all()) {
        SCOPED_TRACE(hero.getHeroCardName());
        // Ids run 1, 2, 3 and so on without gaps, in table order. The counter goes up before the
        // comparison, so the lines below can use id as the number of this hero.
        EXPECT_EQ(hero.getHeroCardID(), ++id);
        expectRealSkillsAndSkin(hero);
        // Hero 7, for example, must start with skin 701.
        EXPECT_EQ(hero.getHeroDefaultSkinID(), id * 100 + 1);
        EXPECT_THAT(hero.getCurrentHeroSkinInfo(), SizeIs(hero.getHeroCardSkinInfoIDList().size()));
        EXPECT_LE(hero.getHeroCardSoftMoneyPrice(), kLargestOnTheWire);
        // For ids 1 to 4 the limit falls to 0, so these heroes may have no coin price at all.
        EXPECT_LE(hero.getHeroCardCoinPrice(), id <= 4 ? 0 : kLargestOnTheWire)
            << "a diamond purchase of ids 1 to 4 means an academy slot";
        // A multiset keeps duplicates, so count() below tells how many heroes share one way.
        ways.insert(hero.getCurrentHeroGotTheWayEnumInfo());
    }
    // An ASSERT, because the last loop dereferences the records of heroes 35, 36 and 42, and the
    // lookup gives null for an id past the end.
    ASSERT_GE(id, 42u);
    EXPECT_GE(std::ranges::count_if(heroes.all(), &HeroCardInfo::isObtainable), 30);
    EXPECT_GT(heroes.getAlreadyPurchaseHeroCountNumber(), 0) << "a new player needs a hero";
    // HeroTable answers with a single hero id as the reward of each of these two modes, so a
    // second hero with the same way would be ambiguous.
    EXPECT_EQ(ways.count(Way::Asynchronous3V3Reward), 1u);
    EXPECT_EQ(ways.count(Way::TowerReward), 1u);
    EXPECT_GE(ways.count(Way::SignIn), 1u);
    for (const auto& [hero, way] :
         {std::pair{35u, Way::VipLevel}, {36u, Way::VipLevel}, {42u, Way::Sale}}) {
        EXPECT_EQ(heroes.getSingleHeroDetailInfo(hero)->getCurrentHeroGotTheWayEnumInfo(), way);
    }
}

TEST_F(HeroContentCheck, SkinPicturesHaveTheNamesThatScreensCutUp) {
    for (const HeroSkinInfo& skin : heroes.allSkins()) {
        const std::string& picture = skin.getHeroSkinImageName();
        // The parts have fixed widths, 11 and 7 characters, so a name can be cut by position. From
        // "abcdefghijk_lmnopqr.png" the first 11 characters give "abcdefghijk_tachie.png".
        EXPECT_THAT(picture, MatchesRegex(".{11}_.{7}\\.png"));
        EXPECT_EQ(skin.getHeroCardSkinTachieImageName(), picture.substr(0, 11) + "_tachie.png");
        EXPECT_LE(skin.getHeroSkinID(), kLargestOnTheWire);
        const auto id = static_cast<std::uint16_t>(skin.getHeroSkinID());
        // Skin 702 belongs to hero 702 / 100 = 7. Skins of tower bosses are left out of the
        // reverse lookup, which answers with hero 1 when no hero lists the skin.
        if (!heroes.isTowerBoss(id / 100)) {
            EXPECT_EQ(heroes.getSingleHeroIDBySpecifiedHeroSkinID(id), id / 100);
        }
    }
}

TEST_F(HeroContentCheck, EveryWorkingSkillIsSomeHerosAndHasItsTexts) {
    std::set<std::uint32_t> skills;
    std::set<std::uint32_t> rageSkills;
    for (const HeroCardInfo& hero : heroes.all()) {
        skills.insert(hero.getHeroSkillIDList().begin(), hero.getHeroSkillIDList().end());
        const auto id = static_cast<std::uint16_t>(hero.getHeroCardID());
        for (const auto& option : levels.rageSkillOptions(id, kMaxHeroLevel, {})) {
            rageSkills.insert(option.rageSkillID);
            EXPECT_NE(cards.getSingleGameRageSkillInfoByGameRageSkillID(option.rageSkillID),
                      nullptr);
        }
    }
    // Equality works both ways: a number here that no hero has fails, and so does a hero's skill
    // outside these ranges. Whoever gives a hero a new skill has to extend the ranges too.
    EXPECT_EQ(skills, idsIn({{9, 32}, {50, 75}, {80, 80}, {121, 121}}));
    EXPECT_EQ(rageSkills, idsIn({{36, 49}, {113, 119}}));
    // Wider than the two sets above: ids such as 0 to 8, which no hero carries, need texts as
    // well. The gaps 33 to 35 and 112 are not looked up.
    for (const std::uint32_t id : idsIn({{0, 32}, {36, 111}, {113, 121}})) {
        const HeroSkillInfo* skill = heroes.getHeroSingleSkillInfo(id);
        EXPECT_TRUE(skill && !skill->getHeroSkillDescriptionList().empty()) << id;
    }
    // A buff names its skill by number, so that number needs a record in the hero skill table.
    for (const PVCBufferInfo& buff : cards.getPVCBuffList()) {
        EXPECT_NE(heroes.getHeroSingleSkillInfo(static_cast<std::uint32_t>(buff.abilityID)),
                  nullptr);
    }
}

TEST_F(HeroContentCheck, EveryHeroHasTheTalentsThatItsPageDraws) {
    for (const HeroCardInfo& hero : heroes.all()) {
        SCOPED_TRACE(hero.getHeroCardName());
        // Reading a kind that has no rows yields an empty list, so a missing talent shows up as a
        // wrong size below.
        std::map<GameHeroLevelUnlockEnumInfo, std::vector<std::uint32_t>> values;
        for (const auto& unlock :
             levels.unlocksOf(static_cast<std::uint16_t>(hero.getHeroCardID()))) {
            values[unlock.unlockKind].push_back(unlock.unlockValue);
            EXPECT_LE(unlock.level, kMaxHeroLevel);
            EXPECT_LE(unlock.priceValue, kLargestOnTheWire);
        }
        // One row, because a second one would have no effect: the tests in HeroTables give Leo
        // rows of 2 and 9, and his HP rises from 4 to 6, not 15.
        EXPECT_THAT(values[HERO_LEVEL_UNLOCK_MAX_HP], SizeIs(1));
        EXPECT_THAT(values[HERO_LEVEL_UNLOCK_RAGE_VALUE], SizeIs(2));
        EXPECT_THAT(values[HERO_LEVEL_UNLOCK_BASE_ABILITY], SizeIs(1));
        // Compares the lists in order, so rage skills and their enhancements must name the same
        // ids in the same sequence.
        EXPECT_EQ(values[HERO_LEVEL_UNLOCK_RAGE_SKILL],
                  values[HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE]);
        // An ASSERT, since the next statement reads element 0.
        ASSERT_THAT(values[HERO_LEVEL_UNLOCK_PORTRAIT], SizeIs(1));
        EXPECT_NE(
            tables.portraits().getSinglePortraitInfoObject(values[HERO_LEVEL_UNLOCK_PORTRAIT][0]),
            nullptr);
        for (const GeneralCardInfo& card : cards.allKinds()) {
            const bool needsLevel =
                card.getGeneralCardEnhanceStatusInfoNeum() == GeneralCardEnhanceStatusNeum::Locked;
            // A locked card needs exactly one row that unlocks it. No row would leave it locked at
            // any level, and a row for a card of another status is refused too.
            EXPECT_EQ(std::ranges::count(values[HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO],
                                         card.getGeneralCardID()),
                      needsLevel ? 1 : 0)
                << card.getGeneralCardName();
        }
    }
}

TEST_F(HeroContentCheck, TheGuidesFirstPracticeUnlocksKingLeosRageSkill) {
    const AcademyTable& academy = tables.academy();
    const std::uint16_t needed = levels.getRageSkillUnlockLevelByRageSkillID(116, 1);
    // At level 1 the skill would be open from the start and the practice would unlock nothing.
    EXPECT_GT(needed, 1);
    // Whatever the player picks has to be enough, so even the smallest gain of the shortest
    // practice must reach the level.
    for (const std::uint8_t hours : academy.getGameAcademyHeroPracticeDurationTimeArrayList()) {
        for (const auto& option : academy.getExpArrayListInfoBySpecifiedHeroPracticeTime(hours)) {
            EXPECT_GE(levels.getHeroCanLevelUpNumberBySpecifiedHeroIDAndGotExpValue(
                          1, option.NormalGotExpValue),
                      needed);
        }
    }
}

TEST_F(HeroContentCheck, EveryCardKindAndSpecialCardHasARecord) {
    // ANYCARD is the end of the range and needs no record itself.
    for (std::uint32_t kind = 0; kind < ANYCARD; ++kind) {
        const GeneralCardInfo* card = cards.getSingleGeneralCardInfo(kind);
        ASSERT_NE(card, nullptr) << kind;
        EXPECT_THAT(card->getGeneralCardNameImage(), testing::HasSubstr("cardsname_"));
        const bool hasEnhancedText = card->getGeneralCardIntroductionInfo() !=
                                     card->getGeneralCardEnhancedIntroductionInfo();
        // Holds in both directions: a card that can be enhanced needs a second text, and one that
        // cannot must repeat the first.
        EXPECT_EQ(hasEnhancedText, card->getGeneralCardEnhanceStatusInfoNeum() !=
                                       GeneralCardEnhanceStatusNeum::Impossible)
            << kind;
    }
    for (const CardId id : kAlwaysAvailableSpecialCards) {
        const SpecialCardInfo* card = cards.getSingleSpecialCardInfoBySpecialCardID(id);
        EXPECT_TRUE(card && card->getSpecialCardUnLockStatus() && card->getSpecialCardPrice() > 0)
            << id;
    }
}

TEST_F(HeroContentCheck, EveryFloorHasABossAndAReward) {
    const PagodaInitData& tower = *tables.tower().getCurrentGamePagodaDetailDataInfo();
    const std::size_t floors = tower.getTowerInfo().size();
    EXPECT_THAT(tower.bosses(), SizeIs(floors));
    EXPECT_THAT(tables.tower().getGameVarezoDetailInfoArray(), SizeIs(floors));
    for (const PVCPagodaBossInfo& boss : tower.bosses()) {
        SCOPED_TRACE(boss.getHeroCardName());
        // Heroes are numbered from 1, so ids above 1000 keep bosses apart in the lookup that finds
        // both.
        EXPECT_GT(boss.getHeroCardID(), 1000u);
        expectRealSkillsAndSkin(boss);
        EXPECT_NE(
            cards.getSingleGameRageSkillInfoByGameRageSkillID(boss.getBossDefaultRageSkillID()),
            nullptr);
    }
    const HeroCardInfo* prize =
        heroes.getSingleHeroDetailInfo(heroes.getGameVarezoModeRewardHeroID());
    ASSERT_NE(prize, nullptr);
    // The condition is a number of floors; more than the tower has could not be met.
    EXPECT_LE(prize->getHeroGotNeedConditionInfo(), floors);
}

TEST_F(HeroContentCheck, TheModeTablesCoverWhatScreensIndex) {
    // An ASSERT, because front() below needs an element.
    ASSERT_THAT(modes.getGameHeroExpInfoArrayList(), SizeIs(kMaxHeroLevel));
    EXPECT_EQ(modes.getGameHeroExpInfoArrayList().front(), HeroCardInfo::kFirstLevelExperience);
    EXPECT_THAT(modes.getHeroLevelUpGotLordShipArrayList(), SizeIs(kMaxHeroLevel));
    EXPECT_THAT(modes.getLevelClockInfo()->getGameSpecifiedCardRecoveryTimeArrayList(), SizeIs(2));
    EXPECT_THAT(levels.towerSlotRequirements(), SizeIs(3));
    for (const GameRole role : {GameRoleLord, GameRoleGuard, GameRoleTraitor, GameRoleIntruder}) {
        for (const int seats : {5, 8}) {
            // Lord and Traitor have 4 slot requirements, the other two roles 3, with 5 seats as
            // with 8.
            const bool hasFifthSlot = role == GameRoleLord || role == GameRoleTraitor;
            EXPECT_THAT(levels.heroSlotRequirements(seats, role), SizeIs(hasFifthSlot ? 4 : 3));
            EXPECT_GT(tables.dojo().reward(seats, role).gold, 0u);
        }
    }
    // Walks the credits one by one, so a gap between two price ranges is found. The ASSERT stops
    // at the first one and spares thousands of messages.
    for (int credit = 0; credit <= 5000; ++credit) {
        ASSERT_GT(modes.opponentSearchPrice(credit), 0) << credit;
    }
}

TEST_F(HeroContentCheck, StoryMilestonesCanBeReachedAndNameRealThings) {
    for (const GameType type : {GameType::Story, GameType::FestivalStory}) {
        const int maxStars = tables.story().getRPGSharedMemory(type)->maxStarCount();
        EXPECT_LE(maxStars, 200);
        for (const auto& [stars, milestone] : tables.story().milestones(type)) {
            EXPECT_LE(stars, maxStars);
            // In both cases the first reward value is a hero id, so it must lead to a record.
            if (milestone.gives(GameRewardType::Hero) ||
                milestone.opens(RPGUnlockGameModeEnum::Hero)) {
                EXPECT_NE(heroes.getSingleHeroDetailInfo(milestone.firstRewardValue()), nullptr);
            }
        }
    }
}

} // namespace
} // namespace grumbleton
