#pragma once

#include <string>

#include "model/GameEnums.h"
#include "model/ModeEnums.h"

// What the training screens show of a game's role and mode.

namespace grumbleton {

/// The picture of a role; the unknown one for anything else.
std::string getRoleSpriteFrameNameAsRole(GameRole role);
/// "Role: Boss" and so on; "unknow" for anything else.
std::string getRoleTextAsRole(GameRole role);
/// The name of the kind of game; empty for a kind that the training road does not know.
std::string getModeSpriteFrameNameAsMode(ModeType mode);

} // namespace grumbleton
