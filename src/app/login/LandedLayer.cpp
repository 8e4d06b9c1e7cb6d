/*
 * Leads the player from the update check to a chosen way of logging in. The end of the update
 * brings up the announcement if there is one, then the touch layer with its prompt, and the touch
 * brings up the social buttons and the e-mail panels. Automatic login and the buttons share one
 * exit, which notes the account kind and then calls the scene back, so the scene's callbacks must
 * be registered before the first touch. The panels report their slides, and the social buttons
 * leave or return with them.
 */
#include "app/login/LandedLayer.h"

#include <optional>

#include "app/StoredAccount.h"
#include "app/TavernBackdrop.h"
#include "app/dialogs/GameAnnouncementDetailInfoLayer.h"
#include "app/loading/ContinuePrompt.h"
#include "app/login/EmailPanels.h"
#include "base/Format.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kTouchLayerPriority = -10;
constexpr int kButtonPriority = -132;
constexpr int kVersionText = 4;
constexpr int kLogoZ = 15;
constexpr float kNarrowScale = 0.85F;
constexpr float kSocialDrop = 450;

/// The kind of the stored account, when it can log in without asking.
std::optional<GameLandTypeEnum> automaticLogin() {
    const SettingsStore& store = SettingsStore::shared();
    // A store without the first-login entry counts as a first login, so a new installation gets
    // the buttons.
    if (store.getBoolForKey(AccountKeys::kFirstLogin, true) ||
        store.getBoolForKey(AccountKeys::kLoggedOut)) {
        return std::nullopt;
    }
    const AccountIdentity account = storedAccount();
    if (account.accountType == AccountType::kFacebook) {
        return GameLandTypeEnum::Facebook;
    }
    if (account.accountType == AccountType::kGooglePlus) {
        return GameLandTypeEnum::GooglePlus;
    }
    // An e-mail account without a name falls through to the buttons, as does a stored guest.
    if (account.accountType == AccountType::kEmail && !account.accountName.empty()) {
        return GameLandTypeEnum::Email;
    }
    return std::nullopt;
}

} // namespace

GameLoginTouchLayer::GameLoginTouchLayer() : DialogLayer(kTouchLayerPriority) {}

// A touch before the delay flag is set is dropped, not kept for later: the player has to touch
// again.
bool GameLoginTouchLayer::onTouchBegan(const Touch&) {
    if (getDelayFlag()) {
        onTouch_(this);
    }
    return true;
}

LandedLayer::LandedLayer(ScreenHost& host)
    : updates_(host, *this, {this, &LandedLayer::onUpToDate}) {
    addChild(TavernBackdrop::create());

    logoContainer_ = addChild(Layer::create());
    // There are just two scales. A width of 1100 gives 0.805 and so 0.85, while 1200 gives 0.878
    // and so 1. The e-mail panels hang in this container and shrink with it; the social buttons do
    // not.
    logoContainer_->setScale(winWidth() / 1366 < kNarrowScale ? kNarrowScale : 1);
    addSprite(logoContainer_, "ui_logo_01.png", {winWidth() / 2, 85 + 3 * winHeight() / 4},
              {.scale = 1.25F, .z = kLogoZ});

    versionLabel_ = addLabel(this, "", {winWidth() - 100, 40}, {.scale = 1.5F, .fitWidth = 190});
    showVersion();
    UpdateFlow::createDownloadedDir();
}

void LandedLayer::registerLandedLayerBtnTouchEventListener(NodeCallback startGame,
                                                           Callback<EmailPanel> confirmed) {
    onStartGame_ = std::move(startGame);
    onConfirmed_ = std::move(confirmed);
}

void LandedLayer::showVersion() {
    versionLabel_->setString(labelledText(languageText().getSettingLayerLabelInfo()[kVersionText],
                                          playerInfo().getGameVersionInfo()));
}

void LandedLayer::onUpToDate() {
    // The constructor has already filled the label, but the update may have changed the version.
    showVersion();
    showGameAnnouncementDetailInfoLayer();
}

