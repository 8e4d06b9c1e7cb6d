/*
 * Drives the lobby's praise button from the first tap to the reward and compares what the client
 * holds with what the server's account holds. A test seeds the account through enterWith, which
 * logs in and enters the lobby, then taps through the popup and checks both sides. The popup is
 * reached through the flow and the button through the menu, and both are looked up anew at each
 * check, because praising takes them away.
 */
#include "app/dialogs/IloveLayer.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "lobby/LobbyTest.h"
#include "meta/praise/PraiseFlow.h"
#include "net/ProgressionMessages.h"

namespace grumbleton {
namespace {

using Request = ClientSendPraiseInfoRequest;

const std::string kFarIntoTheStory(60, '7');

/// The lobby's praise button and its popup, against the real server.
class PraiseTest : public LobbyTest {
protected:
    PraiseTest() { LobbyFlows::shared().add<PraiseFlow>(); }

    // The account is filled in before the lobby is entered, since the button is expected to follow
    // from these two fields. The default story is long enough for the button to show; a test of
    // that condition hands in its own, such as "1".
    void enterWith(std::uint8_t flags, const std::string& story = kFarIntoTheStory) {
        logIn([&](server::Account& account) {
            account.storyProgress = story;
            account.praiseFlags = flags;
        });
        enter();
    }
    MenuButton* button() { return menu().getButton(LobbyEntry::Praise); }
    IloveLayer* popup() { return lobby_->flow<PraiseFlow>()->getPopup(); }
    void openAndSayYes() {
        tap(button());
        wait(1);
        // A fatal assertion ends this helper alone, not the test that called it, so the checks
        // after the call still run.
        ASSERT_NE(popup(), nullptr);
        tapText(languageText().getGameIloveLayerTxt()[kYesText]);
        wait(1);
    }

    static constexpr int kYesText = 5; // The like button.
};

TEST_F(PraiseTest, PraisingTakesTheButtonAwayForGoodAndPaysAsTheServerDoes) {
    enterWith(0x01);
    ASSERT_NE(button(), nullptr);
    const int diamonds = playerInfo().getDiamond();
    openAndSayYes();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(button(), nullptr);
    // Praising adds the bit 0x10 and keeps the one already set: 0x01 | 0x10 = 0x11.
    EXPECT_EQ(playerInfo().getMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag(), 0x11);
    EXPECT_EQ(account().praiseFlags, 0x11);
    EXPECT_EQ(account().diamonds, diamonds + 50) << "as the popup promises";
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
    EXPECT_FALSE(isDarkened());

    enter();
    EXPECT_EQ(button(), nullptr) << "the next lobby has none";
}

TEST_F(PraiseTest, TheButtonWaitsForTheStoryAndForAPlayerWhoHasNotPraised) {
    const struct {
        std::uint8_t flags;
        std::string story;
        bool shown;
    } cases[] = {{0x00, kFarIntoTheStory, true},
                 {0x20, kFarIntoTheStory, false},
                 {0x10, kFarIntoTheStory, false},
                 {0x00, "1", false}};
    for (const auto& each : cases) {
        enterWith(each.flags, each.story);
        EXPECT_EQ(button() != nullptr, each.shown) << int(each.flags) << " " << each.story;
    }
}

TEST_F(PraiseTest, ARefusalLeavesButtonAndPopupAndALostRequestIsSentAgain) {
    enterWith(0x00);
    server().arrange(Request::kType, server::Mishap::Refuse);
    openAndSayYes();
    answerPrompt(ErrorId::kGeneralFailure); // Under the title of a refusal.
    EXPECT_NE(popup(), nullptr);
    EXPECT_NE(button(), nullptr);
    EXPECT_EQ(account().praiseFlags, 0);

    stopServer();
    tapText(languageText().getGameIloveLayerTxt()[kYesText]);
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected));
    // The server has to be up again before the prompt is answered, as the answer sets off the
    // reconnection.
    startServer();
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([this] { return button() == nullptr; })) << "sent again";
    EXPECT_EQ(account().praiseFlags, 0x10);
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
}

} // namespace
} // namespace grumbleton
