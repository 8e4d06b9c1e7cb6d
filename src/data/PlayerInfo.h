#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "model/Asynchronous3V3Records.h"
#include "model/Currency.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"
#include "model/ProgressionRecords.h"
#include "model/SettlementRecords.h"
#include "model/ShopRecords.h"
#include "model/StatisticsRecords.h"
#include "model/TowerRecords.h"

namespace grumbleton {

class GameTables;

/// The statistics that the profile's score panel shows.
struct PlayerAllModeGameInfo {
    PVPMultiModeGamePlayerInfo multiPlayerRecord;
    Asynchronous3V3ModeGamePlayerInfo asynchronous3V3Record;
    ArrayList<GameWinRataInfo> oneVersusOneRecords;
};

/// The local player's profile, filled from the server's replies and never stored on the device.
/// A lookup that finds nothing gives an empty record. Main thread only.
class PlayerInfo {
public:
    /// Keeps an observer registered for as long as it lives. It may outlive the profile.
    using Subscription = std::shared_ptr<void>;

    static constexpr int kSpecialCardSetSize = 4;
    /// The bit of the rating-prompt flag that says its reward has been given.
    static constexpr std::uint8_t kRatingRewarded = 16;

    explicit PlayerInfo(GameTables& tables) : tables_(tables) {}

    // Who the player is.
    PROPERTY(std::string, Account)
    PROPERTY(std::string, PlayerAccountMarkInfo)
    PROPERTY(int, PlayerID)
    PROPERTY(std::string, NickName)
    PROPERTY(std::string, ImagePath)
    int getImageIndex() const { return imageIndex_; }
    /// Also sets the image path; to the empty text if there is no such portrait.
    void setImageIndex(int portraitID);
    PROPERTY(int, Level)
    PROPERTY(int, CurrentExp)
    PROPERTY(int, MaxExp)
    /// How far the player has come on the training road.
    PROPERTY(int, PlayerDistance)

    /// The client's version, up to its third dot.
    std::string getGameVersionInfo() const;

    // Balances.

    /// Calls `observer` after gold, diamonds, lordship points or special-card uses have changed.
    [[nodiscard]] Subscription observeBalances(std::function<void()> observer);

    int getGold() const { return gold_; }
    void setGold(int gold) { changeBalance(gold_, gold); }
    int getDiamond() const { return diamonds_; }
    void setDiamond(int diamonds) { changeBalance(diamonds_, diamonds); }
    /// A price with no currency is always covered; one in anything but gold or diamonds never is.
    bool canAfford(GameRewardType currency, int amount) const;
    /// Adds gold or diamonds that a reward gives, up to the limit; any other currency is not this
    /// balance's to add.
    void receiveCurrency(GameRewardType currency, std::int32_t amount);

    int getPlayerLordShipNumber() const { return lordshipPoints_; }
    /// Also records the gain.
    void setPlayerLordShipNumber(int points);
    PROPERTY(std::uint32_t, PlayerLordIncreaseShipNumber)
    /// The points that reach the next level.
    PROPERTY(int, PlayerCurrentLevelLordShipMaxNumber)
    PROPERTY(int, PlayerLordShipLevel, 1)

    // VIP, membership and offers.
    PROPERTY(std::uint8_t, PlayerCurrentVIPGradeValue)
    PROPERTY(std::uint32_t, PlayerVIPCurrentRechargeValue, 200)
    PROPERTY(std::uint32_t, PlayerVIPCurrentMaxRechargeValue)
    PROPERTY(GamePlayerMemberShipRole, PlayerCurrentMembershipEnumValue)
    /// In minutes.
    PROPERTY(std::uint32_t, PlayerCurrentMembershipSurplusTime)
    PROPERTY(std::uint16_t, PlayerMoonCardSurplusTimes)
    PROPERTY(ArrayList<GameServerFirstChargeDetailInfo>, FirstChargeDetailInfoArrayList)

    // Special cards.
    std::uint16_t getPlayerSpecifiedCardCanUseTimes() const {
        return static_cast<std::uint16_t>(specialCardUses_);
    }
    void setPlayerSpecifiedCardCanUseTimes(std::uint16_t uses) {
        changeBalance(specialCardUses_, uses);
    }
    std::uint8_t getPlayerSpecifiedCardCanUseMaxTimes() const;
    PROPERTY(std::uint32_t, SpecifiedCardUseTimesFreeGotTime)

    /// The cards that the player takes into battle.
    const ArrayList<std::uint16_t>& getCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList()
        const {
        return specialCardSet_;
    }
    /// Adds a card, unless the set is full or holds it.
    void setCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(std::uint16_t cardID);
    void deleteCurrentPlayerAlreadyConfigurationSpecifiedCardID(std::uint16_t cardID) {
        specialCardSet_.remove(cardID);
    }
    void clearCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList() { specialCardSet_.clear(); }