void LandedLayer::showGameAnnouncementDetailInfoLayer() {
    if (!GameAnnouncementDetailInfoLayer::exists()) {
        showGameTouchInterfaceLayer();
        return;
    }
    Node* backdrop = addChild(ColorLayer::create(Rgba{kBlack, 200}), kPopupZ);
    auto* dialog = addChild(GameAnnouncementDetailInfoLayer::create(), kPopupZ);
    secondaryLayerAppearAnimation(dialog);
    dialog->registerGameAnnouncementDetailInfoLayerCloseBtnClickedEndEventDelegate(
        {backdrop, [this, backdrop, dialog] {
             // The backdrop goes at once, and the touch layer is added without waiting for the
             // dialog's closing animation.
             backdrop->removeFromParent();
             dialog->playAnimiateWhenCloseGameAnnouncementDetailInfoLayer();
             showGameTouchInterfaceLayer();
         }});
}

void LandedLayer::showGameTouchInterfaceLayer() {
    addChild(GameLoginTouchLayer::create(), kPopupZ)
        ->registerGameLoginTouchLayerCloseBtnClickedEndEventDelegate(
            {this, &LandedLayer::onTouchToStart});
    prompt_ = addChild(ContinuePrompt::create(ContinuePrompt::Look::Gold), kPopupZ);
}

void LandedLayer::onTouchToStart(Node* touchLayer) {
    touchLayer->removeFromParent();
    prompt_->disappear();
    if (const std::optional<GameLandTypeEnum> kind = automaticLogin()) {
        // The null button tells the scene that there is none to lock. The buttons below are built
        // in this case too, so they are there if the automatic login fails.
        start(*kind, nullptr);
    }
    createLandedLayerBtnSprite();
}

void LandedLayer::start(GameLandTypeEnum kind, Node* button) {
    // The kind must be set first, because the scene reads it back from this layer to choose the
    // login service.
    accountKind_ = kind;
    onStartGame_(button);
}

void LandedLayer::createLandedLayerBtnSprite() {
    // The scene asks for the buttons again after a timeout or a refusal, and that must not add a
    // second set.
    if (emailPanels_ != nullptr) {
        return;
    }
    createSocialButtons();
    emailPanels_ = logoContainer_->addChild(EmailPanels::create(EmailPanels::Listener{
        .confirmed = {this, [this](EmailPanel panel) { onConfirmed_(panel); }},
        .guestChosen = {this, [this](Node* button) { start(GameLandTypeEnum::Guest, button); }},
        .slid = {this, &LandedLayer::slideSocialButtons},
    }));
    secondaryLayerAppearAnimation(emailPanels_);
}

void LandedLayer::createSocialButtons() {
    struct Service {
        GameLandTypeEnum kind;
        const char* picture;
    };
    socialButtons_ = addChildAt(Layer::create(), {0, -kSocialDrop});
    float y = 335;
    for (const Service service :
         {Service{GameLandTypeEnum::GameCenter, "ui_button_loading_login_gamecenter.png"},
          Service{GameLandTypeEnum::Facebook, "ui_button_loading_login_facebook.png"},
          Service{GameLandTypeEnum::GooglePlus, "ui_button_loading_login_google+.png"}}) {
        Sprite* plate = addSprite(socialButtons_, "ui_frame_login_socialbutton_bg.png", {});
        plate->setPosition(30 + plate->getWidth() / 2, y);
        // Each plate sits its own height plus 20 below the one before: plates 100 high would stand
        // at 335, 215 and 95.
        y -= plate->getHeight() + 20;

        auto* button = ZoomInOutButtonSprite::create(service.picture, kButtonPriority, true, true);
        plate->addChildAt(button, plate->getContentCenter(), 0, static_cast<int>(service.kind));
        button->setOnClick({this, [this, service](Node* sender) { start(service.kind, sender); }});
        // The hidden plate keeps its place in the column, so the visible ones begin at the second
        // position.
        if (service.kind == GameLandTypeEnum::GameCenter) { // No host offers it.
            plate->setVisible(false);
            button->setIsCanTouch(false);
        }
    }
    slideSocialButtons(false);
}

void LandedLayer::slideSocialButtons(bool away) {
    // A slide may start while the last one runs. Stopping that one keeps two moves from pulling at
    // the same node, and the targets are absolute, so any starting height will do. The way back
    // overshoots to 30 and settles at 0.
    socialButtons_->stopAllActions();
    socialButtons_->runAction(away ? moveTo(0.35F, {0, -kSocialDrop})
                                   : sequence(moveTo(0.35F, {0, 30}), moveTo(0.15F, {0, 0})));
}

} // namespace grumbleton
