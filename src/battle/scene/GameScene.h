#pragma once

#include <functional>
#include <memory>

#include "base/Property.h"
#include "battle/scene/AnswerRelay.h"
#include "battle/table/GameLayer.h"
#include "data/RunTimeFlags.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "widgets/progress/ProgressScene.h"

namespace grumbleton {

struct GameHerosGotResponse;
struct GameRolesGotResponse;
struct PlayerEnterCertainStatusResponse;
struct YouTobeVideoConfigInfo;

/// The base of every battle scene. It loads the battle's resources, hands the game's notices to the
/// table (BattleNotices.h) and the table's answers to the game host (AnswerRelay), and leads out of
/// the battle. A mode
///
/// - adds to `loadList()` in `init`, and its own notices in `registeServerEvent`, after the base;
/// - starts the host in `InitAllDisplayInterface`, usually through `continueOnLoadingTap`;
/// - in `createGameLayer` calls the base and then `addTable`;
/// - overrides the mode's half of TableHost.
class GameScene : public ProgressScene, public AnswerRelay {
public:
    using ShopFactory = std::function<std::unique_ptr<SpecialCardShop>(GameScene&)>;
    using VideoCallback = Callback<const YouTobeVideoConfigInfo&>;
    using RulePageFactory = std::function<Node*(VideoCallback onVideoChosen)>;

    /// The application supplies the purchases of every battle here. A shop is made when the game
    /// starts, just before the table, and lives as long as the scene.
    static void setShopFactory(ShopFactory factory);
    /// The same for the rule page behind the table's video tab.
    static void setRulePageFactory(RulePageFactory factory);

    ~GameScene() override;
    bool init() override;

    /// Null until the game has started.
    GameLayer* getGameLayer() const { return table_; }
    GameType getGameType() const { return gameType_; }
    PROPERTY(ModeType, ModeType)
    /// Seconds for each answer; 0 or less is no limit.
    PROPERTY(int, AnswerTime)
    /// The local seat has gone on or off auto-play, or has been dying or dead.
    PROPERTY(bool, LocalStatusFlag)

    /// Stops the game host and the delivery of notices, and drops the scene's subscriptions.
    virtual void funcStopGameServer();
    /// Stops the game and opens the main menu.
    void leaveFor(GameDisplayerLayerEnum returnView, std::uint32_t loadingHero = 0);
    /// The same for the screen that the button's tag names.
    void exitGameGoToGuide(Node* button);

    /// Disconnects and offers the way out, once per scene.
    void showPromptMessageDialogLayerWhenPVPGameDisconnected();
    /// The waiting overlay; the one that is showing, if there is one.
    NetTransLayer* showNetTransLayer(Rgba color = NetTransLayer::kUsualColor);

    void setBackGroundMusicVolumeFromLowToHigh();
    void setBackGroundMusicVolumeFromHighToLow();

    bool hasRulePage() const override;
    void onResponseInstructionalVideoPlayBtnClickedEnd(Node* button) override;
    SpecialCardShop* specialCardShop() override { return shop_.get(); }

protected:
    /// `server` may be null; see `setGameServer`.
    GameScene(std::unique_ptr<GameServer> server, ModeType mode, GameType gameType, int answerTime);

    void registeServerEvent() override;
    bool isReadyForNews() const override { return getGameLayer() != nullptr; }
    void loadingDataResource() override;
    /// Logs in if the player is not, then calls `InitAllDisplayInterface` once, whatever comes of
    /// it.
    void loadingResourceFinishedCallBack() override;
    /// Has the loading screen ask for a touch, which removes it and calls `then`.
    void continueOnLoadingTap(Callback<> then);

    virtual void onReceivedBroadcastGameStartEvent(const GameStartGotResponse& message);
    virtual void onReceivedBroadcastRolesEvent(const GameRolesGotResponse& message);
    virtual void onReceivedBroadcastHeroSelectListEvent(const GameHerosGotResponse& message);
    virtual void onReceivedBroadcastPlayerEnterStatusEvent(
        const PlayerEnterCertainStatusResponse& message);

    /// Shows a forced-offline prompt that had to wait for the loading.
    virtual void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                                 GameType gameType);
    /// Creates the table, gives it the special cards that the player holds and adds it. Null when
    /// no table can seat these players.
    GameLayer* addTable(int answerTime, ModeType mode, const GameLayer::Players& players,
                        GameType gameType, const GameBackgroundInfo* background);

private:
    void onAnswerRefused() override { showPromptMessageDialogLayerWhenPVPGameDisconnected(); }
    void onReceivedPlayerInfoEventOnGameScene(const TelegramBase& reply,
                                              const AccountInfo& account);
    void finishLoadingLogin();
    void onReceivedServerNoticePlayerForcedOfflineEvent();
    void showForcedOfflinePrompt(bool outsideAnswers);
    void onResponsePlayerForcedOfflineOKBtnSpriteClickedEnd();
    void onResponseNoBtnClickedInNetworkConnectedFailedDialog();
    void onResponseRuleSubmenuInstructionalVideoClickedOnGameScene(
        const YouTobeVideoConfigInfo& video);
    void fadeMusic(int fromTenths, int toTenths);

    GameType gameType_;
    WeakRef<GameLayer> table_;
    std::unique_ptr<SpecialCardShop> shop_;
    bool forcedOfflinePending_ = false;
    bool disconnectPromptShown_ = false;
};

} // namespace grumbleton
