/*
 * Runs a battle scene whose host refuses every answer and steers it with server notices posted to
 * the shared notification queue. Each test loads the scene, usually starts the game with a further
 * notice, and then checks what later notices changed in the table, the prompts or the local
 * status. The fixture swaps the shared router's destinations for recorders, so a test can read
 * where the player was led. The router and the queue outlive a test, so both are emptied when the
 * fixture goes.
 */
#include "battle/scene/GameScene.h"

#include "app/SceneRouter.h"
#include "app/loading/LoadingLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/table/opening/TableOpening.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroTable.h"
#include "data/TextTables.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "net/AccountMessages.h"
#include "net/GameEventMessages.h"
#include "rules/hosts/NetGameServer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

/// Its host has no connection, so it refuses every answer.
class OfflineBattle : public GameScene {
public:
    CREATABLE(OfflineBattle);
    OfflineBattle(ModeType mode, GameType type)
        : GameScene(std::make_unique<NetGameServer>([](const TelegramBase&) { return false; }),
                    mode, type, 30) {}

    void onQuitRequested(Node*) override {}

    // `load` waits for this to leave zero, and the first test checks that starting the game
    // doesn't raise it again.
    int starts = 0;

private:
    // Doesn't call the base's method, so reaching this step is only counted.
    void InitAllDisplayInterface() override { ++starts; }
    // Once the base's step has run, the table is added right here with the same arguments.
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override {
        GameScene::createGameLayer(answerTime, mode, players, gameType);
        addTable(answerTime, mode, players, gameType, nullptr);
    }
};

class GameSceneTest : public GameTest {
protected:
    // Both router callbacks capture this fixture, so they must not stay in the shared router after
    // it; the destructor clears them.
    GameSceneTest() {
        gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
        SceneRouter::shared().mainMenu = [this] { return destination("main menu"); };
        SceneRouter::shared().login = [this](bool) { return destination("login"); };
    }
    // Notices still waiting are dropped too, or they could reach the scene of the next test.
    ~GameSceneTest() override {
        SceneRouter::shared() = {};
        NotificationQueue::sharedNotificationQueue().discardPending();
    }

    Scene* destination(std::string name) {
        wentTo_ = std::move(name);
        return Scene::create();
    }

    // On failure ASSERT_TRUE leaves only this helper, not the test that called it.
    void load(ModeType mode = ModeType::FiveSeats) {
        battle_ = runScene(OfflineBattle::create(mode, GameType::PVP));
        ASSERT_TRUE(waitUntil([this] { return battle_->starts > 0; }));
    }

    // Posting only queues the notice; the wait lets frames pass so that the scene has handled it
    // before the test goes on.
    template <class Message>
    void deliver(Message message) {
        NotificationQueue::sharedNotificationQueue().post(
            std::make_shared<Message>(std::move(message)));
        wait(0.15F);
    }

    void startGame() { deliver(GameStartGotResponse({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}})); }
    // A prompt must already be showing, since the button is taken straight from what `find`
    // returns.
    void pressOk() {
        wait(0.6F);
        tap(find<PromptMessageDialogLayer>()->getCurrentOkClickableButtonSprite());
        step();
    }

    // Weak, so it turns null when the scene is replaced, which the refused answers test relies on.
    WeakRef<OfflineBattle> battle_;
    // Empty until the router is asked for a destination, then holds the last one's name.
    std::string wentTo_;
};

