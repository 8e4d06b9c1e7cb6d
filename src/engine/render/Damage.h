#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

/// What a frame drew, as a list of pieces in drawing order: each piece's area in the world, and a
/// fingerprint of everything that decides its pixels (material, texture and its look, corners,
/// colours, clip). Two frames' lists tell where their pictures can differ.
class DrawnPieces {
public:
    struct Piece {
        std::uint64_t fingerprint = 0;
        Rect area;
        int part = 0; ///< See Renderer::beginParts.
        /// The node that drew it (Renderer::setSource), for telling what changes.
        const void* source = nullptr;
        int detail = -1; ///< Which of the source's own pieces, where it tells them apart.

        bool operator==(const Piece&) const = default;
    };

    void add(std::uint64_t fingerprint, const Rect& area, int part = 0,
             const void* source = nullptr, int detail = -1) {
        pieces_.push_back({fingerprint, area, part, source, detail});
    }
    /// Those of `other` from `first` on, `count` of them.
    void addFrom(const DrawnPieces& other, std::size_t first, std::size_t count) {
        const auto start = other.pieces_.begin() + static_cast<std::ptrdiff_t>(first);
        pieces_.insert(pieces_.end(), start, start + static_cast<std::ptrdiff_t>(count));
    }
    const std::vector<Piece>& pieces() const { return pieces_; }
    std::size_t size() const { return pieces_.size(); }
    bool empty() const { return pieces_.empty(); }

private:
    std::vector<Piece> pieces_;
};

/// Where `after` may look different from `before`: the areas of the pieces that only one of them
/// has, and of the pieces that are drawn in another order among the rest. With `byPart`, also
/// those areas by the part of their piece, and those of the pieces that moved to another part
/// under both parts.
std::vector<Rect> changedAreas(const DrawnPieces& before, const DrawnPieces& after,
                               std::vector<std::vector<Rect>>* byPart = nullptr);

/// Joins the areas, within `bounds`, into at most `most` rectangles that cover all of them, on
/// whole points and one point wider on each side. Areas that overlap, or that lie so close that
/// drawing them apart would cover little less, become one.
std::vector<Rect> joinAreas(std::vector<Rect> areas, const Rect& bounds, std::size_t most);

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
    Rect bounds_;
    float side_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<char> marked_;
    bool any_ = false;
};

/// The same area as `areas` together, in rectangles that do not overlap.
std::vector<Rect> withoutOverlaps(const std::vector<Rect>& areas);

/// Combines a value into a fingerprint.
constexpr std::uint64_t mixFingerprint(std::uint64_t fingerprint, std::uint64_t value) {
    fingerprint ^= value + 0x9e3779b97f4a7c15ULL + (fingerprint << 6) + (fingerprint >> 2);
    return fingerprint * 0xff51afd7ed558ccdULL;
}

} // namespace grumbleton::engine
