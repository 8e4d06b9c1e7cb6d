/*
 * Carries a battle from loading through play to the way out. Once the resources are in, the scene
 * logs in if it must and calls `InitAllDisplayInterface`, where a mode starts the host. The host's
 * start notice then makes the shop, binds the players to their seats and calls `createGameLayer`,
 * whose override in the mode builds the table through `addTable`. Until then `table_` is null, and
 * the handlers for roles, heroes and status drop what reaches them.
 */
#include "battle/scene/GameScene.h"
#include "battle/scene/TablePreload.h"

#include "app/AccountImport.h"
#include "app/SceneRouter.h"
#include "app/loading/LoadingLayer.h"
#include "base/Log.h"
#include "battle/scene/BattleNotices.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/EventPresenter.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "data/SceneryTable.h"
#include "foundation/labels/ColorLabelBMFont.h"
#include "net/AccountMessages.h"
#include "net/GameEventMessages.h"
#include "rules/hosts/GameServer.h"

namespace grumbleton {
namespace {

constexpr int kBattleSceneKind = 1;
constexpr const char* kLoginTimer = "login while loading";
constexpr const char* kMusicFadeTimer = "music fade";
// Volumes are counted in whole tenths so that a fade can test for equality and land exactly on its
// end; repeated float steps of 0.1 might miss it.
constexpr int kQuietTenths = 2;
constexpr int kLoudTenths = 10;

GameScene::ShopFactory shopFactory;
GameScene::RulePageFactory rulePageFactory;

LoadList battleLoadList() {
    LoadList list = LoadList::ofPictureList("GameSceneLoadImageResourceNameList");
    list.sounds = {"BGM_LOOP_Battle.mp3"};
    // clang-format off
    list.animations = {
        "ragebar", "playBeerAnimations", "drawline", "effect_Judge", "cardglow",
        "rageskill_animation", "target", "naviAnim", "rummaging", "playStimpackAnimations"};
    list.armatures = {
        "bash", "bash_enhance", "dodge", "dodge_enhance", "hit", "cardeffect_aoe_02_risingdead",
        "cardeffect_aoe_01_earthquake", "gameanimation_fertilewind", "cardeffect_11_blast",
        "gameanimation_rainfolife", "cardeffect_10_counter", "cardeffect_12_charm",
        "cardeffect_17_soothe", "cardeffect_13_clash", "cardeffect_16_enrage",
        "gameanimation_alchemy", "ui_game_prompt", "judge_animation_start", "gameanimation_help",
        "animation_ui_completeprompt"};
    // clang-format on
    return list;
}

/// One id per copy.
CardIds heldSpecialCards() {
    CardIds cards;
    for (const SpecialCardInfo* card : gameData().cards().getAllSpecialCardInfo()) {
        // The copy count becomes repetition: a card held three times goes in three times, and one
        // with a count of 0 is left out.
        for (std::uint32_t copy = 0; copy < card->currentPossessNumber; ++copy) {
            cards.add(static_cast<CardId>(card->getSpecialCardID()));
        }
    }
    return cards;
}

} // namespace

void GameScene::setShopFactory(ShopFactory factory) {
    shopFactory = std::move(factory);
}

void GameScene::setRulePageFactory(RulePageFactory factory) {
    rulePageFactory = std::move(factory);
}

GameScene::GameScene(std::unique_ptr<GameServer> server, ModeType mode, GameType gameType,
                     int answerTime)
    : ProgressScene({.followingBannerZ = kPopupZ, .vipHeroDelay = 0}),
      AnswerRelay(std::move(server)),
      ModeType_(mode),
      AnswerTime_(answerTime),
      gameType_(gameType) {}

GameScene::~GameScene() {
    audio().setEffectsVolume(0.5F);
    audio().end();
}

bool GameScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    gameData().setCurrentGameSceneEnumValue(kBattleSceneKind);
    // Assigns the whole list, so a mode must add its own entries after this `init` has returned;
    // added before, they would be lost.
    loadList() = battleLoadList();
    return true;
}

void GameScene::registeServerEvent() {
    // Starting from an empty set keeps a second call from building on the first. The order below
    // matters too: a later subscription to a message takes the place of an earlier one, so a
    // mode's own must come after this method.
    notices().clear();
    ProgressScene::registeServerEvent();
    routeBattleNotices(*this);
    notices().on(this, &GameScene::onReceivedBroadcastGameStartEvent);
    notices().on(this, &GameScene::onReceivedBroadcastRolesEvent);
    notices().on(this, &GameScene::onReceivedBroadcastHeroSelectListEvent);
    notices().on(this, &GameScene::onReceivedBroadcastPlayerEnterStatusEvent);
    notices().on<GamePlayerForcedOfflineResponse>([this](const GamePlayerForcedOfflineResponse&) {
        onReceivedServerNoticePlayerForcedOfflineEvent();
    });
}

// Loading

