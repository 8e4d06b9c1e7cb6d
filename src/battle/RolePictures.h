#pragma once

#include <array>

namespace grumbleton {

// Both are by GameRole, and end with the picture of a role that is not known.

/// The large coats of arms.
inline constexpr std::array kRolePictures{"RoleLord.png", "RoleGuard.png", "RoleTrator.png",
                                          "RoleIntruder.png", "ui_Scoreboard_role_unknown.png"};

/// The small round markers.
inline constexpr std::array kRoleMarkers{
    "gameui_icon_playerregion_role_lord.png", "gameui_icon_playerregion_role_guard.png",
    "gameui_icon_playerregion_role_traitor.png", "gameui_icon_playerregion_role_invader.png",
    "gameui_icon_playerregion_role_unknow.png"};

} // namespace grumbleton
