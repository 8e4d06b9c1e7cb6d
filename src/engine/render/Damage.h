#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace grumbleton::engine {

class Texture;
struct Material;
struct Vertex;

/// A quad of one colour that multiplies its texture's texels, or draws that colour alone, blended
/// over what lies below as its colour's channels and alpha weigh: a change of that colour alone
/// shows only where its texels are strong enough (see changedAreas).
struct TintedQuad {
    /// The fingerprint of everything but its colour that decides its pixels.
    std::uint64_t picture = 0;
    Rgba color;
    /// Its corner at the texture coordinates (u.x, v.x), and its sides from there to (u.y, v.x)
    /// and to (u.x, v.y), in the world.
    Point corner;
    Point along;
    Point across;
    Point u;
    Point v;
    const Texture* texture = nullptr; ///< Null for the colour alone.
    /// How many times a change of its alpha counts beside one of its colour's channels: once
    /// where it weighs the colour, once where it weighs what lies below.
    int alphaWeight = 0;
    /// Whether what lies below shows through it as far as its alpha leaves it.
    bool dimsBelow = false;
};

/// Of a piece whose colour changed where it could not show: the least and the most of each
/// channel of the colours that each square of its texture (a row at a time, top first, within
/// its coordinates) may show in the window's picture, since the square was last drawn again.
struct TintMarks {
    std::uint32_t piece = 0; ///< Its place in its frame's list.
    std::vector<std::array<Rgba, 2>> squares;
};

/// What a frame drew, as a list of pieces in drawing order: each piece's area in the world, and a
/// fingerprint of everything that decides its pixels (material, texture and its look, corners,
/// colours, clip). Two frames' lists tell where their pictures can differ.
class DrawnPieces {
public:
    static constexpr std::uint32_t kNoTint = static_cast<std::uint32_t>(-1);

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
        /// Where its TintedQuad is kept (`tintOf`), or kNoTint.
        std::uint32_t tint = kNoTint;

        bool operator==(const Piece&) const = default;
    };

    void add(std::uint64_t fingerprint, const Rect& area, int part = 0,
             const void* source = nullptr, int detail = -1, bool lowersAlpha = false,
             const void* texture = nullptr, bool addsLight = false) {
        pieces_.push_back(
            {fingerprint, area, part, source, detail, 0, 0, lowersAlpha, texture, addsLight});
    }
    /// The last piece added is a quad of one colour, `fingerprint` being its picture's mixed
    /// with that colour.
    void addTint(const TintedQuad& quad) {
        pieces_.back().tint = static_cast<std::uint32_t>(tints_.size());
        tints_.push_back(quad);
    }
    const TintedQuad* tintOf(const Piece& piece) const {
        return piece.tint == kNoTint ? nullptr : &tints_[piece.tint];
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
            if (piece.tint != kNoTint) {
                const TintedQuad quad = other.tints_[piece.tint];
                piece.tint = static_cast<std::uint32_t>(tints_.size());
                tints_.push_back(quad);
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

    /// What changedAreas found of the pieces whose colour changed where it could not show, in the
    /// order of the pieces.
    void keepMarks(std::vector<TintMarks> marks) { marks_ = std::move(marks); }
    const TintMarks* marksOf(std::size_t piece) const;

private:
    std::vector<Piece> pieces_;
    std::vector<Rect> covers_;
    std::vector<TintedQuad> tints_;
    std::vector<TintMarks> marks_;
};

/// Where `after` may look different from `before`: the areas of the pieces that only one of them
/// has, and of the pieces that are drawn in another order among the rest, but for what a piece
/// that is the same in both, drawn after them in both and in the same part, hides with its covers
/// (DrawnPieces::addCover). With `byPart`, also those areas by the part of their piece, and those
/// of the pieces that moved to another part under both parts. With `hiddenByPart`, covers in later
/// parts hide too, where no piece of their part can make its picture less opaque: what they hide
/// of a piece is noted there by the piece's part, whose picture is then out of date there and must
/// be drawn again there once nothing above hides it any more (see `coversByPart`).
///
/// With `marks`, a quad whose picture is the same in both but for its colour (DrawnPieces::addTint)
/// counts only the squares of its texture where the window's picture, drawn with the colours
/// that `before`'s marks (DrawnPieces::keepMarks) or its colour give, could be off by more than
/// kTintShows under the colour now; `marks` gets the marks of `after`'s pieces.
std::vector<Rect> changedAreas(const DrawnPieces& before, const DrawnPieces& after,
                               std::vector<std::vector<Rect>>* byPart = nullptr,
                               std::vector<std::vector<Rect>>* hiddenByPart = nullptr,
                               std::vector<TintMarks>* marks = nullptr);

/// How far, in levels of a channel, a square of a piece may be off in the window's picture for a
/// change of its colour that is not drawn: less than half a level moves a pixel as rounded by at
/// most one, and the parts' pictures laid over each other already round by up to 2 (a whole level
/// left pixels off by 3 where those roundings met).
inline constexpr float kTintShows = 0.5f;

/// A quad of one colour, drawn with `material`, as a TintedQuad, where a change of that colour
/// alone changes its pixels only as far as its texels' strength: with the normal shader, blended
/// so that the colour and what lies below weigh no more than the colour's alpha, its texture's
/// coordinates along its sides. `picture` is its fingerprint but for the colour.
std::optional<TintedQuad> tintedQuadOf(const Material& material, std::uint64_t picture,
                                       const Vertex& bottomLeft, const Vertex& bottomRight,
                                       const Vertex& topLeft, const Vertex& topRight);

/// The quads of a frame that dim what lies below them by their alpha (TintedQuad::dimsBelow).
class Veils {
public:
    explicit Veils(const DrawnPieces& pieces);
    /// How much at most of a change of the pixels of `square`, a box of the world, drawn by the
    /// piece at `piece`, shows through the veils drawn after it that lie over all of it.
    float through(std::size_t piece, const Rect& square) const;

private:
    struct Veil {
        std::size_t index;
        Rect area;
        const TintedQuad* quad;
    };
    std::vector<Veil> veils_;
};

/// The areas, within `area`, of a piece that is a TintedQuad `now` drawn with `was` before,
/// where it must be drawn again (see changedAreas), given what `last` marked of its squares if
/// anything, and how much of the change shows through the veils `above` it, the piece being at
/// `piece` in its frame; `kept` gets what is to be marked of them now, empty where every square
/// shows the colour now. False where the piece must be drawn again whole.
bool tintedAreas(const Rect& area, const TintedQuad& now, Rgba was, const TintMarks* last,
                 const Veils& above, std::size_t piece, std::vector<Rect>& areas,
                 std::vector<std::array<Rgba, 2>>& kept);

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
