#pragma once

#include "base/Property.h"
#include "lobby/LobbyFlow.h"
#include "lobby/LobbySign.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class PVCPeopleNumberModeSelectLayer;
class PVPModeSelectLayer;

/// The carousel's multiplayer sign: the mode's pages on the first visit, then the chooser. What a
/// choice leads to is up to the flows of the modes, which say so in their `onMenuBuilt`.
class MultiplayerFlow : public LobbyFlow {
public:
    using PracticeWiring = Callback<PVCPeopleNumberModeSelectLayer*>;
    using QuickJoin = Callback<GameRoomMode, PVPModeSelectRoomType>;

    explicit MultiplayerFlow(MainMenuScene& lobby);

    /// The sign's lock rule and banner.
    static LobbySign sign();

    /// The room of the last press of the carousel's sign.
    PROPERTY(GameRoomMode, PVPModeGameRoomType, GameRoomMode::None)

    /// Is handed the practice half of each chooser that opens, to register its callbacks.
    void setPracticeWiring(PracticeWiring wiring) { practiceWiring_ = std::move(wiring); }
    /// Is called once the player has chosen a room and has a nickname. Without it the games
    /// against people stay locked.
    void setQuickJoin(QuickJoin quickJoin) { quickJoin_ = std::move(quickJoin); }

    void onResponsePVPMultiplayerBtnClicked();
    void showPVPModeSelectLayer();
    /// Takes the backdrop away too. False when no chooser is open.
    bool closeChooser();

private:
    void onResponsePVPModeSelectLayerModeBtnClickedEnd();

    PracticeWiring practiceWiring_;
    QuickJoin quickJoin_;
    WeakRef<PVPModeSelectLayer> chooser_;
};

} // namespace grumbleton
