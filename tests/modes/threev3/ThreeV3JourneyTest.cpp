/*
 * Plays the 3v3 mode through the interface, by touches on the lobby, its carousel and the mode's
 * screen, with a real server behind them. The fixture's helpers each cover one stretch of the way,
 * such as logging in, setting a team, fighting or logging out, and most of them wait until the
 * screen is at rest before they return. Because logins and battles replace the scene, lobby_ is
 * looked up again after each of them. The long journey takes two accounts in turn through one
 * client and compares what the screen shows with what the server stores, also after a restart.
 */
#include <gmock/gmock.h>

#include "app/loading/LoadingLayer.h"
#include "app/login/LandedScene.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/LobbySign.h"
#include "lobby/LobbyTest.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"
#include "lobby/settings/SettingsFlow.h"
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
#include "net/AccountMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/threev3/ThreeV3Account.h"
#include "support/LoginSteps.h"
#include "tests/server/TestPeer.h"

namespace grumbleton {
namespace {

using server::Account;
using server::ThreeV3Account;
using Mode = RPGUnlockGameModeEnum;
using Screen = GameAsynchronous3V3InfoLayer;

// Story progress that unlocks the mode's sign. The single "7" used in the first test does not.
const std::string kEveryStar(30, '7');

/// The lobby with its carousel, the shop and the 3v3 mode, against the real server.
class ThreeV3JourneyTest : public LobbyTest {
protected:
    ThreeV3JourneyTest() {
        // Registered before a lobby is created, since the helpers fetch their flows from it.
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<ThreeV3Flow>();
        LobbyFlows::shared().add<SettingsFlow>();
        SettingsStore::shared().setBoolForKey("GameAsynchronousModeBtnFirstClickedFlag", true);
        // Leaving a battle and logging out open their scenes through the router, so both routes
        // are needed for the journey to get back.
        SceneRouter::shared().mainMenu = [] { return MainMenuScene::create(); };
        SceneRouter::shared().login = [](bool afterLogout) {
            return LandedScene::create(afterLogout);
        };
    }

    // May be called more than once in a test: each call changes the account and enters a new lobby
    // with it.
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
    // Null while the mode's screen is closed, which the tests use to tell that it has gone.
    Screen* screen() { return flow().screen(); }

    /// Turns the carousel to the 3v3 sign and presses it.
    void pressSign() {
        // The sign is a moving target while the carousel turns, so the touch waits until it has
        // stopped.
        carousel().moveBtnForType(Mode::Asynchronous3V3);
        ASSERT_TRUE(waitUntil([this] { return !carousel().isTurning(); }));
        wait(0.7F);
        tap(carousel().getChildByTag(static_cast<int>(Mode::Asynchronous3V3)));
    }
    void openScreen() {
        pressSign();
        ASSERT_TRUE(waitUntil([this] { return screen() != nullptr && screen()->isVisible(); }));
        // A visible screen may still be moving in, and touches need its buttons at their final
        // places.
        wait(2.6F);
    }
    void awaitReply() {
        // Watches the lobby's own requests only. The report of a battle's end goes another way, so
        // the fights wait for their result layer instead.
        ASSERT_TRUE(waitUntil([this] { return !lobby_->requests().isWaiting(); }));
        wait(0.3F);
    }

    /// Taps an own card and joins with the hero the choice centres.
    std::uint16_t chooseFor(int cardIndex) {
        Asynchronous3V3HeroCardSprite* card = screen()->ownRow()->card(cardIndex);
        // Hero id 0 marks an empty card, which opens the choice when touched itself. A filled card
        // opens it through its own select button.
        if (card->getCurrentGame3V3ModeSingleHeroInfo().heroID == 0) {
            tap(card);
        } else {
            tap(card->getSelectHeroBtnSprite());
        }
        wait(0.3F);
        Asynchronous3V3HeroSelectLayer* selection = screen()->heroSelection();
        // EXPECT instead of ASSERT, because GoogleTest's ASSERT macros work only in functions that
        // return void. The check below returns 0, which is no hero's id, when the choice did not
        // open.
        EXPECT_NE(selection, nullptr);
        if (selection == nullptr) {
            return 0;
        }
        // The hero is read only after the row has stopped, since the centred one still changes
        // while it slides.
        EXPECT_TRUE(waitUntil([&] { return !selection->isSliding(); }, 10));
        wait(0.3F);
        const std::uint16_t hero = selection->getSelectHeroId();
        tap(selection->joinButton());
        wait(1.2F);
        return hero;
    }

