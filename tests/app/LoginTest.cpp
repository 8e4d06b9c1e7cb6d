#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "app/login/LandedScene.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "net/AccountMessages.h"
#include "platform/Activity.h"
#include "platform/CredentialStore.h"
#include "support/LoginSteps.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using server::Mishap;
using enum EmailLoginEditBoxTypeEnum;

constexpr const char* kAddress = "ragna@example.org";
constexpr const char* kPassword = "Tankard#1";

/// The login scene, with empty scenes in place of those that it leads to.
class LoginTest : public OnlineTest {
protected:
    // The router's factories are replaced before any scene is started, so a finished login ends in
    // arrive() and not in the real menu or battle.
    LoginTest() {
        SceneRouter& router = SceneRouter::shared();
        router.mainMenu = [this] { return arrive("main menu"); };
        router.storyBattle = [this](const StoryBattleStart& start) {
            return arrive(fmt::format("task {}-{}", start.stage, start.task));
        };
    }

    // The old destination is cleared as well, or destination() would return the previous login's
    // answer at once. After a logout the buttons are not reached through the helper but simply
    // awaited, as they must come by themselves.
    void start(bool afterLogout = false) {
        resetClient();
        destination_.clear();
        runScene(LandedScene::create(afterLogout));
        if (afterLogout) {
            wait(6.7F);
        } else {
            steps_.reachButtons();
        }
    }

    // Returns the name of the scene that was reached, or an empty string if none was within 2
    // seconds. A test that expects "" therefore waits out the full time. The name is set before
    // the new scene is even returned to the router, hence the further step.
    std::string destination() {
        (void)waitUntil([this] { return !destination_.empty(); }, 2);
        step();
        return destination_;
    }

    // The first press opens the panel and the second one, after the boxes are filled, sends it.
    void registerAccount() {
        steps_.press("Register");
        steps_.fill(RegisterAddress, kAddress);
        steps_.fill(RegisterPassword, kPassword);
        steps_.fill(RegisterReenter, kPassword);
        steps_.press("Register");
    }

    // The mark is not a property of the edit box: it shows in the picture of the frame that is the
    // box's parent.
    bool isInError(EmailLoginEditBoxTypeEnum box) {
        const auto* frame =
            dynamic_cast<Sprite*>(find<EmailPanels>()->getEditBox(box)->getParent());
        return frame->getPictureName() == "ui_frame_login_Inputbox_02.png";
    }

    void tapFacebook() {
        tap(findByPicture("ui_button_loading_login_facebook.png"));
        step(2);
    }

    LoginSteps steps_{*this};

private:
    // Stands in for each scene factory: it notes where the login led and gives the router an empty
    // scene to run.
    Scene* arrive(std::string destination) {
        destination_ = std::move(destination);
        return Scene::create();
    }

    std::string destination_;
};

TEST_F(LoginTest, ANewGuestSeesTheComicAndTheFirstTaskAndIsKnownAtTheNextStart) {
    NodeCallback closeComic;
    // The comic's closing callback is kept here, so the login stands still until the test calls it
    // and the state in between can be checked.
    SceneRouter::shared().openingComic = [&](NodeCallback onClosed) {
        closeComic = std::move(onClosed);
        return Layer::create();
    };
    start();
    steps_.playAsGuest();
    ASSERT_TRUE(closeComic);
    EXPECT_EQ(find<LandedLayer>(), nullptr);
    closeComic(nullptr);
    EXPECT_EQ(destination(), "task 0-1");
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), GameDisplayerLayerEnum::StoryMap);
    // The shift binds tighter than the bitwise or, so the value is 101 * 65536 + 1 = 6619137.
    EXPECT_EQ(gameData().getLoadingLayerInitializeNeedAllMaterial().heroID, 101 << 16 | 1);

    // Changed on the server alone, so the gold of 77 and the main menu seen below can have come
    // only through the new login.
    server().editAccount(1, [](server::Account& account) {
        account.gold = 77;
        account.storyProgress = kFirstTaskWon;
    });
    start();
    EXPECT_EQ(destination(), "") << "a guest is never logged in unasked";
    steps_.playAsGuest();
    EXPECT_EQ(destination(), "main menu");
    EXPECT_EQ(playerInfo().getGold(), 77);
}

