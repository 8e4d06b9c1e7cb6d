/*
 * Takes achievement steps from being reached to being paid, and checks the dialog's rows, the
 * banners, the lobby's badge and the balances on both sides. Steps become reached either in the
 * account before login or by a push from the server; a tap on a row's button then claims the
 * reward. The tests delay, refuse or drop the reply to that claim to see that the gold still ends
 * up right. Amounts and counts are read beforehand and compared as differences, because the
 * prepared account may have other steps waiting.
 */
#include "data/AchievementTable.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "data/PlayerInfo.h"
#include "foundation/CountBadge.h"
#include "lobby/LobbyTest.h"
#include "meta/achievements/AchievementFlow.h"
#include "meta/achievements/AchievementLayer.h"
#include "net/ProfileMessages.h"
#include "server/topics/achievements/AchievementState.h"
#include "widgets/progress/GameTaskAchievementCompleteAnimationLayer.h"

namespace grumbleton {
namespace {

using server::Account;
using server::AchievementState;
using server::Mishap;

const std::string kEveryStar(30, '7');
/// Three practice wins, for 300 gold; the first step of its achievement.
constexpr std::uint16_t kThreeWins = 4;
/// The first step of an online achievement.
constexpr std::uint16_t kOnlineStep = 31;

class AchievementDeskTest : public LobbyTest {
protected:
    AchievementDeskTest() { LobbyFlows::shared().add<AchievementFlow>(); }

