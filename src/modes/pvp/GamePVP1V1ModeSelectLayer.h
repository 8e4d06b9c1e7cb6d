#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class GameUiTip;
class ModeButton;

/// The 1v1 chooser: the free game, which opens with enough heroes, and the rank game, which stays
/// chained. It only records the choice and calls its owner back.
class GamePVP1V1ModeSelectLayer : public DialogLayer {
public:
    CREATABLE(GamePVP1V1ModeSelectLayer);
    GamePVP1V1ModeSelectLayer();
    bool init() override;

    /// `close` and `chosen` are passed the chooser, `tip` its content node.
    void registerCurrentLayerClickedResponseDelegate(NodeCallback close, NodeCallback chosen,
                                                     NodeCallback tip);
    void registerModeLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        close_ = std::move(close);
    }
    /// The room type of the button pressed: free or rank.
    PVPModeSelectRoomType getCurrentModeType() const { return type_; }

    void playAnimiateWhenCloseCurrentLayer() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    ModeButton* addModeButton(PVPModeSelectRoomType type, const char* picture,
                              std::string_view name, float x);
    void decideFreeLock(ModeButton& button);
    void addEventBanner();

    PVPModeSelectRoomType type_ = PVPModeSelectRoomType::None;
    bool leaving_ = false;
    NodeCallback close_;
    NodeCallback chosen_;
    NodeCallback tip_;
    WeakRef<Node> content_;
    WeakRef<Node> line_;
    WeakRef<ModeButton> free_;
    WeakRef<ModeButton> rank_;
    WeakRef<Node> banner_;
    WeakRef<GameUiTip> activityTip_;
};

} // namespace grumbleton
