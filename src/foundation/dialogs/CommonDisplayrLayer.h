#pragma once

#include <functional>
#include <string>

#include "foundation/dialogs/Popups.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

/// The base layer of the main screens: the waiting overlay, the error prompt, the backdrops behind
/// popups, and the animations with which a large popup drops in and flies out.
class CommonDisplayrLayer : public Layer {
public:
    using WaitingPopupFactory = std::function<Node*(PVPModeSelectRoomType)>;

    CREATABLE(CommonDisplayrLayer);

    void showNetTransLayer();
    void removeNetTransLayer();

    /// The mode that owns the waiting popup of 1v1 matching supplies it here.
    static void setWaitingPopupFactory(WaitingPopupFactory factory);

    /// Null while no factory is set.
    Node* showGame1V1ModePlayerWaittingLayer(PVPModeSelectRoomType roomType);
    void removeCurrentGame1V1ModePlayerWaittingLayer();

    void createBlackBackImageOnCommonLayer(int z) { backdrops_.push(this, z); }
    void deleteBlackBackImageOnCommonLayer() { backdrops_.pop(); }

    /// Replaces the waiting overlay by a prompt over a backdrop. The caller registers the answers,
    /// which close the prompt and delete the backdrop.
    PromptMessageDialogLayer* showErrorPrpmptLayer(std::string_view title,
                                                   const ArrayList<std::string>& lines,
                                                   PromptDialogType type);

    /// For a popup placed 728 points above where it is to rest: it falls, raising smoke and
    /// stones at the given points of its parent. The sound plays now.
    static Action getSpecifiedLayerAppearAnimation(Point smokePoint, Point stonePoint1,
                                                   Point stonePoint2, float smokeScaleX,
                                                   float smokeScaleY, float stoneScale1,
                                                   float stoneScale2);

    /// The caller removes the popup afterwards.
    static Action getSpecifiedLayerDisappearAnimation();

private:
    BackdropStack backdrops_;
};

} // namespace grumbleton
