/*
 * Sends a nickname request from a small scene while the server loses, drops or refuses messages,
 * and checks what the player is asked and how often the request goes out. The scene's counters
 * tell sent attempts from accepted replies. Its manner, lobby or battle, decides whether a failure
 * leads to a new login and a replay or just to a message. A test ends by checking that no prompt
 * or waiting sign is left.
 */
#include "app/BaseScene.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "net/AccountMessages.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using server::Mishap;

constexpr auto kRequest = RegistRoleInfoTeleRequest::kType;

/// A scene with one request of its own: it registers a nickname.
class NamingScene : public BaseScene {
public:
    CREATABLE(NamingScene);
    explicit NamingScene(RequestManner manner) : manner_(manner) {}

    RequestManner requestManner() const override { return manner_; }

    // The retry points back to this method, so a replay raises the attempts too and registers the
    // reply handler afresh.
    void send() {
        notices().on<RegistRoleInfoTeleResponse>([this](const TelegramBase& reply) {
            accepted += requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep) ? 1 : 0;
        });
        ++attempts;
        requests().send(RegistRoleInfoTeleRequest("Ragna"), {.retry = {this, &NamingScene::send}});
    }

    // Unlike send(), this names no retry: the frame repeats the report itself, and the callback
    // runs when the player declines to try again.
    void report() {
        notices().on<RegistRoleInfoTeleResponse>([this](const TelegramBase& reply) {
            accepted += requests().acceptReport(reply) ? 1 : 0;
        });
        requests().sendReport(RegistRoleInfoTeleRequest("Ragna"), ErrorId::kResultNotReported,
                              [this] { gaveUp = true; });
    }

    int attempts = 0;
    int accepted = 0;
    bool gaveUp = false;

private:
    RequestManner manner_;
};

class RequestFrameTest : public OnlineTest {
protected:
    // The scene is emptied after it starts, so that later any child at all is something the
    // request left behind.
    NamingScene* open(RequestManner manner) {
        logIn();
        NamingScene* opened = runScene(NamingScene::create(manner));
        opened->removeAllChildren();
        return opened;
    }

    // Waits past the time-out, so that a timer still running would have shown its prompt by then.
    void expectNothingLeftOnScreen() {
        wait(RequestFrame::kTimeOutSeconds + 2);
        EXPECT_EQ(scene()->getChildrenCount(), 0) << describe();
    }
};

TEST_F(RequestFrameTest, ARequestThatCouldNotBeSentIsReplayedOnceAfterTheLogin) {
    NamingScene* host = open(RequestManner::Lobby);
    stopServer();
    host->send();
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected)) << "the server is still away";
    startServer();
    answerPrompt(ErrorId::kNotConnected);
    expectNothingLeftOnScreen();
    // One failed attempt and one replay make two, though the prompt was answered twice.
    EXPECT_EQ(host->attempts, 2);
    EXPECT_EQ(host->accepted, 1);
    EXPECT_EQ(account().nickname, "Ragna");

    // Nothing is pending now, so the new login must not replay the old request.
    host->requests().showGameNetworkNotConnectedDialog();
    answerPrompt(ErrorId::kNotConnected);
    expectNothingLeftOnScreen();
    EXPECT_TRUE(isConnected());
    EXPECT_EQ(host->attempts, 2);
}

TEST_F(RequestFrameTest, ARequestThatMayHaveArrivedIsNotReplayed) {
    NamingScene* host = open(RequestManner::Lobby);
    // The server carries out the request and only its reply is lost, so sending it again could do
    // it twice.
    server().arrange(kRequest, Mishap::DropReply);
    host->send();
    wait(RequestFrame::kTimeOutSeconds - 0.5F);
    EXPECT_TRUE(isWaitingForServer());
    answerPrompt(ErrorId::kNotConnected);
    expectNothingLeftOnScreen();
    EXPECT_EQ(host->attempts, 1);
    EXPECT_EQ(playerInfo().getNickName(), "Ragna") << "the login brings what came of it";
}

TEST_F(RequestFrameTest, ABattleOnlyReportsATimeOutAndAFailedLogin) {
    NamingScene* host = open(RequestManner::Battle);
    server().arrange(kRequest, Mishap::LoseRequest);
    host->send();
    answerPrompt(ErrorId::kNoAnswer);

    server().arrange(LoginDeviceTeleRequest::kType, Mishap::Refuse);
    host->send();
    answerPrompt(ErrorId::kNotConnected);
    answerPrompt(ErrorId::kRequestNotSent);
    expectNothingLeftOnScreen();
    EXPECT_EQ(host->attempts, 2);
}

TEST_F(RequestFrameTest, ARefusalCanFetchTheAccountAgain) {
    NamingScene* host = open(RequestManner::Lobby);
    // A value that differs from the server's, so that the last check passes only if the account
    // was fetched again.
    playerInfo().setGold(1);
    server().arrange(kRequest, Mishap::Refuse);
    host->send();
    answerPrompt(ErrorId::kDataOutOfStep);
    expectNothingLeftOnScreen();
    EXPECT_EQ(host->accepted, 0);
    EXPECT_EQ(playerInfo().getGold(), account().gold);
}

TEST_F(RequestFrameTest, AReportIsOfferedAgainWhateverGoesWrongAndCountsOnce) {
    NamingScene* host = open(RequestManner::Battle);
    server().arrange(kRequest, Mishap::LoseRequest);
    server().arrange(LoginDeviceTeleRequest::kType, Mishap::LoseRequest);
    server().arrange(kRequest, Mishap::Refuse);
    disconnectFromServer();
    host->report();
    // The missing connection and the three arranged mishaps make four failures, and each must
    // offer the report again.
    for (int failure = 0; failure < 4; ++failure) {
        EXPECT_EQ(host->accepted, 0);
        answerPrompt(ErrorId::kResultNotReported);
    }
    wait(1);
    // A second reply that nobody asked for; the accepted count must stay at 1.
    server().push(1, RegistRoleInfoTeleResponse());
    expectNothingLeftOnScreen();
    EXPECT_EQ(host->accepted, 1);
    EXPECT_FALSE(host->gaveUp);

    stopServer();
    step();
    host->report();
    answerPrompt(ErrorId::kResultNotReported, false);
    EXPECT_TRUE(host->gaveUp);
    expectNothingLeftOnScreen();
}

} // namespace
} // namespace grumbleton
