#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/TabBar.h"
#include "widgets/profile/PlayerImageSelectLayer.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {

class CountBadge;
class PlayerBaseDetailInfoSprite;
class PlayerInfo;

/// The local player's profile dialog: the flag, and tabs for the career, the portraits and the
/// medals. It never talks to the server: choices go to the owner, who reports back.
class PlayerInfoPanel : public DialogLayer {
public:
    using Portraits = PlayerImageSelectLayer::Portraits;

    CREATABLE(PlayerInfoPanel);

    /// The player must outlive the panel.
    PlayerInfoPanel(const PlayerInfo& player, Portraits portraits, int newPortraitCount,
                    int newMedalCount);

    // These two are passed the PlayerPortraitSprite.
    void registClickPortraitTipShowShowLayerDelegate(NodeCallback callback);
    void registClickPortraitEndShowLayerDelegate(NodeCallback callback);
    void registerMedalClickSetDelegateOnPlayerInfoPanel(NodeCallback callback);
    void registerPlayerMedalClickedEndEventDelegate(NodeCallback callback);
    /// For the close button and for a touch outside.
    void registerPlayerInfoPanelLayerCloseBtnClickedEndEventDelegate(NodeCallback callback);
    /// Adds the lordship button; there is none until this is called.
    void registerPlayerLordShipBtnSpriteClickedEndEventDelegate(NodeCallback callback);

    // Each takes a count, or CountBadge::kOneFewer.
    void updateRedCircleLabelOnInfoPanel(int count);
    void updateRedCircleLabelOnInfoPanelWithMedalTab(int count);

    void updatePlayerPortrait(const PortraitInfo& portrait);
    void updateCurrentMedalDisplayerLayerWhenMedalSetIsSucceed();
    void updateCurrentMedalDisplayerLayerWhenMedalSetIsFailure();
    /// Shows the profile afresh, after the server refused a change.
    void updateLocalDisplayLayerWhenDataAbnormal(Portraits portraits, int newPortraitCount);

    /// Null unless the portrait tab is shown.
    PlayerImageSelectLayer* getPlayerImageSelectLayer() const { return picker_; }
    /// Null when ProfileViews has none.
    MedalDisplay* getPlayerMedalInfoContentLayer() const { return medalDisplay_; }

    /// Flies out and removes itself; just before that, `onGone` lets the owner drop its backdrop.
    void playAnimiateWhenCloseCurrentLayer() override;
    void setOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }

private:
    ProfileLayout layout() { return {this, winSize()}; }
    void showPlayerBaseInformation();
    void showPlayerMedalSmallScrollLayer();
    void addTabs(int newPortraitCount, int newMedalCount);
    void onInfoAndPortritSwitchCallBackFunc(int tab);
    void showCareer();
    void showPortraits();
    void showMedals();
    void onCloseButtonClicked();
    void onResponseMedalIsSetWithPlayerInfoPanel(Node* medal) { medalSet_(medal); }

    const PlayerInfo& player_;
    Portraits portraits_;
    TabBar tabs_;
    WeakRef<PlayerBaseDetailInfoSprite> flag_;
    WeakRef<Node> page_;
    WeakRef<PlayerImageSelectLayer> picker_;
    WeakRef<MedalDisplay> medalDisplay_;
    WeakRef<CountBadge> portraitBadge_;
    WeakRef<CountBadge> medalBadge_;
    NodeCallback portraitHint_;
    NodeCallback portraitChosen_;
    NodeCallback medalSet_;
    NodeCallback medalClicked_;
    NodeCallback close_;
    Callback<> onGone_;
    bool leaving_ = false;
};

} // namespace grumbleton
