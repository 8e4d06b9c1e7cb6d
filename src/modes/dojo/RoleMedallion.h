#pragma once

#include "model/GameEnums.h"

namespace grumbleton {

class ZoomInOutPlusLabelButtonSprite;

/// The scale at which the practice dialogs show a role's medallion.
constexpr float kRoleMedallionScale = 1.5F;

/// A role's medallion in the practice dialogs: the role's picture with its name on the plate below
/// it, the name fitted to the plate. GameRoleNone stands for the role drawn at random. The button
/// keeps its size when pressed.
ZoomInOutPlusLabelButtonSprite* createRoleMedallion(GameRole role, int priority);

} // namespace grumbleton
