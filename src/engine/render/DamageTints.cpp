#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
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
    const auto apart = [](std::uint8_t now, std::uint8_t least, std::uint8_t most) {
        return std::max(std::abs(now - least), std::abs(now - most));
    };
    const auto& [least, most] = drawn;
    const int channels = std::max({apart(color.r, least.r, most.r), apart(color.g, least.g, most.g),
                                   apart(color.b, least.b, most.b)});
    const int alpha = apart(color.a, least.a, most.a);
    return static_cast<float>(strength * (channels + alphaWeight * alpha)) / 255.0f;
}

std::array<Rgba, 2> widened(const std::array<Rgba, 2>& drawn, Rgba color) {
    const auto& [least, most] = drawn;
    return {Rgba{std::min(least.r, color.r), std::min(least.g, color.g), std::min(least.b, color.b),
                 std::min(least.a, color.a)},
            Rgba{std::max(most.r, color.r), std::max(most.g, color.g), std::max(most.b, color.b),
                 std::max(most.a, color.a)}};
}

/// The side, in points, of the squares of the grid by which veils are found, and how many of them
/// a side has at most.
constexpr float kVeilCell = 64;
constexpr int kMostVeilCells = 64;
/// A square cut into more pieces than this by what lies partly over it is taken as showing.
constexpr std::size_t kMostVeilCuts = 64;

/// What is left of `rect` outside `cover`, added to `left`.
void addOutside(const Rect& rect, const Rect& cover, std::vector<Rect>& left) {
    if (!rect.overlaps(cover)) {
        left.push_back(rect);
        return;
    }
    const float top = std::max(rect.minY(), cover.minY());
    const float bottom = std::min(rect.maxY(), cover.maxY());
    if (cover.minY() > rect.minY()) {
        left.push_back({rect.minX(), rect.minY(), rect.size.width, cover.minY() - rect.minY()});
    }
    if (cover.maxY() < rect.maxY()) {
        left.push_back({rect.minX(), cover.maxY(), rect.size.width, rect.maxY() - cover.maxY()});
    }
    if (cover.minX() > rect.minX()) {
        left.push_back({rect.minX(), top, cover.minX() - rect.minX(), bottom - top});
    }
    if (cover.maxX() < rect.maxX()) {
        left.push_back({cover.maxX(), top, rect.maxX() - cover.maxX(), bottom - top});
    }
}

/// The texels, from (left, top) to (right, bottom), of the box of the world that a quad's pixels
/// within it read.
struct Texels {
    float left;
    float top;
    float right;
    float bottom;
};

/// Those of `quad` within `box`, in texels, or in shares of its sides for the colour alone; none
/// where the box is not wholly within it or its texels are not known.
std::optional<Texels> texelsOf(const TintedQuad& quad, const Rect& box) {
    const Texture* texture = quad.texture;
    if (texture != nullptr && !texture->isCoverageKnown()) {
        return std::nullopt;
    }
    const float det = quad.along.x * quad.across.y - quad.along.y * quad.across.x;
    if (std::abs(det) < 1e-3f) {
        return std::nullopt;
    }
    const float wide = texture != nullptr ? static_cast<float>(texture->getPixelsWide()) : 1;
    const float high = texture != nullptr ? static_cast<float>(texture->getPixelsHigh()) : 1;
    const Point u = texture != nullptr ? quad.u : Point{0, 1};
    const Point v = texture != nullptr ? quad.v : Point{0, 1};
    constexpr float kEdge = 1e-3f;
    Texels texels{wide, high, 0, 0};
    for (const Point corner : {box.origin, Point{box.maxX(), box.minY()},
                               Point{box.minX(), box.maxY()}, Point{box.maxX(), box.maxY()}}) {
        const Point at = corner - quad.corner;
        const float alongShare = (at.x * quad.across.y - at.y * quad.across.x) / det;
        const float acrossShare = (quad.along.x * at.y - quad.along.y * at.x) / det;
        if (alongShare < -kEdge || alongShare > 1 + kEdge || acrossShare < -kEdge ||
            acrossShare > 1 + kEdge) {
            return std::nullopt;
        }
        const float x = (u.x + alongShare * (u.y - u.x)) * wide;
        const float y = (v.x + acrossShare * (v.y - v.x)) * high;
        texels = {std::min(texels.left, x), std::min(texels.top, y), std::max(texels.right, x),
                  std::max(texels.bottom, y)};
    }
    return texels;
}

/// The squares of texels from `from` up to `to`, a hair within: a box that ends on a square's edge
/// reads none of the next square's texels beyond those around its own, which its least alpha
/// counts.
constexpr float kWithinTexels = 1e-2f;
int firstSquareOf(float from) {
    return std::max(0, static_cast<int>(std::floor(from + kWithinTexels)) / Texture::kCoverageCell);
}
int lastSquareOf(float to) {
    return std::max(0, static_cast<int>(std::ceil(to - kWithinTexels)) - 1) /
           Texture::kCoverageCell;
}

