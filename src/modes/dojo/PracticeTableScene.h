#pragma once

#include "battle/scene/GameScene.h"

namespace grumbleton {

/// A game against computer players hosted on the device, at the practice table and without a time
/// limit: the touch that ends the loading starts it to the practice music, and the scene learns
/// the local seat's role when the roles are dealt.
class PracticeTableScene : public GameScene {
public:
    /// The role asked for, GameRoleNone for a random one, and once the roles are dealt the local
    /// seat's.
    GameRole getLocalRole() const { return role_; }

protected:
    PracticeTableScene(std::unique_ptr<GameServer> server, ModeType mode, GameRole role);

    void loadingResourceFinishedCallBack() override { InitAllDisplayInterface(); }
    void InitAllDisplayInterface() override;
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override;
    void onReceivedBroadcastRolesEvent(const GameRolesGotResponse& message) override;

    /// The game is over: the table takes no more answers, the music stops, and a question to
    /// quit is withdrawn, since its YES would leave before the result is settled.
    void closeTable(GameLayer& table);
    /// Asks whether to leave the game that is still on; YES calls `leave`.
    void askToQuit(Callback<> leave);

private:
    void onLoadingTapped();

    GameRole role_;
    WeakRef<PromptMessageDialogLayer> quitQuestion_;
};

} // namespace grumbleton
