#pragma once

#include <string>
#include <string_view>

#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {

/// The look that the small dialogs about money share. Such a dialog only calls back: its creator
/// acts, and closes it with `playAnimiateWhenCloseCurrentLayer`. From then on it is silent.
class PurchaseDialog : public DialogLayer {
public:
    static constexpr int kPanelTag = 1003;
    static constexpr Size kPanelSize{500, 280};

    NineSliceSprite* getPanel() const { return panel_.get(); }

protected:
    using DialogLayer::DialogLayer;

    /// The panel, with a close button in its corner.
    NineSliceSprite* addDialogPanel(Size size, float scale, NodeCallback onCloseButton,
                                    std::string_view picture = "ui_frame_secondpopup_03.png");
    /// A centred title at that height, over a rule `ruleDrop` lower.
    void addTitle(std::string_view text, float y, float ruleDrop, LabelOptions options);
    /// A button in its socket at the foot of the panel, or `lift` above it.
    ClickableButtonSprite* addFootButton(std::string_view picture, float x,
                                         const ClickableButtonLabelStyle& style,
                                         NodeCallback onClick, float lift = 0);
    /// Calls back with the dialog, unless that is closing.
    void report(const NodeCallback& callback);

private:
    WeakRef<NineSliceSprite> panel_;
};

} // namespace grumbleton
