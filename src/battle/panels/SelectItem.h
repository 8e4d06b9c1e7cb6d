#pragma once

#include <string>
#include <string_view>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

/// A greyable icon that counts its taps and leaves their meaning to its owner. It always swallows.
/// Only where a touch ends decides whether it was a tap, however far it moved.
class SelectItem : public GraySprite {
public:
    CREATABLE(SelectItem);
    SelectItem(std::string_view picture, int priority);
    /// Without a picture.
    explicit SelectItem(int priority);

    PROPERTY(unsigned, SelectItemClickedTimes)
    PROPERTY(std::string, ImageName)
    /// A tip icon calls back wherever the finger is lifted, and does not count.
    PROPERTY(bool, MarkCurrentSpriteWhetherNeedDisplayTipInfoFlag)

    /// Makes this a tip icon that calls `show` on a press and `hide` when the press ends.
    void setHoldForTip(NodeCallback show, NodeCallback hide);

    void onTouchEnded(const Touch& touch) override;
};

/// A hero on offer.
class HeroSelectIcon : public SelectItem {
public:
    CREATABLE(HeroSelectIcon);
    using SelectItem::SelectItem;

    /// The icon's index in its popup.
    PROPERTY(int, TempId)
    PROPERTY(int, HeroId)
    PROPERTY(int, HeroLv)
    PROPERTY(int, playerHeroMaxBlood)
    PROPERTY(int, playerHeroMaxInitRage)
    PROPERTY(bool, CurrentHeroWhetherCanSelectedFlag)

    /// Shows the selection sparkle, once however often it is called.
    void createParticleSystem();
    void removeParticleSystem();

private:
    WeakRef<Node> particles_;
};

/// A rage skill on offer. It greys by a tint.
class RageAbilityIcon : public SelectItem {
public:
    CREATABLE(RageAbilityIcon);
    using SelectItem::SelectItem;

    PROPERTY(int, TempId)
    PROPERTY(int, RageId)
    PROPERTY(bool, IsOpen, true)
    PROPERTY(bool, IsRageEnhanced)

    void setIsShowGray(bool gray) override;
};

/// Lies over a seat that cannot be aimed at.
class DisTargetIcon : public SelectItem {
public:
    CREATABLE(DisTargetIcon);
    explicit DisTargetIcon(std::string_view picture) : SelectItem(picture, -5) {}

    /// The reasons, as pairs of a title and its text.
    PROPERTY(ArrayList<std::string>, Tip)
};

} // namespace grumbleton
