#pragma once

// The placements and colours that the hero page's files share.

#include "foundation/Build.h"

namespace grumbleton::heroPageLayout {

enum Z { kPanelZ = 3, kFrameZ = 5, kBoxZ = 15, kArrowZ = 31, kMoneyZ = 47, kTopZ = 255 };

inline constexpr int kTopLevel = 30;
inline constexpr Color kNotOwnedColor{248, 105, 101};
inline constexpr Color kRageColor{255, 247, 31};
inline constexpr Color kGetWayColor{248, 232, 0};
inline constexpr Color kStarColor{244, 194, 1};
inline constexpr Color kVipColor{255, 255, 54};
inline constexpr Color kLordshipColor{252, 47, 240};
inline constexpr Size kPanelView{870, 200};
inline constexpr int kSkinsTabOperation = 50;
inline constexpr int kHeroBuyOperation = 44;
inline constexpr int kGuidedBuyOperation = 19;
inline constexpr int kGuidedConfirmOperation = 20;
inline constexpr int kZoomPriority = -133;
inline constexpr int kBlockerTag = 32803;
inline constexpr int kStoryFrameLeftTag = 768;
inline constexpr int kStoryFrameRightTag = 769;
inline constexpr float kPictureScale = 0.78F;
inline constexpr float kTabGap = 30;
/// A tab's caption stands this far below its button's centre, across the foot of its ring.
inline constexpr float kTabCaptionDrop = 35;
/// The skins stand above the box under the panels.
inline constexpr float kSkinTileScale = 1.25F;

inline float centreX() {
    return winWidth() / 2;
}

inline Point picturePoint() {
    return {centreX() - 320, 458};
}

} // namespace grumbleton::heroPageLayout
