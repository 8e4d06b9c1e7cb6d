/*
 * Draws a plate with a caption and a number, and lowers the number once a second until it reaches
 * 0. The constructor shows the first value at once, and tick goes through the same showSeconds,
 * which places the number from the caption's position.
 */
#include "battle/panels/choices/DataProcess.h"

#include <algorithm>
#include <array>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

const char* platePicture(GameRole role, bool teamPicture) {
    constexpr std::array kByRole{"gameui_label_heroselection_1v1_lordtime.png",
                                 "gameui_label_heroselection_1v1_guardtime.png",
                                 "gameui_label_heroselection_1v1_traitortime.png",
                                 "gameui_label_heroselection_1v1_invadertime.png"};
    // The role is the index, so the pictures stand in the order of the role values.
    if (!teamPicture && role < kByRole.size()) {
        return kByRole[role];
    }
    return role <= GameRoleGuard ? "gameui_label_heroselection_warrior.png"
                                 : "gameui_label_heroselection_devil.png";
}

} // namespace

// A negative count starts at 0, because tick stops at exactly 0 and would otherwise go on below
// it.
DataProcess::DataProcess(int seconds, GameRole role, bool teamPicture)
    : seconds_(std::max(0, seconds)) {
    Sprite* plate = addSprite(this, platePicture(role, teamPicture), {15, 0});
    captionPosition_ = plate->getContentCenter() + Point{35, 6};
    // The caption may use the whole plate right of the number: 53 to each side of its middle.
    addLabel(plate, languageText().getCountDownTex(), captionPosition_,
             {.font = kFontTitle, .scale = 0.8F, .fitWidth = 106});
    number_ = addLabel(plate, "", {}, {.font = kFontTitle, .anchor = kAnchorLeft});
    showSeconds();
    schedule(&DataProcess::tick, 1);
}

void DataProcess::tick() {
    if (seconds_ == 0) {
        unschedule(&DataProcess::tick);
        return;
    }
    --seconds_;
    showSeconds();
}

void DataProcess::showSeconds() {
    // The label is anchored at its left end, so fewer digits start further right: 120 begins 95
    // left of the caption's position, 45 begins 85 and 7 begins 77.
    const float shift = seconds_ >= 100 ? -15 : seconds_ >= 10 ? -5 : 3;
    number_->setString(std::to_string(seconds_));
    number_->setPosition(captionPosition_.x + shift - 80, captionPosition_.y + 1);
}

} // namespace grumbleton