    void expectScreenToAgreeWith(const Account& stored) {
        // Compares three places: the screen, the client's profile and the given account. The
        // account may be an earlier copy, which is how the journey shows that a restart changed
        // nothing.
        const ThreeV3Account& mode = stored.part<ThreeV3Account>();
        EXPECT_EQ(screen()->creditLabel()->getString(), std::to_string(mode.credit));
        EXPECT_EQ(playerInfo().getPlayerAsynchronous3V3Credit(), mode.credit);
        EXPECT_EQ(playerInfo().getGold(), stored.gold);
        EXPECT_EQ(playerInfo().getDiamond(), stored.diamonds);
        for (std::uint8_t slot = 1; slot <= 3; ++slot) {
            // Looks the hero up by slot, not by position, so the order in which the team is stored
            // does not matter. A slot without a hero fails here, so the helper needs a full team.
            const auto saved = std::ranges::find(mode.team, slot, &server::TeamHero::slot);
            ASSERT_NE(saved, mode.team.end());
            EXPECT_EQ(
                screen()->getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(slot, true).heroID,
                saved->heroID);
        }
    }

    /// An e-mail account of the same credit, made before the client connects.
    server::PlayerId registerHesper() {
        server::PlayerId id = 0;
        {
            // The inner block ends the peer's life before the account is edited and before the
            // client connects.
            const server::TestPeer peer(server().port());
            peer.ask<ClientSendPlayerRegisterEmailLandInfoResponse>(
                ClientSendPlayerRegisterEmailLandInfoRequest(kHesperAddress, kHesperPassword, "",
                                                             ""));
            // The id comes from the login that follows the registration, and the edit below needs
            // it.
            id = static_cast<server::PlayerId>(
                peer
                    .ask<LoginDeviceTeleResponse>(LoginDeviceTeleRequest(
                        kHesperAddress, kHesperPassword, "", "Email", "99.0.0", "", false))
                    .account.playerID);
        }
        server().editAccount(id, [](Account& account) {
            account.storyProgress = kEveryStar;
            account.nickname = "Hesper";
            account.part<ThreeV3Account>().credit = 300;
        });
        return id;
    }

    /// From the login screen's buttons to the lobby, at rest.
    void reachLobbyFrom(const std::function<void(LoginSteps&)>& logInThere) {
        // The caller decides how to log in. An empty function is allowed too, for a client that
        // gets in with what it has stored.
        LoginSteps steps(*this);
        logInThere(steps);
        ASSERT_TRUE(waitUntil(
            [this] {
                // Looked up on each poll, because the login creates a new lobby and the old
                // reference does not lead to it.
                lobby_ = find<MainMenuScene>();
                return lobby_ && lobby_->getLoadingLayer() == nullptr;
            },
            30))
            << describe();
        wait(1.6F);
        ASSERT_TRUE(waitUntil([this] { return !carousel().isTurning(); }));
    }

    /// Through the top bar's settings, which asks first, back to the login screen's buttons.
    void logOut() {
        tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
        wait(1);
        tapText(languageText().getSettingLayerLabelInfo()[kLogOutText]);
        answerPrompt(ErrorId::kConfirmLogout);
        ASSERT_TRUE(waitUntil([this] { return find<LandedScene>() != nullptr; }, 10));
        // The login screen needs this time before its buttons can be used.
        wait(6.7F);
    }

    void logInAsHesper() {
        reachLobbyFrom(
            [](LoginSteps& steps) { steps.logInByEmail(kHesperAddress, kHesperPassword); });
    }
    void logInAsQuill() {
        reachLobbyFrom([](LoginSteps& steps) { steps.playAsGuest(); });
    }

    /// The three empty slots filled by touches; the third saves the team.
    void setTeam() {
        // An account without a team is asked for one as the screen opens, and the prompt has to go
        // before the cards can be touched.
        answerPrompt(ErrorId::kTeamNeeded);
        // A set, so that the same hero chosen for two slots would give a size of 2 and fail the
        // check below.
        std::set<std::uint16_t> chosen;
        for (int index = 0; index < 3; ++index) {
            chosen.insert(chooseFor(index));
        }
        awaitReply();
        EXPECT_EQ(chosen.size(), 3U);
        EXPECT_EQ(account().part<ThreeV3Account>().team.size(), 3U);
        // The saved team must have reached the server and the cards alike.
        expectScreenToAgreeWith(account());
    }

