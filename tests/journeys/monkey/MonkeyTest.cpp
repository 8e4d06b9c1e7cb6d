// A longer run, or another one:
//     GRUMBLETON_MONKEY_FRAMES=200000 GRUMBLETON_MONKEY_SEED=7 journeys_tests
//     --gtest_filter='*Monkey*'
// With GRUMBLETON_FAILURES=<folder> a failure leaves its picture and its node tree there.

#include "journeys/monkey/Monkey.h"

#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "base/Text.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "journeys/monkey/Watchman.h"
#include "net/MailMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/JourneyTest.h"

namespace grumbleton {
namespace {

constexpr int kUsualFrames = 15'000;

int fromEnvironment(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text != nullptr ? toInt(text) : usual;
}

// One seed settles the window's width, the monkey's gestures and the troubles, so it is all that a
// failure message needs to name.
const int kSeed = fromEnvironment("GRUMBLETON_MONKEY_SEED", 1);

class MonkeyTest : public JourneyTest {
protected:
    // Odd seeds play in the narrow window and even ones in the wide one.
    MonkeyTest() : JourneyTest({.width = kSeed % 2 == 0 ? 1366 : 1024}) {
        // The hook holds on to this test object, so the destructor has to replace it before the
        // object is gone.
        LocalGameServer::setEnvironmentHook(
            [this](GameEnvironment& game) { game.seed = chance_.next(); });
    }
    ~MonkeyTest() override { LocalGameServer::setEnvironmentHook({}); }

    /// Has won that many of the story's tasks.
    void makeVeteran(std::size_t tasksWon, int wealth) {
        // The progress text has one character for each task won, so its length is the count. A
        // wealth of 15 means 300 gold and 15 diamonds.
        logIn([&](server::Account& account) {
            account.storyProgress = std::string(tasksWon, '7');
            account.gold = 20 * wealth;
            account.diamonds = wealth;
        });
    }

    void shake() {
        launch();
        const int frames = fromEnvironment("GRUMBLETON_MONKEY_FRAMES", kUsualFrames);
        std::string problem;
        for (int played = 0; played < frames && problem.empty();) {
            // The frames are read from the director because a gesture can take some of its own, as
            // a double tap does between its taps. Those that pass within meddle() fall outside
            // this span and count neither as played nor for the watchman.
            const std::uint64_t before = Director::shared().getFrameCount();
            monkey_.act();
            const auto taken = static_cast<int>(Director::shared().getFrameCount() - before);
            played += taken;
            problem = inspect(taken);
            // Once something is wrong no trouble is added, so that the evidence shows the screen
            // as it was found.
            if (problem.empty()) {
                meddle();
            }
        }
        fmt::print("{}", watchman_.report());
        if (!problem.empty()) {
            keepEvidence();
            // FAIL() leaves only this function, so the evidence has to be kept before it, and the
            // test's own expectation is still checked afterwards.
            FAIL() << "Seed " << kSeed << ": " << problem << "\n" << monkey_.recentGestures();
        }
    }

    bool hasReached(const std::string& layer) const { return watchman_.reached().contains(layer); }

private:
    struct Trouble {
        int gesturesBetween;
        const char* name;
        std::function<void()> cause;
    };

    std::string inspect(int frames) {
        if (const std::vector<std::string> misses = takeResourceMisses(); !misses.empty()) {
            return "missing " + misses.front();
        }
        if (playerInfo().getGold() < 0 || playerInfo().getDiamond() < 0) {
            return "a balance is negative";
        }
        return watchman_.look(frames);
    }

    void meddle() {
        for (const Trouble& trouble : troubles_) {
            // Each trouble has its own draw after each gesture, so several can strike at once. A
            // delayed reply waits some twelve gestures on average until the trouble that releases
            // it comes up.
            if (chance_.below(trouble.gesturesBetween) == 0) {
                logInfo("frame {}: {}", Director::shared().getFrameCount(), trouble.name);
                trouble.cause();
            }
        }
    }

    std::function<void()> mishap(server::Mishap which) {
        return [this, which] { server().arrangeForAnyRequest(which); };
    }

    void leaveForAWhile() {
        // The finger goes down before the game leaves the foreground and comes up only after its
        // return, so the game has to cope with a touch that spans the break.
        press(winCenter());
        Director::shared().enterBackground();
        step();
        // One absence in four lasts 15 minutes, the others 0 to 14 seconds.
        clock().advance(std::chrono::seconds(chance_.below(4) == 0 ? 900 : chance_.below(15)));
        Director::shared().enterForeground();
        release();
    }

    void keepEvidence() {
        if (const char* folder = std::getenv("GRUMBLETON_FAILURES")) {
            // With seed 1 the first test writes ANewPlayer-1.png and ANewPlayer-1.txt.
            const std::string stem =
                fmt::format("{}/{}-{}", folder,
                            testing::UnitTest::GetInstance()->current_test_info()->name(), kSeed);
            savePng(stem + ".png");
            std::ofstream(stem + ".txt") << describe();
        }
    }

    // A generator apart from the monkey's: a change to the troubles does not shift the draws from
    // which the gestures are made. It also seeds the local games.
    Random48 chance_{static_cast<std::uint32_t>(kSeed) * 7919};
    Monkey monkey_{*this, static_cast<std::uint32_t>(kSeed)};
    Watchman watchman_{*this};
    const std::vector<Trouble> troubles_{
        {900, "a request is to be lost", mishap(server::Mishap::LoseRequest)},
        {400, "a request is to be refused", mishap(server::Mishap::Refuse)},
        {900, "a reply is to be dropped", mishap(server::Mishap::DropReply)},
        {900, "a connection is to be dropped", mishap(server::Mishap::DropConnection)},
        {300, "a reply is to be delayed", mishap(server::Mishap::DelayReply)},
        {12, "delayed replies go out", [this] { server().releaseDelayedReplies(); }},
        {1500, "the server hangs up", [this] { server().closeConnections(); }},
        {1000, "mail comes",
         [this] { server().push(1, ServerNoticeClientReceiveNewEmailInfoResponse()); }},
        {400, "the window is minimised", [this] { leaveForAWhile(); }},
        {8000, "the game is started again", [this] { launch(); }},
    };
};

TEST_F(MonkeyTest, ANewPlayer) {
    shake();
    EXPECT_TRUE(hasReached("GameLayer"));
}

TEST_F(MonkeyTest, APoorPlayerPartOfTheWay) {
    // Seeds 1, 2, 3 and 4 give 6, 11, 16 and 5 tasks. As 5 and 16 share no factor, sixteen seeds
    // in a row cover each count from 1 to 16 once.
    makeVeteran(1 + kSeed * 5 % 16, 15);
    shake();
    EXPECT_TRUE(hasReached("MainMenuLayer"));
}

TEST_F(MonkeyTest, ARichPlayerNearTheEnd) {
    makeVeteran(26, 20'000);
    shake();
    EXPECT_TRUE(hasReached("MainMenuLayer"));
}

} // namespace
} // namespace grumbleton
