#pragma once

#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

/// The mode dialog's search button, with the gold a search costs at the player's credit on it.
/// It can be pressed only while the defence team is complete.
class Asynchronous3V3SearchButton : public ZoomInOutPlusLabelButtonSprite {
public:
    static constexpr int kPriority = -9;

    static Asynchronous3V3SearchButton* create();
    Asynchronous3V3SearchButton();
    bool init() override;

    /// Shows the price of a search at that credit, then whether the button can be pressed.
    void showSearchOpponentSurplusTimesInfoLabel(std::uint16_t credit, bool isTeamComplete);
    /// In colour, touchable and glowing with a complete team; grey and still without.
    void judgeSearchOpponentBtnSpriteWhetherCanTouch(bool isTeamComplete);

    Sprite* getPricePanel() const { return pricePanel_.get(); }

private:
    WeakRef<Sprite> pricePanel_;
    WeakRef<ParticleSystem> glow_;
};

} // namespace grumbleton
