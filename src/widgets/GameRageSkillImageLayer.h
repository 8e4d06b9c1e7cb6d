#pragma once

#include <cstdint>
#include <vector>

#include "base/ArrayList.h"
#include "widgets/RageSkillSprite.h"

namespace grumbleton {

/// Rage skills in rows of three, of which one is highlighted. It is meant for a scroll view in the
/// middle of the screen, and ignores clicks above and below such a view.
class GameRageSkillImageLayer : public Layer {
public:
    CREATABLE(GameRageSkillImageLayer);
    explicit GameRageSkillImageLayer(const ArrayList<GameRageSkillInfo*>& skills);

    static Size getViewSize() { return {412, winHeight() - 200}; }

    /// The callback is passed the chosen `RageSkillSprite`.
    void registerRageSkillSpriteClickedDelegate(NodeCallback callback) {
        onSelect_ = std::move(callback);
    }
    void setCurrentSelectedRageSpriteHighLight(const RageSkillSprite* selected);

    /// Both are null when there are no skills. An unknown id gives the last picture.
    RageSkillSprite* getFirstCreatedRageSkillSprite() const;
    RageSkillSprite* getSingleRageSkillSpriteByRageSkillID(std::uint16_t id) const;

private:
    void onResponseRageSkillSpriteResponseOnGameRageSkillImageLayer(RageSkillSprite* clicked);

    std::vector<Ref<RageSkillSprite>> sprites_;
    NodeCallback onSelect_;
};

} // namespace grumbleton
