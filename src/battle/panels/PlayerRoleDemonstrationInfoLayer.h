#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "model/GameEnums.h"

namespace grumbleton {

/// Explains a role by arrows to the roles that it must defeat or can count on. Any touch closes it.
class PlayerRoleDemonstrationInfoLayer : public DialogLayer {
public:
    CREATABLE(PlayerRoleDemonstrationInfoLayer);
    /// An unknown role gives the frame without a page.
    explicit PlayerRoleDemonstrationInfoLayer(GameRole role);
    bool init() override;

    void onResponseCloseButtonClicked();
    bool onTouchBegan(const Touch& touch) override;

private:
    void showBossDemonstrationLayer();
    void showBouncerDemonstrationLayer();
    void showBadbartenderDemonstrationLayer();
    void showDrunkDemonstrationLayer();
    void removeCurrentLayerFromParent();

    GameRole role_;
    WeakRef<Node> backdrop_;
    WeakRef<Node> content_;
    bool leaving_ = false;
};

} // namespace grumbleton
