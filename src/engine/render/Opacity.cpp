/*
 * Finds the largest boxes of marked squares on a grid, one after another. largestBoxes asks the
 * caller's test once for each square and keeps the answers in a grid of its own; each round then
 * finds the largest box left, wipes its squares and stores it, until there are enough or none is
 * large enough. The grid counts from nought at the corner of `within`, so a box is moved back to
 * the caller's columns and rows as it is stored.
 */
#include "engine/render/Opacity.h"

#include <algorithm>

namespace grumbleton::engine {

namespace {

/// The largest box of marked squares of the grid, each side at least `leastSide`; empty if none.
CellBox largestBox(const std::vector<char>& grid, int columns, int rows, int leastSide) {
    // Row by row, how many marked squares stand above each, and the largest rectangle under that
    // outline found with a stack of rising heights.
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1);
    std::vector<int> rising;
    CellBox best;
    long bestArea = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto at = static_cast<std::size_t>(column);
            heights[at] =
                grid[static_cast<std::size_t>(row) * columns + column] != 0 ? heights[at] + 1 : 0;
        }
        rising.clear();
        // One step past the last column: its height of nought closes the rectangles that reach the
        // right edge.
        for (int column = 0; column <= columns; ++column) {
            const int height = heights[static_cast<std::size_t>(column)]; // 0 past the end.
            // A column ends every rectangle at least as tall as itself. With heights 2, 3, 1 the
            // third column closes 3 by 1, starting at column 1, then 2 by 2, starting at column 0.
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int tall = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const int width = column - left;
                const long area = static_cast<long>(tall) * width;
                if (tall >= leastSide && width >= leastSide && area > bestArea) {
                    bestArea = area;
                    best = {left, row + 1 - tall, column, row + 1};
                }
            }
            rising.push_back(column);
        }
    }
    return best;
}

} // namespace

std::vector<CellBox> largestBoxes(const std::function<bool(int column, int row)>& marked,
                                  const CellBox& within, int most, int leastSide) {
    std::vector<CellBox> boxes;
    if (within.isEmpty() || within.width() < leastSide || within.height() < leastSide) {
        return boxes;
    }
    const int columns = within.width();
    const int rows = within.height();
    std::vector<char> grid(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid[static_cast<std::size_t>(row) * columns + column] =
                marked(within.left + column, within.top + row) ? 1 : 0;
        }
    }
    while (static_cast<int>(boxes.size()) < most) {
        const CellBox box = largestBox(grid, columns, rows, leastSide);
        if (box.isEmpty()) {
            break;
        }
        // Wiping the squares is what keeps the next box from overlapping this one.
        for (int row = box.top; row < box.bottom; ++row) {
            std::fill_n(grid.begin() + static_cast<std::ptrdiff_t>(row) * columns + box.left,
                        box.width(), 0);
        }
        boxes.push_back({box.left + within.left, box.top + within.top, box.right + within.left,
                         box.bottom + within.top});
    }
    return boxes;
}

} // namespace grumbleton::engine
