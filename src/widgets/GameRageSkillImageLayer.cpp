/*
 * Lays out a picture for each rage skill that has one, in a grid filled from the top left, and
 * keeps track of which is lit. The constructor places the sprites, ties their clicks to this layer
 * and lights the first without calling the selection callback. A later click is checked against
 * the visible part of the screen before it moves the highlight and is passed on.
 */
#include "widgets/GameRageSkillImageLayer.h"

#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr std::size_t kColumns = 3;

} // namespace

GameRageSkillImageLayer::GameRageSkillImageLayer(const ArrayList<GameRageSkillInfo*>& skills) {
    setContentSize({getViewSize().width, getViewSize().height * 1.5F});
    for (const GameRageSkillInfo* skill : skills) {
        RageSkillSprite* sprite = RageSkillSprite::create(skill);
        if (sprite == nullptr) {
            continue;
        }
        // The place comes from the number of sprites made so far, not from the skill's index, so a
        // skill without a picture leaves no gap.
        const std::size_t row = sprites_.size() / kColumns;
        const std::size_t column = sprites_.size() % kColumns;
        // For sprites 100 by 100 the columns stand at x 70, 200 and 330, and each row is 160 below
        // the last.
        const Point position{
            20 + sprite->getWidth() * (0.5F + 1.3F * static_cast<float>(column)),
            getHeight() + 18 - sprite->getHeight() * (1 + 1.6F * static_cast<float>(row))};
        sprite->setOnClick({this, [this, sprite] {
                                onResponseRageSkillSpriteResponseOnGameRageSkillImageLayer(sprite);
                            }});
        sprites_.emplace_back(addNode(this, sprite, position, {.scale = 1.02F}));
    }
    setCurrentSelectedRageSpriteHighLight(getFirstCreatedRageSkillSprite());
}

void GameRageSkillImageLayer::setCurrentSelectedRageSpriteHighLight(
    const RageSkillSprite* selected) {
    // Sprites are compared by address, so null turns off all highlights.
    for (const Ref<RageSkillSprite>& sprite : sprites_) {
        sprite->setRageSkillSpriteHighLight(sprite.get() == selected);
    }
}

RageSkillSprite* GameRageSkillImageLayer::getFirstCreatedRageSkillSprite() const {
    return sprites_.empty() ? nullptr : sprites_.front().get();
}

RageSkillSprite* GameRageSkillImageLayer::getSingleRageSkillSpriteByRageSkillID(
    std::uint16_t id) const {
    for (const Ref<RageSkillSprite>& sprite : sprites_) {
        if (sprite->getRageSkillID() == id) {
            return sprite.get();
        }
    }
    return sprites_.empty() ? nullptr : sprites_.back().get();
}

void GameRageSkillImageLayer::onResponseRageSkillSpriteResponseOnGameRageSkillImageLayer(
    RageSkillSprite* clicked) {
    // The layer is taller than its view, so a sprite scrolled out of sight can still be hit. With
    // a window 960 high, `reach` is 380 and clicks count from y 73 to y 827.
    const float fromMiddle = clicked->getCurrentClickedPointCoordinate().y - winHeight() / 2;
    const float reach = getViewSize().height / 2;
    if (fromMiddle >= -reach - 27 && fromMiddle <= reach - 33) {
        playSound(sounds::kSelection);
        setCurrentSelectedRageSpriteHighLight(clicked);
        onSelect_(clicked);
    }
}

} // namespace grumbleton
