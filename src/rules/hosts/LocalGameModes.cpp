// How the local host builds each mode's game from the client's data.

#include "base/Clock.h"
#include "base/Log.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"
#include "net/NotificationQueue.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/hosts/LocalGameServer.h"
#include "rules/variants/PVC3v3GameServer.h"
#include "rules/variants/PVCPagodaGameServer.h"

namespace grumbleton {
namespace {

constexpr CardId kSpecialBeer = Card::makeID(CardTypeBasic, BEER, CardSuitDark, CardNumSpecial);

// One hook for the whole program, read each time an environment is built, so a change reaches only
// games made afterwards.
LocalGameServer::EnvironmentHook environmentHook;

/// There is one human at the table, so every message is for it.
class QueueSink final : public EventSink {
public:
    void post(std::unique_ptr<TelegramBase> message, const Audience&) override {
        queue_.post(std::move(message));
    }

private:
    NotificationQueue& queue_ = NotificationQueue::sharedNotificationQueue();
};

// Takes fresh snapshots for each game, so later changes to the tables do not show in a game
// already made. The profile is completed before it is moved into the environment.
GameEnvironment clientEnvironment() {
    auto profile = std::make_shared<PlayerProfile>(snapshotProfile(gameData()));
    profile->lordshipPoints = static_cast<std::uint32_t>(playerInfo().getPlayerLordShipNumber());
    const SpecialCardInfo* beer =
        gameData().cards().getSingleSpecialCardInfoBySpecialCardID(kSpecialBeer);
    // The null test has to come first. Owning the card is not enough: with 2 owned and no uses
    // left it is unavailable.
    profile->specialBeerAvailable = beer != nullptr && beer->currentPossessNumber > 0 &&
                                    playerInfo().getPlayerSpecifiedCardCanUseTimes() > 0;
    GameEnvironment environment{.tables = snapshotRuleTables(gameData()),
                                .profile = std::move(profile),
                                .sink = std::make_shared<QueueSink>(),
                                .clock = &Clock::current()};
    // Runs last, on the finished environment, so that what it changes is what the game gets. An
    // empty hook is skipped, since calling one would throw.
    if (environmentHook) {
        environmentHook(environment);
    }
    return environment;
}

/// Null, with the reason logged, when the game cannot be made from what it is given.
template <typename Make>
std::unique_ptr<LocalGame> gameOrNull(Make make) {
    // The caller passes a function rather than a finished game so that the snapshots and the
    // set-up both run inside this try. Only std::invalid_argument becomes null; other exceptions
    // pass through to whoever constructs the server.
    try {
        return make();
    } catch (const std::invalid_argument& error) {
        logError("The game cannot be set up: {}", error.what());
        return nullptr;
    }
}

std::unique_ptr<LocalGame> towerGame(HeroId boss, const ArrayList<GamePagodoSelfHeroInfo>& heroes,
                                     int floor) {
    TowerClimb climb{snapshotTowerFloor(gameData(), boss, floor), {}};
    for (const GamePagodoSelfHeroInfo& hero : heroes) {
        climb.climbers.push_back(
            {hero.getGamePagodoSelfHeroID(), hero.getGamePagodoSelfHeroBloodValue()});
    }
    return makeGame(GameTypeTower, clientEnvironment(), climb);
}

} // namespace

void LocalGameServer::setEnvironmentHook(EnvironmentHook hook) {
    environmentHook = std::move(hook);
}

LocalGameServer::LocalGameServer(GameServerType type, float playTime, int seatCount, GameRole role)
    : LocalGameServer(gameOrNull([&] {
                          // The host types are numbered as the game types.
                          return makeGame(static_cast<LocalGameType>(type), clientEnvironment());
                      }),
                      seatCount, role) {
    // The delegated constructor has already run, and the game is null if its set-up failed.
    if (game_) {
        game_->setPlayTime(playTime);
    }
}

LocalGameServer::LocalGameServer(const Team& own, const Team& opponent)
    : LocalGameServer(gameOrNull([&] {
          return makeGame(GameTypeThreeVsThree, clientEnvironment(), TeamLineUp{own, opponent});
      })) {}

LocalGameServer::LocalGameServer(const Ids& bossIds,
                                 const ArrayList<GamePagodoSelfHeroInfo>& heroes, int floor)
    : LocalGameServer(gameOrNull([&] {
          // `floor` counts from 0 and picks the boss as well as the floor. With three bosses,
          // floor 2 takes the last, and floor 3 falls back to id 0, which snapshotTowerFloor
          // rejects unless the tower has such a boss.
          return towerGame(bossIds.hasIndex(floor) ? bossIds[floor] : HeroId{0}, heroes, floor);
      })) {}

LocalGameServer::LocalGameServer(const std::shared_ptr<const RPGInitData>& task)
    : LocalGameServer(
          gameOrNull([&] { return makeGame(GameTypeStory, clientEnvironment(), task); })) {}

} // namespace grumbleton
