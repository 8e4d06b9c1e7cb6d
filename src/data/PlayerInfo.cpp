/*
 * Holds a player's balances, ranks, medals, tasks, boosts and tower progress, and applies changes
 * to them. The balance changes here end in changeBalance, which stores the value and then calls
 * the observers. Records are found with the small predicates at the top, and the lookups hand out
 * copies, so a change has to go through an update method. Prices, limits and portraits come from
 * the shared tables. Task updates also write into the mission table, so other users of that table
 * see them.
 */
#include "data/PlayerInfo.h"

#include <algorithm>
#include <ranges>

#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/HeroLevelTable.h"
#include "data/Lookup.h"
#include "data/MissionTable.h"
#include "data/ModeTable.h"
#include "data/NetworkConfig.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "data/StoryTable.h"

namespace grumbleton {
namespace {

constexpr int kSixty = 60; ///< Minutes to the hour, and seconds to the minute.

// The value is captured by copy, here and in the helpers below, because the returned predicate
// outlives the parameter.
auto ofKind(GameBufferMarkEnumType kind) {
    return [kind](const auto& boost) { return boost.kind == kind; };
}

auto isMedal(std::uint8_t medalID) {
    return [medalID](const ServerSingleMedalInfo& medal) { return medal.medalID == medalID; };
}

auto isTask(GameSingleMissionMarkInfo key) {
    return [key](const ServerSingleTaskInfo& task) { return task.key() == key; };
}

auto isHero(std::uint16_t heroID) {
    return [heroID](const SingleGameVarezoHeroInfo& hero) { return hero.heroID == heroID; };
}

// Searches from the back, so the record added last wins when several match. The result is a copy
// and stays valid when the list changes.
template <typename List, typename Predicate>
auto copyOfLast(const List& records, Predicate matches) {
    const auto& elements = records.elements();
    const auto found = std::find_if(elements.rbegin(), elements.rend(), matches);
    return copyOrEmpty(found == elements.rend() ? nullptr : std::addressof(*found));
}

/// What is left of a time in two base-60 units, after at least one small unit has passed.
GameBufferCountdownInfo countedDown(int large, int small, std::int64_t elapsed) {
    const std::int64_t left =
        std::max<std::int64_t>(0, large * kSixty + small - std::max<std::int64_t>(1, elapsed));
    return {static_cast<std::uint16_t>(left / kSixty), static_cast<std::uint16_t>(left % kSixty)};
}

} // namespace

// An unknown portrait empties the path, but its id is still stored.
void PlayerInfo::setImageIndex(int portraitID) {
    const PortraitInfo* portrait = tables_.portraits().getSinglePortraitInfoObject(portraitID);
    ImagePath_ = portrait != nullptr ? portrait->getImagePath() : std::string();
    imageIndex_ = portraitID;
}

std::string PlayerInfo::getGameVersionInfo() const {
    const std::string version = tables_.network().getNetworkConfigInfo().GrumbletonGameVersionInfo;
    int dots = 0;
    const auto thirdDot = std::ranges::find_if(
        version, [&dots](char letter) { return letter == '.' && ++dots == 3; });
    return {version.begin(), thirdDot};
}

// The list holds only weak references, so the caller must keep the returned subscription; dropping
// it ends the notifications. Entries that have expired are removed at the next subscription, not
// when they expire.
PlayerInfo::Subscription PlayerInfo::observeBalances(std::function<void()> observer) {
    std::erase_if(balanceObservers_, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<std::function<void()>>(std::move(observer));
    balanceObservers_.push_back(subscription);
    return subscription;
}

void PlayerInfo::changeBalance(int& balance, int value) {
    // The new value is stored before any observer runs, so observers read the new balance. Setting
    // the same value again notifies nobody.
    if (std::exchange(balance, value) == value) {
        return;
    }
    // A copy, because an observer may subscribe another.
    for (const auto& entry : std::vector(balanceObservers_)) {
        // Locking keeps the observer alive during its own call, even if it drops its subscription
        // there. One that expired earlier in this round is skipped.
        if (const auto observer = entry.lock()) {
            (*observer)();
        }
    }
}

// A balance equal to the amount is enough. Currencies without a case here cannot be afforded,
// whatever the amount, while Free always can.
bool PlayerInfo::canAfford(GameRewardType currency, int amount) const {
    switch (currency) {
    case GameRewardType::Free:
        return true;
    case GameRewardType::Diamonds:
        return diamonds_ >= amount;
    case GameRewardType::Gold:
        return gold_ >= amount;
    default:
        return false;
    }
}

// Only diamonds and gold have a balance here; a reward in another currency changes nothing.
void PlayerInfo::receiveCurrency(GameRewardType currency, std::int32_t amount) {
    if (currency == GameRewardType::Diamonds) {
        setDiamond(balanceAfterReward(diamonds_, amount));
    } else if (currency == GameRewardType::Gold) {
        setGold(balanceAfterReward(gold_, amount));
    }
}

void PlayerInfo::setPlayerLordShipNumber(int points) {
    // The increase is worked out before changeBalance overwrites the old points, and observers
    // already see it: from 100 to 130 it is 30. Unsigned subtraction is used because it is defined
    // for all inputs, while a signed one could overflow.
    PlayerLordIncreaseShipNumber_ =
        static_cast<std::uint32_t>(points) - static_cast<std::uint32_t>(lordshipPoints_);
    changeBalance(lordshipPoints_, points);
}

std::uint8_t PlayerInfo::getPlayerSpecifiedCardCanUseMaxTimes() const {
    return tables_.standing().specialCardUseLimit(PlayerCurrentVIPGradeValue_);
}

void PlayerInfo::setCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(std::uint16_t cardID) {
    // A card already in the set, or one that comes when the set is full, is ignored without a sign
    // to the caller.
    if (specialCardSet_.count() < kSpecialCardSetSize && !specialCardSet_.contains(cardID)) {
        specialCardSet_.add(cardID);
    }
}

void PlayerInfo::setCurrentStandardModePlayerRankInfo(std::uint32_t rank) {
    standardRank_ = rank;
    // A settlement without a rank says nothing of the best one.
    if (rank != 0) {
        // A lower number is a better rank: with a best of 50, a rank of 30 replaces it and a rank
        // of 80 does not.
        PvpMultiplayerModeHistoryHighestRank_ =
            std::min(PvpMultiplayerModeHistoryHighestRank_, rank);
    }
}

void PlayerInfo::setCurrentStandardModePlayerScore(int score) {
    standardScore_ = std::max(score, 0);
    // cmp_greater compares the signed score with the unsigned record by value. A plain comparison
    // would turn -5 into a huge number and store it as the best score.
    if (std::cmp_greater(score, PvpMultiplayerModeHistoryHighestIntegral_)) {
        PvpMultiplayerModeHistoryHighestIntegral_ = static_cast<std::uint32_t>(score);
    }
}

// Five and seven players share one record, and the room kind is ignored for them. In other modes,
// every room kind except the free one clears the ranked record.
void PlayerInfo::clearCurrentPlayerWinLoseEscapeInfo(GameRoomMode mode,
                                                     PVPModeSelectRoomType roomKind) {
    if (mode == GameRoomMode::FivePlayers || mode == GameRoomMode::SevenPlayers) {
        StandardModeInfo_.clear();
    } else if (roomKind == PVPModeSelectRoomType::OneVersusOneFree) {
        Special1V1FreeModeInfo_.clear();
    } else {
        Special1V1RankModeInfo_.clear();
    }
}

ServerSingleMedalInfo PlayerInfo::getServerSingleMedalInfo(std::uint8_t medalID) const {
    return copyOfLast(medals_, isMedal(medalID));
}

// An id that the player has no medal for changes nothing.
void PlayerInfo::updateMarkWhetherPlayerFirstGotMedalFlag(std::uint8_t medalID) {
    if (ServerSingleMedalInfo* medal = findRecordIf(medals_, isMedal(medalID))) {
        medal->firstGotFlag = 1;
    }
}

void PlayerInfo::updateSpecifiedMedalLatestPositonByMedalID(std::uint8_t medalID,
                                                            std::uint8_t position) {
    if (ServerSingleMedalInfo* medal = findRecordIf(medals_, isMedal(medalID))) {
        medal->displayPosition = position;
    }
}

// Replaces the task list, then copies each task's state into its mission in the shared table. A
// task without a mission there stays in the list only. Missions that the new list does not name
// keep their earlier state.
void PlayerInfo::setServerAllTaskInfoList(ArrayList<ServerSingleTaskInfo> tasks) {
    tasks_ = std::move(tasks);
    for (const ServerSingleTaskInfo& task : tasks_) {
        if (GameMissionInfo* mission =
                tables_.missions().getSingleGameMissionDetailInfo(task.key())) {
            mission->setMarkMissionWhetherRefreshedFlag(true);
            mission->setMissionCurrentProgress(task.progress);
            mission->setTaskCompleteStatus(task.completeStatus);
            mission->setCurrentGameMissionWhetherSubmittedFlag(task.submittedFlag);
        }
    }
}

// Tasks are compared by key alone, so a different progress or status still counts as the same
// task.
bool PlayerInfo::checkSpecifiedTaskWhetherExistWithCurrentTask(
    const ServerSingleTaskInfo& task) const {
    return std::ranges::any_of(tasks_, isTask(task.key()));
}

// Resets the old mission in the shared table, so that it starts afresh if it is given out again,
// and puts the new task in the old one's place in the list. If no task has the old key, the new
// one is not added. The mission of the new task is not touched here.
void PlayerInfo::updateGameSpecifiedTaskInfoWhenTaskRefresh(GameSingleMissionMarkInfo replaced,
                                                            ServerSingleTaskInfo task) {
    if (GameMissionInfo* mission = tables_.missions().getSingleGameMissionDetailInfo(replaced)) {
        mission->setMissionCurrentProgress(0);
        mission->setTaskCompleteStatus(GameMissionInfo::kOpen);
        mission->setCurrentGameMissionWhetherSubmittedFlag(GameMissionInfo::kNotSubmitted);
    }
    std::ranges::replace_if(tasks_, isTask(replaced), task);
}

AccordingTimesCountGameBufferInfo PlayerInfo::getSingleAccordingTimesCountGameBufferInfoIntoArray(
    GameBufferMarkEnumType kind) const {
    return copyOrEmpty(findRecordIf(AccordingTimesCountGameBufferInfoArray_, ofKind(kind)));
}

AccordingTimeCountGameBufferInfo PlayerInfo::getSingleAccordingTimeCountGameBufferInfoIntoArray(
    GameBufferMarkEnumType kind) const {
    return copyOfLast(AccordingTimeCountGameBufferInfoArray_, ofKind(kind));
}

void PlayerInfo::setSingleAccordingTimesCountGameBufferInfoIntoArray(
    AccordingTimesCountGameBufferInfo boost) {
    // The old boost of this kind is removed first, so that the new one replaces it instead of
    // standing beside it.
    removeFirstIf(AccordingTimesCountGameBufferInfoArray_, ofKind(boost.kind));
    AccordingTimesCountGameBufferInfoArray_.add(boost);
}

void PlayerInfo::setSingleAccordingTimeCountGameBufferInfoIntoArray(
    AccordingTimeCountGameBufferInfo boost) {
    // The new record goes to the end, where the getter for timed boosts begins its search.
    removeFirstIf(AccordingTimeCountGameBufferInfoArray_, ofKind(boost.kind));
    AccordingTimeCountGameBufferInfoArray_.add(boost);
}

void PlayerInfo::updateSpecifiedGameBufferCountdownTime(GameBufferMarkEnumType kind,
                                                        std::int64_t elapsedMinutes) {
    auto& boosts = AccordingTimeCountGameBufferInfoArray_;
    const AccordingTimeCountGameBufferInfo* boost = findRecordIf(boosts, ofKind(kind));
    if (boost == nullptr) {
        return;
    }
    // The remaining time is copied out before the removal, because the pointer into the list must
    // not be used after it.
    const auto [hours, minutes] = countedDown(boost->hoursLeft, boost->minutesLeft, elapsedMinutes);
    removeFirstIf(boosts, ofKind(kind));
    // A boost that has run out is not put back: 1 hour 0 minutes less 60 minutes leaves 0 and 0,
    // and the record is gone.
    if (hours != 0 || minutes != 0) {
        boosts.add({kind, hours, minutes});
    }
}

// Uses the same helper as the boosts, but with minutes as the large unit and seconds as the small
// one: 1:05 less 10 seconds is 0:55. A countdown at zero stays there.
void PlayerInfo::updateGameFirstWinBufferCountdownTime(int seconds) {
    const auto [minutesLeft, secondsLeft] = DailyFirstWinCountdown_;
    DailyFirstWinCountdown_ = countedDown(minutesLeft, secondsLeft, seconds);
}

// The current floor is kept in two places, which must change together. The highest floor only
// rises, so a new climb from the bottom does not lower it.
void PlayerInfo::updateCurrentGameVarezoGamePlayerFloorInfo(std::uint8_t passedFloors) {
    CurrentPlayerGameVarezoProgressInfo_.passedFloorCount = passedFloors;
    PlayerCurrentVarezoFloor_ = passedFloors;
    VarezoHistoryHighestFloors_ = std::max(VarezoHistoryHighestFloors_, passedFloors);
}

void PlayerInfo::updateCurrentGameVarezoGamePlayerTicketsInfo() {
    --CurrentPlayerGameVarezoProgressInfo_.progressStatus;
}

// The ids are collected before the list is moved away, since it is empty or unspecified
// afterwards. The id set and the hero list must name the same heroes, because reviving goes
// through the set to reach the list.
void PlayerInfo::updateCurrentGameVarezoAllHeroInfo(ArrayList<SingleGameVarezoHeroInfo> heroes) {
    PlayerVarezoGameHeroList_.clear();
    for (const SingleGameVarezoHeroInfo& hero : heroes) {
        PlayerVarezoGameHeroList_.insert(hero.heroID);
    }
    CurrentPlayerGameVarezoProgressInfo_.towerHeroList = std::move(heroes);
}

// Swaps the whole record for a new one with the same id; a hero outside the tower list is not
// added.
void PlayerInfo::updateCurrentGameVarezoGamePlayerSingleHeroBloodValue(std::uint16_t heroID,
                                                                       std::uint8_t life) {
    std::ranges::replace_if(CurrentPlayerGameVarezoProgressInfo_.towerHeroList, isHero(heroID),
                            SingleGameVarezoHeroInfo{heroID, life});
}

void PlayerInfo::updateGameVarezoHeroInfoWhenVarezoHeroRelive() {
    // Walks the id set while the loop body rewrites the hero list, so the container being walked
    // does not change. Each hero returns to the maximum life that the level table gives for it.
    for (const std::uint16_t heroID : PlayerVarezoGameHeroList_) {
        updateCurrentGameVarezoGamePlayerSingleHeroBloodValue(
            heroID, tables_.heroLevels().getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(heroID));
    }
}

SingleGameVarezoHeroInfo PlayerInfo::getSingleGameVarezoHeroDetailInfo(std::uint16_t heroID) const {
    return copyOrEmpty(
        findRecordIf(CurrentPlayerGameVarezoProgressInfo_.towerHeroList, isHero(heroID)));
}

SingleGameVarezoBossInfo PlayerInfo::getSingleFloorGameVarezoBossInfo(std::uint8_t floor) const {
    return copyOrEmpty(findRecord(CurrentPlayerGameVarezoProgressInfo_.floorBossInfo, floor));
}

ArrayList<SingleFloorGameVarezoSupplyInfo> PlayerInfo::getSingleFloorGameVarezoSupplyInfo(
    std::uint8_t floor) const {
    // The supplies come from a temporary copy of the floor, so changing the returned list does not
    // change the player's progress. An unknown floor has none.
    return getSingleFloorGameVarezoBossInfo(floor).supplies;
}

void PlayerInfo::updateSpecifiedFloorGameVarezoSupplyInfo(std::uint8_t floor,
                                                          std::uint16_t supplyID) {
    // Works on the stored floor and not through the getter, whose copy would lose the change.
    SingleGameVarezoBossInfo* entry =
        findRecord(CurrentPlayerGameVarezoProgressInfo_.floorBossInfo, floor);
    if (entry == nullptr) {
        return;
    }
    const auto isSupply = [supplyID](const auto& supply) { return supply.supplyID == supplyID; };
    // Besides being marked, the taken supply moves behind the others, so a position remembered
    // from before may now name another supply. An unknown id leaves the order alone.
    if (SingleFloorGameVarezoSupplyInfo* supply = moveToEnd(entry->supplies, isSupply)) {
        supply->taken = true;
    }
}

std::uint16_t PlayerInfo::getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
    GameType kind) const {
    return tables_.story().starCount(kind);
}

// The amount is what one opponent search costs at this credit, or 0 when the credit lies in no
// band.
std::uint16_t PlayerInfo::getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(int credit) const {
    return tables_.modes().opponentSearchPrice(credit);
}

} // namespace grumbleton
