// The result screens of the modes that the device plays and the server settles: a floor of the
// tower, a 3v3 fight, a practice game and a story task. The battle of the mode that the input picks
// is played by touches until the player's hero is on the table; then the game ends, won or lost as
// the input says, and the scene reports it on a real connection to a listener. The settlement that
// answers it comes through the notice queue as a received message does: its body is the front of
// the input, taken whole, so that a seed is a real settlement, or else one made of the input's
// bytes and read by the message's own layout; now and then it is refused, lost, sent twice or
// follows another message. Then the input taps what the board shows, pushes messages of any kind
// and lets frames run; each request that goes out is answered as the settlement was. None may crash
// the client, trip a sanitizer or run on, a report still awaited must give up within its time-out,
// the battle must be destroyed once left, and no count that the player reads may be negative.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "FedClient.h"
#include "FeedTarget.h"
#include "FuzzChecks.h"
#include "app/RequestFrame.h"
#include "app/SceneRouter.h"
#include "base/Log.h"
#include "battle/scene/GameScene.h"
#include "battle/table/GameLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"
#include "engine/Engine.h"
#include "foundation/touch/TouchSprite.h"
#include "game/Wiring.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "modes/dojo/PVCPracticeDojoGameScene.h"
#include "modes/story/battle/RPGGameScene.h"
#include "modes/threev3/Asynchronous3V3GameScene.h"
#include "modes/tower/VarezoGameScene.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/DojoMessages.h"
#include "net/LocalMessages.h"
#include "net/NotificationQueue.h"
#include "net/StoryMessages.h"
#include "net/TowerMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/battle/BattleDriver.h"

namespace {

using namespace grumbleton;

/// The most messages, and taps, and frames between two of them, that one input plays.
constexpr int kMaxMessages = 40;
constexpr int kMaxActions = 20;
constexpr int kMaxFramesBetween = 45;
/// Touches on the loading screen and the briefings before the table is up.
constexpr int kMaxTouchesToTable = 40;

using Ending = std::shared_ptr<TelegramBase>;

/// The player's owned heroes, the first `count` of them, or any where too few are owned.
std::vector<std::uint16_t> someHeroes(std::size_t count) {
    std::vector<std::uint16_t> owned;
    std::vector<std::uint16_t> others;
    for (const HeroCardInfo& hero : gameData().heroes().all()) {
        (hero.getHeroBoughtStatus() ? owned : others)
            .push_back(static_cast<std::uint16_t>(hero.getHeroCardID()));
    }
    owned.insert(owned.end(), others.begin(), others.end());
    owned.resize(std::min(count, owned.size()));
    return owned;
}

GameScene* openTower(FuzzedDataProvider& input) {
    GameVarezoProgressInfo progress;
    const auto& floors = gameData().tower().getCurrentGamePagodaDetailDataInfo()->getTowerInfo();
    for (std::size_t index = 0; index < floors.size(); ++index) {
        const auto number = static_cast<std::uint8_t>(index + 1);
        progress.floorBossInfo[number] = {number, floors[index].bossHeroID, floors[index].supplies};
    }
    progress.passedFloorCount = input.ConsumeIntegralInRange<std::uint8_t>(
        0, static_cast<std::uint8_t>(std::max<std::size_t>(floors.size(), 1) - 1));
    progress.progressTail3 = GameVarezoProgressInfo::kRunInProgress;
    for (const std::uint16_t hero : someHeroes(3)) {
        progress.towerHeroList.add({hero, input.ConsumeIntegralInRange<std::uint8_t>(1, 4)});
    }
    playerInfo().setCurrentPlayerGameVarezoProgressInfo(progress);
    playerInfo().updateCurrentGameVarezoAllHeroInfo(progress.towerHeroList);
    return VarezoGameScene::createFor(progress);
}

GameScene* openThreeV3(FuzzedDataProvider& input) {
    const auto team = [&input](const std::vector<std::uint16_t>& heroes) {
        ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
        std::uint8_t slot = 0;
        for (const std::uint16_t heroID : heroes) {
            const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
            ++slot;
            lineUp.add({.heroID = heroID,
                        .level = input.ConsumeIntegralInRange<std::uint8_t>(1, 30),
                        .skinID = static_cast<std::uint16_t>(
                            hero != nullptr ? hero->getHeroDefaultSkinID() : 0),
                        .slot = slot,
                        .maxLife = input.ConsumeIntegralInRange<std::uint8_t>(3, 40),
                        .initialMaxRage = static_cast<std::uint8_t>(slot == 2 ? 2 : 0)});
        }
        return lineUp;
    };
    std::vector<std::uint16_t> heroes = someHeroes(6);
    Game3V3ModeSelfPlayerInfo own{.lineUp = team({heroes.begin(), heroes.begin() + 3})};
    Game3V3ModeCounterpartPlayerInfo opponent{.nickName = "Griselda Hollowmead",
                                              .portraitID = 3,
                                              .lineUp = team({heroes.begin() + 3, heroes.end()})};
    return Asynchronous3V3GameScene::create(own, opponent);
}

GameScene* openDojo(FuzzedDataProvider& input) {
    return PVCPracticeDojoGameScene::create(
        input.ConsumeBool() ? GameRoomMode::DojoFivePlayers : GameRoomMode::DojoEightPlayers,
        static_cast<GameRole>(input.ConsumeIntegralInRange<int>(0, 3)));
}

/// Tasks past the introduction, one of several difficulties among them.
constexpr StoryBattleStart kTasks[] = {
    {GameType::Story, 4, 1, 1}, {GameType::Story, 4, 2, 3}, {GameType::Story, 5, 4, 1}};

GameScene* openStory(FuzzedDataProvider& input) {
    return RPGGameScene::create(
        kTasks[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kTasks) - 1)]);
}

