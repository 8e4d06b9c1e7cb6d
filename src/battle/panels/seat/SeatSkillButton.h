#pragma once

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

class AbillityBtn;

/// The local hero's skill button. It lies in the far corner, so it and its sparkles belong to the
/// panel's parent.
class SeatSkillButton : public SeatPart {
public:
    using SeatPart::SeatPart;

    void drawAbility(std::string_view skillPicture);
    void setAbilityButtonCanTouch(bool available);
    void setAbilityButtonActive(bool inUse);
    void setAbilityButtonHighLight(bool on);
    void remove();

    AbillityBtn* button() const;

private:
    void touchAbilityButton();
    /// `held`: an endless shimmer of soft glows, which holds each pose for two frames.
    void showSparkle(WeakRef<Node>& sparkle, bool on, std::string_view file, bool held = false);

    WeakRef<AbillityBtn> button_;
    WeakRef<Node> click_;
    WeakRef<Node> highlight_;
    WeakRef<Node> inUse_;
};

} // namespace grumbleton
