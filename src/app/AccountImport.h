#pragma once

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

/// The settlement of a multiplayer game that the player left after dying.
void importSettlement(const PlayerDeadQuitGameSetleAccountInfo& settlement,
                      GameConfigDataManage& data);

void importLordship(const LordshipProgress& lordship, PlayerInfo& player);

/// Gives each hero the level and experience that it has after the gain.
void importHeroResults(const ArrayList<GameSingleHeroGotExpInfo>& results,
                       GameConfigDataManage& data);

} // namespace grumbleton
