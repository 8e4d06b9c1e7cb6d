/*
 * Builds the bar, its caption and its count once in the constructor, after which showProgress only
 * changes the bar's filling and the count's text.
 */
#include "app/update/UpdateProgressBar.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kCaptionText = 34;
constexpr int kBarTag = 2323;

} // namespace

UpdateProgressBar::UpdateProgressBar() {
    const float middle = winWidth() / 2;
    Sprite* groove = addSprite(this, "ui_progressbar_achievement_background.png", {middle, 115});
    groove->setScale(2.25F, 1.5F);
    // A child of the groove, so it takes on the groove's scale and needs none of its own.
    bar_ = addNode(groove, ProgressTimer::createBar("ui_progressbar_achievement.png"),
                   groove->getContentCenter(), {.tag = kBarTag});
    addLabel(this, languageText().getSettingLayerLabelInfo()[kCaptionText], {middle - 310, 132},
             {.scale = 1.5F, .anchor = Point{0, 0}, .fitWidth = 400});
    size_ = addLabel(this, "", {middle + 310, 132}, {.scale = 1.5F, .anchor = Point{1, 0}});
}

void UpdateProgressBar::showProgress(int percent, double packageBytes) {
    // A K is 1000 bytes: 40 percent of 2,500,000 bytes reads 1000K/2500K. An unknown size of 0
    // reads 0K/0K.
    const double kilobytes = packageBytes / 1000;
    bar_->setPercentage(static_cast<float>(percent));
    size_->setString(formatText("%dK/%dK", static_cast<int>(percent / 100.0 * kilobytes),
                                static_cast<int>(kilobytes)));
}

} // namespace grumbleton
