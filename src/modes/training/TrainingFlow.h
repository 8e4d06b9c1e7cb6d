#pragma once

#include <cstdint>

#include "lobby/LobbyFlow.h"
#include "model/GameEnums.h"

namespace grumbleton {

class AITrianResultAccount;
class PVCResultLayer;
struct ClientSendAITrainingGameOverInfoResponse;
struct ClientSendGotAITrainingRoadInfoResponse;
struct ClientSendStartAITrainingGameInfoResponse;

/// The training road in the lobby. It offers `LobbyEntry::AITraining`, which no control opens:
/// the chooser fetches the distance first; a training game is paid for with a point of practice
/// energy at its start, and its result walks the road on the server, which pays the chests.
class TrainingFlow : public LobbyFlow {
public:
    explicit TrainingFlow(MainMenuScene& lobby);

    void open();
    /// The training game that was started is over.
    void finishGame(bool won);

    AITrianResultAccount* chooser() const { return chooser_.get(); }
    PVCResultLayer* result() const { return result_.get(); }
    /// The room type of the game started, 0 while none is.
    int startedRoom() const { return startedRoom_; }

private:
    void onRoad(const ClientSendGotAITrainingRoadInfoResponse& reply);
    void onModeChosen(Node* button);
    void sendStart();
    void onStarted(const ClientSendStartAITrainingGameInfoResponse& reply);
    void sendResult();
    void onResult(const ClientSendAITrainingGameOverInfoResponse& reply);
    void closeChooser();
    void closeResult();

    WeakRef<AITrianResultAccount> chooser_;
    WeakRef<PVCResultLayer> result_;
    int chosenRoom_ = 0;
    int startedRoom_ = 0;
    bool won_ = false;
    bool isAsking_ = false;
};

} // namespace grumbleton
