/*
 * Drives the carousel of a running lobby by taps, drags and held touches, and checks which sign
 * stands in front, what was opened and how many banners are out. arrive() must fill the probe's
 * plan and add the carousel's flow before the lobby is built, because the probe offers its entries
 * while it is constructed and later records what the signs open. settle() separates a turn from
 * the checks that follow it. The other fixtures need no lobby: one measures a banner in each
 * language, the other checks the win rate's text.
 */
#include "LobbyTest.h"
#include "engine/window/Display.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/carousel/ModeBanner.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "support/GameTest.h"

#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {
namespace {

using Mode = RPGUnlockGameModeEnum;
using Entries = std::vector<LobbyEntry>;

class CarouselTest : public LobbyTest {
protected:
    void arrive(const std::string& progress) {
        ProbeFlow::plan.entries = {LobbyEntry::Story, LobbyEntry::Multiplayer,
                                   LobbyEntry::Asynchronous3V3};
        ProbeFlow::plan.signs = {{LobbyEntry::Multiplayer, MultiplayerFlow::sign()}};
        LobbyFlows::shared().add<CarouselFlow>();
        logInWith(progress);
        enter();
        settle();
    }

    // Works only after enter(), which builds the lobby whose flow is looked up here.
    GameModeSelectButtonLayer& carousel() { return *lobby_->flow<CarouselFlow>()->carousel(); }
    Node* sign(Mode mode) { return carousel().getChildByTag(static_cast<int>(mode)); }
    std::string movementOf(Mode mode) { return find<Armature>(sign(mode))->getCurrentMovement(); }

    void settle() {
        // A failed ASSERT_TRUE leaves only settle(), so the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(waitUntil([this] { return !carousel().isTurning(); }));
        wait(0.7F);
    }

    void turnTo(Mode mode) {
        carousel().moveBtnForType(mode);
        settle();
    }

    int bannersOut() {
        return static_cast<int>(std::ranges::count_if(findAll<ModeBanner>(), &ModeBanner::isOut));
    }
};

TEST_F(CarouselTest, ATapOnAnotherSignTurnsOneStepAndOnlyTheFrontOneOpens) {
    arrive("777");
    EXPECT_EQ(movementOf(Mode::Story), "Selected");
    tap(sign(Mode::Story));
    EXPECT_EQ(probe().opened, Entries{LobbyEntry::Story});

    // This sign is two steps from the front: the first tap brings Tower forward, the second brings
    // the sign itself, and only a third opens it.
    tap(sign(Mode::Asynchronous3V3));
    settle();
    EXPECT_EQ(carousel().getBtnType(), Mode::Tower);
    EXPECT_EQ(movementOf(Mode::Story), "normal");
    tap(sign(Mode::Asynchronous3V3));
    settle();
    EXPECT_EQ(probe().opened.size(), 1U);
    EXPECT_EQ(bannersOut(), 1);

    tap(sign(Mode::Asynchronous3V3));
    EXPECT_EQ(probe().opened.back(), LobbyEntry::Asynchronous3V3);

    // The tap is 60 points off the centre both ways, so the sign must answer over an area and not
    // just at its middle. It also turns the carousel back by one step.
    tap(centerOf(sign(Mode::Tower)) + Point{60, 60});
    settle();
    EXPECT_EQ(carousel().getBtnType(), Mode::Tower);
    turnTo(Mode::Hero);
    EXPECT_EQ(carousel().getBtnType(), Mode::Tower);
}

// A finger, or a mouse in a window, moves a point or two between press and release.
TEST_F(CarouselTest, ATapThatSlipsAFewPointsIsStillATap) {
    arrive("777");
    const Point front = centerOf(sign(Mode::Story));
    for (const Mode next : {Mode::Tower, Mode::Asynchronous3V3}) {
        // Measured again on each pass, because the first tap turns the carousel and so moves this
        // sign.
        const Point behind = centerOf(sign(Mode::Asynchronous3V3));
        drag(behind, behind + Point{3, -2}, 0.1F);
        settle();
        EXPECT_EQ(carousel().getBtnType(), next);
        EXPECT_LT(centerOf(sign(next)).distanceTo(front), 30);
    }
    drag(front, front + Point{-2, 3}, 0.1F);
    settle();
    // The whole list is compared, so this also proves that the two slipped taps in the loop opened
    // nothing.
    EXPECT_EQ(probe().opened, Entries{LobbyEntry::Asynchronous3V3});
    EXPECT_LT(centerOf(sign(Mode::Asynchronous3V3)).distanceTo(front), 30);
}

TEST_F(CarouselTest, ADragSnapsToTheNearestSignAndOpensNothing) {
    arrive("777");
    const Point front = centerOf(sign(Mode::Story));
    // Too short to reach the next sign, so the carousel must fall back to Story.
    drag(front, front - Point{40, 20}, 1);
    settle();
    EXPECT_EQ(carousel().getBtnType(), Mode::Story);

    // Spread over 3 s, so that the length of the drag decides and not a flick at its end. It goes
    // 350 points to the left and lands two signs on.
    drag({800, 600}, {450, 390}, 3);
    settle();
    EXPECT_EQ(carousel().getBtnType(), Mode::Asynchronous3V3);
    EXPECT_LT(centerOf(sign(Mode::Asynchronous3V3)).distanceTo(front), 30);
    EXPECT_EQ(bannersOut(), 1);
    EXPECT_EQ(probe().opened, Entries{});

    drag({500, 95}, {900, 500});
    // Asked at once, without settle(), which would wait until any turn was over and so hide it.
    EXPECT_FALSE(carousel().isTurning()) << "a drag from the bottom bar";
}

// A mouse sends no move while it rests, so its last move would still be taken for a flick when the
// button is let go; a finger trembles that down to nothing.
TEST_F(CarouselTest, ADragThatRestsBeforeTheReleaseTurnsOnlyAsFarAsItWasDragged) {
    arrive("777");
    const Point front = centerOf(sign(Mode::Story));
    for (const auto& [rest, lands] :
         {std::pair{0.0F, Mode::Asynchronous3V3}, {0.3F, Mode::Tower}}) {
        // Each pass must begin with Story in front, since the touch is pressed where that sign
        // stood when `front` was measured.
        turnTo(Mode::Story);
        press(front);
        slideTo(front - Point{125, 0});
        // Both passes drag 250 points in two moves of 125. Released at once, the last move counts
        // as a flick and the carousel lands two signs on; after 0.3 s of rest only the length
        // counts, and it lands one sign on.
        slideTo(front - Point{250, 0});
        wait(rest);
        release();
        settle();
        EXPECT_EQ(carousel().getBtnType(), lands) << "resting " << rest << " s";
    }
}

TEST_F(CarouselTest, ALockedSignSaysWhyAndDoesNothing) {
    // A single 7 is one task with all three stars, hence the 3 in "(3/6)" on the multiplayer sign.
    arrive("7");
    for (const auto& [mode, reason] :
         {std::pair{Mode::MultiPlayer, "(3/6)"}, {Mode::Tower, "Not open yet"}}) {
        turnTo(mode);
        // The search is confined to this sign, so a reason shown on another one does not count.
        EXPECT_NE(findByText(reason, sign(mode)), nullptr) << describe(sign(mode));
        tap(sign(mode));
        EXPECT_EQ(movementOf(mode), "lock_ck");
    }
    EXPECT_EQ(probe().opened, Entries{});
}

TEST_F(CarouselTest, ABannerFollowsTheProfile) {
    arrive("777");
    playerInfo().setCurrentStandardModePlayerScore(1234);
    playerInfo().setPvpMultiplayerModeHistoryHighestRank(9);
    carousel().updateMultipModeScoreAndRank();
    EXPECT_NE(findByText("1234", sign(Mode::MultiPlayer)), nullptr);
    EXPECT_NE(findByText("Best rank: 9", sign(Mode::MultiPlayer)), nullptr);
    EXPECT_NE(findByPicture("ui_leaderboard_icon_num04.png", sign(Mode::MultiPlayer)), nullptr);
}

// In every language the best rank's words start clear of the medal beside them, a letter's
// outline and all.
class BannerRecordsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    BannerRecordsTest() : GameTest({.language = GetParam()}) {}
};

