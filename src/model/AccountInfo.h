/*
 * Gathers identity, balances, rankings, collections and per-mode progress in one plain struct
 * without methods. The members fall into three groups by their source: most come with a profile
 * reply, a few only with the login reply, and the last ones with no reply. A reader must therefore
 * know the group before taking an empty value to mean that the player has none.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/ArrayList.h"
#include "model/GameEnums.h"
#include "model/HeroRecords.h"
#include "model/ProgressionRecords.h"
#include "model/SettlementRecords.h"
#include "model/ShopRecords.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// The player's whole profile, as the server sends it.
struct AccountInfo {
    // Shares its 16-bit range with kLocalHumanPlayerId (65535) and kComputerPlayerId (65534),
    // which games on the device give to their seats.
    std::uint16_t playerID = 0;
    std::string nickName;
    std::uint16_t portraitID = 0;
    std::uint8_t level = 0;
    std::uint32_t currentExperience = 0;
    std::uint32_t levelExperience = 0; ///< The experience that completes the current level.
    std::uint32_t gold = 0;
    std::uint32_t diamonds = 0;
    LordshipProgress lordship;
    std::uint8_t vipGrade = 0;
    std::uint32_t vipRechargeValue = 0;
    std::uint32_t vipNextGradeRechargeValue = 0;
    GamePlayerMemberShipRole membership{};
    std::uint32_t membershipMinutesLeft = 0;

    std::uint32_t standardRank = 0;
    // Signed, unlike the two 1v1 scores below, so it can hold a value under zero.
    std::int32_t standardScore = 0;             ///< Must fit 16 bits to be sent.
    ArrayList<GameWinRataInfo> standardRecords; ///< One per role.
    std::uint32_t free1V1Rank = 0;
    std::uint16_t free1V1Score = 0;
    PVP1V1ModeGamePlayerInfo free1V1Records;
    std::uint32_t ranked1V1Rank = 0;
    std::uint16_t ranked1V1Score = 0;
    PVP1V1ModeGamePlayerInfo ranked1V1Records;

    bool hasNewMail = false;
    ArrayList<ServerSingleMedalInfo> medals;
    ArrayList<ServerSingleTaskInfo> missions;
    ArrayList<AccordingTimeCountGameBufferInfo> timeLimitedBoosts;
    ArrayList<std::uint16_t> unlockedPortraits;
    ShopAllPurchaseItemInfo shopPrices;
    // A map keeps one entry per key and is walked in ascending key order. Indexing with an absent
    // key would insert a default hero, so a test for presence needs find or contains.
    std::map<std::uint16_t, HeroCardInfoStruct> heroes;
    std::map<std::uint16_t, HeroSkinInfoStruct> ownedSkins;
    ArrayList<SingelHeroSkinInfo> defaultSkins;
    std::string storyProgress;
    ArrayList<ServerSpecialCardInfo> specialCards;
    std::map<std::uint16_t, SingelRageSkillInfo> rageSkills;
    // As sets, this and the next member drop repeats: adding 3, 3 and 7 leaves two heroes, so the
    // size counts distinct ones.
    std::set<std::uint16_t> towerHeroes;
    std::set<std::uint16_t> asynchronous3V3Heroes;

    bool hasNewFightRecord = false;
    std::uint16_t moonCardRemaining = 0;
    std::uint16_t specialCardUses = 0;
    std::uint8_t towerFloor = 0;
    std::uint16_t asynchronous3V3Credit = 0;
    std::uint32_t freeSpecialCardUseTime = 0;
    std::uint8_t towerBestFloor = 0;
    std::uint32_t multiplayerBestRank = 0;
    std::uint32_t multiplayerBestScore = 0;
    std::uint32_t asynchronous3V3BestRank = 0;
    std::uint32_t asynchronous3V3BestScore = 0;
    bool signedInToday = false;
    ArrayList<GameServerFirstChargeDetailInfo> firstChargeDetails;
    std::uint8_t praiseFlags = 0; ///< See ClientSendPraiseInfoRequest::flagOf.

    // Only the login reply carries these; a profile refresh leaves them empty.
    std::uint16_t achievementsToCollect = 0;
    // Empty after a profile refresh means not sent, not that there are none.
    ArrayList<GameRole> bossRoles;
    std::string accountMark;
    std::string festivalStoryProgress;
    std::uint16_t oneVersusOneStreak = 0;

    // No reply carries these, so taking an account over clears them in the profile.
    GameBufferCountdownInfo dailyFirstWinCountdown;
    // Its counterpart timeLimitedBoosts is outside this group, so after a takeover that list can
    // have entries while this one is empty.
    ArrayList<AccordingTimesCountGameBufferInfo> countLimitedBoosts;
    ArrayList<std::uint16_t> uncollectedStoryRewards;
};

} // namespace grumbleton
