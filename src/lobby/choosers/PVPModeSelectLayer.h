#pragma once

#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class GameUiTip;
class ModeButton;
class PVCPeopleNumberModeSelectLayer;

/// The multiplayer chooser: the practice games in its upper half, the games against people in its
/// lower. It only reports; the owner closes it.
class PVPModeSelectLayer : public DialogLayer {
public:
    /// The owner places the chooser this far to the left.
    static constexpr float kShift = 38;

    CREATABLE(PVPModeSelectLayer);
    /// Without `offersRooms` the five-player room stays locked, however many heroes the player has.
    explicit PVPModeSelectLayer(bool offersRooms);
    bool init() override;

    void registerCurrentLayerClickedResponseDelegate(NodeCallback close, NodeCallback modeChosen,
                                                     NodeCallback tip);
    /// The room of the last button pressed.
    GameRoomMode getCurrentModeType() const { return mode_; }
    PVCPeopleNumberModeSelectLayer* getPVCPeopleNumberModeSelectLayer() const;

    /// Fades out and removes the chooser, with the backdrop of the top bar that holds it.
    void playAnimiateWhenCloseCurrentLayer() override;

    bool onTouchBegan(const Touch& touch) override;

protected:
private:
    void addHeading();
    void showPVCPracticeDojoModeBtnSprite();
    void decideFivePlayerLock(ModeButton& button);
    void addEventBanner();
    bool isOnPanel(Point location) const;

    bool offersRooms_;
    bool leaving_ = false;
    GameRoomMode mode_ = GameRoomMode::None;
    NodeCallback close_;
    NodeCallback modeChosen_;
    NodeCallback tip_;
    WeakRef<Node> rooms_;
    WeakRef<Node> line_;
    WeakRef<Node> eventBanner_;
    WeakRef<GameUiTip> activityTip_;
    WeakRef<PVCPeopleNumberModeSelectLayer> practice_;
    std::vector<WeakRef<ModeButton>> buttons_;
};

} // namespace grumbleton
