#include <gmock/gmock.h>

#include "app/loading/LoadingLayer.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/LobbySign.h"
#include "lobby/LobbyTest.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"
#include "meta/shop/ShopFlow.h"
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"
#include "modes/threev3/Asynchronous3V3GameScene.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/Asynchronous3V3HeroSelectLayer.h"
#include "modes/threev3/Asynchronous3V3ResultLayer.h"
#include "modes/threev3/Asynchronous3V3SearchButton.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"
#include "modes/threev3/ThreeV3Flow.h"
#include "net/Asynchronous3V3Messages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/threev3/ThreeV3Account.h"
#include "tests/server/TestPeer.h"

namespace grumbleton {
namespace {

using server::Account;
using server::ThreeV3Account;
using Mode = RPGUnlockGameModeEnum;
using Screen = GameAsynchronous3V3InfoLayer;

const std::string kEveryStar(30, '7');

/// The lobby with its carousel, the shop and the 3v3 mode, against the real server.
class ThreeV3JourneyTest : public LobbyTest {
protected:
    ThreeV3JourneyTest() {
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<ThreeV3Flow>();
        SettingsStore::shared().setBoolForKey("GameAsynchronousModeBtnFirstClickedFlag", true);
        SceneRouter::shared().mainMenu = [] { return MainMenuScene::create(); };
    }

    void arrive(const std::string& progress) {
        logIn([&](Account& account) {
            account.storyProgress = progress;
            account.nickname = "Quill";
            account.part<ThreeV3Account>().credit = 300;
        });
        enter();
        ASSERT_TRUE(waitUntil([this] { return !carousel().isTurning(); }));
    }
    GameModeSelectButtonLayer& carousel() { return *lobby_->flow<CarouselFlow>()->carousel(); }
    ThreeV3Flow& flow() { return *lobby_->flow<ThreeV3Flow>(); }
    Screen* screen() { return flow().screen(); }

    /// Turns the carousel to the 3v3 sign and presses it.
    void pressSign() {
        carousel().moveBtnForType(Mode::Asynchronous3V3);
        ASSERT_TRUE(waitUntil([this] { return !carousel().isTurning(); }));
        wait(0.7F);
        tap(carousel().getChildByTag(static_cast<int>(Mode::Asynchronous3V3)));
    }
    void openScreen() {
        pressSign();
        ASSERT_TRUE(waitUntil([this] { return screen() != nullptr && screen()->isVisible(); }));
        wait(2.6F);
    }
    void awaitReply() {
        ASSERT_TRUE(waitUntil([this] { return !lobby_->requests().isWaiting(); }));
        wait(0.3F);
    }

    /// Taps an own card and joins with the hero the choice centres.
    std::uint16_t chooseFor(int cardIndex) {
        Asynchronous3V3HeroCardSprite* card = screen()->ownRow()->card(cardIndex);
        if (card->getCurrentGame3V3ModeSingleHeroInfo().heroID == 0) {
            tap(card);
        } else {
            tap(card->getSelectHeroBtnSprite());
        }
        wait(0.3F);
        Asynchronous3V3HeroSelectLayer* selection = screen()->heroSelection();
        EXPECT_NE(selection, nullptr);
        if (selection == nullptr) {
            return 0;
        }
        EXPECT_TRUE(waitUntil([&] { return !selection->isSliding(); }, 10));
        wait(0.3F);
        const std::uint16_t hero = selection->getSelectHeroId();
        tap(selection->joinButton());
        wait(1.2F);
        return hero;
    }

    void expectScreenToAgreeWith(const Account& stored) {
        const ThreeV3Account& mode = stored.part<ThreeV3Account>();
        EXPECT_EQ(screen()->creditLabel()->getString(), std::to_string(mode.credit));
        EXPECT_EQ(playerInfo().getPlayerAsynchronous3V3Credit(), mode.credit);
        EXPECT_EQ(playerInfo().getGold(), stored.gold);
        EXPECT_EQ(playerInfo().getDiamond(), stored.diamonds);
        for (std::uint8_t slot = 1; slot <= 3; ++slot) {
            const auto saved = std::ranges::find(mode.team, slot, &server::TeamHero::slot);
            ASSERT_NE(saved, mode.team.end());
            EXPECT_EQ(
                screen()->getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(slot, true).heroID,
                saved->heroID);
        }
    }

