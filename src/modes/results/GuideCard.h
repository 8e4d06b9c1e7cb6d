#pragma once

#include <set>

#include "foundation/Engine.h"

namespace grumbleton {

class ExLabelBMFont;
class ZoomInOutButtonSprite;

/// One way to grow stronger, suggested after a defeat. Its button's tag is the view of the main
/// menu that it leads to.
class GuideCard : public Sprite {
public:
    enum class Kind { Academy, Manual, SpecialCards };

    /// The kinds whose screen is part of the game. The application fills it in (game/Wiring.cpp).
    static std::set<Kind>& offered();

    CREATABLE(GuideCard);

    /// `click` is passed the button.
    GuideCard(Kind kind, int priority, NodeCallback click);

    /// Grows from almost nothing to `peakScale`, and settles at `scale`.
    void popIn(float peakScale, float scale);

    /// Dims the card, says that it is locked and takes its button out of use. The owner may add
    /// chains to the button.
    void lock();

    ZoomInOutButtonSprite* getButton() const { return button_; }

private:
    WeakRef<ZoomInOutButtonSprite> button_;
    WeakRef<Sprite> icon_;
    WeakRef<ExLabelBMFont> heading_;
    WeakRef<ExLabelBMFont> text_;
};

/// The cards of a defeat, in a row centred on `center`: the academy, the manual and, while the
/// special cards are open, those. A card whose screen the game lacks is locked. `click` is passed
/// a card's button.
void addGuideCards(Node* board, Point center, int priority, NodeCallback click);

} // namespace grumbleton
