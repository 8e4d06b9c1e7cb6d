#pragma once

#include <string>

#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"

namespace grumbleton {

/// The chain of a story's star milestones, the reached ones lit. It only shows them. When it has
/// closed it takes away the top backdrop of its parent, if that is a CommonDisplayrLayer.
class RPGRewardShowLayer : public DialogLayer {
public:
    CREATABLE(RPGRewardShowLayer);
    explicit RPGRewardShowLayer(GameType gameType);
    ~RPGRewardShowLayer() override;
    bool init() override;

    void playAnimiateWhenCloseCurrentLayer() override;

    /// The offset at which a chain of that width shows the point `x` as near the middle of the
    /// view as it can.
    static float offsetShowing(float x, float chainWidth, float viewWidth);

protected:
    void removeThisLayerWhenClickCloseButtonCallBack() override;

private:
    void addHeader();
    void addChain();
    void addFooter();
    void backButtonClickedFunc();

    GameType gameType_;
    std::string armatureFile_;
    bool isLeaving_ = false;
    WeakRef<Node> header_;
    WeakRef<ScrollView> scrollView_;
    WeakRef<Node> backButton_;
    WeakRef<Node> title_;
};

} // namespace grumbleton
