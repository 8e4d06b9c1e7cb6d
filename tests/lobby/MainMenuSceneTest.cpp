/*
 * Checks the lobby scene from arrival to departure: its furniture sliding out and back, locked
 * input, server notices, prompts, first-visit pages, the nickname and logging out. Account data
 * and stored flags are put in place before the scene is built, usually by enter(), or by
 * runScene() alone when something must happen during loading. The probe records what reaches the
 * lobby's flows, while the test server pushes, refuses or loses messages as told. Many checks use
 * isDarkened() to show that no popup was left behind.
 */
#include <gmock/gmock.h>

#include "app/StoredAccount.h"
#include "app/dialogs/GamePlayerNickNameLayer.h"
#include "base/SettingsStore.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/LobbyTest.h"
#include "net/AccountMessages.h"
#include "net/MailMessages.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using View = GameDisplayerLayerEnum;

TEST_F(LobbyTest, TheFurnitureLeavesTheWindowAndComesBackToTheSamePlaces) {
    logInWith("1");
    enter();
    // These pointers are used again after the menu has been hidden and shown, so the same nodes
    // must live through it.
    const std::vector<Node*> watched{
        menu().getButton(LobbyEntry::Achievements), menu().getButton(LobbyEntry::Academy),
        block().getCurrentPlayerPortraitBackgroundFlagSprite(), find<GameCurrencySprite>()};
    std::vector<Point> homes;
    for (const Node* node : watched) {
        homes.push_back(centerOf(node));
    }
    const float scale = menu().getMainLayerBackSpriteArr().front()->getScale();

    // The second time the entry is cut short.
    for (const float stay : {0.3F, 2.0F}) {
        // On the second pass this starts only 0.3 s into the return. If the places where the nodes
        // happen to be were then taken as their homes, the distances checked after the loop would
        // show the drift.
        lobby_->mainMenuLayerBackSpriteAddAnimate(false);
        wait(0.4F);
        for (const Node* node : watched) {
            EXPECT_FALSE((Rect{0, 0, winWidth(), winHeight()}).contains(centerOf(node)));
        }
        lobby_->hideMainMenuLayer();
        wait(0.5F);
        EXPECT_EQ(find<MainMenuLayer>(), nullptr);
        lobby_->showMainMenuLayer();
        wait(stay);
    }
    for (std::size_t index = 0; index < watched.size(); ++index) {
        EXPECT_NEAR(centerOf(watched[index]).distanceTo(homes[index]), 0, 0.01) << index;
    }
    EXPECT_FLOAT_EQ(menu().getMainLayerBackSpriteArr().front()->getScale(), scale);
}

TEST_F(LobbyTest, ALockedScreenAndALobbyThatIsBeingLeftTakeNoTouches) {
    ProbeFlow::plan.entries = {LobbyEntry::Shop};
    logInWith("1");
    enter();
    Node* shop = menu().getButton(LobbyEntry::Shop);

    lobby_->showlockScreenAnimition(1);
    tap(shop);
    EXPECT_TRUE(probe().opened.empty());
    // The lock drops the earlier tap and does not merely delay it: otherwise two openings would be
    // counted after the next one.
    wait(1);
    tap(shop);
    EXPECT_EQ(probe().opened.size(), 1U);

    bool heardMail = false;
    probe().notices().on<ServerNoticeClientReceiveNewEmailInfoResponse>(
        [&](const auto&) { heardMail = true; });
    lobby_->prepareToLeave(View::Tower);
    // Taken once the lobby is being left. The wait of 2 s below is long enough for the count to
    // grow if the probe were still told of passing seconds.
    const int seconds = probe().seconds;
    server().push(1, ServerNoticeClientReceiveNewEmailInfoResponse{});
    tap(shop);
    wait(2);
    EXPECT_EQ(probe().opened.size(), 1U);
    EXPECT_EQ(probe().seconds, seconds);
    EXPECT_FALSE(heardMail);
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), View::Tower);
}

TEST_F(LobbyTest, NewMailPutsABadgeOnTheMailButton) {
    ProbeFlow::plan.entries = {LobbyEntry::Mail};
    logInWith("1");
    enter();
    Node* mail = findByPicture("ui_button_message.png");
    // Makes sure that the badge found later comes from the notice and was not there from the
    // start.
    EXPECT_EQ(findByTag(MenuButton::kBadgeTag, mail), nullptr);
    server().push(1, ServerNoticeClientReceiveNewEmailInfoResponse{});
    wait(0.3F);
    EXPECT_NE(findByTag(MenuButton::kBadgeTag, mail), nullptr);
}

TEST_F(LobbyTest, AFailedGameEntryIsReportedOnce) {
    logInWith("1");
    // Set before enter(), because the failure is reported on arrival.
    gameData().setMarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag(true);
    enter();
    answerPrompt(ErrorId::kGeneralFailure);
    // Showing the menu again gives the report a second chance to appear; no backdrop means that it
    // did not.
    lobby_->showMainMenuLayer();
    wait(0.5F);
    EXPECT_FALSE(isDarkened()) << describe();
}

