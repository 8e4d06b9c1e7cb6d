/*
 * Runs the 3v3 mode's client flow against a local server and compares the client's profile with
 * the account stored there. A test enters the lobby with a given credit, calls the flow, waits
 * until the lobby's requests are answered, and then reads both sides. A second player on a bare
 * connection supplies the opponent and the attacks. The rules for when a fight ends are checked
 * without a server, and the last test plays a whole battle on the table and looks at its layout
 * too.
 */
#include <algorithm>
#include <set>

#include "app/Connection.h"
#include "app/loading/LoadingLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "meta/shop/ShopFlow.h"
#include "modes/threev3/Asynchronous3V3GameScene.h"
#include "modes/threev3/Asynchronous3V3ResultLayer.h"
#include "modes/threev3/ThreeV3Fight.h"
#include "modes/threev3/ThreeV3Flow.h"
#include "net/Asynchronous3V3Messages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/threev3/ThreeV3Account.h"
#include "support/OnlineTest.h"
#include "tests/server/TestPeer.h"

namespace grumbleton {
namespace {

using server::Account;
using server::TeamHero;
using server::ThreeV3Account;
using Team = ArrayList<Game3V3ModeSingleHeroInfo>;

/// Heroes in the order in which their cards stand, each with its slot.
Team cards(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> heroes) {
    // The list order becomes the card order, while the slot travels with its hero. {{3, 2}, {2,
    // 1}} therefore puts hero 3's card first although it stands in slot 2.
    Team team;
    for (const auto& [hero, slot] : heroes) {
        team.add({.heroID = hero, .slot = slot});
    }
    return team;
}

void giveTeam(Account& account, std::uint16_t credit) {
    // Only the credit and the team are replaced. Heroes 2, 3 and 4 stand in slots 1, 2 and 3, and
    // the swapped teams in the tests are written against this order.
    ThreeV3Account& mode = account.part<ThreeV3Account>();
    mode.credit = credit;
    mode.team = {TeamHero{.heroID = 2, .slot = 1}, TeamHero{.heroID = 3, .slot = 2},
                 TeamHero{.heroID = 4, .slot = 3}};
}

// Nothing that goes through lobby_ or other_ may be used before enter() has filled them.
class ThreeV3FlowTest : public OnlineTest {
protected:
    ThreeV3FlowTest() {
        // The registry is shared by the whole process, so it is emptied before and after each
        // test. The flows have to be in it before enter() creates the lobby that looks them up.
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<ThreeV3Flow>();
    }
    ~ThreeV3FlowTest() override { LobbyFlows::shared().clear(); }

    /// The other player logs in first, so that the client's connection is the newest.
    void enter(std::uint16_t credit) {
        // Logging in first also gives this player the id that kOther names.
        other_.emplace(server().port()).logInAsGuest("0B-02");
        logIn([&](Account& account) { giveTeam(account, credit); });
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
        // The record and the saved team come with this reply, so the tests may rely on them once
        // enter() is done.
        ASSERT_TRUE(flow().askModeInfo());
        awaitReply();
    }
    ThreeV3Flow& flow() { return *lobby_->flow<ThreeV3Flow>(); }
    void awaitReply() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run after a timeout.
        ASSERT_TRUE(waitUntil([this] { return !lobby_->requests().isWaiting(); }));
        wait(0.3F);
    }
    void expectTheServerToAgree() {
        // Read afresh from the server at each call, so it includes whatever the last request
        // changed there.
        const Account stored = account();
        EXPECT_EQ(playerInfo().getGold(), stored.gold);
        EXPECT_EQ(playerInfo().getDiamond(), stored.diamonds);
        EXPECT_EQ(playerInfo().getPlayerAsynchronous3V3Credit(),
                  stored.part<ThreeV3Account>().credit);
    }

