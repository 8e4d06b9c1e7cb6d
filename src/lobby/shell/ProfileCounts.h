#pragma once

namespace grumbleton {

/// The unlocked portraits that the player has not yet acknowledged.
int getPlayerPortraitBandageCountNumber();
/// The medals that have not yet been shown; 0 while the profile has no page for them.
int getPlayerMedalBandageCountNumber();
/// Both together: the badge on the top bar's portrait.
int getPlayerProfileBandageCountNumber();

} // namespace grumbleton
