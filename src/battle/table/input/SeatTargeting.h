#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// Highlights the seats that can be aimed at, and says why the others cannot.
class SeatTargeting : public TableComponent {
public:
    using TableComponent::TableComponent;

    const ArrayList<HeroLayer*>& selectableTargets() const { return selectable_; }
    void targetCancel();

private:
    ArrayList<HeroLayer*> selectable_;
};

} // namespace grumbleton