TEST_F(LoginTest, AnEmailAccountIsRegisteredRememberedAndChangedAndItsPasswordsAreWrittenNowhere) {
    constexpr const char* kNewPassword = "Flagon*22";
    std::string written;
    // Log lines may arrive from more than one thread, and they are all appended to one string.
    std::mutex logMutex;
    setLogListener([&](LogLevel, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        written += line;
    });
    start();
    registerAccount();
    EXPECT_EQ(destination(), "task 0-1");

    // No button is pressed after this start: the stored address and password must do the login by
    // themselves.
    start();
    EXPECT_EQ(destination(), "task 0-1") << "the keyring has the password";

    CredentialStore::install(nullptr);
    start();
    EXPECT_EQ(destination(), "") << "without a keyring the password is asked for again";
    EXPECT_EQ(find<EmailPanels>()->getEditBox(LogInAddress)->getText(), kAddress);

    steps_.press("Change password");
    // The hyphen breaks the password pattern, so this entry gets the prompt for an invalid
    // password. "notmine", without it, fits the pattern and gets the one for a wrong password.
    steps_.fill(ChangeOldPassword, "not-mine");
    steps_.fill(ChangeNewPassword, kNewPassword);
    steps_.fill(ChangeReenter, kNewPassword);
    steps_.press("Change");
    answerPrompt(ErrorId::kInvalidPassword);
    steps_.fill(ChangeOldPassword, "notmine");
    // Typing into the box again must take the error mark away before the next attempt.
    EXPECT_FALSE(isInError(ChangeOldPassword));
    steps_.press("Change");
    answerPrompt(ErrorId::kWrongPassword);
    EXPECT_TRUE(isInError(ChangeOldPassword));
    steps_.fill(ChangeOldPassword, kPassword);
    steps_.press("Change");
    answerPrompt(ErrorId::kPasswordChanged);

    tap(findByPicture("ui_button_login_back.png"));
    wait(0.6F);
    // The old password must now be refused and the new one accepted, which shows that the change
    // reached the server.
    steps_.logInByEmail(kAddress, kPassword);
    answerPrompt(ErrorId::kWrongPassword);
    steps_.logInByEmail(kAddress, kNewPassword);
    EXPECT_EQ(destination(), "task 0-1");
    EXPECT_EQ(playerInfo().getPlayerID(), 1);

    // The listener captures two locals by reference, and below the string is extended without the
    // lock, so it has to go first.
    setLogListener({});
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder())) {
        written += readFile(file).value_or("");
    }
    // The address must be found: it proves that the search covers what the client writes, without
    // which the two missing passwords would prove nothing.
    EXPECT_TRUE(written.find(kAddress) != std::string::npos);
    EXPECT_TRUE(written.find(kPassword) == std::string::npos);
    EXPECT_TRUE(written.find(kNewPassword) == std::string::npos);
}

TEST_F(LoginTest, AfterALogoutTheButtonsComeAtOnceAndATakenAddressIsRefused) {
    start();
    registerAccount();
    ASSERT_EQ(destination(), "task 0-1");
    // This scene is never run; it is created just to handle the logout event.
    LandedScene::create(true)->handleDifferentPlatformLogoutEvent(true);

    start(true);
    EXPECT_EQ(find<GameAnnouncementDetailInfoLayer>(), nullptr);
    EXPECT_EQ(destination(), "");
    registerAccount();
    answerPrompt(ErrorId::kEmailTaken);
    EXPECT_TRUE(isInError(RegisterAddress));

    gameData().loadAllData();
    const bool towerIsOpenToAll =
        gameData().story().getSpecifiedGameModeNeedRPGStarNumber(RPGUnlockGameModeEnum::Tower) == 0;
    // Stores the opposite of what is expected after the login, so a flag left untouched fails the
    // test. If the tower needs 0 stars, false is stored and true must come out.
    SettingsStore::shared().setBoolForKey(AccountKeys::kTowerVisited, !towerIsOpenToAll);
    start(true);
    steps_.playAsGuest();
    EXPECT_EQ(destination(), "task 0-1");
    // The email account took number 1, so 2 shows that the guest got an account of its own.
    EXPECT_EQ(playerInfo().getPlayerID(), 2);
    EXPECT_EQ(SettingsStore::shared().getBoolForKey(AccountKeys::kTowerVisited), towerIsOpenToAll)
        << "the other account's guides are not this one's";
    EXPECT_FALSE(SettingsStore::shared().getBoolForKey(AccountKeys::kLoggedOut));
}