    /// From the start button to the mode's screen again, with the fight settled once.
    void fightToTheEnd(bool dropsShield) {
        // Needs an opponent on the screen already, from a search or a revenge.
        tap(screen()->getStartFightBtnSprite());
        if (dropsShield) {
            // The attack gave a shield, which a fight of one's own ends: the player is asked.
            answerPrompt(ErrorId::kConfirmDropShield);
        }
        ASSERT_TRUE(waitUntil([this] { return find<Asynchronous3V3GameScene>() != nullptr; }, 10));
        ASSERT_TRUE(waitUntil([this] { return find<LoadingLayer>() != nullptr; }, 30));
        wait(2);
        tap(winCenter());
        // The battle is played out by the computer for both sides, so only a generous limit is set
        // for its end.
        ASSERT_TRUE(
            waitUntil([this] { return find<Asynchronous3V3ResultLayer>() != nullptr; }, 600));
        EXPECT_EQ(account().part<ThreeV3Account>().fight.stage,
                  server::PreparedFight::Stage::Settled);
        leaveTheResult();
    }

    void leaveTheResult() {
        ASSERT_TRUE(waitUntil(
            [this] {
                // The layer is there before its return button takes touches. It is looked up on
                // each poll, as it may not exist yet.
                auto* board = find<Asynchronous3V3ResultLayer>();
                return board && board->returnButton()->getIsCanTouch();
            },
            60));
        tap(find<Asynchronous3V3ResultLayer>()->returnButton());
        ASSERT_TRUE(waitUntil(
            [this] {
                // The way out of the battle builds a new lobby, and that lobby opens the mode's
                // screen by itself. Until both are there, each pointer is checked before it is
                // used.
                lobby_ = find<MainMenuScene>();
                return lobby_ && lobby_->flow<ThreeV3Flow>() != nullptr && screen() != nullptr &&
                       screen()->isVisible();
            },
            30));
        wait(2.6F);
        expectScreenToAgreeWith(account());
    }

    /// Back from the mode's screen to the lobby.
    void closeScreen() {
        tap(findByPicture("ui_button_return_normal.png", screen()));
        // The screen slides away first and is removed afterwards, so its absence marks the end of
        // the movement.
        ASSERT_TRUE(waitUntil([this] { return screen() == nullptr; }, 5));
        wait(0.5F);
    }

    static constexpr const char* kHesperAddress = "hesper@example.org";
    static constexpr const char* kHesperPassword = "Tankard#7";
    /// The settings' entry of its log-out button.
    static constexpr std::size_t kLogOutText = 35;
};

TEST_F(ThreeV3JourneyTest, TheSignOpensWithTheModesStarsAndStaysLockedBelowThem) {
    // Too little progress: the sign can be pressed, but the screen must not open.
    arrive("7");
    EXPECT_FALSE(isUnlocked(lobby_->sign(LobbyEntry::Asynchronous3V3)));
    pressSign();
    wait(1);
    EXPECT_EQ(screen(), nullptr) << "a locked sign shows its padlock tip only";

    arrive(kEveryStar);
    EXPECT_TRUE(isUnlocked(lobby_->sign(LobbyEntry::Asynchronous3V3)));
    openScreen();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Asynchronous3V3);
    // Answered first, because the prompt would otherwise take the touch meant for the return
    // button.
    answerPrompt(ErrorId::kTeamNeeded);

