#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/RunTimeFlags.h"
#include "lobby/CommonUILayer.h"
#include "lobby/LobbyEntry.h"
#include "lobby/LobbyFlow.h"
#include "lobby/LobbySign.h"
#include "lobby/ModeCarousel.h"
#include "widgets/progress/ProgressScene.h"

namespace grumbleton {

class LobbyCountdowns;
class LobbyDialogs;
class LobbyMotion;
class MainMenuLayer;
class PlayerGuideLayer;

/// How a new main menu reopens a screen. The plain lobby is shown first.
struct ReturnView {
    Callback<> open;
    RPGUnlockGameModeEnum carousel = RPGUnlockGameModeEnum::Story;
    /// Also puts the top bar's overlay and prompts out of sight, until the flow shows it again.
    bool hidesTopBar = false;
};

/// The lobby: a shell of top bar, menu layer and carousel, in which the flows (LobbyFlow.h) run.
/// One is made for every visit. As a ScreenHost it puts popups, backdrops and prompts on the top
/// bar.
class MainMenuScene : public ProgressScene {
public:
    static constexpr const char* kMusic = "BGM_MainTheme.mp3";
    static constexpr int kMenuLayerTag = 1001;
    static constexpr int kTopBarTag = 1005;
    /// The usual z order of the backdrop behind a popup.
    static constexpr int kBackdropZ = 253;

    CREATABLE(MainMenuScene);
    MainMenuScene();
    ~MainMenuScene() override;
    bool init() override;

    // What the flows offer.

    void offer(LobbyEntry entry, NodeCallback open);
    /// What the lobby shows of the entry: its lock rule, padlock tip, badge and banner.
    void offerSign(LobbyEntry entry, LobbySign sign);
    /// A return view that nobody offers gives the plain lobby.
    void offerReturnView(GameDisplayerLayerEnum view, ReturnView reopening);
    /// Complete from `LobbyFlow::onMenuBuilt` on.
    bool isOffered(LobbyEntry entry) const;
    /// Does nothing when no flow offers the entry.
    void open(LobbyEntry entry, Node* sender = nullptr);
    /// `open` for a button; empty when no flow offers the entry.
    NodeCallback opener(LobbyEntry entry) const;
    /// An empty sign when no flow offers one.
    LobbySign sign(LobbyEntry entry) const;

