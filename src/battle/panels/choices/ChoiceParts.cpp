/*
 * Adds the dark backdrop and the title band that choice popups share, as children of the popup
 * passed in.
 */
#include "battle/panels/choices/ChoiceParts.h"

#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

EventDialogLayer* addChoiceBackdrop(Node* popup, int alpha) {
    popup->addChild(ColorLayer::create(Rgba{kBlack, alpha}));
    // One step behind the cards' priority, with lower numbers served first as in cocos2d-x, so it
    // gets the touches they leave.
    return popup->addChild(EventDialogLayer::create(kChoiceItemPriority + 1));
}

void addChoiceTitle(Node* popup, std::string_view text, const ChoiceTitle& layout) {
    const float middle = winWidth() / 2;
    const Node* title =
        addLabel(popup, text, {middle, layout.y},
                 {.font = kFontTitle, .scale = layout.scale, .fitWidth = 780, .z = layout.z});

    auto* band = NineSliceSprite::create("ui_background_Scoreboard_Reward.png");
    // The band is sized from the finished label: a title 300 wide with a margin of 200 gives 500.
    band->setContentSize({title->getWidth() + layout.bandMargin, band->getHeight()});
    band->setScaleY(0.48F);
    popup->addChildAt(band, {middle, layout.y}, layout.z - 1);
}

} // namespace grumbleton
