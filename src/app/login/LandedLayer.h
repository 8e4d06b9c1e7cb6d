#pragma once

#include "app/login/EmailForm.h"
#include "app/update/UpdateFlow.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class ContinuePrompt;
class EmailPanels;

enum class GameLandTypeEnum { GameCenter = 0, Facebook = 1, GooglePlus = 2, Guest = 3, Email = 4 };

/// The invisible layer of "touch to start". It ignores the first half second.
class GameLoginTouchLayer : public DialogLayer {
public:
    CREATABLE(GameLoginTouchLayer);
    GameLoginTouchLayer();

    void registerGameLoginTouchLayerCloseBtnClickedEndEventDelegate(NodeCallback callback) {
        onTouch_ = std::move(callback);
    }

    bool onTouchBegan(const Touch& touch) override;

private:
    NodeCallback onTouch_;
};

/// What the login scene shows. In order: the update, the announcement, "touch to start", and the
/// ways to log in.
class LandedLayer : public Layer {
public:
    CREATABLE(LandedLayer);
    /// Its prompts go to `host`.
    explicit LandedLayer(ScreenHost& host);

    /// `startGame` gets the pressed button, or null for the automatic login; the account kind has
    /// been set by then. `confirmed` gets the e-mail panel whose button was pressed.
    void registerLandedLayerBtnTouchEventListener(NodeCallback startGame,
                                                  Callback<EmailPanel> confirmed);

    /// Leads on to the announcement.
    UpdateFlow& updates() { return updates_; }
    void showGameAnnouncementDetailInfoLayer();
    void showGameTouchInterfaceLayer();
    /// Does nothing when the buttons are there.
    void createLandedLayerBtnSprite();

    GameLandTypeEnum getPlayerGameLandTypeEnum() const { return accountKind_; }
    void setPlayerGameLandTypeEnum(GameLandTypeEnum kind) { accountKind_ = kind; }
    /// Null before the buttons.
    EmailPanels* getEmailPanels() const { return emailPanels_; }

private:
    void showVersion();
    void onUpToDate();
    void onTouchToStart(Node* touchLayer);
    void createSocialButtons();
    void slideSocialButtons(bool away);
    void start(GameLandTypeEnum kind, Node* button);

    UpdateFlow updates_;
    NodeCallback onStartGame_;
    Callback<EmailPanel> onConfirmed_;
    GameLandTypeEnum accountKind_ = GameLandTypeEnum::Guest;
    WeakRef<Node> logoContainer_;
    WeakRef<Label> versionLabel_;
    WeakRef<ContinuePrompt> prompt_;
    WeakRef<Node> socialButtons_;
    WeakRef<EmailPanels> emailPanels_;
};

} // namespace grumbleton
