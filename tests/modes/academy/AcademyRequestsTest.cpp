/*
 * Calls the academy flow directly, without its screen, and compares the client's slots, hero cards
 * and balances with the account that the server stored. An action is sent, settleDown waits for
 * the reply, and then both sides are read. The tests cover a whole practice, paid actions, a purse
 * that is too small and a return after hours; the last two look at the hero list, the search for
 * the next unlock and the bare slot state.
 */
#include <gmock/gmock.h>

#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "lobby/LobbyTest.h"
#include "meta/shop/ShopFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "net/AcademyMessages.h"
#include "server/topics/academy/AcademyAccount.h"

namespace grumbleton {
namespace {

using namespace std::chrono_literals;
using Slot = GameAcademySingleHeroSlotInfo;

const std::string kEveryStar(30, '7');
constexpr std::uint16_t kHero = 2;

/// The lobby with the academy's flow and the shop's, which tests prices, against the real server.
class AcademyRequestsTest : public LobbyTest {
protected:
    AcademyRequestsTest() {
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<AcademyFlow>();
    }

    // The full story progress is set before the test's own edits, which may therefore override it.
    // The academy's slots are asked for at the end, so they can be read as soon as this returns.
    void enterWith(const AccountEdit& prepare) {
        logIn([&](server::Account& account) {
            account.storyProgress = kEveryStar;
            prepare(account);
        });
        enter();
        ask();
    }
    AcademyFlow& academy() { return *lobby_->flow<AcademyFlow>(); }
    void ask() {
        academy().onSendClientGotCurrentGameAcademyInfoRequestEvent();
        settleDown();
    }
    // To be called after each request: until the reply is in, the client's values are those from
    // before it.
    void settleDown() {
        ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
    }
    // Dereferences the lookup, so the slot must be one that the server has sent; after enterWith
    // those are the four rooms.
    const Slot& slot(std::uint8_t id) { return *academy().state().slot(id); }
    HeroCardInfo& hero(std::uint16_t id) {
        return *gameData().heroes().getSingleHeroDetailInfo(id);
    }
};

TEST_F(AcademyRequestsTest, APracticeFromStartToCollectionLeavesTheProfileAsTheServerHasIt) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    ASSERT_EQ(academy().state().slots().size(), 4U);
    EXPECT_EQ(slot(1), (Slot{.slotID = 1, .slotLevel = 1}));

    academy().startPractice(1, kHero, 1, GameRewardType::Gold);
    settleDown();
    // An hour costs 50 gold: 1000 - 50 = 950, and the slot starts at 60 * 60 = 3600 seconds.
    EXPECT_EQ(playerInfo().getGold(), 950);
    EXPECT_EQ(slot(1).secondsLeft, 3600U);
    EXPECT_EQ(hero(kHero).getCurrentHeroWhetherPracticeStatusFlag(),
              HeroPracticeStatusInfo::Practising);
    EXPECT_NE(findByText("Studying"), nullptr) << "the lobby shows the hero at the academy";

    // The item that every player starts with ends the hour; the server says so.
    academy().useSpeedUpItem(1, 60);
    settleDown();
    wait(0.3F);
    EXPECT_EQ(slot(1).state(), Slot::State::Finished);
    // The account had that one item, so the list is empty once it is spent.
    EXPECT_TRUE(academy().state().speedUpItems().empty());
    EXPECT_EQ(hero(kHero).getCurrentHeroWhetherPracticeStatusFlag(),
              HeroPracticeStatusInfo::Finished);

    academy().collect(1, GameRewardType::Gold);
    settleDown();
    const server::Account stored = account();
    EXPECT_EQ(hero(kHero).getCurrentHeroPracticeLevel(), stored.heroes.at(kHero).level);
    EXPECT_EQ(hero(kHero).getCurrentHeroPracticeLevel(), 2);
    EXPECT_EQ(hero(kHero).getCurrentHeroPracticeExperience(), stored.heroes.at(kHero).experience);
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), static_cast<int>(stored.lordshipPoints));
    EXPECT_EQ(playerInfo().getGold(), stored.gold);
    // Collecting puts the slot back to exactly what it was before the practice: no hero, no time,
    // the same level.
    EXPECT_EQ(slot(1), (Slot{.slotID = 1, .slotLevel = 1}));
    EXPECT_EQ(hero(kHero).getCurrentHeroWhetherPracticeStatusFlag(), HeroPracticeStatusInfo::Idle);
}

TEST_F(AcademyRequestsTest, PaidActionsChargeAsTheServerDoes) {
    // The gold must come out at exactly 0 after the upgrade and the two-hour practice. The
    // diamonds start at 400 and must end below 100, so finishing early has to cost something
    // beyond the first 300.
    enterWith([](server::Account& account) {
        account.gold = 500 + 90;
        account.diamonds = 300 + 100;
    });
    academy().unlockSlot(3);
    settleDown();
    EXPECT_EQ(slot(3).slotLevel, 5);
    academy().upgradeSlot(1);
    settleDown();
    EXPECT_EQ(slot(1).slotLevel, 2);
    academy().startPractice(1, kHero, 2, GameRewardType::Gold);
    settleDown();

    // Out of step by a few seconds, the client takes off what the server charged.
    clock().setCalendarTime(clock().calendarTime() + 61min);
    academy().finishNow(1);
    settleDown();
    EXPECT_EQ(slot(1).state(), Slot::State::Finished);
    const server::Account stored = account();
    EXPECT_EQ(playerInfo().getDiamond(), stored.diamonds);
    EXPECT_EQ(playerInfo().getGold(), stored.gold);
    EXPECT_EQ(stored.gold, 0);
    EXPECT_LT(stored.diamonds, 100);
}

