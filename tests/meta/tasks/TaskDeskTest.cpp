/*
 * Drives the daily task desk through the lobby against the test server: tasks are planted in the
 * account at login, the desk is opened from the menu, and cards are tapped to claim, swap or
 * follow a task. Results are read on both sides, from the player's data and dialog and from the
 * server's account. Each test must log in, enter the lobby and open the desk in that order, since
 * the card helpers reach through the open dialog. The layout tests measure world boxes, and the
 * last test arranges server mishaps to see that the balances agree again.
 */
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "engine/text/Label.h"
#include "lobby/LobbyTest.h"
#include "meta/tasks/MissionShowLayer.h"
#include "meta/tasks/TaskFlow.h"
#include "net/ProgressionMessages.h"
#include "server/topics/tasks/DailyTaskState.h"

namespace grumbleton {
namespace {

using server::Account;
using server::DailyTaskState;

// Parentheses matter here: they give thirty characters '7', where braces would list two
// characters, one with the code 30 and a '7'.
const std::string kEveryStar(30, '7');
// Integer division by this turns a clock reading into a day number: 172,900 seconds fall on day 2,
// as 172,900 / 86,400 drops the remainder.
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// Gold 150, two practice games; diamonds 10, a practice win; a tower task.
const ServerSingleTaskInfo kOpenPractice{1, 3, 1, 1, 1};
// The last two numbers hold the state of a task: 2 then 1 is finished but unclaimed, and a claim
// turns the final 1 into a 2. The open tasks have 1 and 1.
const ServerSingleTaskInfo kDoneWin{1, 4, 1, 2, 1};
const ServerSingleTaskInfo kTower{2, 1, 0, 1, 1};

// Adds the task flow to the lobby's shared list on construction, before a test enters the lobby,
// because desk() looks the flow up there.
class TaskDeskTest : public LobbyTest {
protected:
    explicit TaskDeskTest(const HarnessOptions& options = {}) : LobbyTest(options) {
        LobbyFlows::shared().add<TaskFlow>();
    }