TEST_F(LobbyTest, AModeIsExplainedOnItsFirstVisitOnly) {
    logInWith("1");
    enter();
    int entered = 0;
    const auto visit = [&] {
        lobby_->explainOnFirstVisit(PVPModeSelectRoomType::PracticeDojo, [&] { ++entered; });
        wait(0.7F);
    };
    visit();
    // On a first visit, a tap near the window's left edge must not close the pages, since the mode
    // is entered only by paging through them.
    tap(Point{5, 384});
    wait(0.5F);
    ASSERT_NE(find<GamePlayExplainLayer>(), nullptr);
    // Stops as soon as the action has run; the limit of 10 ends the loop if it never does.
    for (int page = 0; page < 10 && entered == 0; ++page) {
        tap(findByTag(GamePlayExplainLayer::kRightButtonTag));
        wait(0.5F);
    }
    EXPECT_EQ(entered, 1);
    // The pages have been seen, so the action runs without a tap on any button.
    visit();
    EXPECT_EQ(entered, 2);
    EXPECT_FALSE(isDarkened());

    lobby_->showGamePlayExplainLayer(PVPModeSelectRoomType::PracticeDojo);
    wait(0.7F);
    // Opened on request, the same pages do close at the tap that a first visit ignores.
    tap(Point{5, 384});
    wait(0.5F);
    EXPECT_FALSE(isDarkened());
}

TEST_F(LobbyTest, AnActionWaitsForANicknameThatTheServerAccepts) {
    logIn([](server::Account& account) { account.nickname.clear(); });
    enter();
    int continued = 0;
    const auto submit = [&](const char* name) {
        lobby_->requireNickname([&] { ++continued; });
        // The dialog needs this time to open before it can be found and typed into.
        wait(0.7F);
        auto* dialog = find<GamePlayerNickNameLayer>();
        tap(find<EditBox>(dialog));
        type(name);
        pressKey(Key::Return);
        tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png", dialog));
        wait(0.5F);
    };

    // The refusal is used up by the first submission, so the second one goes through.
    server().arrange(RegistRoleInfoTeleRequest::kType, server::Mishap::Refuse);
    submit("Grub");
    answerPrompt(ErrorId::kRequestRefused);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(playerInfo().getNickName(), "");
    EXPECT_FALSE(isDarkened());

    submit("Ragna");
    // The count is 1 and not 2: the action that waited on the refused name was dropped and does
    // not run with the new one.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(account().nickname, "Ragna");
    EXPECT_NE(findByText("Ragna", &block()), nullptr);
    lobby_->requireNickname([&] { ++continued; });
    // Checked without a wait, because with a nickname in place the action runs within the call
    // itself.
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(isDarkened());
}

// Replaces the login scene with an empty one and notes how it was reached. atLogin_ takes the
// route's afterLogout argument, so it turns true only when the login is reached as after a logout,
// not on just any visit.
class LogoutTest : public LobbyTest {
protected:
    LogoutTest() {
        SceneRouter::shared().login = [this](bool afterLogout) {
            atLogin_ = afterLogout;
            return Scene::create();
        };
        logInWith("1");
    }

    static bool isAccountForgotten() {
        // Reads the stored mark of a logout; the account's own data is not looked at.
        return SettingsStore::shared().getBoolForKey(AccountKeys::kLoggedOut);
    }

    bool atLogin_ = false;
};

TEST_F(LogoutTest, LoggingOutAsksFirstAndForgetsTheAccount) {
    enter();
    lobby_->onLogOutBtnClickBaseScene();
    // Declining must leave both the connection and the scene as they were.
    answerPrompt(ErrorId::kConfirmLogout, false);
    EXPECT_TRUE(isConnected());
    EXPECT_FALSE(atLogin_);

    lobby_->onLogOutBtnClickBaseScene();
    answerPrompt(ErrorId::kConfirmLogout);
    EXPECT_FALSE(isConnected());
    EXPECT_TRUE(atLogin_);
    EXPECT_TRUE(isAccountForgotten());
}

TEST_F(LogoutTest, ALoginElsewhereEndsTheWaitAndKeepsTheAccount) {
    enter();
    // The lost request gets no answer, so the lobby is still waiting for one when the other login
    // arrives.
    server().arrange(GetAccountInfoTeleRequest::kType, server::Mishap::LoseRequest);
    lobby_->requests().sendPlayerInfoRequest();
    logInElsewhere();
    ASSERT_TRUE(waitForPrompt(ErrorId::kForcedOffline));
    // Neither 11 s with the request unanswered nor a tap beside the dialog may add a second prompt
    // or close the first.
    wait(11);
    tap(Point{5, 384});
    EXPECT_FALSE(atLogin_);
    EXPECT_EQ(findAll<PromptMessageDialogLayer>().size(), 1U);

    answerPrompt(ErrorId::kForcedOffline);
    EXPECT_TRUE(atLogin_);
    EXPECT_FALSE(isAccountForgotten());
}

TEST_F(LogoutTest, ALoginElsewhereDuringLoadingIsToldOnArrivalAndReopensNothing) {
    ProbeFlow::plan.views = {View::Tower};
    // With this view stored and also offered by the probe, an ordinary arrival would have a view
    // to reopen.
    gameData().setGameDisplayerLayerEnumValue(View::Tower);
    // enter() would wait until loading is over, but the other login has to come before that.
    lobby_ = runScene(MainMenuScene::create());
    logInElsewhere();
    ASSERT_TRUE(waitForPrompt(ErrorId::kForcedOffline));
    // The prompt may appear only once the loading layer is gone.
    EXPECT_EQ(lobby_->getLoadingLayer(), nullptr);
    EXPECT_THAT(probe().reopened, ElementsAre());
    answerPrompt(ErrorId::kForcedOffline);
    EXPECT_TRUE(atLogin_);
}

} // namespace
} // namespace grumbleton