/// The least alpha of the texels of `quad` that its pixels within `box`, a box of the world,
/// read; 0 where the box is not wholly within it or its texels are not known.
int leastAlphaOver(const TintedQuad& quad, const Rect& box) {
    const auto texels = texelsOf(quad, box);
    if (!texels) {
        return 0;
    }
    if (quad.texture == nullptr) {
        return 255;
    }
    int least = 255;
    for (int row = firstSquareOf(texels->top); row <= lastSquareOf(texels->bottom) && least > 0;
         ++row) {
        for (int column = firstSquareOf(texels->left);
             column <= lastSquareOf(texels->right) && least > 0; ++column) {
            least = std::min(least, static_cast<int>(quad.texture->cellLeastAlpha(column, row)));
        }
    }
    return least;
}

/// Joins the squares of each row into runs, and runs of the same squares in rows one below the
/// other into one area.
class RunJoiner {
public:
    explicit RunJoiner(std::vector<Rect>& areas) : areas_(areas) {}

    void add(int first, int last, const Rect& area) {
        for (Run& run : open_) {
            if (run.first == first && run.last == last && !run.continued) {
                areas_[run.area] = areas_[run.area].united(area);
                run.continued = true;
                return;
            }
        }
        next_.push_back({first, last, areas_.size(), true});
        areas_.push_back(area);
    }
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
    std::vector<Rect>& areas_;
    std::vector<Run> open_;
    std::vector<Run> next_;
};

/// Joins the areas from `first` on, two at a time, those whose box adds the least area first,
/// until no more than kMostTintAreas are left.
void joinDown(std::vector<Rect>& areas, std::size_t first) {
    const auto sizeOf = [](const Rect& area) { return area.size.width * area.size.height; };
    while (areas.size() - first > kMostTintAreas) {
        std::size_t best = first;
        std::size_t other = first + 1;
        float added = std::numeric_limits<float>::max();
        for (std::size_t one = first; one < areas.size(); ++one) {
            for (std::size_t two = one + 1; two < areas.size(); ++two) {
                const float more =
                    sizeOf(areas[one].united(areas[two])) - sizeOf(areas[one]) - sizeOf(areas[two]);
                if (more < added) {
                    added = more;
                    best = one;
                    other = two;
                }
            }
        }
        areas[best] = areas[best].united(areas[other]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

} // namespace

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
    const auto found = std::ranges::lower_bound(marks_, piece, {}, &TintMarks::piece);
    return found != marks_.end() && found->piece == piece ? &*found : nullptr;
}

Veils::Veils(const DrawnPieces& pieces, const std::vector<bool>* moved) : pieces_(pieces) {
    const auto& all = pieces.pieces();
    for (std::uint32_t index = 0; index < all.size(); ++index) {
        const DrawnPieces::Piece& piece = all[index];
        const auto part = static_cast<std::size_t>(piece.part);
        lowered_.resize(std::max(lowered_.size(), part + 1));
        lowered_[part] = lowered_[part] || piece.lowersAlpha;
        if (moved != nullptr && (*moved)[index]) {
            continue;
        }
        const TintedQuad* quad = pieces.tintOf(piece);
        if (quad != nullptr && quad->dimsBelow && quad->color.a > 0) {
            veils_.push_back({index, piece.part, piece.area, quad});
        }
        for (const Rect& cover : pieces.coversOf(piece)) {
            veils_.push_back({index, piece.part, cover, nullptr});
        }
    }
}

void Veils::makeIndex() const {
    indexed_ = true;
    if (veils_.empty()) {
        return;
    }
    bounds_ = veils_.front().area;
    for (const Veil& veil : veils_) {
        bounds_ = bounds_.united(veil.area);
    }
    const auto side = [](float length, int& count) {
        const float cell = std::max(kVeilCell, length / static_cast<float>(kMostVeilCells));
        count = std::max(1, static_cast<int>(std::ceil(length / cell)));
        return cell;
    };
    cellWide_ = side(bounds_.size.width, columns_);
    cellHigh_ = side(bounds_.size.height, rows_);
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), {});
    for (std::uint32_t each = 0; each < veils_.size(); ++each) {
        const Rect& area = veils_[each].area;
        const int right =
            std::min(columns_ - 1, static_cast<int>((area.maxX() - bounds_.minX()) / cellWide_));
        const int bottom =
            std::min(rows_ - 1, static_cast<int>((area.maxY() - bounds_.minY()) / cellHigh_));
        for (int row = static_cast<int>((area.minY() - bounds_.minY()) / cellHigh_); row <= bottom;
             ++row) {
            for (int column = static_cast<int>((area.minX() - bounds_.minX()) / cellWide_);
                 column <= right; ++column) {
                cells_[static_cast<std::size_t>(row * columns_ + column)].push_back(each);
            }
        }
    }
    met_.assign(veils_.size(), 0);
}

