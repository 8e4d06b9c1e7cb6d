#pragma once

// What the server says about the player, taken over into the profile and the tables.

namespace grumbleton {

class GameConfigDataManage;
struct AccountInfo;
struct PlayerDeadQuitGameSetleAccountInfo;

/// Replaces the whole profile, and the player's state in every table. The tables must be loaded.
void importAccount(const AccountInfo& account, GameConfigDataManage& data);

/// The settlement of a multiplayer game that the player left after dying.
void importSettlement(const PlayerDeadQuitGameSetleAccountInfo& settlement,
                      GameConfigDataManage& data);

} // namespace grumbleton
