#pragma once

#include <functional>
#include <vector>

namespace grumbleton::engine {

/// A box of squares on a grid: columns from `left` up to `right` and rows from `top` up to
/// `bottom`, the ends not included.
struct CellBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    bool operator==(const CellBox&) const = default;
};

/// Up to `most` boxes of marked squares within `within`, each at least `leastSide` squares wide
/// and high: the largest first, then the largest of what it left, and so on. They do not overlap.
std::vector<CellBox> largestBoxes(const std::function<bool(int column, int row)>& marked,
                                  const CellBox& within, int most, int leastSide);

} // namespace grumbleton::engine
