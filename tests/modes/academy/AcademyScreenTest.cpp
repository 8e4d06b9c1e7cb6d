#include <gmock/gmock.h>

#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "lobby/LobbyTest.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/ManualFlow.h"
#include "meta/shop/ShopFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "net/AcademyMessages.h"
#include "server/Exchange.h"
#include "widgets/GameCurrencyLackInfoLayer.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using namespace std::chrono_literals;
using Slot = GameAcademySingleHeroSlotInfo;

const std::string kEveryStar(30, '7');

/// The academy entered by its button and played by touches, against the real server.
class AcademyScreenTest : public LobbyTest {
protected:
    AcademyScreenTest() {
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<AcademyFlow>();
        ProbeFlow::plan.entries = {};
    }

    void enterWith(const AccountEdit& prepare) {
        logIn([&](server::Account& account) {
            account.storyProgress = kEveryStar;
            prepare(account);
        });
        enter();
        openAcademy();
    }
    void openAcademy() {
        tap(menu().getButton(LobbyEntry::Academy));
        ASSERT_TRUE(waitUntil([this] {
            GameAcademyHeroPracticeLayer* shown = screen();
            return shown != nullptr && shown->isVisible() && find<DialogLayer>(shown) != nullptr &&
                   findByText("Start") != nullptr;
        }));
        wait(1);
    }
    GameAcademyHeroPracticeLayer* screen() { return lobby_->flow<AcademyFlow>()->screen(); }
    Node* room(std::uint8_t id) {
        return screen()->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(id);
    }
    Node* dialog(int tag) { return screen()->getChildByTag(tag); }
    void settleDown() {
        ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
        wait(1);
    }
    const Slot& slot(std::uint8_t id) { return *lobby_->flow<AcademyFlow>()->state().slot(id); }
    void leave() {
        tap(findByPicture("ui_button_return_normal.png", screen()));
        ASSERT_TRUE(waitUntil([this] { return screen() == nullptr; }));
        wait(1.5F);
    }
    HeroCardInfo& hero(std::uint16_t id) {
        return *gameData().heroes().getSingleHeroDetailInfo(id);
    }
    /// Finishes the practice in room `id`, through its confirmation.
    void finishNow(std::uint8_t id) {
        tap(findByText("Finish now", room(id)));
        wait(1);
        Node* confirm = dialog(GameAcademyHeroPracticeLayer::kConfirmTag);
        ASSERT_NE(confirm, nullptr);
        tap(findByPicture("ui_button_shop_PopUpBox_buy_diamond.png", confirm));
        settleDown();
    }
    void collect(std::uint8_t id) {
        tap(findByText("Collect", room(id)));
        wait(1);
        Node* completion = dialog(GameAcademyHeroPracticeLayer::kCompletionDialogTag);
        ASSERT_NE(completion, nullptr);
        tap(findByText("Collect", completion));
        settleDown();
        // A hero who has risen a level is announced, and the player goes on from there.
        if (find<GameAcademyHeroLevelUpLayer>() != nullptr) {
            ASSERT_TRUE(waitUntil([this] {
                return findByPicture("ui_button_mail_g.png", find<GameAcademyHeroLevelUpLayer>()) !=
                       nullptr;
            }));
            wait(1);
            tap(findByPicture("ui_button_mail_g.png", find<GameAcademyHeroLevelUpLayer>()));
            ASSERT_TRUE(
                waitUntil([this] { return find<GameAcademyHeroLevelUpLayer>() == nullptr; }));
            ++levelUps_;
        }
    }
    int levelUps_ = 0;
};

TEST_F(AcademyScreenTest, TwoHeroesPractiseAndTheirLevelsMatchAFreshLogin) {
    enterWith([](server::Account& account) {
        account.gold = 1000;
        account.diamonds = 400;
    });
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Academy);

    // Room 3 is bought and comes at level 5; room 1 is upgraded once.
    tap(findByText("Open room", room(3)));
    wait(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_diamond.png",
                      dialog(GameAcademyHeroPracticeLayer::kConfirmTag)));
    settleDown();
    EXPECT_EQ(slot(3).slotLevel, 5);
    tap(findByText("Upgrade", room(1)));
    wait(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png",
                      dialog(GameAcademyHeroPracticeLayer::kConfirmTag)));
    settleDown();
    EXPECT_EQ(slot(1).slotLevel, 2);

    // The first hero for two hours in room 1, the next for an hour in room 3.
    tap(findByText("Start", room(1)));
    wait(1);
    Node* practice = dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag);
    ASSERT_NE(practice, nullptr);
    tap(findByText("2h", practice));
    wait(0.5F);
    practice = dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png", practice));
    settleDown();
    EXPECT_EQ(slot(1).practiceHours, 2);
    const std::uint16_t first = slot(1).heroID;
    ASSERT_NE(first, 0);
    EXPECT_EQ(dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag), nullptr);

    tap(findByText("Start", room(3)));
    wait(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png",
                      dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag)));
    settleDown();
    const std::uint16_t second = slot(3).heroID;
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);

    // Speed one up with the item, finish it now, and wait out the other.
    tap(findByText("60m", room(1)));
    settleDown();
    EXPECT_THAT(slot(1).secondsLeft, testing::AllOf(testing::Le(3600U), testing::Gt(3500U)));
    finishNow(1);
    EXPECT_EQ(slot(1).state(), Slot::State::Finished);
    collect(1);
    EXPECT_EQ(slot(1).heroID, 0);
    EXPECT_EQ(levelUps_, 1);

    // The client never ends a practice itself; the academy, opened again, says it is over.
    clock().setCalendarTime(clock().calendarTime() + 2h);
    EXPECT_EQ(slot(3).state(), Slot::State::Practising);
    leave();
    openAcademy();
    EXPECT_EQ(slot(3).state(), Slot::State::Finished);
    collect(3);

    const server::Account stored = account();
    const int gold = playerInfo().getGold();
    const int diamonds = playerInfo().getDiamond();
    const std::uint8_t firstLevel = hero(first).getCurrentHeroPracticeLevel();
    const std::uint8_t secondLevel = hero(second).getCurrentHeroPracticeLevel();
    EXPECT_GT(firstLevel, 1);
    EXPECT_EQ(gold, stored.gold);
    EXPECT_EQ(diamonds, stored.diamonds);

    resetClient();
    logIn();
    EXPECT_EQ(hero(first).getCurrentHeroPracticeLevel(), firstLevel);
    EXPECT_EQ(hero(second).getCurrentHeroPracticeLevel(), secondLevel);
    EXPECT_EQ(playerInfo().getGold(), gold);
    EXPECT_EQ(playerInfo().getDiamond(), diamonds);
}