/// A mode: its battle, the end that its game posts, and the settlement that the report asks for.
struct Mode {
    std::function<GameScene*(FuzzedDataProvider&)> open;
    std::function<Ending(FuzzedDataProvider&, bool won)> end;
    TELE_DETAIL_TYPE settlement;
};

const Mode kModes[] = {
    {openTower,
     [](FuzzedDataProvider& input, bool won) -> Ending {
         return std::make_shared<LocalServerSendClientVarezoGameOverInfoResponse>(
             won, won ? input.ConsumeIntegralInRange<std::uint8_t>(1, 4) : 0);
     },
     ClientSendServerRemoteVarezoGameOverInfoResponse::kType},
    {openThreeV3,
     [](FuzzedDataProvider&, bool won) -> Ending {
         return std::make_shared<LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse>(won);
     },
     ClientAsynchronous3V3SGameOverInfoResponse::kType},
    {openDojo,
     [](FuzzedDataProvider& input, bool won) -> Ending {
         ArrayList<AIPlayerSettlementInfo> computers;
         for (int seat = input.ConsumeIntegralInRange<int>(0, 8); seat > 0; --seat) {
             computers.add({.heroID = input.ConsumeIntegral<std::uint16_t>(),
                            .role = static_cast<GameRole>(input.ConsumeIntegralInRange<int>(0, 4)),
                            .won = input.ConsumeBool()});
         }
         return std::make_shared<LocalServerNoticeClientAITrainingGameOverResponse>(
             won, input.ConsumeIntegral<std::int32_t>(), std::move(computers));
     },
     ClientReceivePVCPracticeDojoModeGameWinInfoResponse::kType},
    {openStory,
     [](FuzzedDataProvider& input, bool won) -> Ending {
         return std::make_shared<LocalServerNoticeClientRPGGameOverResponse>(
             won, won && input.ConsumeBool(), won && input.ConsumeBool(),
             won && input.ConsumeBool());
     },
     LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse::kType},
};

using Stage = fuzz::FedStage;

/// Touches past the loading screen and the briefings, then plays by touches until the player's
/// hero is on the table; false if the battle never gets there.
bool reachPlay(Harness& harness, GameScene& battle, std::uint32_t seed) {
    for (int touch = 0; touch < kMaxTouchesToTable && battle.getGameLayer() == nullptr; ++touch) {
        harness.tap({winWidth() / 2, 60});
        harness.wait(0.5F);
    }
    if (battle.getGameLayer() == nullptr) {
        return false;
    }
    const auto inPlay = [&battle] {
        const GameLayer* table = battle.getGameLayer();
        return table != nullptr && table->getMyHeroId() != 0;
    };
    (void)BattleDriver(harness, battle, seed).playUntil(inPlay);
    return inPlay();
}

int feed(Stage& here, FuzzedDataProvider& input) {
    Harness& harness = here.harness;
    fuzz::ServerAnswers answers(input, here.anyOf, kMaxMessages);
    const Bytes whole = fuzz::wholeBodyFromInput(input);
    const Mode& mode = kModes[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kModes) - 1)];
    answers.setWholeBody(mode.settlement, whole);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    auto& queue = NotificationQueue::sharedNotificationQueue();

    loadSampleGame(harness.language());
    gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
    fuzz::connectTo(here.listener);
    bool answering = true;
    fuzz::answerEachRequest(harness, here.listener, answers, answering);
    LocalGameServer::setEnvironmentHook([seed](GameEnvironment& game) { game.seed = seed; });

    WeakRef<GameScene> battle = harness.runScene(mode.open(input));
    fuzz::require(battle != nullptr);
    const auto inBattle = [&] { return fuzz::isShown(harness, battle); };
    if (reachPlay(harness, *battle, seed) && inBattle()) {
        // The game ends here, as its rules say.
        battle->getGameServer()->stopGame();
        queue.post(mode.end(input, input.ConsumeBool()));
        harness.wait(1);
    }

    for (int action = 0; action < kMaxActions && inBattle() && !answers.exhausted(); ++action) {
        fuzz::tapOrPush(harness, input, answers, input.ConsumeIntegralInRange<int>(0, 4), 3);
        fuzz::playFramesWatchingCounts(harness, input, kMaxFramesBetween, inBattle);
    }
    // Nothing more comes: a report still awaited must give up within its time-out.
    fuzz::letAwaitedRequestGiveUp(harness, battle, answering);
    fuzz::endScene(harness, battle);
    LocalGameServer::setEnvironmentHook({});
    return 0;
}

} // namespace

GRUMBLETON_FEED_TARGET(Stage, feed)