TEST_F(LoginTest, WithoutAServerThePlayerIsAskedUntilARetrySucceeds) {
    stopServer();
    start();
    steps_.playAsGuest();
    // The prompt is declined here, which must end the attempt and the waiting with it.
    answerPrompt(ErrorId::kNotConnected, false);
    EXPECT_FALSE(isWaitingForServer());

    steps_.playAsGuest();
    answerPrompt(ErrorId::kNotConnected);
    // The first retry meets no server and brings the prompt back; the server is up for the second
    // one.
    startServer();
    answerPrompt(ErrorId::kNotConnected);
    EXPECT_EQ(destination(), "task 0-1");
}

TEST_F(LoginTest, EachFailedLoginHasItsPromptAndLeavesThePlayerAtTheButtons) {
    // The code is the server's reason for a refusal; it is 0 where the mishap leaves no reply to
    // carry one. Codes 1 and 2 share a prompt.
    struct Case {
        Mishap mishap;
        int code;
        std::uint32_t prompt;
    };
    start();
    for (const Case& failure : {Case{Mishap::LoseRequest, 0, ErrorId::kNoAnswer},
                                Case{Mishap::DropConnection, 0, ErrorId::kNoAnswer},
                                Case{Mishap::Refuse, 7, ErrorId::kUnknownEmail},
                                Case{Mishap::Refuse, 9, ErrorId::kWrongPassword},
                                Case{Mishap::Refuse, 13, ErrorId::kAccountBarred},
                                Case{Mishap::Refuse, 1, ErrorId::kRequestRefused},
                                Case{Mishap::Refuse, 2, ErrorId::kRequestRefused},
                                Case{Mishap::Refuse, 12, ErrorId::kGeneralFailure}}) {
        SCOPED_TRACE(failure.prompt);
        // An arranged mishap serves for one request. That is why it is set anew in each round, and
        // why the login after the loop succeeds without anything being cleared.
        server().arrange(LoginDeviceTeleRequest::kType, failure.mishap, failure.code);
        steps_.playAsGuest();
        answerPrompt(failure.prompt);
        EXPECT_FALSE(isWaitingForServer());
        EXPECT_FALSE(gameData().getMarkWhetherLoginSucceedFromServerFlag());
        EXPECT_EQ(storedAccount(), AccountIdentity{});
    }
    steps_.playAsGuest();
    EXPECT_EQ(destination(), "task 0-1");
}

TEST_F(LoginTest, AClientThatIsTooOldOnlyGetsToTheStore) {
    start();
    server().arrange(LoginDeviceTeleRequest::kType, Mishap::Refuse, 11);
    steps_.playAsGuest();
    answerPrompt(ErrorId::kClientTooOld);
    // Answering the prompt opens the store and brings the same prompt back, so two answers make
    // two opened links.
    answerPrompt(ErrorId::kClientTooOld);
    EXPECT_EQ(openedLinks().size(), 2U);
    steps_.playAsGuest();
    EXPECT_EQ(destination(), "");
}

TEST_F(LoginTest, AnExternalLoginThatFailsOrNeverAnswersDoesNotSpoilTheNextOne) {
    start();
    tapFacebook();
    EXPECT_FALSE(isWaitingForServer()) << "the desktop has none, and says so at once";
    answerPrompt(LandedScene::kNoExternalLogin);

    // Supplies a device id and nothing more, so a login handed to it is never answered, unlike on
    // the desktop, where it fails at once.
    struct SilentHost : Activity {
        std::optional<std::string> getMacID() override { return "12-34-56-78-9A-BC"; }
    };
    Activity::install(std::make_unique<SilentHost>());
    tapFacebook();
    // One second short of the limit the client must still be waiting; the prompt may come only
    // after that.
    wait(LandedScene::kExternalLoginSeconds - 1);
    EXPECT_TRUE(isWaitingForServer());
    answerPrompt(ErrorId::kNoAnswer);
    // The answer arrives after the attempt was given up, and must not start a login that nobody is
    // waiting for.
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface()
        .handleClientReceiveGooglePlusAndFacebookLoginSucceedEvent("1", "Late", "", "FaceBook");
    step(2);
    EXPECT_FALSE(isConnected());

    steps_.playAsGuest();
    EXPECT_EQ(destination(), "task 0-1");
}