void GameScene::loadingDataResource() {
    BaseScene::loadingDataResource();
    gameData().readMessageInfoByPlist();
    // Brings the font in now rather than at the first message.
    ColorLabelBMFont::create("", kFontCaption);
    preloadForTable();
}

void GameScene::loadingResourceFinishedCallBack() {
    // The test runs from left to right, so a player who is already logged in sends no request.
    // When the request fails to go out there is no reply to wait for, and the scene moves on at
    // once.
    if (gameData().getMarkWhetherLoginSucceedFromServerFlag() || !sendLoginRequest()) {
        InitAllDisplayInterface();
        return;
    }
    notices().on<LoginDeviceTeleResponse>([this](const LoginDeviceTeleResponse& reply) {
        onReceivedPlayerInfoEventOnGameScene(reply, reply.account);
    });
    notices().on<GetAccountInfoTeleResponse>([this](const GetAccountInfoTeleResponse& reply) {
        onReceivedPlayerInfoEventOnGameScene(reply,
                                             withLoginOnlyFields(reply.account, playerInfo()));
    });
    // The time limit leads to the same end as a reply, so a silent server can't hold the player on
    // the loading screen.
    scheduleOnce(kLoginTimer, {this, &GameScene::finishLoadingLogin},
                 RequestFrame::kTimeOutSeconds);
}

void GameScene::onReceivedPlayerInfoEventOnGameScene(const TelegramBase& reply,
                                                     const AccountInfo& account) {
    // A failed login changes neither the player's data nor the flags, and the scene goes on all
    // the same. A later scene that still finds the login flag unset sends the request again.
    if (!reply.failed()) {
        updateCurrentPlayerDetailInfoInMemory(account);
        gameData().setMarkWhetherLoginSucceedFromServerFlag(true);
        gameData().setMarkWhetherGotPlayerInfoFromServerFlag(true);
    }
    finishLoadingLogin();
}

void GameScene::finishLoadingLogin() {
    // Both replies and the timer end here. Removing the timer and the two subscriptions first
    // keeps whichever comes second from calling `InitAllDisplayInterface` again.
    unschedule(kLoginTimer);
    notices().remove<LoginDeviceTeleResponse>();
    notices().remove<GetAccountInfoTeleResponse>();
    InitAllDisplayInterface();
}

void GameScene::continueOnLoadingTap(Callback<> then) {
    LoadingLayer* loading = getLoadingLayer();
    if (loading == nullptr) {
        then();
        return;
    }
    loading->showClickScreenContinueLableWhenLoadingFinish();
    const auto proceed = [loading, then] {
        loading->removeFromParent();
        then();
    };
    loading->registerLoadingLayerClickedResponseEventListener({this, proceed});
}

// The game

void GameScene::onReceivedBroadcastGameStartEvent(const GameStartGotResponse& message) {
    if (table_) {
        logWarning("A game was started while another was running");
        return;
    }
    logInfo("the battle begins");
    requests().cancel();
    if (LoadingLayer* loading = getLoadingLayer()) {
        loading->removeFromParent();
    }
    // The shop has to exist before `createGameLayer`, because the table can ask for it through
    // `specialCardShop`, which gives null until this point and whenever no factory is set.
    if (shopFactory) {
        shop_ = shopFactory(*this);
    }
    ArrayList<std::uint16_t> playersBySeat;
    for (const auto& player : message.players) {
        playersBySeat.add(player.playerID);
    }
    gameData().getGameRoomAllPlayerInfoObjectPtr()->bindGameSeats(playersBySeat);
    createGameLayer(getAnswerTime(), getModeType(), message.players, gameType_);
}

void GameScene::onReceivedBroadcastRolesEvent(const GameRolesGotResponse& message) {
    if (table_) {
        table_->opening().updateAllRole(message.roles);
    }
}

void GameScene::onReceivedBroadcastHeroSelectListEvent(const GameHerosGotResponse& message) {
    if (table_) {
        table_->opening().displayHeroSelectInterface(message.heroes, gameType_);
    }
}

void GameScene::onReceivedBroadcastPlayerEnterStatusEvent(
    const PlayerEnterCertainStatusResponse& message) {
    if (!table_) {
        return;
    }
    table_->events().changePlayerStatus(message.m_SeatNumber, message.m_PlayStatusID,
                                        message.otherSeat);
    if (table_->isLocalSeat(message.m_SeatNumber)) {
        // Raised for any status of the local seat, and never lowered here.
        setLocalStatusFlag(true);
    }
}

void GameScene::createGameLayer(int /*answerTime*/, ModeType /*mode*/,
                                const GameLayer::Players& /*players*/, GameType /*gameType*/) {
    if (forcedOfflinePending_) {
        showForcedOfflinePrompt(true);
    }
}

GameLayer* GameScene::addTable(int answerTime, ModeType mode, const GameLayer::Players& players,
                               GameType gameType, const GameBackgroundInfo* background) {
    // `table_` is a weak reference and doesn't keep the table alive; being a child of the scene
    // does.
    table_ = GameLayer::create(this, answerTime, mode, players, gameType, background);
    // The player count was out of range. The disconnect prompt gives the player a way out, and
    // with `table_` null the notices that follow have no effect.
    if (!table_) {
        logError("No table seats {} players", players.size());
        showPromptMessageDialogLayerWhenPVPGameDisconnected();
        return nullptr;
    }
    table_->setExCards(heldSpecialCards());
    return addChild(table_);
}

