#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "data/SceneryTable.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// The illustrated pages that explain a rule before or after a story task. Each page is a movement
/// of one armature, whose frame events bring the page's texts, buttons and pictures.
class GameIntroductionInfoLayer : public DialogLayer {
public:
    /// The trigger times.
    static constexpr int kBeforeBattle = 1;
    static constexpr int kAfterBattle = 2;

    CREATABLE(GameIntroductionInfoLayer);
    GameIntroductionInfoLayer(int stage, int task, int triggerTime);
    bool init() override;

    /// Passed the layer, which stays until its owner removes it.
    void registerGameIntroductionInfoLayerOverButtonClickedDelegate(NodeCallback callback) {
        over_ = std::move(callback);
    }

    void onResponsePreviousPageBtnClickedEnd();
    void onResponseNextPageBtnClickedEnd();
    void onResponseGameIntroductionInfoLayerOverBtnClickedEnd();

    /// Empty when no record has the current page.
    std::string getAnimationNameByGameIntroductionInfoLayerPageIndex() const;

private:
    void showPage(int page);
    void onFrameEvent(const std::string& event);
    void handleShowContentTextEvent(const GameIntroductionInfo& record);
    void handleShowButtonEvent(const GameIntroductionInfo& record);
    void handleBoneChangeDisplayEvent(const GameIntroductionInfo& record);

    int triggerTime_;
    int page_ = 0;
    ArrayList<GameIntroductionInfo> records_;
    std::vector<WeakRef<Node>> shownNodes_;
    WeakRef<Armature> armature_;
    NodeCallback over_;
};

} // namespace grumbleton