    /// Another player saves a team of the same credit, attacks the player's and loses.
    void beAttacked() {
        server().editAccount(kOther, [](Account& account) {
            account.nickname = "Hesper";
            account.part<ThreeV3Account>().credit = 300;
            account.part<ThreeV3Account>().team = {
                {.heroID = 2, .slot = 1}, {.heroID = 3, .slot = 2}, {.heroID = 4, .slot = 3}};
        });
        const auto found = other_->ask<ClientAsynchronous3V3SearchOppenentInfoResponse>(
            ClientAsynchronous3V3SearchOppenentInfoRequest());
        ASSERT_EQ(found.opponent.nickName, "Quill");
        other_->ask<SendAsynchronous3V3GameStartInfoResponse>(
            SendAsynchronous3V3GameStartInfoRequest());
        other_->ask<ClientAsynchronous3V3SGameOverInfoResponse>(
            ClientAsynchronous3V3SGameOverInfoRequest(ReportedResult::Lost));
    }

    static constexpr server::PlayerId kOther = 1;
    std::optional<server::TestPeer> other_;
};

TEST_F(ThreeV3JourneyTest, TheSignOpensWithTheModesStarsAndStaysLockedBelowThem) {
    arrive("7");
    EXPECT_FALSE(isUnlocked(lobby_->sign(LobbyEntry::Asynchronous3V3)));
    pressSign();
    wait(1);
    EXPECT_EQ(screen(), nullptr) << "a locked sign shows its padlock tip only";

    arrive(kEveryStar);
    EXPECT_TRUE(isUnlocked(lobby_->sign(LobbyEntry::Asynchronous3V3)));
    openScreen();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Asynchronous3V3);
    answerPrompt(ErrorId::kTeamNeeded);