    /// Null when that flow is not part of the game, and while the flows are being made.
    template <class Flow>
    Flow* flow() const {
        for (const std::unique_ptr<LobbyFlow>& candidate : flows_) {
            if (auto* found = dynamic_cast<Flow*>(candidate.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // The parts of the shell. Each is null until the lobby has loaded.

    CommonUILayer* getCommonUILayer() const { return topBar_.get(); }
    MainMenuLayer* getMainMenuLayer() const;
    ModeCarousel* getCarousel() const { return carousel_; }
    /// Adds it to the menu layer.
    void setCarousel(ModeCarousel* carousel);

    /// Which screen is in front; a flow sets it when it opens one and when it closes it.
    PROPERTY(GameDisplayerLayerEnum, CurrentDisplayerLayerEnum, GameDisplayerLayerEnum::Lobby)
    /// The button that `showMainMenuLayer` turns the carousel to; `None` leaves it as it stands.
    PROPERTY(RPGUnlockGameModeEnum, ModeButtonType, RPGUnlockGameModeEnum::Story)

    // Between the lobby and a full screen, which adds itself to the scene under the top bar. The
    // curtain between the two is `dropCurtain(getCommonUILayer(), ...)`.

    /// Brings the plain lobby in, with its music, its animation and the prompts held for it.
    void showMainMenuLayer();
    /// Takes the menu layer, and with it the carousel, off the scene until `showMainMenuLayer`.
    void hideMainMenuLayer();
    /// Slides the bars and buttons in, or out of the window.
    void mainMenuLayerBackSpriteAddAnimate(bool enter);
    /// Puts them back at once, for a full screen that keeps the top bar.
    void switchRPGLayerHandleCommomUILayerMenuToInitialPoint();
    void showlockScreenAnimition(float seconds);
    /// Ends the lock early; does nothing without one.
    void lockScreenAnimitionCompleteAfterCallBack();

    /// Blocks touches, ends every subscription and countdown, stops all sound and chooses the hero
    /// loading screen. The caller then changes the scene (app/SceneRouter.h).
    void prepareToLeave(GameDisplayerLayerEnum returnView);

    // Shared dialogs.

    /// Adds a backdrop and the popup to the top bar and pops it in. The closer removes the
    /// backdrop.
    void showPopup(Node* popup, int backdropZ = kBackdropZ, int tag = kNoTag);
    /// The pages about a mode, for a "?" button.
    void showGamePlayExplainLayer(PVPModeSelectRoomType mode);
    /// Calls `then`: at once when the player has seen the mode's pages, else from their last
    /// button.
    void explainOnFirstVisit(PVPModeSelectRoomType mode, Callback<> then);
    /// Calls `then`: at once when the player has a nickname, else once the server has accepted one.
    void requireNickname(Callback<> then);
    void onResponseLookAnnouncementBtnSpriteClickedEnd();
    /// Asks, then forgets the account and returns to the login screen.
    void onLogOutBtnClickBaseScene();
    /// A notice for the next `showMainMenuLayer`.
    void holdNotice(PromptText text);
    /// A full screen has taken the lobby's place, top bar and all (the room): the lobby's news of
    /// progress waits until it has gone.
    void setLobbyCovered(bool covered) { lobbyCovered_ = covered; }

    /// A forced tutorial step on the top bar. It opens the click gate.
    PlayerGuideLayer* showGuide(const std::string& step, NodeCallback touched);
    /// Whether there was one.
    bool removeGuide();
    bool hasGuide() const;

    // The profile on screen. The currency counters follow it by themselves.

    /// Name, portrait, lordship, boosts and every badge.
    void updatePlayerPortraitShowLayerAndMoneyShowLayer();
    void showCurrentSceneRefreshAnimation();

    RequestManner requestManner() const override { return RequestManner::Lobby; }
    Node* popupParent() override;
    void showGameNetworkWaittingLayer() override;
    void deleteGameNetworkWaittingLayer() override;
    void createBlackBackImageOnCommonLayer(int z) override;
    void deleteBlackBackImageOnCommonLayer() override;
    PromptMessageDialogLayer* showPrompt(std::string_view title,
                                         const ArrayList<std::string>& lines,
                                         PromptDialogType type) override;
    void removeAllObservers() override;
    void updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(std::int64_t leftAt) override;
    void showGameCGAnimationOnMainMenuScene() override { open(LobbyEntry::OpeningComic); }

    /// Calls one of the hooks of LobbyFlow on every flow.
    template <class... Arguments>
    void tellFlows(void (LobbyFlow::*hook)(Arguments...), Arguments... arguments) {
        for (const std::unique_ptr<LobbyFlow>& each : flows_) {
            (each.get()->*hook)(arguments...);
        }
    }

protected:
    void registeServerEvent() override;
    void loadingResourceFinishedCallBack() override;
    void InitAllDisplayInterface() override;

    bool isReadyForNews() const override { return topBar_ != nullptr; }
    bool isNewsHeld() const override { return lobbyCovered_; }
    void onProgressChanged() override;

    void handleTimeOutWhenSendMessageToServer() override;
    void onLoggedInAgain() override;
    void onAccountRefreshed() override;
    void onPromptDismissed() override;

private:
    void afterSetProgressBarFullShowMainMenuLayer();
    void updateDisplayerLayerWhenSceneReplace();
    void showCommonUILayer();
    void showHeldNotices();
    void delayTimeShowMainMeunLayer();

    Ref<CommonUILayer> topBar_;
    bool lobbyCovered_ = false;
    Ref<MainMenuLayer> menuLayer_;
    WeakRef<ModeCarousel> carousel_;
    std::unique_ptr<LobbyMotion> motion_;
    std::unique_ptr<LobbyCountdowns> countdowns_;
    std::unique_ptr<LobbyDialogs> dialogs_;
    std::map<LobbyEntry, NodeCallback> entries_;
    std::map<LobbyEntry, LobbySign> signs_;
    std::map<GameDisplayerLayerEnum, ReturnView> returnViews_;
    std::vector<PromptText> heldNotices_;
    std::vector<std::unique_ptr<LobbyFlow>> flows_;
};

} // namespace grumbleton