    // Plants the tasks while logging in, so that they are in the account before the lobby is
    // entered. The index of a task in the list is also the index of its card. No VIP value is set,
    // which leaves cards with a single amount.
    void enterWith(const ArrayList<ServerSingleTaskInfo>& tasks, std::uint8_t refreshes) {
        logIn([&](Account& account) {
            account.storyProgress = kEveryStar;
            // Dated by the test's own clock, so the planted state belongs to the current day
            // however that clock is set.
            account.part<DailyTaskState>() = {.day = clock().calendarSeconds() / kSecondsPerDay,
                                              .tasks = tasks,
                                              .refreshesLeft = refreshes};
        });
        enter();
    }
    TaskDesk& desk() { return lobby_->flow<TaskFlow>()->desk(); }
    void openTasks() {
        tap(menu().getButton(LobbyEntry::DailyTasks));
        wait(1.5F);
    }
    // Fetches the card afresh on each call and goes through the dialog without a null check, so
    // tests assert that the dialog is open first. An index past the last card throws from at().
    GameMissionSprite* card(std::size_t index) { return desk().getDialog()->getCards().at(index); }
};

/// The "+n" amounts drawn anywhere under a card.
void collectAmounts(const engine::Node* node, std::vector<engine::Rect>& boxes) {
    // Walks depth first and adds boxes in drawing-tree order. The node passed in is not examined
    // itself, only what hangs below it.
    for (const engine::Node* child : node->getChildren()) {
        const std::string words = child->getDisplayedText();
        // Both conditions count: the cast drops other nodes that report a text, and the plus sign
        // leaves out names and descriptions.
        if (dynamic_cast<const engine::Label*>(child) != nullptr && words.starts_with('+')) {
            boxes.push_back(child->getWorldBoundingBox());
        }
        collectAmounts(child, boxes);
    }
}

TEST_F(TaskDeskTest, AVipBonusStandsApartFromTheAmountItRaisesAndBothStayOnTheCard) {
    logIn([&](Account& account) {
        account.storyProgress = kEveryStar;
        // This VIP value is what puts a second "+n" on each card; with the plain login of
        // enterWith a card shows one.
        account.vipValue = 100000;
        account.part<DailyTaskState>() = {.day = clock().calendarSeconds() / kSecondsPerDay,
                                          .tasks = {kOpenPractice, kDoneWin, kTower},
                                          .refreshesLeft = 3};
    });
    enter();
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    for (std::size_t index = 0; index < 3; ++index) {
        std::vector<engine::Rect> amounts;
        collectAmounts(card(index), amounts);
        // Has to stop the test on a wrong count, since amounts[1] is read below.
        ASSERT_EQ(amounts.size(), 2U) << "card " << index << ": the bonus and the base amount";
        const engine::Rect face = card(index)->getWorldBoundingBox();
        for (const engine::Rect& box : amounts) {
            EXPECT_TRUE(box.minX() >= face.minX() && box.maxX() <= face.maxX() &&
                        box.minY() >= face.minY() && box.maxY() <= face.maxY())
                << "card " << index;
        }
        EXPECT_FALSE(amounts[0].intersects(amounts[1])) << "card " << index;
    }
}

TEST_F(TaskDeskTest, AFinishedTaskIsClaimedOnceAndTheCardIsStamped) {
    enterWith({kOpenPractice, kDoneWin, kTower}, 3);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    ASSERT_EQ(desk().getDialog()->getCards().size(), 3U);
    // Read before the claim, so the test depends on the growth of 10 and not on the starting
    // balance.
    const int diamonds = playerInfo().getDiamond();

    tap(card(1)->getActionButton());
    wait(1);
    EXPECT_EQ(playerInfo().getDiamond(), diamonds + 10);
    // The client's figure and the server's are compared separately, because a client that only
    // counted up for itself would pass the check above.
    EXPECT_EQ(account().diamonds, playerInfo().getDiamond());
    EXPECT_EQ(card(1)->getActionButton(), nullptr) << "stamped";
    EXPECT_EQ(account().part<DailyTaskState>().tasks.at(1).submittedFlag, 2);
}

TEST_F(TaskDeskTest, ASwapOfATaskWithoutProgressGoesAtOnceAndTheLastOneTakesTheBanner) {
    enterWith({kOpenPractice, kDoneWin, kTower}, 1);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    // The tower task has no progress, so no prompt has to be answered before the swap.
    tap(card(2)->getGameTaskRefreshBtnSprite());
    wait(1.5F);
    // Copied from the server after the swap. The new task takes the same slot, so index 2 still
    // finds it, and its key must match the one on the card.
    const auto held = account().part<DailyTaskState>().tasks.at(2);
    EXPECT_NE(held.key(), kTower.key());
    EXPECT_EQ(card(2)->getGameMissionInfoOnGameMissionSprite()->key(), held.key());
    EXPECT_EQ(playerInfo().getGameTaskUpdateSurplusTimes(), 0);
    // The single swap granted at login is used up, so the buttons must go from every card, not
    // just from the swapped one.
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(card(index)->getGameTaskRefreshBtnSprite(), nullptr);
    }
}

// The card is rebuilt while it stands edge on, halfway through its turn.
TEST_F(TaskDeskTest, ASwappedInTaskShowsItsRewardAmountOnItsCard) {
    enterWith({kOpenPractice, kDoneWin, kTower}, 3);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    tap(card(2)->getGameTaskRefreshBtnSprite());
    wait(1.5F);
    // Proves the swap took place first; otherwise the amount measured below could be the old
    // task's.
    ASSERT_NE(card(2)->getGameMissionInfoOnGameMissionSprite()->key(), kTower.key());
    std::vector<engine::Rect> amounts;
    collectAmounts(card(2), amounts);
    // One amount and not two, as this account has no VIP value to add a bonus.
    ASSERT_EQ(amounts.size(), 1U);
    const engine::Rect face = card(2)->getWorldBoundingBox();
    EXPECT_TRUE(amounts[0].minX() >= face.minX() && amounts[0].maxX() <= face.maxX() &&
                amounts[0].minY() >= face.minY() && amounts[0].maxY() <= face.maxY());
}

TEST_F(TaskDeskTest, TheSwapsLeftCountStandsApartFromItsCaptionAndFollowsTheSwaps) {
    enterWith({kOpenPractice, kDoneWin, kTower}, 3);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    // Finds the first direct child of the swap banner whose text contains the given words, or
    // null. Deeper nodes are not searched, so caption and count have to stay children of the
    // banner itself.
    const auto words = [&](std::string_view text) -> const engine::Node* {
        for (const engine::Node* child : desk().getDialog()->getSwapBanner()->getChildren()) {
            if (child->getDisplayedText().find(text) != std::string::npos) {
                return child;
            }
        }
        return nullptr;
    };
    const engine::Node* caption = words("Swaps left today");
    const engine::Node* count = words("(3/3)");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(count, nullptr);
    // A caption ending at 200 needs a count starting at 204 or later; merely not overlapping is
    // not enough.
    EXPECT_GE(count->getWorldBoundingBox().minX() - caption->getWorldBoundingBox().maxX(), 4)
        << "a space between the caption and the count";

    tap(card(2)->getGameTaskRefreshBtnSprite());
    wait(1.5F);
    // Looked up anew by its new text, so it does not matter whether the label was rewritten or
    // replaced.
    EXPECT_NE(words("(2/3)"), nullptr);
}

// Same desk and helpers, with the language handed to the harness at construction so that the login
// and the lobby already run in French.
class TaskDeskInFrenchTest : public TaskDeskTest {
protected:
    TaskDeskInFrenchTest() : TaskDeskTest({.language = "fra"}) {}
};

// French names run longer than the card's top edge left of the swap button that overhangs it.
TEST_F(TaskDeskInFrenchTest, ATaskNameEndsBeforeTheSwapButton) {
    // Three unfinished tasks with swaps left, because the comparison needs a swap button on every
    // card.
    enterWith({{1, 2, 0, 1, 1}, {2, 2, 0, 1, 1}, {3, 2, 0, 1, 1}}, 3);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    for (std::size_t index = 0; index < 3; ++index) {
        GameMissionSprite* face = card(index);
        const std::string& words = face->getGameMissionInfoOnGameMissionSprite()->getMissionName();
        const engine::Node* name = nullptr;
        for (const engine::Node* child : face->getChildren()) {
            // Matches the displayed text against the mission's full name among the card's direct
            // children; a shortened name would not be found and would stop the test.
            if (child->getDisplayedText() == words) {
                name = child;
            }
        }
        ASSERT_NE(name, nullptr) << words;
        ASSERT_NE(face->getGameTaskRefreshBtnSprite(), nullptr) << words;
        EXPECT_LE(name->getWorldBoundingBox().maxX(),
                  face->getGameTaskRefreshBtnSprite()->getWorldBoundingBox().minX())
            << words;
    }
}

TEST_F(TaskDeskTest, ASwapOfATaskWithProgressAsksFirst) {
    enterWith({kOpenPractice, kDoneWin, kTower}, 3);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    // Card 0 holds kOpenPractice, whose third number is 1 where the tower task has 0: it has been
    // started, so its swap needs the player's consent.
    tap(card(0)->getGameTaskRefreshBtnSprite());
    wait(1);
    // Passing false declines the prompt, after which the server must still hold the very same
    // task.
    answerPrompt(ErrorId::kConfirmTaskRefresh, false);
    EXPECT_EQ(account().part<DailyTaskState>().tasks.at(0), kOpenPractice);
}

TEST_F(TaskDeskTest, ATaskLeadsIntoItsModeOnlyOnceTheLobbyHasUnlockedIt) {
    // Set below as the mission's entry value, so that the task leads to the Academy.
    constexpr std::uint32_t kAcademy = 16;
    // The probe plan has to be in place before the lobby is entered: it offers the Academy entry
    // and ties it to a star requirement.
    ProbeFlow::plan.entries = {LobbyEntry::Academy};
    ProbeFlow::plan.signs = {{LobbyEntry::Academy, {.stars = RPGUnlockGameModeEnum::Academy}}};
    // Runs the same tap twice, first with too little story progress and then with enough. The desk
    // closes both times, but the Academy opens only in the second round.
    for (const std::string& stars : {std::string("77"), kEveryStar}) {
        logIn([&](Account& account) {
            account.storyProgress = stars;
            account.part<DailyTaskState>() = {.day = clock().calendarSeconds() / kSecondsPerDay,
                                              .tasks = {kOpenPractice, kDoneWin, kTower}};
        });
        // Redirects the mission's table entry before the desk is opened. It is repeated in each
        // round, after the login.
        gameData()
            .missions()
            .getSingleGameMissionDetailInfo(kOpenPractice.key())
            ->setMissionRapidEntryLayerEnumValue(kAcademy);
        enter();
        openTasks();
        ASSERT_NE(desk().getDialog(), nullptr);
        tap(card(0)->getActionButton());
        wait(1.5F);
        EXPECT_EQ(desk().getDialog(), nullptr) << stars;
        EXPECT_EQ(probe().opened.size(), stars == kEveryStar ? 1U : 0U) << stars;
    }
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

using Claim = SendTaskCompleteInfoRepuest;

// Takes the same claim through two mishaps in a row. After the refusal nothing is paid and the
// task stays claimable, which the second half needs for its retry. After the lost reply the server
// has paid, and the client must catch up.
TEST_F(TaskDeskTest, ARefusedOrLostClaimEndsWithTheBalancesOfAFreshLogin) {
    enterWith({kOpenPractice, kDoneWin, kTower}, 3);
    openTasks();
    ASSERT_NE(desk().getDialog(), nullptr);
    const int diamonds = playerInfo().getDiamond();

    server().arrange(Claim::kType, server::Mishap::Refuse);
    tap(card(1)->getActionButton());
    wait(1);
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1.5F);
    EXPECT_EQ(playerInfo().getDiamond(), diamonds);
    EXPECT_EQ(account().diamonds, diamonds);
    ASSERT_NE(desk().getDialog(), nullptr);
    ASSERT_NE(card(1)->getActionButton(), nullptr) << "still to be claimed";

    server().arrange(Claim::kType, server::Mishap::DropReply);
    tap(card(1)->getActionButton());
    // Long enough for the client to give up on the reply and put up its prompt.
    wait(11);
    answerPrompt(ErrorId::kNotConnected);
    // Answering the prompt starts more traffic, so the balances are compared only when no request
    // is pending.
    ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
    wait(1);
    EXPECT_EQ(account().diamonds, diamonds + 10) << "the lost reply's claim was paid";
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
    EXPECT_EQ(playerInfo().getGold(), account().gold);
}

} // namespace
} // namespace grumbleton