TEST_F(AcademyRequestsTest, AnActionThePurseCannotCoverSendsNothing) {
    // One gold less than the 50 that an hour costs.
    enterWith([](server::Account& account) { account.gold = 49; });
    academy().startPractice(1, kHero, 1, GameRewardType::Gold);
    // Checked at once, without settling first: a request that had been sent would still be waiting
    // here.
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(slot(1).heroID, 0);
    EXPECT_EQ(account().part<server::AcademyAccount>().slots.at(1).heroID, 0);
}

TEST_F(AcademyRequestsTest, ComingBackHoursLaterShowsWhatTheServerKept) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    academy().startPractice(1, kHero, 1, GameRewardType::Gold);
    settleDown();
    // 3600 - 600 leaves 3000 seconds. The 6000 that follow are more than what is left, and the
    // slot must still not count as finished.
    academy().onTimeAway(600);
    EXPECT_EQ(slot(1).secondsLeft, 3000U);
    academy().onTimeAway(6000);
    EXPECT_EQ(slot(1).state(), Slot::State::Practising) << "only the server ends a practice";

    resetClient();
    // Five hours pass while no client is connected; the login that follows edits nothing, so the
    // hour's practice comes from the stored account.
    clock().setCalendarTime(clock().calendarTime() + 5h);
    logIn();
    enter();
    // Known from the login alone, before ask() has fetched the slots.
    EXPECT_EQ(hero(kHero).getCurrentHeroWhetherPracticeStatusFlag(),
              HeroPracticeStatusInfo::Finished);
    EXPECT_NE(findByText("Finished!"), nullptr);
    ask();
    EXPECT_EQ(slot(1).state(), Slot::State::Finished);
}

TEST_F(AcademyRequestsTest, TheHeroListAndTheNextUnlockCoverWhatTheyShow) {
    logIn();
    HeroTable& heroes = gameData().heroes();
    // Three cases: hero 5 is withheld but owned and stays in the list, hero 6 is withheld and not
    // owned, and hero 7 requires 999 purchased heroes.
    hero(5).setHeroBoughtStatus(true);
    hero(5).setCurrentHeroGotTheWayEnumInfo(HeroGotTheWayEnumInfo::Withheld);
    hero(6).setCurrentHeroGotTheWayEnumInfo(HeroGotTheWayEnumInfo::Withheld);
    hero(7).setHeroPurchaseCountRequireValue(999);
    const std::vector<HeroCardInfo*> rows = academyHeroRows(heroes.getAllHeroDetailInfo());
    EXPECT_THAT(rows, testing::Contains(&hero(5))) << "an owned hero is listed, and counted";
    EXPECT_THAT(rows, testing::Not(testing::Contains(&hero(6))));
    EXPECT_THAT(rows, testing::Not(testing::Contains(&hero(7))));
    // From the first hero who is not owned to the end there must be no owned one, which proves
    // that the list is split in two.
    const auto firstForSale = std::ranges::find_if(
        rows, [](const HeroCardInfo* row) { return !row->getHeroBoughtStatus(); });
    EXPECT_TRUE(std::all_of(firstForSale, rows.end(), [](const HeroCardInfo* row) {
        return !row->getHeroBoughtStatus();
    })) << "the player's own come first";

    const HeroLevelTable& levels = gameData().heroLevels();
    EXPECT_EQ(nextLevelWithUnlocks(levels, kHero, 30), std::nullopt);
    EXPECT_EQ(nextLevelWithUnlocks(levels, 9999, 1), std::nullopt) << "a hero without rows";
    const std::optional<std::uint8_t> next = nextLevelWithUnlocks(levels, kHero, 1);
    ASSERT_TRUE(next.has_value());
    EXPECT_FALSE(levels.getGameSingleHeroSpecifiedLevelUnlockInfo(kHero, *next).empty());
    // Every level below the one found must be empty, which makes it the first with an unlock and
    // not just one of them.
    for (std::uint8_t level = 2; level < *next; ++level) {
        EXPECT_TRUE(levels.getGameSingleHeroSpecifiedLevelUnlockInfo(kHero, level).empty());
    }
}

TEST(AcademyState, SkipsWhatItCannotPlace) {
    AcademyState state;
    // With no slots at all the queries must answer false rather than reach for a first entry.
    state.replace(ClientGotServerAcademyInfoResponse({}, {}));
    EXPECT_TRUE(state.slots().empty());
    EXPECT_FALSE(state.finishedHero(kHero));
    EXPECT_FALSE(state.opened(1, false));

    state.replace(ClientGotServerAcademyInfoResponse(
        {{.slotID = 0}, {.slotID = 2, .slotLevel = 1}, {.slotID = 2}}, {}));
    // Of the ids 0, 2 and 2 a single slot remains: 0 is no room, and the second 2 does not
    // overwrite the first, whose level is 1.
    ASSERT_EQ(state.slots().size(), 1U);
    EXPECT_EQ(state.slots().at(0).slotLevel, 1);
    EXPECT_FALSE(state.upgraded(3));
    EXPECT_FALSE(state.finishedHero(kHero));
}

} // namespace
} // namespace grumbleton
