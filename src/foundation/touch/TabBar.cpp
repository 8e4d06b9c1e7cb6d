/*
 * Runs a row of tabs as a radio group in which a tab's tag is its identity. A press plays the
 * sound, selects the tag, which redraws the whole row, and then tells the owner. The bar holds
 * weak references because the parent node owns the tabs, so a tab may vanish before the bar does.
 */
#include "foundation/touch/TabBar.h"

#include <algorithm>

namespace grumbleton {
namespace {

struct TabLook {
    const char* picture;
    Color color;
    float labelScale;
    float labelDrop;
};

constexpr TabLook kSelected{"ui_tab_common_on.png", kWhite, 1.45F, 4};
constexpr TabLook kUnselected{"ui_tab_common_off.png", {185, 163, 135}, 1.25F, 8};
constexpr float kLabelMargin = 14;

} // namespace

ClickableButtonSprite* TabBar::addTab(Node* parent, std::string_view title, Point position,
                                      int priority, int tag, int z) {
    const ClickableButtonLabelStyle style{std::string(title), kFontTitle};
    auto* tab = ClickableButtonSprite::create(kUnselected.picture, style, "", priority, true, true);
    tab->setIsCanScale(false);
    tab->setOnBegan({this, [this, tag] {
                         playSound(sounds::kSelection);
                         // Selecting comes first so that the owner's callback already reads the
                         // new tag from getSelectedTag().
                         select(tag);
                         onSelect_(tag);
                     }});
    tabs_.push_back({parent->addChildAt(tab, position, z, tag)});
    // A new tab is drawn unselected whatever its tag, so select() has to follow once the tabs are
    // there.
    draw(tabs_.back(), false);
    return tab;
}

void TabBar::keepClearOfLeft(const Node* tab, float inset) {
    for (Tab& each : tabs_) {
        if (each.button.get() == tab) {
            each.inset = inset;
            draw(each, each.button->getTag() == selectedTag_);
        }
    }
}

void TabBar::select(int tag) {
    selectedTag_ = tag;
    for (const Tab& tab : tabs_) {
        if (tab.button != nullptr) {
            draw(tab, tab.button->getTag() == tag);
            tab.button->setIsCanTouch(tab.button->getTag() != tag);
        }
    }
}

void TabBar::draw(const Tab& tab, bool selected) const {
    ClickableButtonSprite* button = tab.button;
    if (button == nullptr) {
        return;
    }
    const TabLook& look = selected ? kSelected : kUnselected;
    button->updateButtonSpriteBackGroundImage(look.picture);
    button->replaceClickedLabelContent("", look.color, look.labelScale, 1);
    const float width = button->getWidth();
    ExLabelBMFont* label = button->getLabel();
    const float left = std::max(kLabelMargin, tab.inset);
    // Shrinking must come before measuring, since the position uses the drawn width. On a tab 200
    // wide with an inset of 60 the caption gets 200 - 60 - 14 = 126. At that full width its centre
    // moves to 60 + 63 = 123, while a caption 60 wide stays at the middle, 100.
    label->shrinkToFit(width - left - kLabelMargin);
    const float halfCaption = label->getDrawnSize().width / 2;
    button->setLabelPosition(std::max(width / 2, left + halfCaption),
                             button->getHeight() / 2 - look.labelDrop);
}

} // namespace grumbleton
