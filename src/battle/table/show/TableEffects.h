#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// What cards and skills look and sound like.
class TableEffects : public TableComponent {
public:
    using TableComponent::TableComponent;

    void cardEffectByType(int seat, CARDDETAILTYPE kind, const SeatNumbers& targets, bool enhanced);
    /// Lets the looping effects of an area card fade out.
    void removeAoeCardEffect();
    void removeAoeCardEffectImmediately();
};

} // namespace grumbleton
