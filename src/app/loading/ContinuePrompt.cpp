/*
 * Plays a strip animation and a label side by side through three stages: appearing, pulsing and
 * disappearing. The strip's "connect" event moves both into the pulsing stage, and the end of its
 * last movement removes the node. The look picks the text colour and the suffix of the movement
 * names, such as "appear_y" for Gold.
 */
#include "app/loading/ContinuePrompt.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr Color kGreenText{100, 218, 56};
constexpr Color kGoldText{255, 184, 62};
constexpr float kLabelScale = 1.65F;

} // namespace

ContinuePrompt::ContinuePrompt(Look look) : movementSuffix_(look == Look::Gold ? "_y" : "") {
    setPosition(winWidth() / 2, 23);
    strip_ = addArmature(this, "ui_game_prompt", {0, 0}, 0, "appear" + movementSuffix_);
    strip_->setFrameEventCallback({this, &ContinuePrompt::onFrameEvent});

    label_ = addLabel(
        this, languageText().getClickScreenContinueLable(), {0, 0},
        {.scale = kLabelScale, .color = look == Look::Gold ? kGoldText : kGreenText, .width = 600});
    label_->setOpacity(0);
    // The label is squashed to a tenth of its height while it fades in, then stretched to 1.1
    // times and settled, in 0.25 seconds.
    label_->runAction(
        sequence(spawn(fadeIn(0.08F), scaleTo(0.08F, kLabelScale, kLabelScale * 0.1F)),
                 scaleTo(0.12F, kLabelScale * 1.1F), scaleTo(0.05F, kLabelScale)));
}

void ContinuePrompt::onFrameEvent(Armature* strip, const std::string& event) {
    if (event == "connect") {
        strip->play("standby" + movementSuffix_);
        label_->runAction(repeatForever(sequence(fadeTo(1, 120), fadeTo(1, 255))));
    }
}

void ContinuePrompt::disappear() {
    // The endless pulse would go on changing the opacity against the fade. Clearing the event
    // callback below likewise keeps a late "connect" from starting the pulse again.
    label_->stopAllActions();
    label_->runAction(fadeTo(0.1F, 0));
    strip_->setFrameEventCallback({});
    strip_->setCompleteCallback({this, [this] { removeFromParent(); }});
    strip_->play("disappear" + movementSuffix_);
}

} // namespace grumbleton