    // The return button slides the screen away and brings the lobby back.
    tap(findByPicture("ui_button_return_normal.png", screen()));
    ASSERT_TRUE(waitUntil([this] { return screen() == nullptr; }, 5));
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
    EXPECT_NE(lobby_->getMainMenuLayer()->getParent(), nullptr);
}

TEST_F(ThreeV3JourneyTest, TwoPlayersSetTeamsOneAttacksAndTheOtherAvengesAllByTouches) {
    // Fixed seed, and the computer plays the human side, so both battles of the journey end
    // without touches. The hook stays in place until the second one is over.
    LocalGameServer::setEnvironmentHook([](GameEnvironment& game) {
        game.seed = 7;
        game.computerPlaysHumans = true;
    });
    // Two accounts on one device: Quill plays as its guest, Hesper by her e-mail address.
    const server::PlayerId hesper = registerHesper();
    logIn([](Account& account) {
        account.storyProgress = kEveryStar;
        account.nickname = "Quill";
        account.part<ThreeV3Account>().credit = 300;
    });
    // Kept now, because the client soon changes to the other account and the id is needed to find
    // this one on the server.
    const server::PlayerId quill = static_cast<server::PlayerId>(playerInfo().getPlayerID());

    // Hesper sets her defence team, and logs out.
    resetClient();
    // The journey starts on the login screen, as the helpers for both accounts expect.
    runScene(LandedScene::create(false));
    LoginSteps(*this).reachButtons();
    logInAsHesper();
    ASSERT_EQ(playerInfo().getPlayerID(), hesper);
    openScreen();
    setTeam();
    closeScreen();
    logOut();

    // Quill sets his, and a search of his credit's price finds her team.
    logInAsQuill();
    ASSERT_EQ(playerInfo().getPlayerID(), quill);
    openScreen();
    setTeam();
    const int goldBefore = playerInfo().getGold();
    // The price follows from the credit of 300 that the account was given. It has to be above 0,
    // or the comparison of the gold would prove nothing.
    const int price = playerInfo().getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(300);
    ASSERT_GT(price, 0);
    tap(screen()->searchButton());
    awaitReply();
    ASSERT_EQ(screen()->getCurrentGame3V3ModeCounterpartPlayerInfo().nickName, "Hesper");
    EXPECT_EQ(playerInfo().getGold(), goldBefore - price);
    expectScreenToAgreeWith(account());
    wait(1);

    // The fight; the server goes down during it, so the report of its end is lost. Once the
    // server is back, the report goes again and is settled once.
    tap(screen()->getStartFightBtnSprite());
    ASSERT_TRUE(waitUntil([this] { return find<Asynchronous3V3GameScene>() != nullptr; }, 10));
    ASSERT_TRUE(waitUntil([this] { return find<LoadingLayer>() != nullptr; }, 30));
    wait(2);
    // Stopped only once the battle is running, so the start was accepted and just the report of
    // the end finds no server.
    stopServer();
    tap(winCenter());
    ASSERT_TRUE(waitForPrompt(ErrorId::kResultNotReported, 600));
    // The server has to be back before the prompt is answered, because the answer sends the report
    // again.
    startServer();
    answerPrompt(ErrorId::kResultNotReported);
    ASSERT_TRUE(waitUntil([this] { return find<Asynchronous3V3ResultLayer>() != nullptr; }, 60));
    EXPECT_EQ(account().part<ThreeV3Account>().fight.stage, server::PreparedFight::Stage::Settled);
    leaveTheResult();
    // Snapshots of both accounts after the first fight. Later steps are measured against them.
    const Account quillAfterAttack = account();
    const Account hesperAttacked = server().account(hesper);
    // A report settled twice would leave two defence records here.
    EXPECT_EQ(std::ranges::count(hesperAttacked.part<ThreeV3Account>().records,
                                 server::FightRecord::kDefence, &server::FightRecord::kind),
              1)
        << "settled once for the defender too";
    closeScreen();
    logOut();

    // Hesper finds the attack in her records, and takes her revenge for free.
    logInAsHesper();
    // The mark on the carousel comes with the login, before the mode's screen has been opened.
    EXPECT_TRUE(carousel().getMark3V3FightMarkFlagSprite()->isVisible());
    openScreen();
    expectScreenToAgreeWith(hesperAttacked);
    EXPECT_TRUE(screen()->getFightRecordBtnSprite()->getBtnBandageNumberSprite()->isVisible());
    tap(screen()->getFightRecordBtnSprite());
    awaitReply();
    ASSERT_NE(screen()->fightRecords(), nullptr);
    EXPECT_FALSE(carousel().getMark3V3FightMarkFlagSprite()->isVisible()) << "the records are seen";
    wait(0.6F);
    // Searched for inside the records layer, so that the row belongs to the list just opened.
    auto* row = find<Asynchronous3V3FightSingleRecordSprite>(screen()->fightRecords());
    ASSERT_NE(row, nullptr);
    EXPECT_NE(findByText("Quill", row), nullptr);
    const int gold = playerInfo().getGold();
    tap(row->getChildByTag(Asynchronous3V3FightSingleRecordSprite::kRevengeButtonTag));
    awaitReply();
    ASSERT_EQ(screen()->getCurrentGame3V3ModeCounterpartPlayerInfo().nickName, "Quill");
    EXPECT_EQ(playerInfo().getGold(), gold) << "revenge is free";
    EXPECT_EQ(screen()->fightRecords(), nullptr) << "finding the opponent closes the records";
    ASSERT_NE(screen()->getStartFightBtnSprite(), nullptr);
    wait(1);
    // She was attacked, so she holds a shield and is asked before she gives it up.
    fightToTheEnd(true);
    LocalGameServer::setEnvironmentHook({});
    const server::Account stored = account();
    const auto& revenge = stored.part<ThreeV3Account>().records;
    // The revenge is marked on exactly one record, the one it was started from.
    EXPECT_EQ(std::ranges::count(revenge, server::FightRecord::kRevengeTaken,
                                 &server::FightRecord::revengeState),
              1);

    // A shield, paid once in diamonds.
    const int diamonds = playerInfo().getDiamond();
    // Searched for below the shield label's parent, so that the touch goes to the button beside
    // the shield.
    tap(findByPicture("ui_button_currencyexchange_normal.png",
                      screen()->shieldLabel()->getParent()));
    wait(0.8F);
    ASSERT_NE(screen()->shieldDialog(), nullptr);
    tap(findByTag<Node>(Asynchronous3V3ShieldInfoLayer::kBuyButtonTag, screen()->shieldDialog()));
    awaitReply();
    EXPECT_LT(playerInfo().getDiamond(), diamonds);
    EXPECT_TRUE(screen()->getCurrentGame3V3ModeSelfPlayerInfo().royalShield);
    expectScreenToAgreeWith(account());
    // The seconds left and the time are taken together. After the restart the shield must have run
    // on by the time between: with 1000 s here and 30 s gone, 970 s are expected, give or take 2.
    const std::uint32_t shield = screen()->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds;
    const auto boughtAt = clock().now();

    // After the server is killed and started again, each fresh login shows what was shown.
    const Account hesperBefore = account();
    // Read on the server by id, since the client is logged in as the other player.
    const Account quillBefore = server().account(quill);
    EXPECT_EQ(quillBefore.gold, quillAfterAttack.gold) << "her revenge charged him nothing";
    EXPECT_EQ(std::ranges::count(quillBefore.part<ThreeV3Account>().records,
                                 server::FightRecord::kDefence, &server::FightRecord::kind),
              1);
    stopServer();
    startServer();
    resetClient();
    runScene(LandedScene::create(false));
    LoginSteps(*this).reachButtons();
    // Nothing is touched here: the client logs in by itself.
    reachLobbyFrom([](LoginSteps&) {}); // the keyring has her password
    ASSERT_EQ(playerInfo().getPlayerID(), hesper);
    openScreen();
    expectScreenToAgreeWith(hesperBefore);
    // Read again after the login, so that a reward or a charge caused by logging in would show.
    EXPECT_EQ(account().gold, hesperBefore.gold);
    EXPECT_EQ(account().diamonds, hesperBefore.diamonds);
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(clock().now() - boughtAt);
    EXPECT_NEAR(screen()->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds,
                shield - since.count(), 2);
    EXPECT_EQ(screen()->shieldIcon()->getPictureName(), "ui_3v3_royalshield.png");

    // The client forgets its state once more, and a login without an edit returns to the guest's
    // account as it was stored.
    resetClient();
    logIn();
    enter();
    ASSERT_EQ(playerInfo().getPlayerID(), quill);
    EXPECT_TRUE(carousel().getMark3V3FightMarkFlagSprite()->isVisible()) << "he was avenged on";
    openScreen();
    expectScreenToAgreeWith(quillBefore);
    EXPECT_EQ(account().gold, quillBefore.gold);
    EXPECT_EQ(account().diamonds, quillBefore.diamonds);
}

} // namespace
} // namespace grumbleton
