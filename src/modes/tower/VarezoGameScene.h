#pragma once

#include <cstdint>
#include <optional>

#include "battle/scene/GameScene.h"
#include "data/TowerTable.h"
#include "model/TowerRecords.h"
#include "modes/tower/TowerVisit.h"
#include "rules/hosts/GameServer.h"

namespace grumbleton {

class GameVarezoSelfHeroSprite;
class PVCVarezoResultLayer;
struct ClientSendServerPlayerSelectedHeroIDInfoResponse;
struct ClientSendServerRemoteVarezoGameOverInfoResponse;
struct LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse;
struct LocalServerSendClientVarezoGameOverInfoResponse;

/// The tower's battle: floor after floor in one scene, each a duel of a tower hero against the
/// floor's boss on the device. The hero goes to the server before it goes to the rules, the end of
/// a floor is reported with the hero's life and the supply taken, and the server's settlement is
/// shown on the floor's result. Leaving returns to the tower screen.
class VarezoGameScene : public GameScene {
public:
    using Heroes = ArrayList<GamePagodoSelfHeroInfo>;

    CREATABLE(VarezoGameScene);
    /// `bossIds` in floor order; `floorIndex` from 0.
    VarezoGameScene(GameServer::Ids bossIds, Heroes heroes, std::uint8_t floorIndex);
    /// The climb of a run as the server gave it: its bosses, its heroes, the floor to play next.
    static VarezoGameScene* createFor(const GameVarezoProgressInfo& progress);
    /// Reports a floor that was left with a hero in the fight.
    ~VarezoGameScene() override;
    bool init() override;

    void answer(const PlayerAnswer& answer) override;
    void onQuitRequested(Node* /*button*/) override { askToQuit(); }

    int getPapadoGameCurrentFloorValue() const override { return visit_.floorIndex(); }

private:
    void registeServerEvent() override;
    void loadingResourceFinishedCallBack() override { InitAllDisplayInterface(); }
    void InitAllDisplayInterface() override;
    void onResponseLoadingLayerClickedEndEvent();
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override;
    void onReceivedBroadcastHeroSelectListEvent(const GameHerosGotResponse& message) override;
    void addFloorPanel(GameLayer* table);
    void addHeroColumn(GameLayer* table);

    void sendHeroIn();
    void onHeroSentIn(const ClientSendServerPlayerSelectedHeroIDInfoResponse& reply);
    void onFloorOver(const LocalServerSendClientVarezoGameOverInfoResponse& message);
    void onRecovery(const LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse& message);
    void onSupplyChosen(Node* item);
    void sendReport();
    void onSettled(const ClientSendServerRemoteVarezoGameOverInfoResponse& settlement);
    void showResult();
    void onResponseHeroLevelUpProtraitClickedEnd(Node* card);

    void onNextFloor();
    void climbInTheDark(Node* curtain);
    void askToQuit();
    void leave();
    void leaveFromResult(Node* result);

    GameServer::Ids bossIds_;
    Heroes heroes_;
    TowerVisit visit_;
    std::optional<std::uint16_t> pendingHero_;
    std::vector<WeakRef<GameVarezoSelfHeroSprite>> heroSprites_;
    WeakRef<PVCVarezoResultLayer> result_;
};

} // namespace grumbleton
