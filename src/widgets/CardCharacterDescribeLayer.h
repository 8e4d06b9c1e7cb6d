#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "foundation/Engine.h"

namespace grumbleton {

class GameRageSkillInfo;
class GeneralCardInfo;
class HeroSkillInfo;

/// Text about a hero, a kind of card or a rage skill, to be put on parchment in a scroll view. It
/// is as wide as the view and at least as high. Each `update...` replaces the whole content; a null
/// record leaves the panel empty.
class CardCharacterDescribeLayer : public Layer {
public:
    static CardCharacterDescribeLayer* create(const GeneralCardInfo* card, bool enhanced);
    static CardCharacterDescribeLayer* create(const GameRageSkillInfo* skill, Size viewSize,
                                              bool enhanced);
    static CardCharacterDescribeLayer* create(std::uint32_t heroId, const std::string& story,
                                              const ArrayList<HeroSkillInfo*>& skills,
                                              Size viewSize);
    /// An empty panel.
    static CardCharacterDescribeLayer* create(Size viewSize);
    explicit CardCharacterDescribeLayer(Size viewSize) : ViewSize_(viewSize) {}

    PROPERTY(Size, ViewSize)

    /// Leaves room at the bottom for buying a hero that the player does not own.
    void updateLayerShowHeroCardContent(std::uint32_t heroId, const std::string& story,
                                        const ArrayList<HeroSkillInfo*>& skills);
    void updateLayerShowGeneralCardContent(const GeneralCardInfo* card, bool enhanced);
    /// Both tell what enhancing the skill brings; only the second shows its colours.
    void updateLayerShowGeneralCardContent(const GameRageSkillInfo* skill);
    void updateLayerRageSkillEnhanceLayerRageSkillInfoContent(const GameRageSkillInfo* skill);

private:
    void clear();
    void growTo(float height);
    Sprite* addHeading(const std::string& text);
    void addCornerTip(Sprite* icon, const std::string& text, float room);
    void showRageSkillText(Node* label);
};

} // namespace grumbleton