    // The return button slides the screen away and brings the lobby back.
    tap(findByPicture("ui_button_return_normal.png", screen()));
    ASSERT_TRUE(waitUntil([this] { return screen() == nullptr; }, 5));
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
    EXPECT_NE(lobby_->getMainMenuLayer()->getParent(), nullptr);
}

TEST_F(ThreeV3JourneyTest, ATeamIsSetSearchedWithFoughtRecordedAndAvengedByTouches) {
    LocalGameServer::setEnvironmentHook([](GameEnvironment& game) {
        game.seed = 7;
        game.computerPlaysHumans = true;
    });
    // The other player logs in first, so that the client's connection is the newest.
    other_.emplace(server().port());
    other_->logInAsGuest("0B-02");
    arrive(kEveryStar);
    openScreen();
    // A new season's first visit, with no team yet, asks for one.
    answerPrompt(ErrorId::kTeamNeeded);

    // Three heroes, one for each empty slot; the third completes the team and saves it.
    std::set<std::uint16_t> chosen;
    for (int index = 0; index < 3; ++index) {
        chosen.insert(chooseFor(index));
    }
    awaitReply();
    EXPECT_EQ(chosen.size(), 3U);
    EXPECT_EQ(account().part<ThreeV3Account>().team.size(), 3U);
    expectScreenToAgreeWith(account());

    // A search costs the gold of the credit's band, once, and shows an opponent.
    const int goldBefore = playerInfo().getGold();
    const int price = playerInfo().getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(300);
    ASSERT_GT(price, 0);
    tap(screen()->searchButton());
    awaitReply();
    EXPECT_FALSE(screen()->getCurrentGame3V3ModeCounterpartPlayerInfo().nickName.empty());
    EXPECT_EQ(playerInfo().getGold(), goldBefore - price);
    expectScreenToAgreeWith(account());
    wait(1);

    // Someone attacks and loses: the credit rises and the records have news.
    beAttacked();
    ASSERT_TRUE(waitUntil([this] {
        return screen()->creditLabel()->getString() ==
               std::to_string(account().part<ThreeV3Account>().credit);
    }));
    EXPECT_GT(account().part<ThreeV3Account>().credit, 300);
    EXPECT_TRUE(screen()->getFightRecordBtnSprite()->getBtnBandageNumberSprite()->isVisible());
    EXPECT_TRUE(carousel().getMark3V3FightMarkFlagSprite()->isVisible());

    // The records, and revenge on the attacker.
    tap(screen()->getFightRecordBtnSprite());
    awaitReply();
    ASSERT_NE(screen()->fightRecords(), nullptr);
    EXPECT_FALSE(carousel().getMark3V3FightMarkFlagSprite()->isVisible()) << "the records are seen";
    wait(0.6F);
    auto* row = find<Asynchronous3V3FightSingleRecordSprite>(screen()->fightRecords());
    ASSERT_NE(row, nullptr);
    const int gold = playerInfo().getGold();
    tap(row->getChildByTag(Asynchronous3V3FightSingleRecordSprite::kRevengeButtonTag));
    awaitReply();
    ASSERT_EQ(screen()->getCurrentGame3V3ModeCounterpartPlayerInfo().nickName, "Hesper");
    EXPECT_EQ(playerInfo().getGold(), gold) << "revenge is free";
    EXPECT_EQ(screen()->fightRecords(), nullptr) << "finding the opponent closes the records";
    ASSERT_NE(screen()->getStartFightBtnSprite(), nullptr);
    wait(1);

    // The fight, played to its end.
    tap(screen()->getStartFightBtnSprite());
    // The attack gave a shield, which a fight of one's own ends: the player is asked first.
    answerPrompt(ErrorId::kConfirmDropShield);
    ASSERT_TRUE(waitUntil([this] { return find<Asynchronous3V3GameScene>() != nullptr; }, 10));
    ASSERT_TRUE(waitUntil([this] { return find<LoadingLayer>() != nullptr; }, 30));
    wait(2);
    // The server goes down during the fight, so the report of its end is lost; once it is back,
    // the report goes again and is settled once.
    stopServer();
    tap(winCenter());
    ASSERT_TRUE(waitForPrompt(ErrorId::kResultNotReported, 600));
    startServer();
    answerPrompt(ErrorId::kResultNotReported);
    ASSERT_TRUE(waitUntil([this] { return find<Asynchronous3V3ResultLayer>() != nullptr; }, 60));
    LocalGameServer::setEnvironmentHook({});
    EXPECT_EQ(account().part<ThreeV3Account>().fight.stage, server::PreparedFight::Stage::Settled);
    ASSERT_TRUE(waitUntil(
        [this] {
            auto* board = find<Asynchronous3V3ResultLayer>();
            return board && board->returnButton()->getIsCanTouch();
        },
        60));
    tap(find<Asynchronous3V3ResultLayer>()->returnButton());

    // Back on the mode's screen, which shows what the server holds.
    ASSERT_TRUE(waitUntil(
        [this] {
            lobby_ = find<MainMenuScene>();
            return lobby_ && lobby_->flow<ThreeV3Flow>() != nullptr && screen() != nullptr &&
                   screen()->isVisible();
        },
        30));
    wait(2.6F);
    expectScreenToAgreeWith(account());

    // A shield, paid once in diamonds.
    const int diamonds = playerInfo().getDiamond();
    tap(findByPicture("ui_button_currencyexchange_normal.png",
                      screen()->shieldLabel()->getParent()));
    wait(0.8F);
    ASSERT_NE(screen()->shieldDialog(), nullptr);
    tap(findByTag<Node>(Asynchronous3V3ShieldInfoLayer::kBuyButtonTag, screen()->shieldDialog()));
    awaitReply();
    EXPECT_LT(playerInfo().getDiamond(), diamonds);
    EXPECT_TRUE(screen()->getCurrentGame3V3ModeSelfPlayerInfo().royalShield);
    expectScreenToAgreeWith(account());
    const std::uint32_t shield = screen()->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds;

    // After the server is killed and started again, a fresh login shows the same.
    const Account before = account();
    stopServer();
    startServer();
    resetClient();
    logIn();
    enter();
    openScreen();
    expectScreenToAgreeWith(before);
    EXPECT_EQ(account().gold, before.gold);
    EXPECT_EQ(account().diamonds, before.diamonds);
    EXPECT_NEAR(screen()->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds, shield, 10);
    EXPECT_EQ(screen()->shieldIcon()->getPictureName(), "ui_3v3_royalshield.png");
}

} // namespace
} // namespace grumbleton