TEST_F(LoginTest, ASentRetrievalLocksItsButtonForHalfAMinute) {
    start();
    steps_.press("Forgot password");
    steps_.fill(RetrieveAddress, kAddress);
    // The request is lost on purpose, so the response posted below is the only one that the panel
    // gets.
    server().arrange(ClientSendPlayerRetrieveEmailLandPasswordInfoRequest::kType,
                     Mishap::LoseRequest);
    steps_.press("Send");
    // The stand-in server sends no mail, so its success is put in by hand.
    NotificationQueue::sharedNotificationQueue().post(
        std::make_shared<ClientSendPlayerRetrieveEmailLandPasswordInfoResponse>());
    answerPrompt(ErrorId::kRetrievalMailSent);

    // After 27 of the 30 seconds a press must do nothing and the label must show the 3 that are
    // left. Once they have passed, a press brings a prompt again, which shows that the button is
    // unlocked.
    wait(27);
    steps_.press("Send");
    EXPECT_EQ(find<PromptMessageDialogLayer>(), nullptr);
    EXPECT_NE(findByText("3 s"), nullptr);
    wait(3);
    steps_.press("Send");
    answerPrompt(ErrorId::kInvalidEmail);
}

TEST_F(LoginTest, TheRetrievalPanelsLinkOpensTheCommunityPage) {
    start();
    steps_.press("Forgot password");
    EXPECT_NE(findByText("No letter? Have a word with the landlord on our page."), nullptr);
    tap(findByPicture("ui_button_login_url.png"));
    EXPECT_THAT(openedLinks(), testing::ElementsAre("https://grumbleton.example/community"));
}

TEST_F(LoginTest, WithoutAWebPageTheRetrievalLinkIsGreyedAndOpensNothing) {
    start();
    const NetworkConfigInfo network = gameData().getNetworkConfigInfo();
    // The override keeps its own copy of the settings and changes one address in it. A file
    // address is not a web page, so the link must not be opened.
    gameData().network().setOverride([network](NetworkConfigInfo& changed) {
        changed = network;
        changed.GrumbletonFacebookURLAddress = "file:///etc/passwd";
    });
    steps_.press("Forgot password");
    auto* link = dynamic_cast<ClickableButtonSprite*>(findByPicture("ui_button_login_url.png"));
    ASSERT_NE(link, nullptr) << "the panel keeps its place";
    EXPECT_TRUE(link->getIsShowGray());
    tap(link);
    EXPECT_TRUE(openedLinks().empty());
}

// The samples sit on the edges of the patterns. Passwords of 6 and 16 characters pass while those
// of 5 and 17 fail; a single character before the @ or after the last dot is too short for an
// address, and a trailing line break is not ignored.
TEST(EmailFormTest, AddressesAndPasswordsFollowTheirPatterns) {
    for (const char* address : {"ab@cd.ef", "a.b-c_d@pub-1.co.uk"}) {
        EXPECT_TRUE(isValidEmailAddress(address)) << address;
    }
    for (const char* address : {"", "a@cd.ef", "ab@cdefg", "ab@cd.e", ".b@cd.ef", "ab@cd.ef\n"}) {
        EXPECT_FALSE(isValidEmailAddress(address)) << address;
    }
    for (const char* password : {"abc123", "@!#$%^&*.~Aa0123"}) {
        EXPECT_TRUE(isValidPassword(password)) << password;
    }
    for (const char* password : {"abc12", "abc 123", "abcdefgh123456789"}) {
        EXPECT_FALSE(isValidPassword(password)) << password;
    }
}

// The order of the checks matters, as the form reports one mistake at a time: pattern first, then
// equality with the old password, then the repetition. "short" has 5 characters and also differs
// from "other", yet the pattern is what gets reported. The last case leaves the repetition empty,
// which counts as different.
TEST(EmailFormTest, TheFirstMistakeNamesItsBox) {
    using Mistake = EmailForm::Mistake;
    const auto change = [](const char* newPassword, const char* again) {
        return EmailForm{kAddress, kPassword, newPassword, again}.findMistake(
            EmailPanel::ChangePassword);
    };
    EXPECT_EQ(change("short", "other"), (Mistake{ChangeNewPassword, ErrorId::kInvalidPassword}));
    EXPECT_EQ(change(kPassword, "other"), (Mistake{ChangeNewPassword, ErrorId::kSamePassword}));
    EXPECT_EQ(change("longer", "other"), (Mistake{ChangeReenter, ErrorId::kPasswordsDiffer}));
    EXPECT_EQ(change("longer", "longer"), std::nullopt);
    EXPECT_EQ((EmailForm{kAddress, kPassword}.findMistake(EmailPanel::Register)),
              (Mistake{RegisterReenter, ErrorId::kPasswordsDiffer}));
}

} // namespace
} // namespace grumbleton
