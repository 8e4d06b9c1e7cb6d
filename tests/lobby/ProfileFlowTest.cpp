/*
 * Follows a change of portrait from the lobby's player block through the profile panel and picker
 * to the server and back. The tests compare three things: what the block draws, what the client's
 * player info holds and what the server's account stores. Mishaps are arranged on the server
 * before the tap that sends the request, and the waits then cover the reply or the time-out.
 */
#include "lobby/ProfileFlow.h"

#include "data/GameManualLanguageTextInfo.h"
#include "data/PortraitTable.h"
#include "foundation/CountBadge.h"
#include "lobby/LobbyTest.h"
#include "net/NotificationQueue.h"
#include "net/ProfileMessages.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

constexpr int kOtherPortrait = 2;

class ProfileFlowTest : public LobbyTest {
protected:
    // The account owns a second portrait, and every portrait is marked as already unwrapped. A
    // test that wants a new one clears the mark itself, otherwise the first tap would unwrap
    // instead of choose.
    ProfileFlowTest() {
        LobbyFlows::shared().add<ProfileFlow>();
        logIn([](server::Account& account) { account.portraits.insert(kOtherPortrait); });
        for (PortraitInfo* portrait : gameData().portraits().getAllPortraitInfoObject()) {
            portrait->setIsPlayAnimationFlag(true);
        }
    }

    // Looks for the picture the player wears at present, so it still finds the block after a
    // change of portrait.
    void tapPortrait() { tap(findByPicture(playerInfo().getImagePath(), &block())); }
    void openPicker() {
        enter();
        tapPortrait();
        wait(1.5F);
        tapText(languageText().getUIStringPrifilePortrait());
        wait(0.3F);
    }
    void choose() {
        tap(findByTag<PlayerPortraitSprite>(kOtherPortrait));
        wait(1.5F);
    }
    // Searches the player block alone, because the picker shows the same portrait whether or not
    // it was chosen.
    bool showsChosenPortrait() {
        const PortraitInfo* chosen =
            gameData().portraits().getSinglePortraitInfoObject(kOtherPortrait);
        return findByPicture(chosen->getImagePath(), &block()) != nullptr;
    }
};

TEST_F(ProfileFlowTest, ANewPortraitIsUnwrappedByOneTapAndChosenByTheNext) {
    gameData()
        .portraits()
        .getSinglePortraitInfoObject(kOtherPortrait)
        ->setIsPlayAnimationFlag(false);
    openPicker();
    ASSERT_NE(find<CountBadge>(&block()), nullptr);
    // The one portrait whose mark was cleared is what the badge counts.
    EXPECT_EQ(find<CountBadge>(&block())->getCount(), 1);

    choose();
    EXPECT_EQ(find<CountBadge>(), nullptr);
    // The first tap must not reach the account; it merely unwraps.
    EXPECT_NE(account().portraitID, kOtherPortrait);

    wait(2);
    choose();
    EXPECT_EQ(account().portraitID, kOtherPortrait);
    EXPECT_TRUE(showsChosenPortrait());

    tap(Point{5, 384});
    wait(1);
    EXPECT_EQ(find<PlayerInfoPanel>(), nullptr);
    EXPECT_FALSE(isDarkened());
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

TEST_F(ProfileFlowTest, ARefusedOrLostChoiceKeepsTheOldPortrait) {
    openPicker();
    server().arrange(SetPlayerPortaintRequest::kType, server::Mishap::Refuse);
    choose();
    // The gold is changed behind the client's back, so 4321 can reach it only through the account
    // fetched after the prompt.
    server().editAccount(1, [](server::Account& account) { account.gold = 4321; });
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1);
    EXPECT_EQ(playerInfo().getGold(), 4321);
    EXPECT_FALSE(showsChosenPortrait());

    // The request never arrives, so no reply comes and the client waits until its time-out. That
    // ends the waiting without a prompt and leaves the old portrait in place.
    server().arrange(SetPlayerPortaintRequest::kType, server::Mishap::LoseRequest);
    choose();
    EXPECT_TRUE(isWaitingForServer());
    wait(10);
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(find<PromptMessageDialogLayer>(), nullptr);
    EXPECT_FALSE(showsChosenPortrait());

    // The time-out has closed the connection; the way back does not repeat the choice.
    choose();
    answerPrompt(ErrorId::kNotConnected);
    wait(2);
    EXPECT_NE(account().portraitID, kOtherPortrait);
    // The connection is back but the earlier choice was dropped, so the portrait has to be tapped
    // again.
    choose();
    EXPECT_TRUE(showsChosenPortrait());
}

// A server that sends its reply twice opens the panel once, and one tap outside closes it.
TEST_F(ProfileFlowTest, AReplyThatComesTwiceOpensOnePanel) {
    enter();
    tapPortrait();
    // Posts a reply of the test's own next to the one the server sends for the tap.
    NotificationQueue::sharedNotificationQueue().postReceived(
        std::make_unique<ClientSendGotGamePlayerInfoResponse>());
    wait(1.5F);
    EXPECT_EQ(findAll<PlayerInfoPanel>().size(), 1U);

    // If a second panel lay beneath the first, one tap would leave the lobby darkened.
    tap(Point{5, 384});
    wait(1);
    EXPECT_EQ(find<PlayerInfoPanel>(), nullptr);
    EXPECT_FALSE(isDarkened());
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

} // namespace
} // namespace grumbleton
