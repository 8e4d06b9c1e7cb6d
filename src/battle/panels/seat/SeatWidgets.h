#pragma once

#include "battle/BattleTypes.h"
#include "battle/panels/SelectItem.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

// The small touchable pictures of a seat panel.

namespace grumbleton {

/// The portrait. A touch that stays on it clicks; one that leaves it reports that once, and counts
/// as the chat gesture if it goes straight down.
class HeroImage : public ZoomInOutButtonSprite {
public:
    CREATABLE(HeroImage);
    explicit HeroImage(std::string_view picture)
        : ZoomInOutButtonSprite(picture, 1, false, false) {}

    void setOnChat(NodeCallback callback) { chat_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    NodeCallback chat_;
    bool touched_ = false;
    bool movedOutDone_ = false;
    bool strayed_ = false;
};

/// The hero-skill button. It reports a long press at once while inactive, otherwise after a short
/// hold, and a click wherever the finger is lifted.
class AbillityBtn : public ZoomInOutButtonSprite {
public:
    CREATABLE(AbillityBtn);
    explicit AbillityBtn(std::string_view picture)
        : ZoomInOutButtonSprite(picture, 1, false, false) {}

    PROPERTY(bool, IsActived)

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& /*touch*/) override { inMove_ = true; }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
};

/// The role marker, which tells its owner where the finger goes.
class RoleButton : public TouchSprite {
public:
    CREATABLE(RoleButton);
    using TouchSprite::TouchSprite;

    /// Moves are reported even while the marker cannot be touched.
    void setOnDrag(Callback<Point> moved, Callback<Point> ended);

    void onTouchMoved(const Touch& touch) override { dragged_(touch.getLocation()); }
    void onTouchEnded(const Touch& touch) override;

private:
    Callback<Point> dragged_;
    Callback<Point> released_;
};

/// A 3v3 seat's fire marker.
class Fire3v3Button : public ZoomInOutButtonSprite {
public:
    CREATABLE(Fire3v3Button);
    Fire3v3Button(std::string_view picture, int priority, bool releaseInsideOnly)
        : ZoomInOutButtonSprite(picture, priority, releaseInsideOnly, false) {}

    PROPERTY(int, mySeat)
    /// Whether the fire is on this seat.
    PROPERTY(bool, isshow)
};

class RageIcon : public SelectItem {
public:
    CREATABLE(RageIcon);
    explicit RageIcon(std::string_view picture) : SelectItem(picture, -2) {}

    PROPERTY(std::uint16_t, RageSkillId)
    PROPERTY(bool, IsEnh)
};

class Equipment : public SelectItem {
public:
    CREATABLE(Equipment);
    explicit Equipment(std::string_view picture) : SelectItem(picture, -1) {}

    PROPERTY(CardId, CardId)
};

/// Adrenaline: flames that show only within the shape of a picture.
class ExPower : public Node {
public:
    CREATABLE(ExPower);
    explicit ExPower(std::string_view picture);
};

} // namespace grumbleton