TEST_F(GameSceneTest, NoticesCountOnlyOnceTheGameHasStarted) {
    load();
    // Sent while the loading layer is still up, this has no effect; the same notice after the
    // start sets the flag.
    deliver(PlayerEnterCertainStatusResponse(0, PlayerStatusTrusted, kNoSeatNumber));
    EXPECT_FALSE(battle_->getLocalStatusFlag());
    EXPECT_NE(battle_->getLoadingLayer(), nullptr);

    startGame();
    EXPECT_EQ(battle_->getLoadingLayer(), nullptr);
    deliver(GamePlayerSelectedHeroGotResponse({{.seat = 1, .heroID = 5, .maxLife = 4}}));
    // One life off a maximum of 4 gives the 3 expected below.
    deliver(PlayerLoseBloodResponse(1, -1, false));
    // Another seat's status must leave the local flag alone.
    deliver(PlayerEnterCertainStatusResponse(1, PlayerStatusTrusted, kNoSeatNumber));
    EXPECT_EQ(battle_->getGameLayer()->heroBySeat(1)->getHealth(), 3);
    EXPECT_FALSE(battle_->getLocalStatusFlag());
    deliver(PlayerEnterCertainStatusResponse(0, PlayerStatusTrusted, kNoSeatNumber));
    EXPECT_TRUE(battle_->getLocalStatusFlag());
    EXPECT_EQ(battle_->starts, 1);
}

TEST_F(GameSceneTest, NoticesAboutUnknownSeatsCardsAndHeroesAreSkipped) {
    load();
    startGame();
    // The five seats are numbered 0 to 4, so 9 is on no seat.
    constexpr std::uint8_t kSeat = 9;
    constexpr CardId kCard = 0x7FF1;
    deliver(GameRolesGotResponse({{kSeat, GameRoleLord}, {1, GameRole{77}}}));
    deliver(GameBossSelectedHeroGotResponse({.seat = 1, .heroID = 777}));
    deliver(GamePlayerSelectedHeroGotResponse({{.seat = kSeat, .heroID = 2}}));
    deliver(AllPlayerSelectedAbilityIDResponse({{kSeat, 36}, {1, 999}}));
    deliver(AllPlayerDispatchedHandcardIDGotResponse(false, {kCard}, {{kSeat, 4}}));
    deliver(BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse());
    deliver(BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse(1, {2}));
    // Seats 0 and 1 exist, so with them the unknown card, ability and target are reached behind a
    // valid seat; with 9 the seat itself is unknown.
    for (const std::uint8_t seat : {kSeat, std::uint8_t{0}, std::uint8_t{1}}) {
        deliver(PlayerEnterCertainStageResponse(seat, GamePhase{40}));
        deliver(GameSpecifiedPlayerPlayCardResponse(seat, {kSeat}, {kCard}, false));
        deliver(GameSpecifiedPlayerPlayCardResponse(seat, {kSeat}, {0x0017}, false));
        deliver(GameSpecifiedPlayerPlayCardResponse(seat, {}, {}, true));
        deliver(GameSpecifiedPlayerReleaseAbilityGotResponse(seat, 999, {kSeat}, {kCard}, false));
        deliver(GameSpecifiedPlayerDiscardCardIDGotResponse(seat, {kCard}));
        deliver(SpecifiedPlayerJudgeCardResultGotResponse(seat, JudgeTypeCard, kCard, true));
        deliver(SpecifiedPlayerJudgeCardGotResponse(seat, kCard, kCard, false));
        deliver(BroadcardPlayerGotCardFromOtherPlayerResponse(seat, kSeat, {kCard}));
        deliver(ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse(ListTypeTable, seat,
                                                                             {kCard}));
        deliver(BroadcardCertainPlayerSelectAGCardResponse(seat, kCard));
        deliver(AskSelfWhetherUseSpecifiedAbilityResponse(seat, 999));
        deliver(OtherPlayerChatSpecifiedInfoGotResponse(seat, 2, 200, ChatExpressionKind::Emoji));
    }
    deliver(PlayerEnterCertainStatusResponse(kSeat, PlayerStatusDead, kSeat));
    // Gives whatever the notices set going time to run, so that a late failure still falls within
    // this test.
    wait(8);
    // Seat 1 was given hero 777, which is unknown, so its hero stays at 0.
    EXPECT_EQ(battle_->getGameLayer()->heroBySeat(1)->getHeroID(), 0);
}

