#pragma once

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/HeroRecords.h"

namespace grumbleton {

class HeroUpgradeAnimationLayer;

/// Announces the heroes whose level rose in the academy: the shared upgrade animation over a dark
/// layer. Its "next" goes to the owner, who then ends it with `playAnimationIsHaveHeroUpgrade`.
class GameAcademyHeroLevelUpLayer : public DialogLayer {
public:
    CREATABLE(GameAcademyHeroLevelUpLayer);
    GameAcademyHeroLevelUpLayer(ArrayList<GameSingleHeroGotExpInfo> gains, NodeCallback portrait);

    void registerResultLayerNextEvent(NodeCallback next) { next_ = std::move(next); }
    /// Moves the cards aside and removes the layer once they are gone.
    void playAnimationIsHaveHeroUpgrade(Node* sender);
    HeroUpgradeAnimationLayer* getHeroUpgradeAnimationLayer() const { return animation_; }

protected:
    bool onInitDialog() override;

private:
    void onResponseResultLayerEvent(Node* sender);

    ArrayList<GameSingleHeroGotExpInfo> gains_;
    NodeCallback portrait_;
    NodeCallback next_;
    HeroUpgradeAnimationLayer* animation_ = nullptr;
    bool isEnding_ = false;
};

} // namespace grumbleton
