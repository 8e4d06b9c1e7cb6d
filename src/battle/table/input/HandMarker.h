#pragma once

#include "battle/table/TableComponent.h"
#include "battle/table/input/Strengthening.h"

namespace grumbleton {

/// Lights the hand cards that can be played.
class HandMarker : public TableComponent {
public:
    using TableComponent::TableComponent;

    void grayOfAll();
    void useableOfAll(Strengthening strengthening);
    void useableAsEffect(CARDDETAILTYPE kind, bool grayFirst, Strengthening strengthening);
    void useableAsSuit(CARDSUIT suit, bool grayFirst, Strengthening strengthening);
    /// Makes this the marking that a saved prompt comes back to, without marking anything now.
    void rememberKind(CARDDETAILTYPE kind);

    /// Whether the local hero has unlocked the strengthened form of the kind.
    bool isCanEnhancement(CARDDETAILTYPE kind) const;
};

} // namespace grumbleton