    // Ranks and records. The multiplayer rank and score also keep their best values up to date.
    std::uint32_t getCurrentStandardModePlayerRankInfo() const { return standardRank_; }
    void setCurrentStandardModePlayerRankInfo(std::uint32_t rank);
    int getCurrentStandardModePlayerScore() const { return standardScore_; }
    /// The ladder takes no more than a player has, so a score below zero, which only a damaged
    /// message can carry, is taken as none.
    void setCurrentStandardModePlayerScore(int score);
    PROPERTY(std::uint32_t, PvpMultiplayerModeHistoryHighestRank)
    PROPERTY(std::uint32_t, PvpMultiplayerModeHistoryHighestIntegral)
    PROPERTY(ArrayList<GameRole>, PlayerGameMultiPlayerModeBossRoleInfoArrayList)
    PROPERTY(std::uint32_t, CurrentPlayer1V1FreeRankInfo)
    PROPERTY(std::uint16_t, CurrentPlayer1V1FreeScore)
    PROPERTY(std::uint32_t, CurrentPlayer1V1RankRankInfo)
    PROPERTY(std::uint16_t, CurrentPlayer1V1RankScore)
    PROPERTY(std::uint16_t, PlayerPVP1V1StreakTimes)
    PROPERTY(ServerPVP1V1RankModeCurrentLatestInfo, ServerPVP1V1RankModeCurrentLatestInfo)
    PROPERTY(PlayerAllModeGameInfo, PPlayerAllModeGameInfo)

    // Given a single entry, these three setters append it.
    PROPERTY(ArrayList<GameWinRataInfo>, StandardModeInfo)
    PROPERTY(ArrayList<GameWinRataInfo>, Special1V1FreeModeInfo)
    PROPERTY(ArrayList<GameWinRataInfo>, Special1V1RankModeInfo)
    void setStandardModeInfo(GameWinRataInfo entry) { StandardModeInfo_.add(entry); }
    void setSpecial1V1FreeModeInfo(GameWinRataInfo entry) { Special1V1FreeModeInfo_.add(entry); }
    void setSpecial1V1RankModeInfo(GameWinRataInfo entry) { Special1V1RankModeInfo_.add(entry); }
    /// Empties the one of the three lists that such a room counts toward.
    void clearCurrentPlayerWinLoseEscapeInfo(GameRoomMode mode, PVPModeSelectRoomType roomKind);

    // Medals.
    const ArrayList<ServerSingleMedalInfo>& getPlayerMedalList() const { return medals_; }
    void setPlayerMedalID(ArrayList<ServerSingleMedalInfo> medals) { medals_ = std::move(medals); }
    ServerSingleMedalInfo getServerSingleMedalInfo(std::uint8_t medalID) const;
    void insertPlayerSingleMedalIntoMedalList(ServerSingleMedalInfo medal) {
        medals_.add(std::move(medal));
    }
    void updateMarkWhetherPlayerFirstGotMedalFlag(std::uint8_t medalID);
    void updateSpecifiedMedalLatestPositonByMedalID(std::uint8_t medalID, std::uint8_t position);

    // Tasks, achievements and prompts.
    const ArrayList<ServerSingleTaskInfo>& getServerAllTaskInfoList() const { return tasks_; }
    /// Also copies each task's state into its mission record.
    void setServerAllTaskInfoList(ArrayList<ServerSingleTaskInfo> tasks);
    bool checkSpecifiedTaskWhetherExistWithCurrentTask(const ServerSingleTaskInfo& task) const;
    /// Puts `task` in the place of the task `replaced`, whose mission record starts over.
    void updateGameSpecifiedTaskInfoWhenTaskRefresh(GameSingleMissionMarkInfo replaced,
                                                    ServerSingleTaskInfo task);
    /// The task refreshes left.
    PROPERTY(std::uint8_t, GameTaskUpdateSurplusTimes)
    PROPERTY(std::uint16_t, PlayerGameCanReceiveRewardSubAchivementNumber)
    /// Signed in today.
    PROPERTY(bool, MarkTodayWhetherAlreadyRegisterFlag)
    PROPERTY(std::uint8_t, MarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag)