TEST_F(AcademyScreenTest, LeavingBringsTheLobbyBackWithThePractisingHero) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    tap(findByText("Start", room(1)));
    wait(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png",
                      dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag)));
    settleDown();
    leave();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
    EXPECT_NE(findByText("Studying"), nullptr);
}

TEST_F(AcademyScreenTest, NewsOfRoomsAndHeroesThatTheScreenLacksIsSkipped) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    const std::vector<Slot> before = lobby_->flow<AcademyFlow>()->state().slots();
    server().push(1, ServerSendClientBookRoomUpgradedResponse(9, 0));
    server().push(1, ServerSendClientHeroFinishedReadBookResponse(40));
    wait(1);
    EXPECT_EQ(lobby_->flow<AcademyFlow>()->state().slots(), before);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(findByText("Start", room(1)), nullptr);
}

TEST_F(AcademyScreenTest, AReplyWithoutRoomsOpensNothing) {
    logIn([](server::Account& account) { account.storyProgress = kEveryStar; });
    enter();
    server().replaceHandler(TELE_DETAIL_TYPE::ClientGotServerAcademyInfoRequest,
                            [](server::Exchange& exchange, const TelegramBase& /*request*/) {
                                exchange.reply(ClientGotServerAcademyInfoResponse());
                            });
    tap(menu().getButton(LobbyEntry::Academy));
    wait(3);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

TEST_F(AcademyScreenTest, APriceThePurseCannotCoverOffersCurrencyAndSendsNothing) {
    enterWith([](server::Account& account) { account.gold = 49; });
    tap(findByText("Start", room(1)));
    wait(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png",
                      dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag)));
    wait(1);
    EXPECT_NE(find<GameCurrencyLackInfoLayer>(), nullptr) << "in front of the academy";
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(slot(1).heroID, 0);
    EXPECT_EQ(account().gold, 49);
}

TEST_F(AcademyScreenTest, APractisingHerosFaceOpensItsPageWhenTheLobbyHasAManual) {
    LobbyFlows::shared().add<ManualFlow>();
    enterWith([](server::Account& account) { account.gold = 1000; });
    tap(findByText("Start", room(1)));
    wait(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png",
                      dialog(GameAcademyHeroPracticeLayer::kPracticeDialogTag)));
    settleDown();
    const HeroCardInfo& studying = hero(slot(1).heroID);
    tap(findByPicture(skinPicture(studying.getHeroDefaultSkinID(), SkinPicture::Small), room(1)));
    wait(1.5F);
    EXPECT_NE(find<GameManualSingleHeroInfoLayer>(), nullptr);
}

TEST_F(AcademyScreenTest, ALockedRoomsTipTellsHowItOpensAndHoldsTheRoomsForASecond) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    using Layer = GameAcademyHeroPracticeLayer;
    EXPECT_NE(screen()->getChildByTag(Layer::kTipTag), nullptr) << "the row's hint at the start";

    tap(findByPicture("u_icon_magicacademy_lock.png", room(4)));
    wait(0.3F);
    ASSERT_NE(screen()->getChildByTag(Layer::kBlockingTipTag), nullptr);
    EXPECT_EQ(screen()->getChildByTag(Layer::kTipTag), nullptr);
    tap(findByText("Start", room(1)));
    wait(0.3F);
    EXPECT_EQ(dialog(Layer::kPracticeDialogTag), nullptr) << "held while the tip stands";

    wait(1);
    EXPECT_EQ(screen()->getChildByTag(Layer::kBlockingTipTag), nullptr);
    EXPECT_NE(screen()->getChildByTag(Layer::kTipTag), nullptr);
    tap(findByText("Start", room(1)));
    wait(1);
    EXPECT_NE(dialog(Layer::kPracticeDialogTag), nullptr);
}

} // namespace
} // namespace grumbleton
