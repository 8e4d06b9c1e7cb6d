#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/GameTables.h"
#include "data/OperationReport.h"
#include "data/RunTimeFlags.h"

namespace grumbleton {

class GameRoomAllPlayerInfo;
class PlayerInfo;
struct ErrorMessageStruct;
struct GameNodeInfo;
struct NetworkConfigInfo;
enum class FirstChargeCommodityEnum;

/// The client's one copy of the tables, with the player's profile, the current room and the flags
/// that screens share. Main thread only. Reach it with `gameData()`.
class GameConfigDataManage : public GameTables, public RunTimeFlags {
public:
    using ReportSender = std::function<void(PlayerOperation operation, const std::string& json)>;

    /// The instance, created on first use.
    static GameConfigDataManage* sharedPlistDataManager();

    /// Destroys the instance: at the end of the run, and between tests. The next use makes an empty
    /// one.
    static void purgePlistDataManager();

    GameConfigDataManage(Loader loader, SettingsStore& store);
    /// Stores the quit time and the settings if the main menu had been shown.
    ~GameConfigDataManage();

    // None of these is ever null or replaced.
    PlayerInfo* getPlayerInfo() { return playerInfo_.get(); }
    GameRoomAllPlayerInfo* getGameRoomAllPlayerInfoObjectPtr() { return room_.get(); }
    SettingInfo* getSettingInfo() { return &settings(); }
    const GameManualLanguageTextInfo* getGameManualLanguageTextInfo() const { return &language(); }

    NetworkConfigInfo getNetworkConfigInfo() const;

    /// Stores the settings. Does nothing before they have been read, so that defaults never replace
    /// choices.
    void writeSettingLayerStatusByXml();
    /// Stores the time of day as the quit time.
    void savePlayerInfoToUserDefult();
    /// Stores which portraits the player has seen.
    void writeProtraitInfoXML();

    /// Whether the server has this offer open for the player.
    bool judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum type,
                                                   std::uint16_t id) const;
    /// Closes an offer that has been taken.
    void updateGameServerFirstChargeDetailInfo(FirstChargeCommodityEnum type, std::uint16_t id);

    /// Tells the server of an action, if the network configuration asks for reports.
    void handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation operation, std::uint16_t result = OperationReport::kCompleted,
        std::uint16_t heroID = 0, std::uint16_t stageID = 0, std::uint16_t taskID = 0,
        std::uint16_t difficulty = 0);
    /// The application connects reports to the server here; until it does they are dropped.
    void setOperationReportSender(ReportSender sender) { reportSender_ = std::move(sender); }

private:
    std::unique_ptr<PlayerInfo> playerInfo_;
    std::unique_ptr<GameRoomAllPlayerInfo> room_;
    ReportSender reportSender_;
};

// Short ways to the instance. Include the header of the result's type to use it.
GameConfigDataManage& gameData();
PlayerInfo& playerInfo();
const GameManualLanguageTextInfo& languageText();
std::string gameString(std::string_view key);
ErrorMessageStruct errorMessage(std::uint32_t id);
GameNodeInfo layoutRow(std::string_view id);

} // namespace grumbleton
