#pragma once

#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "lobby/LobbyFlow.h"
#include "net/TowerMessages.h"

namespace grumbleton {

class GameVarezoProgressInfoLayer;
class VarezoReliveHeroLayer;

/// The tower's sign on the carousel: locked until the story's stars reach the tower's, with the
/// floor the player stands on and the highest ever reached. Behind it, the way into the tower:
/// the progress, the tower screen, the heroes of a run, restarts and revivals. The tower screen is
/// reopened when a tower battle returns.
class TowerFlow : public LobbyFlow {
public:
    explicit TowerFlow(MainMenuScene& lobby);

    void onLoggedInAgain() override;
    void chooseReturnView(GameDisplayerLayerEnum& view) override;

    /// The tower button: the rules on a first visit, then the progress.
    void open();
    GameVarezoProgressInfoLayer* screen() const { return screen_.get(); }

private:
    using ProgressRequest = ClientGotServerGameVarezoPlayerProgressInfoRequest;

    void ask();
    void sendProgress();
    void onProgress(const ClientGotServerGameVarezoPlayerProgressInfoResponse& reply);
    void showScreen();
    void revealScreen(Node* curtain);
    void guideToHeroSlot();
    void dropRebuildCurtain();
    void rebuildScreen(Node* curtain);
    void onBack();
    void leave(Node* curtain);

    void onManual(Node* button);
    void onConfirmHeroes();
    void sendHeroes();
    void onHeroesTaken(const ClientSendServerPlayerSelectedHeroListInfoResponse& reply);

    void onRestart(Node* button);
    void restart();

    void onStart();
    void sendStart();
    void onStarted(const ClientSendStartVarezoGameInfoResponse& reply);
    void enterFloor();

    void onRelive();
    void onReliveChosen(Node* button);
    void onRevived(const ClientSendGameVarezoHeroReliveInfoResponse& reply);

    ProgressRequest::Action action_ = ProgressRequest::Action::Fetch;
    /// A reply rebuilds the open screen.
    bool reopens_ = false;
    bool isAsking_ = false;
    bool revivesAll_ = false;
    ArrayList<SingleGameVarezoHeroInfo> heroes_;
    std::vector<std::string> sheets_;
    WeakRef<GameVarezoProgressInfoLayer> screen_;
    WeakRef<VarezoReliveHeroLayer> relive_;
    PlayerInfo::Subscription purchases_;
};

} // namespace grumbleton