TEST_P(BannerRecordsTest, TheRankStandsClearOfItsMedal) {
    const ModeSummary summary{.name = "3v3",
                              .figure = {.icon = "ui_icon_mainmenu_3v3_score.png", .text = "1240"},
                              .best = ModeRecord{.title = 35, .value = 13100},
                              .bestRank = 61};
    // The lambda keeps its own copy of the summary, so the banner can call it without depending on
    // the local variable.
    auto* banner = ModeBanner::create(
        Mode::Asynchronous3V3, [summary] { return summary; }, 3, ModeAccess::Open);
    scene()->addChildAt(banner, winCenter());
    const Node* medal = findByPicture("ui_leaderboard_icon_num04.png", banner);
    ASSERT_NE(medal, nullptr);
    const std::string rank = languageText().getGameRankingLayerAllTextInfo()[34] + "61";
    const Node* words = findByText(rank, banner);
    ASSERT_NE(words, nullptr) << rank;
    EXPECT_GE(lettersOf(*words).minX(), medal->getWorldBoundingBox().maxX() + 1) << rank;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, BannerRecordsTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

using WinRateTest = GameTest;

TEST_F(WinRateTest, CountsTheFirstTwoRecords) {
    EXPECT_EQ(winRateText({}), "");
    EXPECT_EQ(winRateText({{0, 3, 1}}), "");
    // The first field is divided by the total of all three: the first two records give 3 of 4, or
    // 75%. Counting the third as well would give 3 of 54.
    EXPECT_EQ(winRateText({{2, 0, 1}, {1, 0, 0}, {0, 50, 0}}), "75.0%");
    // 40000 does not fit a signed 16-bit integer, so the counts and their sum need a wider type.
    EXPECT_EQ(winRateText({{40000, 0, 0}, {0, 40000, 0}}), "50.0%");
}

TEST_F(CarouselTest, TheLobbyDrawnPartByPartLooksAsWhenDrawnWholeWhileItMoves) {
    // Its fire and the bands are drawn apart, the rest kept as pictures around them.
    arrive("777");
    Display& display = *Director::shared().getDisplay();
    constexpr Size kPixels{512, 384};
    display.update(scene(), winSize(), kPixels);
    for (int frame = 0; frame < 60; ++frame) {
        // The frames before this compare the lobby with the carousel at rest, those after it with
        // a turn under way.
        if (frame == 30) {
            carousel().moveBtnForType(Mode::Asynchronous3V3);
        }
        step();
        // Layers laid over each other as pictures of their own round a few more times.
        ASSERT_EQ(pixelsUnlikeWhole(kPixels, 4), 0) << "frame " << frame;
    }
}

} // namespace
} // namespace grumbleton