TEST_F(GameSceneTest, ANetworkedRageOfferShowsWhatThePlayerHasBought) {
    constexpr std::uint16_t kHero = 2;
    // Only 41 is listed for the hero. The offer below names 41 and 38, and 38 even carries a true
    // last flag, yet 41 alone must be open.
    gameData().heroes().getSingleHeroDetailInfo(kHero)->setCurrentHeroRageSkillArrayList({{41}});
    gameData().getGameRoomAllPlayerInfoObjectPtr()->addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
        {.playerID = 1, .heroID = kHero, .seatNumber = 1});
    load();
    startGame();
    deliver(GamePlayerSelectedHeroGotResponse({{.seat = 0, .heroID = kHero, .maxLife = 4}}));
    deliver(GameSelectRageAbilityGotResponse({{true, 41, false, false}, {true, 38, false, true}}));

    const auto open = [](const RageAbilityIcon& icon) { return icon.getIsOpen(); };
    ASSERT_EQ(std::ranges::count_if(findAll<RageAbilityIcon>(),
                                    [&](const RageAbilityIcon* icon) { return open(*icon); }),
              1);
    EXPECT_EQ(findIf<RageAbilityIcon>(open)->getRageId(), 41);
}

TEST_F(GameSceneTest, RefusedAnswersShowOnePromptThatLeadsToTheModesChooser) {
    for (const auto& [mode, view] :
         {std::pair(ModeType::OneVersusOneFree, GameDisplayerLayerEnum::OneVersusOneChooser),
          std::pair(ModeType::OneVersusOneRank, GameDisplayerLayerEnum::MultiplayerChooser)}) {
        load(mode);
        // This call brings up no prompt, unlike the two answers that follow.
        battle_->funcPlayerCloseNaviLog();
        EXPECT_EQ(find<PromptMessageDialogLayer>(), nullptr);
        // Both answers are refused, but the second must not stack another prompt on the first.
        battle_->funcPlayerSelectedHero(2);
        battle_->funcPlayerClickedCancelOnAsked();
        ASSERT_EQ(findAll<PromptMessageDialogLayer>().size(), 1U);

        pressOk();
        // Taking the name out empties it, so the second mode can't pass on the first one's result.
        EXPECT_EQ(std::exchange(wentTo_, {}), "main menu");
        EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), view);
        EXPECT_FALSE(battle_);
    }
}

TEST_F(GameSceneTest, BeingForcedOfflineLeadsToTheLoginEvenWithoutATable) {
    // The game isn't started here, so the prompt has to appear while loading.
    load();
    deliver(GamePlayerForcedOfflineResponse());
    EXPECT_NE(findByText(errorMessage(ErrorId::kForcedOffline).ErrorMessageTitle), nullptr);
    pressOk();
    EXPECT_EQ(wentTo_, "login");
}

TEST_F(GameSceneTest, BeingForcedOfflineEarlyInLoadingIsToldWithTheTable) {
    // Posted directly, as no battle runs yet: the notice is already waiting when the scene loads,
    // and its prompt is held back until the game starts.
    NotificationQueue::sharedNotificationQueue().post(
        std::make_shared<GamePlayerForcedOfflineResponse>());
    load();
    EXPECT_EQ(find<PromptMessageDialogLayer>(), nullptr);
    startGame();
    pressOk();
    EXPECT_EQ(wentTo_, "login");
}

TEST_F(GameSceneTest, MusicFadesEndExactlyAtTheirLimits) {
    load();
    battle_->setBackGroundMusicVolumeFromHighToLow();
    // Catches the fade under way: 0.6 is halfway between the limits 1 and 0.2. The full second
    // after it outlasts the fade, so a step past 0.2 would show.
    wait(0.45F);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.6F);
    wait(1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.2F);
    battle_->setBackGroundMusicVolumeFromLowToHigh();
    wait(1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1);
}

} // namespace
} // namespace grumbleton
