/*
 * Creates, holds and destroys the client's shared instance and offers short functions that reach
 * it. Those functions go through `sharedPlistDataManager`, so the first call of any of them builds
 * the manager with its profile and room. On destruction the manager saves the quit time and the
 * settings if the main menu flag is set. Action reports leave only when a sender is connected and
 * the network configuration asks for them.
 */
#include "data/GameConfigDataManage.h"

#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/Singleton.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/GameStringTable.h"
#include "data/LayoutTable.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/Settings.h"
#include "data/TextTables.h"

namespace grumbleton {
namespace {

std::unique_ptr<GameConfigDataManage>& instance() {
    // The singleton holds a pointer rather than the manager itself, so that the manager can be
    // destroyed and made anew.
    return *Singleton<std::unique_ptr<GameConfigDataManage>>::getInstance();
}

} // namespace

GameConfigDataManage* GameConfigDataManage::sharedPlistDataManager() {
    if (!instance()) {
        instance() =
            std::make_unique<GameConfigDataManage>(searchPathLoader(), SettingsStore::shared());
    }
    return instance().get();
}

void GameConfigDataManage::purgePlistDataManager() {
    // Pointers and references taken from the old instance dangle after this. `reset` clears the
    // pointer before it runs the destructor, so a call to `gameData()` from in there would build a
    // second manager.
    instance().reset();
}

// The base classes are built first, so the tables exist when `PlayerInfo` receives `*this`; the
// room and the report sender do not exist yet at that point.
GameConfigDataManage::GameConfigDataManage(Loader loader, SettingsStore& store)
    : GameTables(std::move(loader), &store),
      playerInfo_(std::make_unique<PlayerInfo>(*this)),
      room_(std::make_unique<GameRoomAllPlayerInfo>()) {}

GameConfigDataManage::~GameConfigDataManage() {
    if (getMainMenuLayerInitializeSignFlag()) {
        savePlayerInfoToUserDefult();
        writeSettingLayerStatusByXml();
    }
}

NetworkConfigInfo GameConfigDataManage::getNetworkConfigInfo() const {
    return network().getNetworkConfigInfo();
}

void GameConfigDataManage::writeSettingLayerStatusByXml() {
    if (hasRead("SettingInfo.plist")) {
        settings().writeSettingLayerStatusByXml(*store());
    }
}

void GameConfigDataManage::savePlayerInfoToUserDefult() {
    store()->setIntegerForKey("PlayerQuitGameTime", Clock::current().calendarSeconds());
    store()->flush();
}

void GameConfigDataManage::writeProtraitInfoXML() {
    portraits().writeProtraitInfoXML(*store());
}

bool GameConfigDataManage::judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum type,
                                                                     std::uint16_t id) const {
    return playerInfo_->getFirstChargeDetailInfoArrayList().contains({type, id});
}

void GameConfigDataManage::updateGameServerFirstChargeDetailInfo(FirstChargeCommodityEnum type,
                                                                 std::uint16_t id) {
    playerInfo_->getFirstChargeDetailInfoArrayList().remove({type, id});
}

void GameConfigDataManage::handleSynchronizeCurrentPlayerOperatingInfoEvent(
    PlayerOperation operation, std::uint16_t result, std::uint16_t heroID, std::uint16_t stageID,
    std::uint16_t taskID, std::uint16_t difficulty) {
    // The sender is tested first, so without one the configuration is not even looked up.
    if (reportSender_ && getNetworkConfigInfo().WhetherhandleSynchronizePlayerOperatingInfoFlag) {
        reportSender_(
            operation,
            OperationReport{operation, result, heroID, stageID, taskID, difficulty}.toJson());
    }
}

GameConfigDataManage& gameData() {
    return *GameConfigDataManage::sharedPlistDataManager();
}

PlayerInfo& playerInfo() {
    return *gameData().getPlayerInfo();
}

const GameManualLanguageTextInfo& languageText() {
    return gameData().language();
}

std::string gameString(std::string_view key) {
    return gameData().strings().getGameStringForKey(key);
}

ErrorMessageStruct errorMessage(std::uint32_t id) {
    return gameData().texts().getSpecifiedErrorMessageIDRelevanceErrorMessageContent(id);
}

GameNodeInfo layoutRow(std::string_view id) {
    return gameData().layouts().getGameNodeInfoById(id);
}

} // namespace grumbleton
