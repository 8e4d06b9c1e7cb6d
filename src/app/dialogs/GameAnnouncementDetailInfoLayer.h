#pragma once

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// The current announcement, read from its data file. The owner supplies the backdrop and the
/// pop-in, and closes the dialog from its close callback.
class GameAnnouncementDetailInfoLayer : public DialogLayer {
public:
    CREATABLE(GameAnnouncementDetailInfoLayer);
    GameAnnouncementDetailInfoLayer();

    /// Whether there is an announcement to show.
    static bool exists();

    bool init() override;
    bool onTouchBegan(const Touch&) override { return true; }

    /// Called, with the dialog, by its one button.
    void registerGameAnnouncementDetailInfoLayerCloseBtnClickedEndEventDelegate(
        NodeCallback callback) {
        onClose_ = std::move(callback);
    }
    void playAnimiateWhenCloseGameAnnouncementDetailInfoLayer();

private:
    void addTitle();
    void addContent();
    void closeCurrentLayerFromParent();

    NodeCallback onClose_;
};

} // namespace grumbleton
