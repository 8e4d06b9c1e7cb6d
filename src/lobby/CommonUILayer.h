#pragma once

#include <cstdint>

#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "lobby/LobbyEntry.h"

namespace grumbleton {

class MenuButton;
class MoneyShowLayer;
class PlayerPortraitShowLayer;

/// How a large popup falls into place: from how high, and where it raises smoke and stones. The
/// x of each point counts from the middle of the window.
struct DropIn {
    float height;
    Point smoke;
    Point leftStones;
    Point rightStones;
    float smokeScaleY;
    float leftStoneScale;
};

constexpr DropIn kSettingsDropIn{728, {0, 50}, {-359, 607}, {350, 603}, 1, 0.5F};
constexpr DropIn kProfileDropIn{748, {0, 50}, {-364, 540}, {366, 620}, 1, 0.55F};
constexpr DropIn kAchievementsDropIn{758, {0, 45}, {-362, 595}, {338, 590}, 1.3F, 0.6F};

/// The lobby's top bar: the portrait block, the currency counters, settings and mail. It also
/// holds the lobby's popups, prompts and waiting overlay.
class CommonUILayer : public CommonDisplayrLayer {
public:
    CREATABLE(CommonUILayer);
    explicit CommonUILayer(int badgeCount);

    /// Wires the buttons; those that open nothing take their locked look.
    void connect(const LobbyOpeners& openerOf);

    /// Adds a backdrop and lets the popup fall. The closer removes the backdrop.
    void dropIn(Node* popup, const DropIn& fall);
    void showgetCurrentPlayerChestGotAnimation(std::uint8_t kind);

    /// Shows the mail badge while there is new mail.
    void setMainMenuLayerGameBtnBandageVisible();

    /// See lobby/menu/PlayerPortraitShowLayer.h for name, portrait, lordship and boosts.
    PlayerPortraitShowLayer* getPlayerPortraitLayer() const;
    MoneyShowLayer* getPlayerMoneyLayer() const;
    Node* getCommonUILayerTopToolBarSprite() const { return bar_; }
    Node* getSettingEmailBackgroundSprite() const { return buttonHolder_; }

private:
    void addButtons();

    WeakRef<Node> bar_;
    WeakRef<Node> buttonHolder_;
    WeakRef<MenuButton> settingsButton_;
    WeakRef<MenuButton> mailButton_;
    WeakRef<PlayerPortraitShowLayer> portraitBlock_;
    WeakRef<MoneyShowLayer> money_;
};

} // namespace grumbleton
