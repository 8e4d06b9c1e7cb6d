#pragma once

#include <string>
#include <string_view>

#include "foundation/Engine.h"

// How every choice of a battle is made: a first tap shows what an icon is, and a second tap on the
// same icon takes it.

namespace grumbleton {

/// Forgets the taps on all other icons, and tells whether the tap that `tapped` has just counted
/// is its second in a row.
template <class Icons, class Icon>
bool isSecondTap(const Icons& icons, Icon* tapped) {
    for (Icon* icon : icons) {
        if (icon != tapped) {
            icon->setSelectItemClickedTimes(0);
        }
    }
    return tapped->getSelectItemClickedTimes() >= 2;
}

/// The strip at the bottom of the window that asks for the second tap. It starts unseen.
class ChoiceHint : public Node {
public:
    static ChoiceHint* addTo(Node* popup, std::string_view text);
    explicit ChoiceHint(std::string_view text);

    void setText(std::string_view text);
    void popIn();
    /// Nothing unless it is showing.
    void fadeAway();
    bool isShowing() const { return showing_; }

private:
    WeakRef<Armature> strip_;
    WeakRef<Label> label_;
    bool showing_ = false;
};

/// The sparkling outline round the icon that a second tap would take.
class FocusSparkle {
public:
    /// Makes it beside the icon, in the icon's parent, or moves it there.
    void moveTo(Node* icon, std::string_view file, int z, float scale);
    void remove();

private:
    WeakRef<Node> particles_;
};

} // namespace grumbleton
