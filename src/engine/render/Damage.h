#pragma once

#include <cstdint>
#include <span>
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
        /// Where it hides whatever was drawn below it in its part: its covers (see `coversOf`).
        std::uint32_t firstCover = 0;
        std::uint16_t covers = 0;
        /// Whether its blending can make its part's picture less opaque than it was.
        bool lowersAlpha = false;
        /// The texture it samples, or null: for telling which sheets a frame draws most.
        const void* texture = nullptr;
        /// Whether it only adds light to what lies below it, covering none of it.
        bool addsLight = false;

        bool operator==(const Piece&) const = default;
    };

    void add(std::uint64_t fingerprint, const Rect& area, int part = 0,
             const void* source = nullptr, int detail = -1, bool lowersAlpha = false,
             const void* texture = nullptr, bool addsLight = false) {
        pieces_.push_back(
            {fingerprint, area, part, source, detail, 0, 0, lowersAlpha, texture, addsLight});
    }
    /// A rectangle of the world that the last piece added covers with fully opaque pixels.
    void addCover(const Rect& cover) {
        Piece& last = pieces_.back();
        if (last.covers == 0) {
            last.firstCover = static_cast<std::uint32_t>(covers_.size());
        }
        covers_.push_back(cover);
        ++last.covers;
    }
    /// Those of `other` from `first` on, `count` of them.
    void addFrom(const DrawnPieces& other, std::size_t first, std::size_t count) {
        const auto start = other.pieces_.begin() + static_cast<std::ptrdiff_t>(first);
        const std::size_t at = pieces_.size();
        pieces_.insert(pieces_.end(), start, start + static_cast<std::ptrdiff_t>(count));
        for (std::size_t index = at; index < pieces_.size(); ++index) {
            Piece& piece = pieces_[index];
            if (piece.covers > 0) {
                const auto from = other.covers_.begin() + piece.firstCover;
                piece.firstCover = static_cast<std::uint32_t>(covers_.size());
                covers_.insert(covers_.end(), from, from + piece.covers);
            }
        }
    }
    /// The pieces from `first` on hide nothing.
    void dropCovers(std::size_t first) {
        for (std::size_t index = first; index < pieces_.size(); ++index) {
            pieces_[index].covers = 0;
        }
    }
    std::span<const Rect> coversOf(const Piece& piece) const {
        return {covers_.data() + piece.firstCover, piece.covers};
    }
    const std::vector<Piece>& pieces() const { return pieces_; }
    std::size_t size() const { return pieces_.size(); }
    bool empty() const { return pieces_.empty(); }

private:
    std::vector<Piece> pieces_;
    std::vector<Rect> covers_;
};

/// Where `after` may look different from `before`: the areas of the pieces that only one of them
/// has, and of the pieces that are drawn in another order among the rest, but for what a piece
/// that is the same in both, drawn after them in both and in the same part, hides with its covers
/// (DrawnPieces::addCover). With `byPart`, also those areas by the part of their piece, and those
/// of the pieces that moved to another part under both parts. With `hiddenByPart`, covers in later
/// parts hide too, where no piece of their part can make its picture less opaque: what they hide
/// of a piece is noted there by the piece's part, whose picture is then out of date there and must
/// be drawn again there once nothing above hides it any more (see `coversByPart`).
std::vector<Rect> changedAreas(const DrawnPieces& before, const DrawnPieces& after,
                               std::vector<std::vector<Rect>>* byPart = nullptr,
                               std::vector<std::vector<Rect>>* hiddenByPart = nullptr);

/// The covers of the pieces, by part, of the parts whose pictures they keep opaque: those in which
/// no piece can make the picture less opaque.
std::vector<std::vector<Rect>> coversByPart(const DrawnPieces& pieces);

/// Where, by part, a piece drawn later in the same part blends over light that a piece adds
/// (DrawnPieces::Piece::addsLight). Drawn over what lies below, that light saturates before the
/// later piece darkens it; in the part's own picture it is darkened first, so the picture laid over
/// the parts below shows it brighter there than the scene drawn whole would.
std::vector<std::vector<Rect>> lightsBlendedOver(const DrawnPieces& pieces);

/// Combines a value into a fingerprint.
constexpr std::uint64_t mixFingerprint(std::uint64_t fingerprint, std::uint64_t value) {
    fingerprint ^= value + 0x9e3779b97f4a7c15ULL + (fingerprint << 6) + (fingerprint >> 2);
    return fingerprint * 0xff51afd7ed558ccdULL;
}

} // namespace grumbleton::engine