// Leaving

void GameScene::funcStopGameServer() {
    // A scene without a host still drops its subscriptions. Delivery stops before the host does,
    // so that nothing posted while it stops is handed to a scene on its way out.
    if (GameServer* server = getGameServer()) {
        NotificationQueue::sharedNotificationQueue().stopProcessMessage();
        server->stopGame();
    }
    removeAllObservers();
}

void GameScene::leaveFor(GameDisplayerLayerEnum returnView, std::uint32_t loadingHero) {
    funcStopGameServer();
    leaveBattleFor(returnView, loadingHero);
}

void GameScene::exitGameGoToGuide(Node* button) {
    leaveFor(static_cast<GameDisplayerLayerEnum>(button->getTag()));
}

void GameScene::showPromptMessageDialogLayerWhenPVPGameDisconnected() {
    // `exchange` sets the flag and returns its old value, so the first call goes on and later ones
    // stop here. A refused answer and a table that can't be made both lead here.
    if (std::exchange(disconnectPromptShown_, true)) {
        return;
    }
    disconnectFromServer();
    showNotice(ErrorId::kGameDisconnected,
               {this, &GameScene::onResponseNoBtnClickedInNetworkConnectedFailedDialog});
}

void GameScene::onResponseNoBtnClickedInNetworkConnectedFailedDialog() {
    leaveFor(getModeType() == ModeType::OneVersusOneFree
                 ? GameDisplayerLayerEnum::OneVersusOneChooser
                 : GameDisplayerLayerEnum::MultiplayerChooser);
}

void GameScene::onReceivedServerNoticePlayerForcedOfflineEvent() {
    handleDifferentPlatformLogoutEvent(false);
    // While the pictures are still loading, the prompt is put off until `createGameLayer`. The
    // subscriptions stay in place meanwhile, since the start notice has to arrive for that to
    // happen.
    if (loader().hasLoadedImages()) {
        showForcedOfflinePrompt(false);
    } else {
        forcedOfflinePending_ = true;
    }
}

void GameScene::showForcedOfflinePrompt(bool outsideAnswers) {
    forcedOfflinePending_ = false;
    showNotice(ErrorId::kForcedOffline,
               {this, &GameScene::onResponsePlayerForcedOfflineOKBtnSpriteClickedEnd},
               PromptDialogType::LargeOk)
        ->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(outsideAnswers);
    // From here on no further notice reaches the scene, so the game can't move on under the
    // prompt.
    removeAllObservers();
    disconnectFromServer();
}

void GameScene::onResponsePlayerForcedOfflineOKBtnSpriteClickedEnd() {
    funcStopGameServer();
    returnToLogin();
}

// Odds and ends for the modes

NetTransLayer* GameScene::showNetTransLayer(Rgba color) {
    auto* shown = getChildByTag<NetTransLayer>(NetTransLayer::kTag);
    return shown != nullptr ? shown : NetTransLayer::showOn(this, color);
}

void GameScene::setBackGroundMusicVolumeFromLowToHigh() {
    fadeMusic(kQuietTenths, kLoudTenths);
}

void GameScene::setBackGroundMusicVolumeFromHighToLow() {
    fadeMusic(kLoudTenths, kQuietTenths);
}

// Sets one level and schedules the next, a tenth nearer to the end, 0.1 seconds later. From 2 to
// 10 it sets 0.2, 0.3 and so on up to 1.0: nine levels in about 0.8 seconds. With equal arguments
// it sets the level and schedules nothing, which is how the chain ends.
void GameScene::fadeMusic(int fromTenths, int toTenths) {
    audio().setBackgroundMusicVolume(static_cast<float>(fromTenths) / 10);
    if (fromTenths != toTenths) {
        const int next = fromTenths < toTenths ? fromTenths + 1 : fromTenths - 1;
        const auto fadeOn = [this, next, toTenths] { fadeMusic(next, toTenths); };
        scheduleOnce(kMusicFadeTimer, {this, fadeOn}, 0.1F);
    }
}

bool GameScene::hasRulePage() const {
    return static_cast<bool>(rulePageFactory);
}

void GameScene::onResponseInstructionalVideoPlayBtnClickedEnd(Node* /*button*/) {
    if (rulePageFactory) {
        const VideoCallback play{
            this, &GameScene::onResponseRuleSubmenuInstructionalVideoClickedOnGameScene};
        addChild(rulePageFactory(play), kPopupZ);
    }
}

void GameScene::onResponseRuleSubmenuInstructionalVideoClickedOnGameScene(
    const YouTobeVideoConfigInfo& video) {
    handleYouTubeVideoPlayEvent(video.videoKey, video.highDefinition);
}

} // namespace grumbleton
