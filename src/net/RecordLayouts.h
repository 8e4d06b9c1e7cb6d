#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"
#include "model/HeroRecords.h"
#include "model/ProgressionRecords.h"
#include "model/SettlementRecords.h"
#include "model/ShopRecords.h"
#include "model/StatisticsRecords.h"

// The layouts that more than one family of messages uses. A record's usual form is its `layout`
// overload, which Wire finds by itself; any other form has a name.

namespace grumbleton {

class Wire;

void layout(Wire& wire, Asynchronous3V3ModeGamePlayerInfo& record);
void layout(Wire& wire, Asynchronous3V3PlayerGameInfo& statistics);
void layout(Wire& wire, ClientSpecialConsumeCardInfo& card);
void layout(Wire& wire, GameRewardAssembleInfo& reward);
void layout(Wire& wire, GameServerFirstChargeDetailInfo& offer);
void layout(Wire& wire, GameSingleHeroGotExpInfo& gain);
void layout(Wire& wire, GameWinRataInfo& record);
void layout(Wire& wire, LordshipProgress& lordship);
void layout(Wire& wire, PlayerEnergyInfo& energy);
void layout(Wire& wire, PVPMultiModeGamePlayerInfo& record);
void layout(Wire& wire, RewardAmountInfo& reward);
void layout(Wire& wire, ServerSingleTaskInfo& task);
void layout(Wire& wire, ShopAllPurchaseItemInfo& products);

/// A 15-bit id above a flag, in 16 bits.
void idAndFlag(Wire& wire, std::uint16_t& id, bool& flag);
/// A date that is held as "2016/03/09" and travels as year, month and day. No text is all zeros.
void dateText(Wire& wire, std::string& text);

void recordsByRole(Wire& wire, ArrayList<GameWinRataInfo>& records);
void oneVersusOneRecords(Wire& wire, PVP1V1ModeGamePlayerInfo& records);
void rewardWithoutEventBonus(Wire& wire, GameRewardAssembleInfo& reward);

/// Medals in an account or a room: a 16-bit count, and the first-got flag beside each id.
void ownedMedals(Wire& wire, ArrayList<ServerSingleMedalInfo>& medals);
/// Medals in a ranked player's profile: an 8-bit count and plain ids.
void rankedPlayerMedals(Wire& wire, ArrayList<ServerSingleMedalInfo>& medals);

/// The forms of a 3v3 hero, of 5, 9 and 12 bytes.
void ownLineUpHero(Wire& wire, Game3V3ModeSingleHeroInfo& hero);
void fightRecordHero(Wire& wire, Game3V3ModeSingleHeroInfo& hero);
void opponentLineUpHero(Wire& wire, Game3V3ModeSingleHeroInfo& hero);

} // namespace grumbleton