bool Veils::hides(std::size_t piece, const Rect& square, float drift) const {
    if (!indexed_) {
        makeIndex();
    }
    if (veils_.empty() || !square.overlaps(bounds_)) {
        return false;
    }
    const int part = pieces_.pieces()[piece].part;
    if (++query_ == 0) {
        std::ranges::fill(met_, 0);
        query_ = 1;
    }
    float over = 1;
    partial_.clear();
    const auto cellOf = [](float at, float from, float cell, int count) {
        return std::clamp(static_cast<int>((at - from) / cell), 0, count - 1);
    };
    const int right = cellOf(square.maxX(), bounds_.minX(), cellWide_, columns_);
    const int bottom = cellOf(square.maxY(), bounds_.minY(), cellHigh_, rows_);
    for (int row = cellOf(square.minY(), bounds_.minY(), cellHigh_, rows_); row <= bottom; ++row) {
        for (int column = cellOf(square.minX(), bounds_.minX(), cellWide_, columns_);
             column <= right; ++column) {
            const auto& cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
            // A cell's veils come in drawing order: those up to the piece lie below it.
            const auto from = std::ranges::upper_bound(
                cell, piece, {}, [this](std::uint32_t each) { return veils_[each].index; });
            for (auto at = from; at != cell.end(); ++at) {
                const Veil& veil = veils_[*at];
                if (met_[*at] == query_ || !veil.area.overlaps(square) ||
                    (veil.part != part && lowered_[static_cast<std::size_t>(veil.part)])) {
                    continue;
                }
                met_[*at] = query_;
                const bool whole =
                    veil.area.minX() <= square.minX() && veil.area.maxX() >= square.maxX() &&
                    veil.area.minY() <= square.minY() && veil.area.maxY() >= square.maxY();
                if (!whole) {
                    partial_.push_back(&veil);
                    continue;
                }
                if (veil.quad == nullptr) {
                    return true;
                }
                // Over all of the square, by the least alpha of its texels there.
                const int least = leastAlphaOver(*veil.quad, square);
                if (least == 0) {
                    continue;
                }
                over *= 1 - static_cast<float>(veil.quad->color.a) * static_cast<float>(least) /
                                (255.0f * 255.0f);
                if (drift * over <= kTintShows) {
                    return true;
                }
            }
        }
    }
    // What lies over part of the square hides it where those of them that let through little
    // enough leave none of it.
    const float most = kTintShows / (drift * over);
    left_.assign(1, square);
    const auto cut = [this](const Rect& area) {
        cut_.clear();
        for (const Rect& rest : left_) {
            addOutside(rest, area, cut_);
        }
        std::swap(left_, cut_);
    };
    for (const Veil* veil : partial_) {
        const Rect within = veil->area.intersection(square);
        // Alpha a over texels of alpha t at least lets through 1 - a t / 255² at most.
        if (veil->quad == nullptr ||
            1 - static_cast<float>(veil->quad->color.a) *
                        static_cast<float>(leastAlphaOver(*veil->quad, within)) /
                        (255.0f * 255.0f) <=
                most) {
            cut(within);
        }
        if (left_.empty()) {
            return true;
        }
        if (left_.size() > kMostVeilCuts) {
            return false;
        }
    }
    return false;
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
        squares = {
            std::max(0, static_cast<int>(std::floor(std::min(now.u.x, now.u.y) * wide / kCell))),
            static_cast<int>(std::ceil(std::max(now.u.x, now.u.y) * wide / kCell)) - 1,
            std::max(0, static_cast<int>(std::floor(std::min(now.v.x, now.v.y) * high / kCell))),
            static_cast<int>(std::ceil(std::max(now.v.x, now.v.y) * high / kCell)) - 1};
        squares.lastColumn = std::max(squares.lastColumn, squares.firstColumn);
        squares.lastRow = std::max(squares.lastRow, squares.firstRow);
    }
    if (last != nullptr && last->squares.size() != squares.count()) {
        return false;
    }
    // The world's box of the texture's pixels from (left, top) to (right, bottom).
    const auto toWorld = [&](float left, float top, float right, float bottom) {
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
            const std::array<Rgba, 2> drawn =
                last != nullptr ? last->squares[index] : std::array<Rgba, 2>{was, was};
            const int strength = bySquare ? texture->cellStrength(column, row) : 255;
            const float drift = driftOf(now.color, drawn, strength, now.alphaWeight);
            const auto square = [&] {
                return bySquare
                           ? toWorld(std::max(leftmost, static_cast<float>(column) * kCell),
                                     std::max(topmost, static_cast<float>(row) * kCell),
                                     std::min(rightmost, static_cast<float>(column + 1) * kCell),
                                     std::min(bottommost, static_cast<float>(row + 1) * kCell))
                                 .intersection(area)
                           : area;
            };
            if (drift <= kTintShows || above.hides(piece, square(), drift)) {
                // Drawn again or not, each pixel shows one of these colours.
                kept.push_back(widened(drawn, now.color));
                marked = marked || kept.back() != asNow;
                endRun(column - 1);
                continue;
            }
            kept.push_back(asNow);
            if (!run) {
                runFirst = column;
            }
            run = run ? run->united(square()) : square();
        }
        endRun(squares.lastColumn);
        joiner.endRow();
    }
    if (!marked) {
        kept.clear();
    }
    joinDown(areas, firstArea);
    return true;
}

} // namespace grumbleton::engine