    // Boosts: "Times" ones last a number of games, "Time" ones a time. Setting one replaces the
    // entry of its kind and puts it last.
    PROPERTY(ArrayList<AccordingTimesCountGameBufferInfo>, AccordingTimesCountGameBufferInfoArray)
    PROPERTY(ArrayList<AccordingTimeCountGameBufferInfo>, AccordingTimeCountGameBufferInfoArray)
    AccordingTimesCountGameBufferInfo getSingleAccordingTimesCountGameBufferInfoIntoArray(
        GameBufferMarkEnumType kind) const;
    AccordingTimeCountGameBufferInfo getSingleAccordingTimeCountGameBufferInfoIntoArray(
        GameBufferMarkEnumType kind) const;
    void setSingleAccordingTimesCountGameBufferInfoIntoArray(
        AccordingTimesCountGameBufferInfo boost);
    void setSingleAccordingTimeCountGameBufferInfoIntoArray(AccordingTimeCountGameBufferInfo boost);
    /// Takes at least one minute off a timed boost, and removes it when none is left.
    void updateSpecifiedGameBufferCountdownTime(GameBufferMarkEnumType kind,
                                                std::int64_t elapsedMinutes);

    PROPERTY(GameBufferCountdownInfo, DailyFirstWinCountdown)
    /// Takes at least one second off the countdown, whose two values are minutes and seconds.
    void updateGameFirstWinBufferCountdownTime(int seconds);

    // The story.
    std::uint16_t getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
        GameType kind) const;
    PROPERTY(ArrayList<std::uint16_t>, PlayerUncollectedRPGRewardIDList)
    bool judgeSpecifiedRPGRewardIDWhetherReceive(std::uint16_t id) const {
        return PlayerUncollectedRPGRewardIDList_.contains(id);
    }
    void updateUncollectedRPGRewardIDList(std::uint16_t id) {
        PlayerUncollectedRPGRewardIDList_.add(id);
    }

    // The tower.
    PROPERTY(GameVarezoProgressInfo, CurrentPlayerGameVarezoProgressInfo)
    PROPERTY(std::set<std::uint16_t>, PlayerVarezoGameHeroList)
    PROPERTY(std::uint8_t, PlayerCurrentVarezoFloor)
    PROPERTY(std::uint8_t, VarezoHistoryHighestFloors)
    void updateCurrentGameVarezoGamePlayerFloorInfo(std::uint8_t passedFloors);
    /// Spends a ticket.
    void updateCurrentGameVarezoGamePlayerTicketsInfo();
    void updateCurrentGameVarezoAllHeroInfo(ArrayList<SingleGameVarezoHeroInfo> heroes);
    void updateCurrentGameVarezoGamePlayerSingleHeroBloodValue(std::uint16_t heroID,
                                                               std::uint8_t life);
    /// Gives every tower hero its full health.
    void updateGameVarezoHeroInfoWhenVarezoHeroRelive();
    /// Dismisses the tower heroes.
    void updateGameVarezoHeroInfoWhenVarezoHeroRestructuring() {
        updateCurrentGameVarezoAllHeroInfo({});
    }
    SingleGameVarezoHeroInfo getSingleGameVarezoHeroDetailInfo(std::uint16_t heroID) const;
    SingleGameVarezoBossInfo getSingleFloorGameVarezoBossInfo(std::uint8_t floor) const;
    ArrayList<SingleFloorGameVarezoSupplyInfo> getSingleFloorGameVarezoSupplyInfo(
        std::uint8_t floor) const;
    /// Marks a supply as taken and puts it last.
    void updateSpecifiedFloorGameVarezoSupplyInfo(std::uint8_t floor, std::uint16_t supplyID);

    // 3v3.
    PROPERTY(std::set<std::uint16_t>, PlayerAsynchronous3V3GameHeroList)
    PROPERTY(std::uint16_t, PlayerAsynchronous3V3Credit)
    PROPERTY(std::uint32_t, Asynchronous3V3ModeHistoryHighestRank)
    PROPERTY(std::uint32_t, Asynchronous3V3ModeHistoryHighestIntegral)
    PROPERTY(std::uint8_t, MarkCurrentWhetherExistNewFightRecordFlag)
    /// The gold that a search for an opponent costs at this credit.
    std::uint16_t getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(int credit) const;

private:
    void changeBalance(int& balance, int value);

    GameTables& tables_;
    std::vector<std::weak_ptr<std::function<void()>>> balanceObservers_;
    int imageIndex_ = 0;
    int gold_ = 0;
    int diamonds_ = 0;
    int lordshipPoints_ = 0;
    int specialCardUses_ = 0;
    std::uint32_t standardRank_ = 0;
    int standardScore_ = 0;
    ArrayList<std::uint16_t> specialCardSet_;
    ArrayList<ServerSingleMedalInfo> medals_;
    ArrayList<ServerSingleTaskInfo> tasks_;
};

} // namespace grumbleton
