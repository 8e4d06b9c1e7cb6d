#pragma once

#include "battle/scene/GameScene.h"
#include "model/Asynchronous3V3Records.h"
#include "modes/threev3/ThreeV3Fight.h"

namespace grumbleton {

class Asynchronous3V3ResultLayer;
struct ClientAsynchronous3V3SGameOverInfoResponse;
struct LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse;
struct ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse;

/// A 3v3 fight on the device: the player's team against another player's stored team, all played
/// by the computer but the player's middle hero. The end goes to the server once, and its
/// settlement to the profile; a fight that is left before its end is given up.
class Asynchronous3V3GameScene : public GameScene {
public:
    CREATABLE(Asynchronous3V3GameScene);
    static constexpr int kPlayerTipTag = 100;

    Asynchronous3V3GameScene(Game3V3ModeSelfPlayerInfo own,
                             Game3V3ModeCounterpartPlayerInfo opponent);
    ~Asynchronous3V3GameScene() override;
    bool init() override;

    /// The hero of that slot of one team; an empty entry when there is none.
    Game3V3ModeSingleHeroInfo getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(std::uint8_t slot,
                                                                                bool ownSide) const;
    const ThreeV3Fight& fight() const { return fight_; }

    void onQuitRequested(Node* button) override;
    void onBattleClockRanOut() override { handleAsynchronous3V3GameTimeOutEvent(); }
    void updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(std::int64_t leftAt) override;

private:
    void registeServerEvent() override;
    void loadingResourceFinishedCallBack() override { InitAllDisplayInterface(); }
    void InitAllDisplayInterface() override;
    void onResponseLoadingLayerClickedEndEvent();
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override;
    struct PanelsPlace {
        Point opponent; ///< The opponent's panel; the own one is below it.
        float scale = 1;
    };
    void addPlayerPanels(GameLayer& table);
    PanelsPlace placePanels(const GameLayer& table) const;
    void show3v3PlayerGameInfoTips(bool ownSide);
    void remove3v3PlayerInfoTips();

    void onResponseLocalServerNoticeClientAsynchronous3V3GameOverInfoResponse(
        const LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse& message);
    void onServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse(
        const ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse& message);
    void handleAsynchronous3V3GameTimeOutEvent();
    void sendReport(const ClientAsynchronous3V3SGameOverInfoRequest& report);
    void onResponseClientAsynchronous3V3SGameOverInfoResponse(
        const ClientAsynchronous3V3SGameOverInfoResponse& settlement);
    /// A hero's card in the result's experience: opens that hero's page.
    void onResponseHeroLevelUpProtraitClickedEnd(Node* portrait);
    void leave();

    Game3V3ModeSelfPlayerInfo own_;
    Game3V3ModeCounterpartPlayerInfo opponent_;
    ThreeV3Fight fight_;
    WeakRef<PromptMessageDialogLayer> quitQuestion_;
    WeakRef<Asynchronous3V3ResultLayer> board_;
};

} // namespace grumbleton
