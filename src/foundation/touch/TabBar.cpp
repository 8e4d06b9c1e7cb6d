#include "foundation/touch/TabBar.h"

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

void draw(ClickableButtonSprite& tab, const TabLook& look) {
    tab.updateButtonSpriteBackGroundImage(look.picture);
    tab.replaceClickedLabelContent("", look.color, look.labelScale, 1);
    tab.setLabelPosition(tab.getWidth() / 2, tab.getHeight() / 2 - look.labelDrop);
}

} // namespace

ClickableButtonSprite* TabBar::addTab(Node* parent, std::string_view title, Point position,
                                      int priority, int tag, int z) {
    const ClickableButtonLabelStyle style{std::string(title), kFontTitle};
    auto* tab = ClickableButtonSprite::create(kUnselected.picture, style, "", priority, true, true);
    tab->setIsCanScale(false);
    tab->getLabel()->shrinkToFit(tab->getWidth() - 2 * kLabelMargin);
    tab->setOnBegan({this, [this, tag] {
                         playSound(sounds::kSelection);
                         select(tag);
                         onSelect_(tag);
                     }});
    draw(*tab, kUnselected);
    return tabs_.emplace_back(parent->addChildAt(tab, position, z, tag));
}

void TabBar::select(int tag) {
    selectedTag_ = tag;
    for (ClickableButtonSprite* tab : tabs_) {
        if (tab != nullptr) {
            draw(*tab, tab->getTag() == tag ? kSelected : kUnselected);
            tab->setIsCanTouch(tab->getTag() != tag);
        }
    }
}

} // namespace grumbleton
