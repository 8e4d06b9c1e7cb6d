#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// The zones of the table on which a dragged card can be dropped.
class DropHalos : public TableComponent {
public:
    using TableComponent::TableComponent;

    void displayRageHalo();
    /// For the tutorial: only the rage halo takes the card.
    void displayNomalHaloLocked();
    void removeAllHaloAndReset();
};

} // namespace grumbleton
