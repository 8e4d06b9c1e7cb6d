#pragma once

#include <string>

#include "battle/panels/SelectItem.h"
#include "model/HeroRecords.h"

// A hero as the hero choices show it.

namespace grumbleton {

class HeroCardInfo;

inline constexpr const char* kLockedSlotPicture =
    "ui_frame_heroframebackground_heroselection_lock.png";
inline constexpr const char* kHeroShadowPicture = "ui_frame_heroframebackground_saldow.png";

/// Null, and logged, for an id without a record.
const HeroCardInfo* findOfferedHero(int heroId);

/// The picture with the level on a plate and the short name above. The frame is the caller's.
HeroSelectIcon* createHeroIcon(const HeroCardInfo& hero, std::string_view picture, int level);
std::string heroFramePicture(GameHeroBottomFrameEnumValue frame);

/// Writes on a locked slot how many heroes the player has, and entry `index` of `needed`, which
/// is left out when there is none. The text starts `drop` points below the middle.
void addUnlockProgress(Node* slot, const ArrayList<int>& needed, int index, float drop);

/// The hero's life, rage and skills, along the bottom of the window. A negative `hp` or `rage`
/// stands for that of the player's own copy of the hero.
Node* addHeroDetails(Node* popup, int heroId, int level, int hp, int rage);

} // namespace grumbleton
