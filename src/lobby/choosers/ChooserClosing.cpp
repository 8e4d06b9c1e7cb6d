/*
 * Runs the closing of a chooser in two stages: the input block, sound and fades start at once, and
 * a delayed callback then clears the shade and removes the chooser. The caller picks a delay that
 * covers the fades, as nothing here waits for them.
 */
#include "lobby/choosers/ChooserClosing.h"

#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/Popups.h"

namespace grumbleton {

void closeModeChooser(Node& chooser, Node& line, std::initializer_list<Node*> fading,
                      float removeAfter) {
    addTouchBlocker(&chooser, kClosingBlockerPriority);
    playSound(sounds::kCloseWindowSmall);
    for (Node* part : fading) {
        part->runAction(fadeTo(kChooserFadeSeconds, 0));
    }
    line.runAction(
        spawn(fadeTo(kChooserFadeSeconds, 0), scaleTo(kChooserFadeSeconds, kChooserLineScale)));
    chooser.runAfter(removeAfter, {&chooser, [&chooser] {
                                       // The parent has to be looked up before the removal, which
                                       // detaches the chooser from it.
                                       if (auto* topBar = dynamic_cast<CommonDisplayrLayer*>(
                                               chooser.getParent())) {
                                           topBar->deleteBlackBackImageOnCommonLayer();
                                       }
                                       chooser.removeFromParent();
                                   }});
}

} // namespace grumbleton
