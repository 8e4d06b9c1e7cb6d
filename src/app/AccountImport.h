#pragma once

#include <cstdint>

#include "base/ArrayList.h"

// What the server says about the player, taken over into the profile and the tables.

namespace grumbleton {

class GameConfigDataManage;
class PlayerInfo;
struct AccountInfo;
struct GameSingleHeroGotExpInfo;
struct LordshipProgress;
struct PlayerDeadQuitGameSetleAccountInfo;

/// Replaces the whole profile, and the player's state in every table. The tables must be loaded.
void importAccount(const AccountInfo& account, GameConfigDataManage& data);

/// The profile reply leaves out what only the login tells: the rewards waiting on the trophy, the
/// boss roles, the account mark and the 1v1 streak. This is the reply's record with those as the
/// player has them now, so that a refresh keeps them. The festival's stars keep themselves.
AccountInfo withLoginOnlyFields(AccountInfo profile, const PlayerInfo& player);

/// The settlement of a multiplayer game that the player left after dying.
void importSettlement(const PlayerDeadQuitGameSetleAccountInfo& settlement,
                      GameConfigDataManage& data);

void importLordship(const LordshipProgress& lordship, PlayerInfo& player);

/// A count that the wire carries unsigned, as the profile holds it: one past the profile's range
/// is the largest it holds rather than a negative number.
int countAsHeld(std::uint32_t count);
/// A balance of gold or diamonds from the wire, at most the balance limit.
int balanceAsHeld(std::uint32_t balance);

/// Gives each hero the level and experience that it has after the gain.
void importHeroResults(const ArrayList<GameSingleHeroGotExpInfo>& results,
                       GameConfigDataManage& data);

} // namespace grumbleton
