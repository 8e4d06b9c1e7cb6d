/*
 * Plays training games against a real server: a start costs practice energy, and a result moves
 * the player along a road whose chests pay out. The tests repeat starts and results, partly across
 * a restart on the same database, to show that a repeated message is neither charged nor paid
 * twice. Each game is a start followed by finish, and what finish gains depends on the kind
 * started and on winning.
 */
#include "net/TrainingMessages.h"
#include "server/Energy.h"
#include "server/topics/training/TrainingAccount.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using Start = ClientSendStartAITrainingGameInfoRequest;
using Result = ClientSendAITrainingGameOverInfoResponse;

// The peer is optional so that a test can drop it, restart the server and connect again.
class TrainingTest : public ServerTest {
protected:
    TrainingTest() { logInAgain(); }

    // Asks the present server for its port, so it also works after a restart. The peer is built in
    // place because it cannot be copied.
    void logInAgain() { peer_.emplace(server_->port()).logInAsGuest(); }
    Account account() { return server_->account(kPlayer); }
    void standAt(std::int32_t distance) {
        server_->editAccount(kPlayer, [distance](Account& edited) {
            edited.part<TrainingAccount>().distance = distance;
        });
    }

    /// The reply, past the pushes that the last request's gains brought.
    template <class Reply>
    Reply ask(const TelegramBase& request) {
        peer_->send(request);
        // The bound ends the search if the reply never comes among many pushes; a null message
        // ends it at once.
        for (int message = 0; message < 20; ++message) {
            const auto received = peer_->receive();
            if (received == nullptr) {
                break;
            }
            if (const auto* reply = received->as<Reply>()) {
                return *reply;
            }
        }
        throw std::runtime_error("the reply did not come");
    }

    // Uses the peer's own ask, which skips nothing, so a push still waiting would make it throw.
    std::int32_t road() {
        return peer_
            ->ask<ClientSendGotAITrainingRoadInfoResponse>(ClientSendGotAITrainingRoadInfoRequest())
            .distance;
    }
    ClientSendStartAITrainingGameInfoResponse start(std::uint8_t room = Start::kFivePlayers,
                                                    std::uint32_t number = 0) {
        return ask<ClientSendStartAITrainingGameInfoResponse>(Start(room, number));
    }
    Result finish(bool won) { return ask<Result>(ClientSendAITrainingGameOverInfoRequest(won)); }

    std::optional<TestPeer> peer_;
};

TEST_F(TrainingTest, AWinWalksTheRoadAndPaysTheChestItPassesOnce) {
    // A win walks 100 m, from 380 to 480, and so passes the chest at 420.
    standAt(380);
    const Account before = account();
    EXPECT_EQ(road(), 380);
    EXPECT_EQ(start().energy.remainingEnergy, 9) << "a point of practice energy";
    const Result first = finish(true);
    EXPECT_EQ(first.gained, 100);
    EXPECT_EQ(first.distance, 480);
    EXPECT_EQ(first.gold, 300) << "the first chest, at 420 m";
    EXPECT_EQ(first.diamonds, 5);
    EXPECT_EQ(account().gold, before.gold + 300);

    // The peer goes before its server, and the login follows once the new server is up.
    peer_.reset();
    restart();
    logInAgain();
    // No game was started since, so the server must repeat the stored result, identical to the
    // byte, without walking or paying again.
    EXPECT_EQ(encodeFrame(finish(true)), encodeFrame(first)) << "a result sent again";
    EXPECT_EQ(account().gold, before.gold + 300);
    EXPECT_EQ(road(), 480);
}

TEST_F(TrainingTest, AStartSentAgainWithItsNumberBeforeItsResultIsAnsweredAsBeforeAndChargedOnce) {
    constexpr std::uint8_t kFive = Start::kFivePlayers;
    constexpr std::uint8_t kDuel = Start::kOneVersusOne;
    struct Case {
        const char* second;
        std::uint32_t firstNumber;
        bool reported; ///< Between the two starts.
        std::uint8_t room;
        std::uint32_t number;
        int charged;
    };
    // Each case has numbers of its own, so it cannot match a start left by the one before. The
    // account and its energy carry on through the restarts: the five cases charge 1 + 2 + 2 + 1 +
    // 2 = 8 points.
    for (const Case& test :
         {Case{"the same start: the reply was lost", 7, false, kFive, 7, 1},
          Case{"after the result", 8, true, kFive, 8, 2},
          Case{"a new game, the last one left", 9, false, kFive, 10, 2},
          Case{"the same start, tapped again for the other kind", 11, false, kDuel, 11, 1},
          Case{"without a number, as from an older client", 0, false, kFive, 0, 2}}) {
        SCOPED_TRACE(test.second);
        const auto first = start(kFive, test.firstNumber);
        const int afterFirst = first.energy.remainingEnergy;
        if (test.reported) {
            finish(false);
        }
        peer_.reset();
        restart();
        logInAgain();
        const auto second = start(test.room, test.number);
        // Adding 1 restores the point of the first start. With 9 left after it, a second reply of
        // 9 gives 9 + 1 - 9 = 1 charge, and one of 8 gives 2.
        EXPECT_EQ(afterFirst + 1 - second.energy.remainingEnergy, test.charged);
        if (test.charged == 1) {
            EXPECT_EQ(encodeFrame(second), encodeFrame(first));
        }
        // A lost duel walks 20 and a lost game of five 30. The repeated start for a duel costs
        // nothing more, yet its kind replaces the first.
        EXPECT_EQ(finish(false).gained, test.room == kDuel ? 20 : 30) << "the kind last started";
    }
}

TEST_F(TrainingTest, OnlyAStartedGameOfAKnownKindWalks) {
    EXPECT_EQ(finish(true).gained, 0) << "never started";
    // A refused start must leave no game behind, so the win reported next gains nothing.
    EXPECT_TRUE(start(7).failed());
    EXPECT_EQ(finish(true).gained, 0);
    start(Start::kOneVersusOne);
    // Even a loss walks, as long as a game was started.
    EXPECT_EQ(finish(false).gained, 20);
}

TEST_F(TrainingTest, TheRoadEndsAtItsLastChest) {
    // A win's 100 m would lead to 61,600, so the walk is cut at 61,530 and gained reports the 30 m
    // really walked.
    standAt(61500);
    const Account before = account();
    start();
    const Result last = finish(true);
    EXPECT_EQ(last.distance, 61530) << "the road's end";
    EXPECT_EQ(last.gained, 30);
    EXPECT_EQ(last.gold, 3000);
    start();
    // At the end a win still counts as a game but cannot move, so the last chest is not paid
    // again.
    EXPECT_EQ(finish(true).gained, 0);
    EXPECT_EQ(account().gold, before.gold + 3000);
}

} // namespace
} // namespace grumbleton::server