    /// Another player, who attacks the player's team and loses.
    void loseAnAttack(std::uint16_t credit) {
        const server::TestPeer& other = *other_;
        // The attacker needs a team and a credit of its own before it searches. The search, the
        // start and the report must follow in this order, since each builds on the fight that the
        // one before set up.
        server().editAccount(kOther, [&](Account& account) { giveTeam(account, credit); });
        const auto found = other.ask<ClientAsynchronous3V3SearchOppenentInfoResponse>(
            ClientAsynchronous3V3SearchOppenentInfoRequest());
        // Makes sure that the attack hits the client's player and nobody else.
        ASSERT_EQ(found.opponent.nickName, account().nickname);
        other.ask<SendAsynchronous3V3GameStartInfoResponse>(
            SendAsynchronous3V3GameStartInfoRequest());
        other.ask<ClientAsynchronous3V3SGameOverInfoResponse>(
            ClientAsynchronous3V3SGameOverInfoRequest(ReportedResult::Lost));
    }

    static constexpr server::PlayerId kOther = 1;

    std::optional<server::TestPeer> other_;
    WeakRef<MainMenuScene> lobby_;
};

TEST_F(ThreeV3FlowTest, TeamsAreComparedSlotBySlot) {
    const Team saved = cards({{2, 1}, {3, 2}, {4, 3}});
    EXPECT_TRUE(ThreeV3Flow::isSameTeam(cards({{3, 2}, {2, 1}, {4, 3}}), saved))
        << "the same heroes in the same slots, in another card order";
    EXPECT_FALSE(ThreeV3Flow::isSameTeam(cards({{2, 2}, {3, 1}, {4, 3}}), saved))
        << "slots 1 and 2 swapped, in the saved card order";
    EXPECT_FALSE(ThreeV3Flow::isSameTeam(cards({{2, 1}, {3, 2}}), saved));
    // Same heroes and same slots: a different rage skill alone makes it another team.
    Team otherSkill = saved;
    otherSkill[0].rageSkillID = 7;
    EXPECT_FALSE(ThreeV3Flow::isSameTeam(otherSkill, saved));
}

TEST_F(ThreeV3FlowTest, ASwappedTeamIsSavedAndTheSameOneIsNotSentAgain) {
    enter(0);
    // enter() stored these heroes in these slots. Only the card order differs, so nothing is sent
    // and the call returns false.
    EXPECT_FALSE(flow().saveTeam(cards({{3, 2}, {2, 1}, {4, 3}})));
    // Emptied so that the {2, 3, 4} expected below can only come from the save.
    playerInfo().setPlayerAsynchronous3V3GameHeroList({});
    // Heroes 2 and 3 have changed slots, which is a real change although the set of heroes is the
    // same.
    ASSERT_TRUE(flow().saveTeam(cards({{3, 1}, {2, 2}, {4, 3}})));
    awaitReply();
    const Account stored = account();
    const auto& team = stored.part<ThreeV3Account>().team;
    ASSERT_EQ(team.size(), 3U);
    EXPECT_EQ(team[0].heroID, 3);
    EXPECT_EQ(team[1].heroID, 2);
    EXPECT_EQ(playerInfo().getPlayerAsynchronous3V3GameHeroList(),
              (std::set<std::uint16_t>{2, 3, 4}));
    // The team just saved is now the one to compare with, so sending it again is refused.
    EXPECT_FALSE(flow().saveTeam(cards({{3, 1}, {2, 2}, {4, 3}})));
}

TEST_F(ThreeV3FlowTest, AnAttackMovesTheCreditAndTheNextSearchPaysThePriceItWasTestedAt) {
    enter(390);
    loseAnAttack(420); // 390 + 21: the next band of prices.
    // The client has asked for nothing here: the new credit reaches it on the server's own
    // initiative.
    ASSERT_TRUE(waitUntil([] { return playerInfo().getPlayerAsynchronous3V3Credit() == 411; }));
    EXPECT_EQ(playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag(), 1);
    EXPECT_EQ(flow().record().shieldSeconds, 8 * 3600U);

    // Read after the attack, so that the difference below is the price of the search alone.
    const int gold = playerInfo().getGold();
    ASSERT_TRUE(flow().searchOpponent());
    awaitReply();
    ASSERT_TRUE(flow().opponent());
    EXPECT_EQ(playerInfo().getGold(), gold - 20);
    expectTheServerToAgree();

    // The attacker is in the records, and revenge costs nothing.
    ASSERT_TRUE(flow().askFightRecords());
    awaitReply();
    ASSERT_EQ(flow().defenceRecords().count(), 1);
    EXPECT_EQ(playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag(), 0);
    ASSERT_TRUE(flow().takeRevenge(flow().defenceRecords()[0].playerID));
    awaitReply();
    // The lost attack cost the other player the 21 points that this one gained: 420 - 21 = 399.
    EXPECT_EQ(flow().opponent()->statistics.currentScore, 399U);
    EXPECT_EQ(playerInfo().getGold(), gold - 20);
    expectTheServerToAgree();

    ASSERT_TRUE(flow().startFight());
    awaitReply();
    EXPECT_TRUE(flow().isFightStarted());
    // Starting a fight of one's own ends the 8 hours of shield that the attack gave.
    EXPECT_EQ(flow().record().shieldSeconds, 0U);
}

TEST_F(ThreeV3FlowTest, ASearchSentAgainAfterItsAnswerWasLostIsPaidOnceOnBothSides) {
    enter(0);
    server().editAccount(kOther, [](Account& account) { giveTeam(account, 0); });
    const int gold = account().gold;
    // The server handles the request and takes the gold, but its answer never arrives.
    server().arrange(ClientAsynchronous3V3SearchOppenentInfoRequest::kType,
                     server::Mishap::DropReply);
    ASSERT_TRUE(flow().searchOpponent());
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    EXPECT_EQ(playerInfo().getGold(), gold - 10) << "the login brought the price taken";
    // The price is known again after the new login, but the opponent that it paid for is not.
    EXPECT_FALSE(flow().opponent());

    // The repeated search gets the opponent already paid for, so the stored gold stays at 10 below
    // the start. Only the search after it costs another 10.
    ASSERT_TRUE(flow().searchOpponent());
    awaitReply();
    ASSERT_TRUE(flow().opponent());
    EXPECT_EQ(account().gold, gold - 10);
    expectTheServerToAgree();

    ASSERT_TRUE(flow().searchOpponent());
    awaitReply();
    EXPECT_EQ(account().gold, gold - 20) << "a new search";
    expectTheServerToAgree();
}

TEST_F(ThreeV3FlowTest, AShieldIsPaidOnceAndAddsItsHours) {
    enter(0);
    ASSERT_TRUE(flow().buyShield(2));
    awaitReply();
    EXPECT_TRUE(flow().record().royalShield);
    EXPECT_EQ(flow().record().shieldSeconds, 24 * 3600U);
    expectTheServerToAgree();
    // Turned down by the client itself, so there is no reply to await.
    EXPECT_FALSE(flow().buyShield(9));
}

TEST(ThreeV3FightTest, AFightEndsOnceAndALateTimeLimitIsNotReported) {
    ThreeV3Fight won;
    // The first ending gives a report. Later calls return an empty optional and leave the result
    // at Won.
    ASSERT_TRUE(won.onGameOver(true));
    EXPECT_FALSE(won.onTimeLimit()) << "the server's notice after the end";
    EXPECT_FALSE(won.onGameOver(false));
    EXPECT_FALSE(won.onLeft());
    EXPECT_EQ(won.result(), ReportedResult::Won);

    ThreeV3Fight timedOut;
    // Leaving gives a report but does not finish the fight: the time limit after it still gives
    // one. Only then is the game's own end ignored, so the win it claims cannot replace Abandoned.
    EXPECT_EQ(timedOut.onLeft()->result, ReportedResult::Abandoned);
    EXPECT_EQ(timedOut.onTimeLimit()->result, ReportedResult::Abandoned);
    EXPECT_FALSE(timedOut.onGameOver(true)) << "the game's own end after the time limit";
    EXPECT_EQ(timedOut.result(), ReportedResult::Abandoned);
}

TEST_F(ThreeV3FlowTest, ASettledFightLeavesTheProfileAsTheServerHasIt) {
    enter(120);
    ASSERT_TRUE(flow().searchOpponent());
    awaitReply();
    ASSERT_TRUE(flow().startFight());
    awaitReply();
    ThreeV3Fight fight;
    const auto report = fight.onGameOver(true);
    ASSERT_TRUE(report);
    // The report goes out the way the battle's does, outside the lobby's requests.
    const Account before = account();
    ClientAsynchronous3V3SGameOverInfoResponse settlement;
    NoticeObservers notices;
    bool settled = false;
    // Registered before the report is sent, so that the settlement cannot arrive unobserved.
    notices.on<ClientAsynchronous3V3SGameOverInfoResponse>([&](const auto& reply) {
        settlement = reply;
        settled = true;
    });
    ASSERT_TRUE(sendQuietly(*report));
    ASSERT_TRUE(waitUntil([&] { return settled; }));
    ASSERT_FALSE(settlement.failed());
    // With a reward of 0 the gold check at the end would pass even if nothing had been paid.
    EXPECT_GT(settlement.result.gold.total(), 0U);
    // The reply went to this observer, so the test itself has to carry the rewards into the
    // profile.
    ThreeV3Fight::applySettlement(settlement, gameData());
    expectTheServerToAgree();
    // The account was read after the search had been paid, so the difference is the reward alone.
    EXPECT_EQ(account().gold, before.gold + static_cast<int>(settlement.result.gold.total()));
}

TEST_F(ThreeV3FlowTest, AFightIsPlayedOnTheTableSettledOnceAndLeavesTheProfileAsTheServerHasIt) {
    // A fixed seed and computer play for the human side let the battle run to its end without
    // touches. The hook is static and would reach later games, so it is taken out again below.
    LocalGameServer::setEnvironmentHook([](GameEnvironment& game) {
        game.seed = 5;
        game.computerPlaysHumans = true;
    });
    enter(200);
    ASSERT_TRUE(flow().searchOpponent());
    awaitReply();
    ASSERT_TRUE(flow().startFight());
    awaitReply();
    // Taken as copies, because the battle scene replaces the lobby that flow() goes through, and
    // the opponent is still needed at the end.
    const Game3V3ModeSelfPlayerInfo own = flow().record();
    const Game3V3ModeCounterpartPlayerInfo opponent = *flow().opponent();
    playerInfo().setNickName("Barnaby Mudboots"); // As long as the panels' names come.
    auto* battle = runScene(Asynchronous3V3GameScene::create(own, opponent));
    ASSERT_TRUE(waitUntil([this] { return find<LoadingLayer>() != nullptr; }, 30));
    wait(2);
    tap(winCenter());
    ASSERT_TRUE(waitUntil([&] { return findByPicture("gameui_deck.png") != nullptr; }, 30));
    // The deck, the two players' panels and their names keep apart.
    const Rect deck = findByPicture("gameui_deck.png")->getWorldBoundingBox();
    for (const char* picture :
         {"ui_3v3_information_background_01.png", "ui_3v3_information_background_02.png"}) {
        Sprite* panel = findByPicture(picture);
        ASSERT_NE(panel, nullptr) << picture;
        const Rect box = panel->getWorldBoundingBox();
        EXPECT_TRUE(box.intersection(deck).size.isEmpty()) << picture;
        for (const LabelTTF* name : findAll<LabelTTF>(panel)) {
            EXPECT_GE(name->getWorldBoundingBox().minX(), box.minX()) << picture;
        }
    }
    // The versus mark between them is drawn over both portraits, the own one included.
    const std::vector<Sprite*> drawn = findAll<Sprite>(battle->getGameLayer());
    // Sprites are listed in drawing order. A portrait frame found after the versus mark would be
    // painted over it, so none may follow.
    const auto versus = std::ranges::find_if(drawn, [](const Sprite* sprite) {
        return sprite->getPictureName() == "ui_3v3_information_vs.png";
    });
    ASSERT_NE(versus, drawn.end());
    EXPECT_EQ(std::count_if(versus, drawn.end(),
                            [](const Sprite* sprite) {
                                return sprite->getPictureName() == "ui_mainmenu_portrait_frame.png";
                            }),
              0);
    ASSERT_TRUE(waitUntil(
        [&] {
            return battle->fight().isFinished() && find<Asynchronous3V3ResultLayer>() != nullptr;
        },
        600));
    LocalGameServer::setEnvironmentHook({});
    expectTheServerToAgree();
    EXPECT_EQ(account().part<ThreeV3Account>().fight.stage, server::PreparedFight::Stage::Settled);
    // Slots count from 1 and the line-up from 0, so slot 2 is lineUp[1]. The false asks for the
    // opponent's side.
    EXPECT_EQ(battle->getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(2, false).heroID,
              opponent.lineUp[1].heroID);
}

} // namespace
} // namespace grumbleton
