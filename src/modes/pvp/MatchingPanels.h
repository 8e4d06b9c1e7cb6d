#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ClickableButtonSprite;
class ExLabelBMFont;

/// The panel while the server looks for a 1v1 opponent: the title, a searching line with blinking
/// dots, a swinging compass, the mode's picture and a cancel button. Its owner removes it.
class Game1V1ModePlayerWaittingLayer : public DialogLayer {
public:
    CREATABLE(Game1V1ModePlayerWaittingLayer);
    explicit Game1V1ModePlayerWaittingLayer(PVPModeSelectRoomType roomType);

    /// Called with the panel once the cancel animation has run.
    void registerCancelButtonClickedDelegate(NodeCallback cancel) { cancel_ = std::move(cancel); }

private:
    bool onInitDialog() override;
    void onResponseCancelButtonClicked();

    PVPModeSelectRoomType roomType_;
    NodeCallback cancel_;
};

/// The panel while an auto-matched room fills up: a bar in one segment per seat, the count, and a
/// cancel button that does nothing while the room is full.
class GamePVPCustomModeMatchingLayer : public DialogLayer {
public:
    CREATABLE(GamePVPCustomModeMatchingLayer);
    /// For the five- and seven-player rooms.
    GamePVPCustomModeMatchingLayer(GameRoomMode mode, int joined);

    void playersJoinInRoom(int joined);
    void playerExitFromRoom(int joined);
    void registerCancelButtonClickedDelegate(NodeCallback cancel) { cancel_ = std::move(cancel); }
    /// The owner's way to close it.
    void removeThisLayerWhenClickCancelButtonCallBack();

    int getJoined() const { return joined_; }
    int getTotal() const { return total_; }
    float getPercentage() const { return percentage_; }

private:
    bool onInitDialog() override;
    void showCount(int joined);
    void setCancelEnabled(bool enabled);

    GameRoomMode mode_;
    int total_;
    int joined_;
    float percentage_ = 0;
    bool closing_ = false;
    NodeCallback cancel_;
    WeakRef<engine::ProgressTimer> bar_;
    WeakRef<Label> count_;
    WeakRef<ClickableButtonSprite> cancelButton_;
};

} // namespace grumbleton
