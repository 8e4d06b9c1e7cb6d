/*
 * Places the fixed parts of a profile page: frame, flag, hero summary, pager and arrows. A
 * ProfileLayout holds only a parent and a size, so callers can make one whenever they need it.
 * What it adds belongs to the parent, and the arrows are found again by tag. The pager is the
 * exception, as the caller adds it and then hands it to addArrows.
 */
#include "widgets/profile/ProfileParts.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/scroll/PageScrollView.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

#include <algorithm>

namespace grumbleton {
namespace {

// Content lies between the frame's back and its rim, which covers the content's edges.
constexpr int kContentZ = 3;
constexpr int kRimZ = 15;
constexpr int kLeftArrowTag = 301;
constexpr int kRightArrowTag = 302;
constexpr int kHeroCountText = 60;
constexpr int kAverageLevelText = 61;

} // namespace

ProfileViews& ProfileViews::shared() {
    return *Singleton<ProfileViews>::getInstance();
}

std::string getPlayerRankIconName(int rank) {
    // Ranks 1 to 3 use pictures 01 to 03; any other value, 0 and negative ones included, uses 04.
    return formatText("ui_leaderboard_icon_num%02d.png", rank >= 1 && rank <= 3 ? rank : 4);
}

Sprite* ProfileLayout::addFrame() const {
    const Point center{space_.width / 2, 350};
    addSprite(parent_, "ui_frame_style_01f.png", center, {.z = kRimZ});
    return addSprite(parent_, "ui_frame_style_01a.png", center);
}

void ProfileLayout::addFlag(Node* flag) const {
    // Depends on the flag's own size: one of 500 by 300 is shifted by -73 and -40 from the centre.
    const Point offset{-363 + 0.58F * flag->getWidth(), 20 - 0.2F * flag->getHeight()};
    parent_->addChildAt(flag, space_.center() + offset, kContentZ);
}

void ProfileLayout::addHeroSummary(int heroCount, float averageLevel) const {
    const TextList& texts = languageText().getGameManualLayerContentTextInfo();
    const Point center{space_.width / 2 + 110, 58};
    addSprite(parent_, "ui_3v3_season_countdown.png", center, {.z = kRimZ});
    // Anchored at their inner ends, the two labels keep a gap of 40 between them at any scale.
    Node* count = addLabel(parent_, formatText(texts[kHeroCountText], heroCount),
                           center - Point{20, 0}, {.anchor = kAnchorRight, .z = kRimZ});
    Node* level =
        addLabel(parent_, formatText(texts[kAverageLevelText], decimalText(averageLevel, 1)),
                 center + Point{20, 0}, {.anchor = kAnchorLeft, .z = kRimZ});
    // The two are read together, so they share one size: the largest up to 1.5 at which each
    // keeps to its 210 points.
    constexpr float kScale = 1.5F;
    constexpr float kRoom = 210;
    // Widths of 180 and 120 give a widest of 270, so both are scaled by 1.5 * 210 / 270, about
    // 1.17, and the wider one fills its 210. The lower bound of 1 avoids a division by zero when
    // both are empty.
    const float widest = std::max(count->getWidth(), level->getWidth()) * kScale;
    const float scale = kScale * std::min(1.0F, kRoom / std::max(widest, 1.0F));
    count->setScale(scale);
    level->setScale(scale);
}

PageScrollView* ProfileLayout::createPager(Node* content, int priority) const {
    auto* pager =
        PageScrollView::create(content, pictureSize(kProfilePagePicture), priority, false);
    pager->setPosition(space_.width / 2 - 126, 90);
    pager->setZOrder(1);
    return pager;
}

void ProfileLayout::addArrows(PageScrollView* pager, int priority) const {
    const auto addArrow = [&](const char* picture, float x, int tag, NodeCallback onClick) {
        auto* arrow = ZoomInOutButtonSprite::create(picture, priority, true, true);
        arrow->setOnClick(std::move(onClick));
        return parent_->addChildAt(arrow, space_.center() + Point{x, -67}, kContentZ, tag);
    };
    const float pageWidth = pictureSize(kProfilePagePicture).width;
    pager->setLeftButton(addArrow("ui_button_previous_normal.png", -102, kLeftArrowTag,
                                  {pager, &PageScrollView::leftButtonClicked}));
    // createPager puts the pager at 126 left of the centre, so this arrow is exactly one page
    // width to the right of that position. Change the two together.
    pager->setRightButton(addArrow("ui_button_next_normal.png", pageWidth - 126, kRightArrowTag,
                                   {pager, &PageScrollView::rightButtonClicked}));
}

// The tags make this work from a different ProfileLayout than the one that added the arrows. The
// arrows call the pager, so they should go when it does.
void ProfileLayout::removeArrows() const {
    parent_->removeChildByTag(kLeftArrowTag);
    parent_->removeChildByTag(kRightArrowTag);
}

} // namespace grumbleton
