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
#include "rules/variants/PVC1V1GameServer.h"
#include "rules/variants/PVC3v3GameServer.h"
#include "rules/variants/PracticeGames.h"
#include "rules/variants/RPGGame.h"

namespace grumbleton {
namespace {

constexpr CardId kSpecialBeer = Card::makeID(CardTypeBasic, BEER, CardSuitDark, CardNumSpecial);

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

GameEnvironment clientEnvironment() {
    auto profile = std::make_shared<PlayerProfile>(snapshotProfile(gameData()));
    profile->lordshipPoints = static_cast<std::uint32_t>(playerInfo().getPlayerLordShipNumber());
    const SpecialCardInfo* beer =
        gameData().cards().getSingleSpecialCardInfoBySpecialCardID(kSpecialBeer);
    profile->specialBeerAvailable = beer != nullptr && beer->currentPossessNumber > 0 &&
                                    playerInfo().getPlayerSpecifiedCardCanUseTimes() > 0;
    GameEnvironment environment{.tables = snapshotRuleTables(gameData()),
                                .profile = std::move(profile),
                                .sink = std::make_shared<QueueSink>(),
                                .clock = &Clock::current()};
    if (environmentHook) {
        environmentHook(environment);
    }
    return environment;
}

/// Null, with the reason logged, when the game cannot be made from what it is given.
template <typename Make>
std::unique_ptr<LocalGame> gameOrNull(Make make) {
    try {
        return make();
    } catch (const std::invalid_argument& error) {
        logError("The game cannot be set up: {}", error.what());
        return nullptr;
    }
}

std::unique_ptr<LocalGame> practiceGame(GameServerType type) {
    switch (type) {
    case GameServerType::FiveStandard:
        return std::make_unique<PVC5StandardGame>(clientEnvironment());
    case GameServerType::EightStandard:
        return std::make_unique<PVC8StandardGame>(clientEnvironment());
    case GameServerType::FiveRage:
        return std::make_unique<PVC5RageGame>(clientEnvironment());
    case GameServerType::EightRage:
        return std::make_unique<PVC8RageGame>(clientEnvironment());
    case GameServerType::Duel:
        return std::make_unique<PVC1V1GameServer>(clientEnvironment());
    }
    return nullptr;
}

std::unique_ptr<LocalGame> towerGame(HeroId boss, const ArrayList<GamePagodoSelfHeroInfo>& heroes,
                                     int floor) {
    PVCPagodaGameServer::Heroes climbers;
    for (const GamePagodoSelfHeroInfo& hero : heroes) {
        climbers.push_back(
            {hero.getGamePagodoSelfHeroID(), hero.getGamePagodoSelfHeroBloodValue()});
    }
    return std::make_unique<PVCPagodaGameServer>(
        clientEnvironment(), snapshotTowerFloor(gameData(), boss, floor), std::move(climbers));
}

} // namespace

void LocalGameServer::setEnvironmentHook(EnvironmentHook hook) {
    environmentHook = std::move(hook);
}

LocalGameServer::LocalGameServer(GameServerType type, float playTime, int seatCount, GameRole role)
    : LocalGameServer(practiceGame(type), seatCount, role) {
    if (game_) {
        game_->setPlayTime(playTime);
    }
}

LocalGameServer::LocalGameServer(const Team& own, const Team& opponent)
    : LocalGameServer(gameOrNull([&] {
          return std::make_unique<PVC3v3GameServer>(clientEnvironment(), own, opponent);
      })) {}

LocalGameServer::LocalGameServer(const Ids& bossIds,
                                 const ArrayList<GamePagodoSelfHeroInfo>& heroes, int floor)
    : LocalGameServer(gameOrNull([&] {
          return towerGame(bossIds.hasIndex(floor) ? bossIds[floor] : HeroId{0}, heroes, floor);
      })) {}

LocalGameServer::LocalGameServer(const std::shared_ptr<const RPGInitData>& task)
    : LocalGameServer(
          gameOrNull([&] { return std::make_unique<RPGGame>(clientEnvironment(), task); })) {}

} // namespace grumbleton
