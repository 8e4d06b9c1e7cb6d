/*
 * Shows a count as a picture with a label on it; picture, label and visibility are all set in
 * `setCount`, through which every change passes.
 */
#include "foundation/CountBadge.h"

#include <algorithm>

#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kLargestNumber = 9;
constexpr const char* kNumberPicture = "ui_icon_push_num.png";

} // namespace

CountBadge::CountBadge(int count) : Sprite(kNumberPicture) {
    setCascadeOpacityEnabled(true);
    number_ = addLabel(this, "", getContentCenter(), {.font = kFontBadge});
    // The label has to exist by now, because `setCount` writes to it.
    setCount(count);
}

void CountBadge::setCount(int count) {
    // Taking one from an empty badge therefore leaves it at 0.
    count_ = std::max(count, 0);
    const bool showsNumber = count_ <= kLargestNumber;
    setVisible(count_ > 0);
    setPicture(showsNumber ? kNumberPicture : "ui_icon_push_more.png");
    number_->setVisible(showsNumber);
    number_->setString(std::to_string(count_));
}

void CountBadge::applyUpdate(int countOrOneFewer) {
    setCount(countOrOneFewer == kOneFewer ? count_ - 1 : countOrOneFewer);
}

} // namespace grumbleton
