/*
 * Supplies the shared movements of popups and screen changes as action sequences, along with touch
 * blockers and a stack of backdrops. Both ways of closing put a blocker on the popup first, then
 * animate, and remove it last.
 */
#include "foundation/dialogs/Popups.h"

#include <utility>

#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {
namespace {

constexpr Rgba kBackdropColor{kBlack, 200};
constexpr float kCurtainFadeSeconds = 0.27F;
constexpr float kCurtainHoldSeconds = 0.3F;

} // namespace

void secondaryLayerAppearAnimation(Node* popup) {
    // Read before the shrink, so that a popup designed at 1.2 ends at 1.2 and not at 1.
    const float scale = popup->getScale();
    popup->setScale(scale * 0.85F);
    popup->runAction(sequence(easeSineInOut(scaleTo(0.12F, scale * 1.05F)), scaleTo(0.09F, scale)));
}

void closePopup(Node* popup, NodeCallback finish, std::string_view sound) {
    // As a child of the popup, the blocker goes away with it.
    addTouchBlocker(popup, kClosingBlockerPriority);
    if (!sound.empty()) {
        playSound(sound);
    }
    Action last = finish ? call(std::move(finish)) : removeSelf();
    popup->runAction(sequence(easeSineIn(scaleTo(0.15F, 0)), delay(0.05F), std::move(last)));
}

void leaveDroppedInDialog(Node& dialog, bool& leaving, int blockerPriority,
                          const Callback<>& onGone) {
    if (std::exchange(leaving, true)) {
        return;
    }
    addTouchBlocker(&dialog, blockerPriority);
    playSound(sounds::kCloseWindow);
    dialog.runAction(sequence(CommonDisplayrLayer::getSpecifiedLayerDisappearAnimation(),
                              delay(0.05F),
                              call(&dialog,
                                   [&onGone] {
                                       // Held by reference, so a callback set while the dialog is
                                       // leaving still counts. The object passed in must therefore
                                       // live until the animation ends.
                                       if (onGone) {
                                           onGone();
                                       }
                                   }),
                              removeSelf()));
}

DialogLayer* addTouchBlocker(Node* parent, int priority, int z, int tag) {
    return parent->addChild(DialogLayer::create(priority), z, tag);
}

DialogLayer* dropCurtain(Node* parent, NodeCallback whenDark, int tag) {
    DialogLayer* curtain = addTouchBlocker(parent, kCurtainPriority, kPopupZ, tag);
    // The tint provides the hold: the spawn lasts 0.3 seconds while `whenDark` runs at its start.
    // The whole curtain takes 0.27 + 0.3 + 0.27 = 0.84 seconds.
    curtain->runAction(
        sequence(fadeIn(kCurtainFadeSeconds),
                 spawn(tintTo(kCurtainHoldSeconds, kBlack), call(std::move(whenDark))),
                 fadeOut(kCurtainFadeSeconds), removeSelf()));
    return curtain;
}

ColorLayer* BackdropStack::push(Node* parent, int z) {
    // The reference kept here is weak: the backdrop belongs to its parent.
    return backdrops_.emplace_back(parent->addChild(ColorLayer::create(kBackdropColor), z));
}

void BackdropStack::pop() {
    if (!backdrops_.empty()) {
        removeAndForget(backdrops_.back());
        backdrops_.pop_back();
    }
}

} // namespace grumbleton