    // Marks the steps as reached but not rewarded, which is the state in which a reward can be
    // claimed. It has to happen in the login's edit, before the client learns of the account.
    void enterReached(std::initializer_list<std::uint16_t> steps) {
        logIn([&](Account& account) {
            account.storyProgress = kEveryStar;
            for (const std::uint16_t step : steps) {
                account.part<AchievementState>().reached.insert(step);
            }
        });
        enter();
    }
    AchievementDesk& desk() { return lobby_->flow<AchievementFlow>()->desk(); }
    void openAchievements() {
        tap(menu().getButton(LobbyEntry::Achievements));
        wait(2);
    }
    // Works while the dialog is open, since its pointer is used unchecked; tests assert
    // getDialog() first. The result can be null if the step has no row, so that is asserted too
    // where a tap follows.
    AchievementItemSprite* item(std::uint16_t tag) {
        return desk().getDialog()->getAchievementItemSpriteBySubAchievementID(tag);
    }
    // Counts the banners on the screen at this moment, not those still waiting for their turn.
    std::size_t banners() { return findAll<GameTaskAchievementCompleteAnimationLayer>().size(); }
};

TEST_F(AchievementDeskTest, AReachedStepIsClaimedOnceFromTheSoloTab) {
    enterReached({kThreeWins});
    openAchievements();
    ASSERT_NE(desk().getDialog(), nullptr);
    ASSERT_NE(item(kThreeWins), nullptr);
    // This object is there while the reward can be claimed. Once it is paid the row is rebuilt and
    // the object is null.
    ASSERT_NE(item(kThreeWins)->getSmallAchievementObject(), nullptr);
    const int gold = playerInfo().getGold();
    const int waiting = playerInfo().getPlayerGameCanReceiveRewardSubAchivementNumber();

    tap(item(kThreeWins)->getChildByTag(AchievementItemSprite::kSubmitTag));
    wait(1.5F);
    EXPECT_EQ(playerInfo().getGold(), gold + 300);
    EXPECT_EQ(account().gold, playerInfo().getGold());
    EXPECT_TRUE(account().part<AchievementState>().rewarded.contains(kThreeWins));
    EXPECT_EQ(item(kThreeWins)->getSmallAchievementObject(), nullptr) << "rebuilt without a button";
    EXPECT_EQ(playerInfo().getPlayerGameCanReceiveRewardSubAchivementNumber(), waiting - 1);
}

TEST_F(AchievementDeskTest, AClaimAnsweredAfterTheDialogClosedStillPaysTheStepClaimed) {
    enterReached({kThreeWins});
    openAchievements();
    ASSERT_NE(item(kThreeWins), nullptr);
    const int gold = playerInfo().getGold();
    // The server holds the reply back until releaseDelayedReplies(), by which time the dialog and
    // its rows are gone. The payment must therefore depend on the step that was claimed and not on
    // anything in the dialog.
    server().arrange(GetAchievementRewardTeleRequest::kType, Mishap::DelayReply);
    tap(item(kThreeWins)->getChildByTag(AchievementItemSprite::kSubmitTag));
    wait(0.5F);
    desk().getDialog()->playAnimiateWhenCloseCurrentLayer();
    wait(1);
    server().releaseDelayedReplies();
    wait(1);
    EXPECT_EQ(playerInfo().getGold(), gold + 300);
    EXPECT_TRUE(
        gameData().achievements().getSingleSubAchievementInfo(kThreeWins)->getAch_IsRewarded());
}

TEST_F(AchievementDeskTest, PushesRefreshRowsOfBothTabsAndEachGetsItsBanner) {
    enterReached({});
    openAchievements();
    ASSERT_NE(desk().getDialog(), nullptr);
    // The steps that the account's standings reach are announced first.
    ASSERT_TRUE(waitUntil([this] { return banners() == 0; }, 60));
    EXPECT_EQ(item(kThreeWins)->getSmallAchievementObject(), nullptr);
    // Read after the first banners have passed, so the steps announced by them are already in the
    // count.
    const int waiting = playerInfo().getPlayerGameCanReceiveRewardSubAchivementNumber();
    const AchievementGotResponse solo(kThreeWins);
    server().push(1, solo);
    // The same step again: it gets a second banner but must not be counted twice. With the online
    // step the count rises by 2, not 3.
    server().push(1, solo);
    server().push(1, AchievementGotResponse(kOnlineStep));
    server().push(1, AchievementGotResponse(999)); // Unknown to the tables: nothing at all.
    wait(0.5F);
    EXPECT_NE(item(kThreeWins)->getSmallAchievementObject(), nullptr) << "a left-tab row";
    EXPECT_NE(item(kOnlineStep)->getSmallAchievementObject(), nullptr);
    EXPECT_EQ(playerInfo().getPlayerGameCanReceiveRewardSubAchivementNumber(), waiting + 2);

    // Sampled inside each banner's time.
    int shown = 0;
    // Banners appear one after another, each for kSeconds. The samples are that far apart and
    // begin half a second in, so each banner is seen once. Five samples for three expected banners
    // also reveal one too many.
    for (int turn = 0; turn < 5; ++turn) {
        shown += static_cast<int>(banners());
        wait(GameTaskAchievementCompleteAnimationLayer::kSeconds);
    }
    EXPECT_EQ(shown, 3) << "two for the same step, one after the other, and one more";
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

using Claim = GetAchievementRewardTeleRequest;

TEST_F(AchievementDeskTest, ARefusedOrLostClaimEndsWithTheBalancesOfAFreshLogin) {
    enterReached({kThreeWins});
    openAchievements();
    ASSERT_NE(item(kThreeWins), nullptr);
    const int gold = playerInfo().getGold();

    // A refused claim pays nothing. Answering the prompt fetches the account, and the step can
    // still be claimed afterwards, which the second half uses.
    server().arrange(Claim::kType, Mishap::Refuse);
    tap(item(kThreeWins)->getChildByTag(AchievementItemSprite::kSubmitTag));
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1.5F);
    EXPECT_EQ(playerInfo().getGold(), gold) << "refused";
    EXPECT_EQ(playerInfo().getGold(), account().gold);

    // Here the server carries out the claim and only its reply is lost, so for a while the account
    // has 300 gold more than the client knows of.
    server().arrange(Claim::kType, Mishap::DropReply);
    ASSERT_NE(desk().getDialog(), nullptr);
    tap(item(kThreeWins)->getChildByTag(AchievementItemSprite::kSubmitTag));
    // Long enough for the client to give up on the reply and report the lost connection.
    wait(11);
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
    wait(1);
    EXPECT_EQ(account().gold, gold + 300) << "the lost reply's claim was paid";
    // The client never saw the reply, so its gold can be right only through the new login.
    EXPECT_EQ(playerInfo().getGold(), account().gold);
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// The login tells how many steps wait, so the badge needs neither the list nor a push.
TEST_F(AchievementDeskTest, TheTrophyBadgeShowsTheWaitingStepsWithTheLobby) {
    constexpr std::uint16_t kRewardedStep = 5;
    constexpr std::uint16_t kSignInStep = 28;
    logIn([&](Account& account) {
        account.storyProgress = kEveryStar;
        // Three steps are reached and one of them is already rewarded, so two are waiting.
        account.part<AchievementState>().reached = {kThreeWins, kOnlineStep, kRewardedStep};
        account.part<AchievementState>().rewarded = {kRewardedStep};
    });
    lobby_ = runScene(MainMenuScene::create());
    ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
    // A button without a badge counts as 0, so a missing badge fails the comparison and does not
    // crash the test.
    const auto badge = [this] {
        const CountBadge* shown = find<CountBadge>(menu().getButton(LobbyEntry::Achievements));
        return shown != nullptr ? shown->getCount() : 0;
    };
    EXPECT_EQ(badge(), 2);

    // A step reached before the list was asked for adds itself to those the login counted.
    server().push(1, AchievementGotResponse(kSignInStep));
    // The repeated push must not count again: the badge goes from 2 to 3, not to 4.
    server().push(1, AchievementGotResponse(kSignInStep));
    wait(0.5F);
    EXPECT_EQ(badge(), 3);

    // The profile reply does not tell the count, which a refresh keeps with the login's others.
    const std::string mark = playerInfo().getPlayerAccountMarkInfo();
    // An empty mark would make the comparison at the end meaningless.
    ASSERT_FALSE(mark.empty());
    ASSERT_TRUE(lobby_->requests().sendPlayerInfoRequest());
    wait(1);
    EXPECT_EQ(badge(), 3);
    EXPECT_EQ(playerInfo().getPlayerAccountMarkInfo(), mark);
}

} // namespace
} // namespace grumbleton
