#pragma once
// The timings, sizes and text entries that the practice layer's views share: the hero choice, the
// running practice and the collection (GameAcademySlotViews.cpp, GameAcademyPracticeViews.cpp).

#include "foundation/Engine.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"

namespace grumbleton::academy_views {

using View = GameAcademyInterfaceEnum;

constexpr float kSlideTime = 0.3F;
constexpr float kSlideSpeed = 1.2F;
constexpr float kPanelArrives = 0.38F;
constexpr float kStep = 0.08F;
constexpr float kGuideWait = 0.35F;
constexpr float kHeroRowScale = 1.28F;
constexpr float kHeroRowOverlap = 18;
constexpr Size kHeroListSize{235, 600};
constexpr int kCountdownSecondsPerMinute = 60;

// Entries of the academy's texts.
constexpr int kFinishNowText = 2;
constexpr int kUnlockCaptionText = 11;
constexpr int kHeroChoiceTitleText = 22;
constexpr int kCountdownCaptionText = 42;
constexpr int kCountdownText = 43;
constexpr int kPractisingTitleText = 44;
constexpr int kCompletionTitleText = 46;

} // namespace grumbleton::academy_views
