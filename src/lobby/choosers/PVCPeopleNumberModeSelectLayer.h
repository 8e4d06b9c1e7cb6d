#pragma once

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ModeButton;

/// The choice between the two practice games. It stands alone, or makes up the upper half of the
/// multiplayer chooser. The larger game stays chained until the player owns enough heroes.
class PVCPeopleNumberModeSelectLayer : public Layer {
public:
    CREATABLE(PVCPeopleNumberModeSelectLayer);
    explicit PVCPeopleNumberModeSelectLayer(GameRoomMode preset);

    /// `modeChosen` is passed the chooser, and `tip` its background node.
    void registerCurrentLayerClickedResponseDelegate(NodeCallback modeChosen, NodeCallback tip);
    /// For the chooser that stands alone. From now on it keeps touches from the screen behind it,
    /// and one outside its row of buttons calls `close` with the chooser.
    void registerModeLayerCloseBtnClickedEndEventDelegate(NodeCallback close);

    GameRoomMode getCurrentModeType() const { return mode_; }
    /// What pressing that mode's button does; the tutorial presses the five-player one.
    void chooseMode(GameRoomMode mode);
    Node* getFivePlayersButton() const;
    /// Holds everything, and passes its opacity on.
    Node* getBackgroundNode() const { return background_; }
    /// Particles do not fade with their parent.
    void removeLitParticles();

    void playAnimiateWhenCloseCurrentLayer();

private:
    void showPVCPracticeDojoModeBtnSprite();
    ModeButton* addButton(GameRoomMode mode, const char* picture, std::string_view name, float x);
    void OnResponseCloseModeLayerCallBack() { close_(this); }

    GameRoomMode mode_;
    WeakRef<Node> background_;
    WeakRef<ModeButton> fivePlayers_;
    WeakRef<ModeButton> eightPlayers_;
    NodeCallback modeChosen_;
    NodeCallback tip_;
    NodeCallback close_;
};

} // namespace grumbleton
