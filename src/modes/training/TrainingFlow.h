#pragma once

#include <cstdint>

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class AITrianResultAccount;
struct ClientSendGotAITrainingRoadInfoResponse;
struct ClientSendStartAITrainingGameInfoResponse;

/// The training road in the lobby. It offers `LobbyEntry::AITraining`, the menu's training sign,
/// which opens with the five-seat practice: the chooser fetches the distance first; a training game
/// is paid for with a point of practice energy at its start, is played in `TrainingGameScene`, and
/// comes back to the chooser.
class TrainingFlow : public LobbyFlow {
public:
    explicit TrainingFlow(MainMenuScene& lobby);

    void open();
    void onLoggedInAgain() override;

    AITrianResultAccount* chooser() const { return chooser_.get(); }

private:
    void onRoad(const ClientSendGotAITrainingRoadInfoResponse& reply);
    void onModeChosen(Node* button);
    void sendStart();
    void onStarted(const ClientSendStartAITrainingGameInfoResponse& reply);
    void closeChooser();

    WeakRef<AITrianResultAccount> chooser_;
    int chosenRoom_ = 0;
    /// The number of the start that has not been answered: a start sent again after a lost reply,
    /// even from another tap, is the same one, and the server charges it once. 0 when none.
    std::uint32_t startNumber_ = 0;
    bool isAsking_ = false;
    bool isStarting_ = false;
};

} // namespace grumbleton
