/*
 * Tries out the medals of the player's profile: dragging them from the collection to the slots of
 * the grid, and the badge on a new one. The medals are put into the account before the login, and
 * enter then goes by the portrait and the profile panel to the medal tab. After each drag or tap
 * the tests compare the account on the server, the client's own records and the nodes on the
 * screen. Slots count from 1, and slot 0 means that a medal is not on show.
 */
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "lobby/LobbyFlow.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ProfileFlow.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/medals/MedalScreens.h"
#include "meta/medals/MedalWidgets.h"
#include "server/topics/ranking/RankingState.h"
#include "support/OnlineTest.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

using server::OwnedMedal;
using server::RankingAccount;

class MedalsTest : public OnlineTest {
protected:
    // The shared views are copied before offerMedalViews can change them, as members are set up
    // ahead of the constructor's body. The destructor puts the copy back, so later tests find them
    // as they were.
    MedalsTest() : views_(ProfileViews::shared()) {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<ProfileFlow>();
        offerMedalViews();
    }
    ~MedalsTest() override {
        LobbyFlows::shared().clear();
        ProfileViews::shared() = views_;
    }

    void enter(std::vector<OwnedMedal> medals) {
        logIn([&](server::Account& account) {
            account.part<RankingAccount>().medals = std::move(medals);
        });
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
        // The portrait in the top bar.
        tap(findByPicture(playerInfo().getImagePath(),
                          lobby_->getCommonUILayer()->getPlayerPortraitLayer()));
        ASSERT_TRUE(waitUntil([this] { return find<PlayerInfoPanel>() != nullptr; }));
        wait(1.5F);
        tapText(languageText().getUIStringPrifileMedal());
        wait(1);
    }
    PlayerMedalInfoContentLayer* grid() const {
        return PlayerMedalInfoContentLayer::sharedPlayerMedalInfoContentLayer();
    }
    // Medals are children of the page tagged with their own number. The result is null when the
    // medal layer is not open or its page lacks the medal.
    MedalTouchSprite* collectionMedal(std::uint8_t id) const {
        auto* pages = find<PlayerMedalLayer>();
        return pages == nullptr ? nullptr : pages->getPage()->getChildByTag<MedalTouchSprite>(id);
    }
    /// Drags the medal from the collection onto a slot of the grid.
    void dragToSlot(std::uint8_t id, int slot) {
        MedalTouchSprite* medal = collectionMedal(id);
        ASSERT_NE(medal, nullptr);
        // The list counts from 0 and the slots from 1, so slot 2 is entry 1. The slot passed must
        // therefore be at least 1.
        drag(centerOf(medal), centerOf(grid()->getSmallMedalList()[slot - 1]), 0.6F);
        wait(1.5F);
    }
    std::uint8_t slotOnServer(std::uint8_t id) {
        const server::Account stored = account();
        for (const OwnedMedal& medal : stored.part<RankingAccount>().medals) {
            if (medal.id == id) {
                return medal.slot;
            }
        }
        // Differs from 0, so a medal missing from the account is not taken for one that is merely
        // not on show.
        return 0xff;
    }
    std::uint8_t slotHere(std::uint8_t id) const {
        return playerInfo().getServerSingleMedalInfo(id).displayPosition;
    }

    ProfileViews views_;
    WeakRef<MainMenuScene> lobby_;
};

TEST_F(MedalsTest, AMedalDroppedOnAnOccupiedSlotTakesItAndTheOldOneCanBeDraggedAgain) {
    enter({{.id = 1, .slot = 0, .isSeen = true, .wonOn = "2026/12/01"},
           {.id = 2, .slot = 2, .isSeen = true, .wonOn = "2026/12/02"}});
    ASSERT_NE(grid(), nullptr);
    EXPECT_NE(grid()->getChildByTag(2), nullptr) << "medal 2 is on show";
    // A medal on show is fixed in the collection; it can be moved again once its slot is taken by
    // another.
    EXPECT_FALSE(collectionMedal(2)->getIsCanMove());

    dragToSlot(1, 2);
    // The one drag changes two medals: medal 1 goes from slot 0 to 2, and medal 2 from slot 2 to
    // 0. The server, the client and the screen must each show both changes.
    EXPECT_EQ(slotOnServer(1), 2);
    EXPECT_EQ(slotOnServer(2), 0);
    EXPECT_EQ(slotHere(1), 2);
    EXPECT_EQ(slotHere(2), 0);
    EXPECT_NE(grid()->getChildByTag(1), nullptr);
    EXPECT_EQ(grid()->getChildByTag(2), nullptr);
    EXPECT_TRUE(collectionMedal(2)->getIsCanMove());
    EXPECT_FALSE(collectionMedal(1)->getIsCanMove());

    // A fresh login says the same.
    logIn();
    // The records now come from the new login, so they show what the server has stored.
    EXPECT_EQ(slotHere(1), 2);
    EXPECT_EQ(slotHere(2), 0);
}

TEST_F(MedalsTest, ADropOutsideTheSlotsSendsNothingAndARefusalUndoesTheDrop) {
    enter({{.id = 1, .slot = 0, .isSeen = true, .wonOn = "2026/12/01"}});
    MedalTouchSprite* medal = collectionMedal(1);
    // The drop ends 120 points straight below the medal's own centre, where there is no slot.
    drag(centerOf(medal), centerOf(medal) + Point{0, -120}, 0.6F);
    wait(1);
    EXPECT_EQ(slotOnServer(1), 0);
    EXPECT_TRUE(collectionMedal(1)->getIsCanMove());

    server().arrange(TELE_DETAIL_TYPE::ClientNoticeServerMedalIsSetInfoRequest,
                     server::Mishap::Refuse);
    // Slot 4 is free, so nothing but the arranged refusal can stop this drop. Afterwards the medal
    // must be movable again and the grid must not hold it.
    dragToSlot(1, 4);
    EXPECT_EQ(slotOnServer(1), 0);
    EXPECT_NE(findPrompt(ErrorId::kDataOutOfStep), nullptr);
    EXPECT_TRUE(collectionMedal(1)->getIsCanMove());
    EXPECT_EQ(grid()->getChildByTag(1), nullptr);
}

TEST_F(MedalsTest, TheFirstTouchOfANewMedalLowersBothBadgesOnce) {
    enter({{.id = 3, .slot = 0, .isSeen = false, .wonOn = "2026/12/03"}});
    MedalTouchSprite* medal = collectionMedal(3);
    ASSERT_NE(medal->getChildByTag(PlayerMedalTabShowLayer::kNewBadgeTag), nullptr);
    tap(medal);
    wait(1);
    // The same pointer is used before and after the tap, so the badge has to be taken off this
    // very medal.
    EXPECT_EQ(medal->getChildByTag(PlayerMedalTabShowLayer::kNewBadgeTag), nullptr);
    EXPECT_EQ(playerInfo().getServerSingleMedalInfo(3).firstGotFlag, 1);
    EXPECT_NE(find<PlayerMedalClickShowDescriptionLayer>(), nullptr) << "a tap describes it too";
}

} // namespace
} // namespace grumbleton
