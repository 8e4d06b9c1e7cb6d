#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class QuickMenu;
class TrustCancelLayer;

/// The quick menu, what its buttons do, and the strip that takes back control from auto-play.
class TableMenu : public TableComponent {
public:
    using TableComponent::TableComponent;

    void createQuickMenu();
    /// The menu and the history tabs are off until the first phase and after the game.
    void setAllButtonOnQuickMenuLayerWetherEnable(bool enabled);
    /// True while they are on.
    bool getIsGameReady() const;
    /// From the moment the menu starts to slide in to the moment it starts to slide out.
    bool isQuickMenuOpen() const { return quickMenuOpen_; }

    /// Leaves the scripted first battle.
    void clickQuit(Node* button);
    void showAutoPlayStrip(bool shown);

private:
    void quit(Node* button);
    void onResponseReplayBtnSpriteClickedEndOnGameLayer(Node* button);
    void seePlayerInfoBtnResponseCallFun();
    void musicBtnResponseCallFun();
    void voiceBtnResponseCallFun();
    void CancleTrustResponseCallFun();
    void onQuickMenuSlid(bool open);

    WeakRef<QuickMenu> quickMenu_;
    WeakRef<TrustCancelLayer> autoPlayStrip_;
    bool quickMenuOpen_ = false;
};

} // namespace grumbleton
