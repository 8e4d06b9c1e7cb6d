#pragma once

#include <memory>
#include <string>

#include "base/ArrayList.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "model/GameRewardSpriteInfo.h"

namespace grumbleton {

/// Rewards that drop, bounce and fly to their places in the top bar. They must already be in the
/// profile; the currency counters wait for the first coin or diamond to arrive. The layer takes no
/// touches, and removes itself after ten seconds for each reward.
class GameRewardAnimationLayer : public CommonDisplayrLayer {
public:
    static constexpr int kZ = 65535;

    CREATABLE(GameRewardAnimationLayer);
    /// A kind that has no picture shows nothing, but keeps its place in the row.
    explicit GameRewardAnimationLayer(ArrayList<GameRewardSpriteInfo> rewards);
    bool init() override;

    /// Called when the first picture of a gold or diamond reward arrives.
    void setOnMoneyArrived(NodeCallback callback) { onMoney_ = std::move(callback); }
    /// The same for experience, unless that reward on top of the profile's would reach a new level.
    void setOnExperienceArrived(NodeCallback callback) { onExperience_ = std::move(callback); }

    /// Where the reward at `index` lands before it is scattered: the rewards form a centred row.
    float getCurrentRewardSpritePosition(const Node* picture, int index) const;

    void cleanup() override;

private:
    struct Flight;

    static Flight flightOf(const GameRewardSpriteInfo& reward);
    void launch(const Flight& flight, int index, NodeCallback refresh);
    void arrive(Node* picture, const Flight& flight);
    NodeCallback refreshFor(const GameRewardSpriteInfo& reward);
    void updateCurrentGamePlayerGoldAndDiamondAnimation();
    void updateCurrentGamePlayerExpAndLevel() { onExperience_(this); }
    void deleteCurrentGameRewardAnimationLayer() { removeFromParent(); }

    ArrayList<GameRewardSpriteInfo> rewards_;
    /// How long the next picture waits before it moves.
    float stagger_ = 0;
    NodeCallback onMoney_;
    NodeCallback onExperience_;
    std::shared_ptr<void> counterHold_;
};

} // namespace grumbleton
