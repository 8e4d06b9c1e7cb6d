/*
 * Decides which areas of a one-coloured quad must be drawn again after only its colour changed,
 * leaving out squares where the difference stays too faint. tintedQuadOf picks the quads this
 * reasoning holds for, and Veils collects from a complete list of pieces those that dim what lies
 * below them. tintedAreas then walks the squares of the quad's texture, measures how far each may
 * be off, scales that by what Veils::through lets pass, and either reports the square's area or
 * widens the range of colours marked for it. Marks handed back as `last` in a later call make
 * small changes add up until they are drawn.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

namespace {

/// More areas than this of one piece are drawn as the box around them.
constexpr std::size_t kMostTintAreas = 8;

/// The squares of the texture that the quad's coordinates reach.
struct Squares {
    // Both ends are inclusive, so the zeros here stand for one square, which is how a quad without
    // known texels is judged: as a whole.
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;

    std::size_t count() const {
        return static_cast<std::size_t>(lastColumn - firstColumn + 1) *
               static_cast<std::size_t>(lastRow - firstRow + 1);
    }
};

/// How far, in levels, a channel drawn with any colour from `least` to `most` may be from the
/// same drawn with `color`, for texels of `strength` at most.
float driftOf(Rgba color, const std::array<Rgba, 2>& drawn, int strength, int alphaWeight) {
    // The colour in the range farthest from `now` lies at one of its ends, so two distances are
    // enough. The bytes are promoted to int before subtracting, so a difference below zero does
    // not wrap.
    const auto apart = [](std::uint8_t now, std::uint8_t least, std::uint8_t most) {
        return std::max(std::abs(now - least), std::abs(now - most));
    };
    const auto& [least, most] = drawn;
    const int channels = std::max({apart(color.r, least.r, most.r), apart(color.g, least.g, most.g),
                                   apart(color.b, least.b, most.b)});
    const int alpha = apart(color.a, least.a, most.a);
    // A channel off by 1 over texels of strength 128 gives 128 / 255 = 0.502, just beyond
    // kTintShows, while strength 127 gives 0.498 and passes.
    return static_cast<float>(strength * (channels + alphaWeight * alpha)) / 255.0f;
}

// Grows the range to take in `color`, each channel by itself. The result may span mixtures that
// were never drawn, which can only make driftOf's answer larger, never too small.
std::array<Rgba, 2> widened(const std::array<Rgba, 2>& drawn, Rgba color) {
    const auto& [least, most] = drawn;
    return {Rgba{std::min(least.r, color.r), std::min(least.g, color.g), std::min(least.b, color.b),
                 std::min(least.a, color.a)},
            Rgba{std::max(most.r, color.r), std::max(most.g, color.g), std::max(most.b, color.b),
                 std::max(most.a, color.a)}};
}

/// Veils smaller than this on a side are not looked at.
constexpr float kLeastVeilSide = 64;

/// The least alpha of the texels of `quad` that its pixels within `square`, a box of the world,
/// read; 0 where the box is not wholly within it or its texels are not known.
int leastAlphaOver(const TintedQuad& quad, const Rect& square) {
    const Texture* texture = quad.texture;
    if (texture == nullptr) {
        return 255;
    }
    // Unknown texels count as fully transparent, so the veil is taken to hide nothing and the
    // piece below is rather drawn once too often.
    if (!texture->isCoverageKnown()) {
        return 0;
    }
    // The cross product of the sides, by which the shares below are divided; near zero the quad
    // has no area and a point has no definite place on it.
    const float det = quad.along.x * quad.across.y - quad.along.y * quad.across.x;
    if (std::abs(det) < 1e-3f) {
        return 0;
    }
    const auto wide = static_cast<float>(texture->getPixelsWide());
    const auto high = static_cast<float>(texture->getPixelsHigh());
    // Lets a box that lies flush with the quad's edge pass despite rounding.
    constexpr float kEdge = 1e-3f;
    float left = wide;
    float right = 0;
    float top = high;
    float bottom = 0;
    for (const Point corner :
         {square.origin, Point{square.maxX(), square.minY()}, Point{square.minX(), square.maxY()},
          Point{square.maxX(), square.maxY()}}) {
        // Solves corner = quad.corner + along * alongShare + across * acrossShare. Shares from 0
        // to 1 lie on the quad, and one corner outside is enough to give up, since the veil then
        // leaves part of the box uncovered.
        const Point at = corner - quad.corner;
        const float alongShare = (at.x * quad.across.y - at.y * quad.across.x) / det;
        const float acrossShare = (quad.along.x * at.y - quad.along.y * at.x) / det;
        if (alongShare < -kEdge || alongShare > 1 + kEdge || acrossShare < -kEdge ||
            acrossShare > 1 + kEdge) {
            return 0;
        }
        const float x = (quad.u.x + alongShare * (quad.u.y - quad.u.x)) * wide;
        const float y = (quad.v.x + acrossShare * (quad.v.y - quad.v.x)) * high;
        // Both ends are tracked for every corner because the coordinates may run backwards, with
        // u.y below u.x or v.y below v.x.
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    constexpr int kCell = Texture::kCoverageCell;
    int least = 255;
    // The tolerance can put the box slightly before the first texel, hence the lower bound of 0.
    // Both loops stop once a fully transparent texel is found, as nothing can be less.
    for (int row = std::max(0, static_cast<int>(top) / kCell);
         row <= static_cast<int>(bottom) / kCell && least > 0; ++row) {
        for (int column = std::max(0, static_cast<int>(left) / kCell);
             column <= static_cast<int>(right) / kCell && least > 0; ++column) {
            least = std::min(least, static_cast<int>(texture->cellLeastAlpha(column, row)));
        }
    }
    return least;
}

/// Joins the squares of each row into runs, and runs of the same squares in rows one below the
/// other into one area.
class RunJoiner {
public:
    explicit RunJoiner(std::vector<Rect>& areas) : areas_(areas) {}

    // Takes one run of columns, both ends inclusive, of the current row. Columns 2 to 4 in two
    // rows running become one area; 2 to 5 in the row after starts another.
    void add(int first, int last, const Rect& area) {
        for (Run& run : open_) {
            if (run.first == first && run.last == last && !run.continued) {
                areas_[run.area] = areas_[run.area].united(area);
                run.continued = true;
                return;
            }
        }
        // New runs wait in `next_` so that only runs of the row before can be continued. The area
        // is remembered by index, because adding to the vector may move its elements.
        next_.push_back({first, last, areas_.size(), true});
        areas_.push_back(area);
    }
    // Must follow every row, even one without runs: it drops the runs that the row did not
    // continue, so that nothing is joined across a gap.
    void endRow() {
        std::erase_if(open_, [](const Run& run) { return !run.continued; });
        for (Run& run : open_) {
            run.continued = false;
        }
        for (Run& run : next_) {
            run.continued = false;
            open_.push_back(run);
        }
        next_.clear();
    }

private:
    struct Run {
        int first;
        int last;
        std::size_t area;
        bool continued;
    };
    // The caller's vector, which must outlive the joiner and may already hold areas of other
    // pieces.
    std::vector<Rect>& areas_;
    std::vector<Run> open_;
    std::vector<Run> next_;
};

} // namespace

// The colour is read from `bottomLeft` alone, and the position of `topRight` is not looked at: the
// caller must pass four corners of one colour that form a parallelogram.
std::optional<TintedQuad> tintedQuadOf(const Material& material, std::uint64_t picture,
                                       const Vertex& bottomLeft, const Vertex& bottomRight,
                                       const Vertex& topLeft, const Vertex& topRight) {
    const BlendFunc blend = material.blend;
    const bool weighsColor =
        blend.source == BlendFactor::One || blend.source == BlendFactor::SourceAlpha;
    const bool weighsBelow = blend.destination == BlendFactor::One ||
                             blend.destination == BlendFactor::OneMinusSourceAlpha;
    // The texture's coordinates must run along the quad's sides.
    const bool straight = bottomLeft.coordinate.y == bottomRight.coordinate.y &&
                          bottomLeft.coordinate.x == topLeft.coordinate.x &&
                          topRight.coordinate.x == bottomRight.coordinate.x &&
                          topRight.coordinate.y == topLeft.coordinate.y &&
                          bottomLeft.coordinate.x != bottomRight.coordinate.x &&
                          bottomLeft.coordinate.y != topLeft.coordinate.y;
    // Without a texture the coordinates decide nothing, so they need not be straight. With one,
    // the test also ensures that u and v each span more than nothing, which tintedAreas relies on
    // when it divides by those spans.
    if (material.shader != Shader::Normal || !weighsColor || !weighsBelow ||
        (material.texture != nullptr && !straight)) {
        return std::nullopt;
    }
    return TintedQuad{
        .picture = picture,
        .color = bottomLeft.color,
        .corner = bottomLeft.position,
        .along = bottomRight.position - bottomLeft.position,
        .across = topLeft.position - bottomLeft.position,
        .u = {bottomLeft.coordinate.x, bottomRight.coordinate.x},
        .v = {bottomLeft.coordinate.y, topLeft.coordinate.y},
        .texture = material.texture,
        .alphaWeight = (blend.source == BlendFactor::SourceAlpha ? 1 : 0) +
                       (blend.destination == BlendFactor::OneMinusSourceAlpha ? 1 : 0),
        .dimsBelow = blend.destination == BlendFactor::OneMinusSourceAlpha};
}

const TintMarks* DrawnPieces::marksOf(std::size_t piece) const {
    // The binary search needs the marks in ascending order of `piece`. The pointer leads into
    // `marks_` and is good until keepMarks replaces them.
    const auto found = std::ranges::lower_bound(marks_, piece, {}, &TintMarks::piece);
    return found != marks_.end() && found->piece == piece ? &*found : nullptr;
}

// Keeps pointers to the quads inside `pieces`, which must therefore outlive this object and get no
// more tints meanwhile. Going through the list in order leaves `veils_` sorted by index, as
// through() needs.
Veils::Veils(const DrawnPieces& pieces) {
    const auto& all = pieces.pieces();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const TintedQuad* quad = pieces.tintOf(all[index]);
        const Rect& area = all[index].area;
        // A turned quad does not cover all of its box: only one turned by quarters is a veil.
        const bool upright = (quad != nullptr) && ((quad->along.y == 0 && quad->across.x == 0) ||
                                                   (quad->along.x == 0 && quad->across.y == 0));
        if (upright && quad->dimsBelow && quad->color.a > 0 && area.size.width >= kLeastVeilSide &&
            area.size.height >= kLeastVeilSide) {
            veils_.push_back({index, area, quad});
        }
    }
}

float Veils::through(std::size_t piece, const Rect& square) const {
    float through = 1;
    // Starts after the piece itself, so a quad that is a veil does not count as dimming its own
    // change.
    const auto from = std::ranges::upper_bound(veils_, piece, {}, &Veil::index);
    for (auto veil = from; veil != veils_.end() && through > 0; ++veil) {
        const Rect& area = veil->area;
        if (area.minX() <= square.minX() && area.maxX() >= square.maxX() &&
            area.minY() <= square.minY() && area.maxY() >= square.maxY()) {
            const float hides = static_cast<float>(veil->quad->color.a) *
                                static_cast<float>(leastAlphaOver(*veil->quad, square));
            // A veil of alpha 204 over opaque texels hides 204 * 255 / 65025 = 0.8 and lets 0.2
            // through; two of them let 0.04 through.
            through *= 1 - hides / (255.0f * 255.0f);
        }
    }
    return through;
}

bool tintedAreas(const Rect& area, const TintedQuad& now, Rgba was, const TintMarks* last,
                 const Veils& above, std::size_t piece, std::vector<Rect>& areas,
                 std::vector<std::array<Rgba, 2>>& kept) {
    const Texture* texture = now.texture;
    const bool bySquare = texture != nullptr && texture->isCoverageKnown();
    constexpr auto kCell = static_cast<float>(Texture::kCoverageCell);
    const float wide = bySquare ? static_cast<float>(texture->getPixelsWide()) : 1;
    const float high = bySquare ? static_cast<float>(texture->getPixelsHigh()) : 1;
    Squares squares;
    if (bySquare) {
        // Were a cell 8 texels, coordinates from texel 4 to 16 would reach columns 0 to 1: the end
        // is rounded up and then stepped back, so a quad ending on a border does not take in the
        // next cell.
        squares = {
            std::max(0, static_cast<int>(std::floor(std::min(now.u.x, now.u.y) * wide / kCell))),
            static_cast<int>(std::ceil(std::max(now.u.x, now.u.y) * wide / kCell)) - 1,
            std::max(0, static_cast<int>(std::floor(std::min(now.v.x, now.v.y) * high / kCell))),
            static_cast<int>(std::ceil(std::max(now.v.x, now.v.y) * high / kCell)) - 1};
        // Coordinates wholly below zero would leave the last square before the first; this keeps
        // at least one, so count() cannot wrap.
        squares.lastColumn = std::max(squares.lastColumn, squares.firstColumn);
        squares.lastRow = std::max(squares.lastRow, squares.firstRow);
    }
    // Marks are matched to squares by position only, so a list of another length cannot be used.
    // This leaves before `areas` or `kept` is touched.
    if (last != nullptr && last->squares.size() != squares.count()) {
        return false;
    }
    // The world's box of the texture's pixels from (left, top) to (right, bottom).
    const auto toWorld = [&](float left, float top, float right, float bottom) {
        // The reverse of the mapping in leastAlphaOver. Each corner becomes a box without size,
        // and their union is the box around the square, larger than the square itself where the
        // quad is turned.
        const auto at = [&](float x, float y) {
            const float alongShare = (x / wide - now.u.x) / (now.u.y - now.u.x);
            const float acrossShare = (y / high - now.v.x) / (now.v.y - now.v.x);
            return Rect{now.corner + now.along * alongShare + now.across * acrossShare, Size{}};
        };
        return at(left, top)
            .united(at(right, top))
            .united(at(left, bottom))
            .united(at(right, bottom));
    };
    const float leftmost = std::min(now.u.x, now.u.y) * wide;
    const float rightmost = std::max(now.u.x, now.u.y) * wide;
    const float topmost = std::min(now.v.x, now.v.y) * high;
    const float bottommost = std::max(now.v.x, now.v.y) * high;
    const std::array<Rgba, 2> asNow{now.color, now.color};
    kept.clear();
    bool marked = false;
    const std::size_t firstArea = areas.size();
    RunJoiner joiner(areas);
    std::size_t index = 0;
    for (int row = squares.firstRow; row <= squares.lastRow; ++row) {
        int runFirst = 0;
        std::optional<Rect> run;
        const auto endRun = [&](int lastColumn) {
            if (run) {
                joiner.add(runFirst, lastColumn, *run);
                run.reset();
            }
        };
        for (int column = squares.firstColumn; column <= squares.lastColumn; ++column, ++index) {
            // Existing marks take the place of `was`, for a square may still show colours from
            // before the last frame.
            const std::array<Rgba, 2> drawn =
                last != nullptr ? last->squares[index] : std::array<Rgba, 2>{was, was};
            const int strength = bySquare ? texture->cellStrength(column, row) : 255;
            const float drift = driftOf(now.color, drawn, strength, now.alphaWeight);
            // Worked out only when called, as squares whose drift is small enough by itself need
            // no place in the world. Border cells are cut to the texels the quad really uses.
            const auto square = [&] {
                return bySquare
                           ? toWorld(std::max(leftmost, static_cast<float>(column) * kCell),
                                     std::max(topmost, static_cast<float>(row) * kCell),
                                     std::min(rightmost, static_cast<float>(column + 1) * kCell),
                                     std::min(bottommost, static_cast<float>(row + 1) * kCell))
                                 .intersection(area)
                           : area;
            };
            // At strength 60, a channel rising from 200 by 1 a frame drifts 0.24, then 0.47, and
            // is left alone; at 203 the range still starts at 200, the drift is 0.71, and without
            // a veil the square is drawn.
            if (drift <= kTintShows || drift * above.through(piece, square()) <= kTintShows) {
                // Drawn again or not, each pixel shows one of these colours.
                kept.push_back(widened(drawn, now.color));
                marked = marked || kept.back() != asNow;
                endRun(column - 1);
                continue;
            }
            // Drawn again, the square shows only the present colour, so its range starts afresh.
            // Either branch adds one entry, keeping `kept` in step with `index`.
            kept.push_back(asNow);
            if (!run) {
                runFirst = column;
            }
            run = run ? run->united(square()) : square();
        }
        endRun(squares.lastColumn);
        joiner.endRow();
    }
    // With every square at the present colour, the colour alone tells the next comparison all it
    // needs.
    if (!marked) {
        kept.clear();
    }
    // Counts only this piece's areas, leaving those already in the vector alone. Squares that the
    // box takes in needlessly keep valid marks, since their ranges include the present colour.
    if (areas.size() - firstArea > kMostTintAreas) {
        Rect around = areas[firstArea];
        for (std::size_t each = firstArea + 1; each < areas.size(); ++each) {
            around = around.united(areas[each]);
        }
        areas.resize(firstArea);
        areas.push_back(around);
    }
    return true;
}

} // namespace grumbleton::engine
