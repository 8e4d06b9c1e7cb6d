#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "data/CardTable.h"
#include "foundation/Engine.h"
#include "rules/skills/SkillIDS.h"

// Popups that explain a hero or a card while a finger rests on it. They stand in the middle of the
// screen and take no touches: whoever opens one removes it.

namespace grumbleton {

/// A hero's name and level, and the names and descriptions of some skills.
class GameHeroTipInfoLayer : public Layer {
public:
    /// Left-anchored labels that have no parent yet, from the top down.
    using Lines = std::vector<Node*>;

    CREATABLE(GameHeroTipInfoLayer);
    GameHeroTipInfoLayer(std::uint16_t heroId, std::uint8_t level, ArrayList<SkillIDS> skills);
    bool init() override;

    NineSliceSprite* getBackground() const { return background_.get(); }

    /// The lines' drawn heights, each with `spacing` added.
    static float countTextHeight(const Lines& lines, float spacing);
    /// Adds the lines to a parent of that `height`, starting `top` below its upper edge.
    static void showCardText(Node* parent, const Lines& lines, float top, float x, float spacing,
                             float height);
    /// The hero's name, unless `heroId` is negative, then each skill. A `scale` of 1.4 is the
    /// font's own size.
    static Lines createRageSkillText(float scale, float width, const ArrayList<SkillIDS>& skills,
                                     int heroId, bool enhanced);

protected:
    GameHeroTipInfoLayer() = default;
    NineSliceSprite* addBackground(Size size, float scale);

private:
    std::uint16_t heroId_ = 0;
    std::uint8_t level_ = 0;
    ArrayList<SkillIDS> skills_;
    WeakRef<NineSliceSprite> background_;
};

/// A kind of card: its picture, its name and its rules.
class GameCardTipInfoLayer : public GameHeroTipInfoLayer {
public:
    CREATABLE(GameCardTipInfoLayer);
    /// The enhanced rules and glow are shown only when `showEnhance` and `status` both say so;
    /// they follow the ordinary rules, and then `hint`, which may say how to enhance the card.
    GameCardTipInfoLayer(std::uint16_t kind, GeneralCardEnhanceStatusNeum status, bool isSpecial,
                         bool showEnhance, std::string hint = {});
    bool init() override;

    static CARDDETAILTYPE detailTypeById(CardId id) { return Card(id).getCardDetailType(); }
    /// The kind's name; empty when it has no record.
    static std::string cdNameByTp(std::uint16_t kind);
    /// The title and the rules, the ordinary ones before the enhanced ones. A `scale` of 1.4 is
    /// the font's own size.
    static Lines createCardText(float scale, float width, CARDDETAILTYPE kind,
                                GeneralCardEnhanceStatusNeum status, bool isSpecial);

private:
    CARDDETAILTYPE kind_;
    GeneralCardEnhanceStatusNeum status_;
    bool isSpecial_;
    std::string hint_;
};

} // namespace grumbleton
