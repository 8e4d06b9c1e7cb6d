#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

/// Squares of `side` points on a grid from the corner of `bounds`, each marked or not: where a
/// picture shows something, or changed.
class SquareGrid {
public:
    SquareGrid() = default;
    SquareGrid(const Rect& bounds, float side);

    /// Marks the squares that the area or a point around it touches.
    void mark(const Rect& area);
    void markAll();
    /// Marks those marked in `other`, a grid of the same bounds and side.
    void add(const SquareGrid& other);
    /// Those marked in both.
    SquareGrid within(const SquareGrid& other) const;
    /// Those marked here but not in `other`.
    SquareGrid without(const SquareGrid& other) const;
    bool any() const { return any_; }
    /// The marked squares, as rectangles that do not overlap.
    std::vector<Rect> strips() const;

private:
    /// A row's squares lie in words of this many bits, the first square in the lowest bit.
    static constexpr int kBits = 64;

    Rect bounds_;
    float side_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    int words_ = 0; ///< Of each row.
    std::vector<std::uint64_t> marked_;
    bool any_ = false;
};

/// Adds to `outside` what of the rectangles lies outside `cover`, each cut round it into up to
/// four bands.
void addOutside(std::span<const Rect> rects, const Rect& cover, std::vector<Rect>& outside);

/// The same area as `areas` together, in rectangles that do not overlap.
std::vector<Rect> withoutOverlaps(const std::vector<Rect>& areas);

/// The same area as `areas` together, in as many rectangles or fewer: each in turn cut back where
/// one before it reaches across its whole width or height, so that what is left is a rectangle,
/// and left out where one before it holds it. Others may still overlap.
std::vector<Rect> trimmedApart(const std::vector<Rect>& areas);

} // namespace grumbleton::engine
