/*
 * Checks what the lobby does unasked for a returning player: it opens the sign-in once per local
 * day, and points once from the profile at the lordship button. Both depend on values in
 * SettingsStore, which outlive a lobby. The tests therefore set the last sign-in before enter(),
 * read back what was stored, and enter again to see that nothing repeats. The comparison of dates
 * is also tested alone, with fixed moments.
 */
#include <ctime>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "lobby/LobbyTest.h"
#include "lobby/ProfileFlow.h"
#include "lobby/guide/GuideFlow.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

/// Seconds since the epoch of a local time.
std::int64_t localMoment(int year, int month, int day, int hour) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // A negative value lets mktime() find out whether daylight saving time applies; 0 would put a
    // summer moment an hour off.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(LocalDayTest, TheWholeDateCounts) {
    struct Case {
        std::int64_t first;
        std::int64_t second;
        bool same;
    };
    // Neither the elapsed time nor the day of the month is enough: 1:00 and 23:00 are 22 hours
    // apart on one day, while 23:00 and midnight are one hour apart on two.
    const Case cases[] = {
        {localMoment(2026, 3, 5, 1), localMoment(2026, 3, 5, 23), true},
        {localMoment(2026, 3, 5, 12), localMoment(2026, 4, 5, 12),
         false}, // The same day, a month on.
        {localMoment(2026, 3, 5, 12), localMoment(2027, 3, 5, 12), false},
        {localMoment(2026, 3, 5, 23), localMoment(2026, 3, 6, 0), false},
        {0, localMoment(2026, 3, 5, 12), false}, // Never signed in.
    };
    for (const Case& each : cases) {
        EXPECT_EQ(isSameLocalDay(each.first, each.second), each.same) << each.first;
    }
}

/// The lobby with the guide, the profile, and a probe in place of the sign-in, the promotions and
/// the lordship page.
class GuideFlowTest : public LobbyTest {
protected:
    // The base constructor has just emptied the plan and registered the probe, so the entries are
    // set here, before a lobby is built from them.
    GuideFlowTest() {
        ProbeFlow::plan.entries = {LobbyEntry::DailySignIn, LobbyEntry::DailySignInOfTheDay,
                                   LobbyEntry::Promotions, LobbyEntry::Lordship};
        LobbyFlows::shared().add<ProfileFlow>();
        LobbyFlows::shared().add<GuideFlow>();
    }
    static std::int64_t now() { return Clock::current().calendarSeconds(); }
    static void lastSignInWas(std::int64_t moment) {
        SettingsStore::shared().setIntegerForKey(GuideKeys::kLastSignIn, moment);
    }
};

TEST_F(GuideFlowTest, TheSignInOfTheDayOpensOnceADayAndAMonthLaterToo) {
    logInWith("7");
    std::tm local{};
    const auto today = static_cast<std::time_t>(now());
    localtime_r(&today, &local);
    // In January this gives -1, which mktime() normalizes to December of the year before.
    local.tm_mon -= 1; // The same day of the month before.
    lastSignInWas(std::mktime(&local));
    enter();
    EXPECT_THAT(probe().opened, testing::ElementsAre(LobbyEntry::DailySignInOfTheDay))
        << "the offers follow the sign-in, not beneath it";
    EXPECT_NEAR(SettingsStore::shared().getIntegerForKey(GuideKeys::kLastSignIn), now(), 5);

    // The new lobby has a new probe with an empty list; only the stored moment carries over from
    // the first visit.
    enter();
    EXPECT_THAT(probe().opened, testing::IsEmpty()) << "once a day";
}

TEST_F(GuideFlowTest, TheProfilePointsAtTheLordshipOnceAndAlwaysOpensTheGate) {
    logInWith("7");
    // Marks today's sign-in as done, so that it does not open and add itself to the probe's list.
    lastSignInWas(now());
    enter();
    tap(findByPicture("ui_mainmenu_portrait_frame.png"));
    wait(0.3F);
    EXPECT_FALSE(gameData().getMarkCurrentGameWhetherResponseClickEventFlag());
    wait(0.5F);
    EXPECT_TRUE(gameData().getMarkCurrentGameWhetherResponseClickEventFlag());
    auto* guide = find<PlayerGuideLayer>();
    ASSERT_NE(guide, nullptr);
    Node* button = findByPicture("ui_buttonbg_mainmenu_lordship.png", find<PlayerInfoPanel>());
    ASSERT_NE(button, nullptr);
    // The guide's rectangle must cover the button's centre, because that is where the tap below
    // lands.
    EXPECT_TRUE(guide->getResponseRect().contains(centerOf(button)))
        << centerOf(button).x << ", " << centerOf(button).y;
    tap(button);
    wait(0.2F);
    EXPECT_EQ(find<PlayerGuideLayer>(), nullptr);
    EXPECT_THAT(probe().opened, testing::ElementsAre(LobbyEntry::Lordship));
    EXPECT_TRUE(SettingsStore::shared().getBoolForKey(GuideKeys::kLordshipSeen));

    enter();
    tap(findByPicture("ui_mainmenu_portrait_frame.png"));
    wait(1);
    EXPECT_EQ(find<PlayerGuideLayer>(), nullptr) << "once";
    // The flag must be set again even when no guide appears.
    EXPECT_TRUE(gameData().getMarkCurrentGameWhetherResponseClickEventFlag());
}

} // namespace
} // namespace grumbleton
