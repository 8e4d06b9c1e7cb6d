#include "engine/render/JoinedAreas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace grumbleton::engine {

namespace {

/// Below this many square points saved, one rectangle is drawn instead of two: each one drawn
/// costs a pass over the scene.
constexpr float kWorthASecondPass = 48 * 48;

/// The share of the bounds that several parts may cover before the whole is drawn instead.
constexpr float kMostInParts = 0.9f;

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

/// What drawing the two as one would draw in vain: the area of their union less theirs, worked
/// out here as Rect::united would, as it is asked for again and again.
float wasteOfJoining(const Rect& first, const Rect& second) {
    const float left = std::min(first.minX(), second.minX());
    const float bottom = std::min(first.minY(), second.minY());
    const float width = std::max(first.maxX(), second.maxX()) - left;
    const float height = std::max(first.maxY(), second.maxY()) - bottom;
    return width * height - areaOf(first) - areaOf(second);
}

Rect onWholePoints(const Rect& area, const Rect& bounds) {
    const float left = std::floor(area.minX()) - 1;
    const float bottom = std::floor(area.minY()) - 1;
    const Rect widened{left, bottom, std::ceil(area.maxX()) + 1 - left,
                       std::ceil(area.maxY()) + 1 - bottom};
    return widened.intersection(bounds);
}

/// Joins every pair that is not worth drawing apart, until none is left. Each area in turn takes in
/// those already kept that it is not worth drawing apart from, so that the kept ones stay apart.
void joinNeighbours(std::vector<Rect>& areas) {
    std::vector<Rect> kept;
    kept.reserve(areas.size());
    for (Rect area : areas) {
        for (std::size_t other = 0; other < kept.size();) {
            if (wasteOfJoining(area, kept[other]) > kWorthASecondPass) {
                ++other;
                continue;
            }
            area = area.united(kept[other]);
            kept[other] = kept.back();
            kept.pop_back();
            other = 0; // Grown, it may now reach those it passed.
        }
        kept.push_back(area);
    }
    areas = std::move(kept);
}

/// Joins the pair that wastes least.
void joinClosest(std::vector<Rect>& areas) {
    std::size_t best = 0;
    std::size_t partner = 1;
    float least = wasteOfJoining(areas[0], areas[1]);
    for (std::size_t first = 0; first < areas.size(); ++first) {
        for (std::size_t second = first + 1; second < areas.size(); ++second) {
            const float waste = wasteOfJoining(areas[first], areas[second]);
            if (waste < least) {
                least = waste;
                best = first;
                partner = second;
            }
        }
    }
    areas[best] = areas[best].united(areas[partner]);
    areas[partner] = areas.back();
    areas.pop_back();
}

} // namespace

namespace {

/// The squares, in points, on which `cutApart` divides the areas.
constexpr float kCutSquare = 8;

/// The squares of a grid from the corner of the bounds that the areas touch, counted so that how
/// many of them lie in a box takes four look-ups.
class TouchedSquares {
public:
    /// A box of squares: first column and row, and one past the last.
    struct Box {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        int squares() const { return (right - left) * (top - bottom); }
        bool empty() const { return right <= left || top <= bottom; }
    };

    /// The first and last of some squares along a line.
    struct Span {
        int first = std::numeric_limits<int>::max();
        int last = std::numeric_limits<int>::min();

        void take(int at) {
            first = std::min(first, at);
            last = std::max(last, at);
        }
        bool empty() const { return first > last; }
    };

    /// The best bands found so far, and their squares with what a pass costs for each band past
    /// the first.
    struct Bands {
        std::vector<Box> boxes;
        int squares;

        /// Tries every cut, once or twice across, of a box whose columns (or rows, `across`) from
        /// `start` on have their marked squares between the ends of `lines`.
        void cutAlong(const std::vector<Span>& lines, const std::vector<int>& marks, int start,
                      bool across, int perBand) {
            const auto boxOf = [start, across](const Span& along, const Span& spread) {
                return across ? Box{spread.first, start + along.first, spread.last + 1,
                                    start + along.last + 1}
                              : Box{start + along.first, spread.first, start + along.last + 1,
                                    spread.last + 1};
            };
            const std::vector<std::pair<Span, Span>> after = spansFrom(lines);
            const int count = static_cast<int>(lines.size());
            // The marked squares from each line on, which the bands above a cut hold at least.
            std::vector<int> markedFrom(lines.size() + 1);
            for (std::size_t index = lines.size(); index-- > 0;) {
                markedFrom[index] = markedFrom[index + 1] + marks[index];
            }
            // What lies in [0, first), in [first, second) and from `second` on.
            std::pair<Span, Span> low;
            for (int first = 1; first < count; ++first) {
                const Span& below = lines[static_cast<std::size_t>(first - 1)];
                take(low, below, first - 1);
                // With an empty line below the cut, the bands are those of the cut a line lower.
                if (low.first.empty() || (below.empty() && first > 1)) {
                    continue;
                }
                const Box lowBox = boxOf(low.first, low.second);
                const int lowTotal = lowBox.squares() + perBand;
                if (lowTotal >= squares) {
                    continue; // Every cut from here on has the low band, and then more.
                }
                if (lowTotal + markedFrom[static_cast<std::size_t>(first)] >= squares) {
                    continue; // No bands above this cut cover fewer squares than are marked there.
                }
                // Nor can three bands, with a pass more, but for a cut at the last line: two.
                const bool twoAtMost =
                    lowTotal + markedFrom[static_cast<std::size_t>(first)] + perBand >= squares;
                std::pair<Span, Span> middle =
                    twoAtMost ? after[static_cast<std::size_t>(first)] : std::pair<Span, Span>{};
                for (int second = twoAtMost ? count : first + 1; second <= count; ++second) {
                    const Span& last = lines[static_cast<std::size_t>(second - 1)];
                    if (!twoAtMost) {
                        take(middle, last, second - 1);
                    }
                    const auto& high = after[static_cast<std::size_t>(second)];
                    const bool third = second < count;
                    // So too with an empty line just below the second cut, but for the last.
                    if (middle.first.empty() || (third && (high.first.empty() || last.empty()))) {
                        continue;
                    }
                    const Box middleBox = boxOf(middle.first, middle.second);
                    int total = lowTotal + middleBox.squares();
                    if (total >= squares) {
                        break; // The middle band only grows from here on.
                    }
                    const Box highBox = third ? boxOf(high.first, high.second) : Box{};
                    if (third) {
                        total += perBand + highBox.squares();
                    }
                    if (total < squares) {
                        squares = total;
                        boxes.assign({lowBox, middleBox});
                        if (third) {
                            boxes.push_back(highBox);
                        }
                    }
                }
            }
        }

        /// Takes in the line at `at` whose marked squares lie between the ends of `line`.
        static void take(std::pair<Span, Span>& spans, const Span& line, int at) {
            if (!line.empty()) {
                spans.first.take(at);
                spans.second.take(line.first);
                spans.second.take(line.last);
            }
        }
        /// What lies from each line on: where along, and between which ends across.
        static std::vector<std::pair<Span, Span>> spansFrom(const std::vector<Span>& lines) {
            std::vector<std::pair<Span, Span>> after(lines.size() + 1);
            for (std::size_t index = lines.size(); index-- > 0;) {
                after[index] = after[index + 1];
                take(after[index], lines[index], static_cast<int>(index));
            }
            return after;
        }
    };

    /// Only the squares within the box of the areas are kept, on the grid from the corner of the
    /// bounds: those outside it are never marked, and the cuts are the same.
    TouchedSquares(const std::vector<Rect>& areas, const Rect& bounds) : origin_(bounds.origin) {
        const int allColumns =
            std::max(1, static_cast<int>(std::ceil(bounds.size.width / kCutSquare)));
        const int allRows =
            std::max(1, static_cast<int>(std::ceil(bounds.size.height / kCutSquare)));
        std::vector<Box> boxes;
        boxes.reserve(areas.size());
        Box reach{allColumns, allRows, 0, 0};
        for (const Rect& area : areas) {
            const Box box = boxOf(area, allColumns, allRows);
            boxes.push_back(box);
            reach = {std::min(reach.left, box.left), std::min(reach.bottom, box.bottom),
                     std::max(reach.right, box.right), std::max(reach.top, box.top)};
        }
        if (reach.empty()) {
            reach = {0, 0, 1, 1};
        }
        firstColumn_ = reach.left;
        firstRow_ = reach.bottom;
        columns_ = reach.right - reach.left;
        rows_ = reach.top - reach.bottom;
        words_ = (columns_ + kWordBits - 1) / kWordBits;
        sums_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0);
        marked_.assign(static_cast<std::size_t>(words_ * rows_), 0);
        for (const Box& box : boxes) {
            for (int row = box.bottom; row < box.top; ++row) {
                markRun(row - firstRow_, box.left - firstColumn_, box.right - firstColumn_);
            }
        }
        for (int row = 0; row < rows_; ++row) {
            const std::size_t below = static_cast<std::size_t>(row * (columns_ + 1));
            const std::size_t here = below + static_cast<std::size_t>(columns_ + 1);
            int inRow = 0;
            for (int column = 0; column < columns_; ++column) {
                inRow += isMarked(column, row) ? 1 : 0;
                const std::size_t at = static_cast<std::size_t>(column + 1);
                sums_[here + at] = sums_[below + at] + inRow;
            }
        }
    }

    Box all() const { return shrunk({0, 0, columns_, rows_}); }
    /// How many squares are marked in all.
    int marked() const { return sumBelow(columns_, rows_); }

    /// The box within `box` of its marked squares.
    Box shrunk(Box box) const {
        while (box.left < box.right && count({box.left, box.bottom, box.left + 1, box.top}) == 0) {
            ++box.left;
        }
        while (box.right > box.left &&
               count({box.right - 1, box.bottom, box.right, box.top}) == 0) {
            --box.right;
        }
        while (box.bottom < box.top &&
               count({box.left, box.bottom, box.right, box.bottom + 1}) == 0) {
            ++box.bottom;
        }
        while (box.top > box.bottom && count({box.left, box.top - 1, box.right, box.top}) == 0) {
            --box.top;
        }
        return box.empty() ? Box{} : box;
    }

    /// The box cut straight across, once or twice, into the bands that leave the fewest squares
    /// in the boxes of what is marked in each, each band past the first counted as `perBand`
    /// squares more: twice, a hole in the middle can be cut out, which no single cut spares. Each
    /// column's and row's first and last marked square tell the box of what lies in each band.
    std::vector<Box> bestCut(const Box& box, int perBand) const {
        std::vector<Span> columns(static_cast<std::size_t>(box.right - box.left));
        std::vector<Span> rows(static_cast<std::size_t>(box.top - box.bottom));
        std::vector<int> inColumns(columns.size());
        std::vector<int> inRows(rows.size());
        for (int column = box.left; column < box.right; ++column) {
            inColumns[static_cast<std::size_t>(column - box.left)] =
                count({column, box.bottom, column + 1, box.top});
        }
        for (int row = box.bottom; row < box.top; ++row) {
            const std::size_t at = static_cast<std::size_t>(row - box.bottom);
            inRows[at] = count({box.left, row, box.right, row + 1});
            if (inRows[at] > 0) {
                rows[at] = {firstMarked(row, box.left, box.right),
                            lastMarked(row, box.left, box.right)};
            }
        }
        // Each column's lowest marked square is met going up, and its highest going down.
        const auto reach = [&](int from, int to, int step, bool lowest) {
            std::vector<Word> seen(static_cast<std::size_t>(words_));
            int left = box.top > box.bottom ? box.right - box.left : 0;
            left -= static_cast<int>(std::ranges::count(inColumns, 0));
            for (int row = from; row != to && left > 0; row += step) {
                if (inRows[static_cast<std::size_t>(row - box.bottom)] == 0) {
                    continue;
                }
                for (int word = box.left / kWordBits; word * kWordBits < box.right; ++word) {
                    Word fresh = wordIn(row, word, box.left, box.right) &
                                 ~seen[static_cast<std::size_t>(word)];
                    seen[static_cast<std::size_t>(word)] |= fresh;
                    for (; fresh != 0; fresh &= fresh - 1, --left) {
                        const int column = word * kWordBits + std::countr_zero(fresh);
                        Span& span = columns[static_cast<std::size_t>(column - box.left)];
                        (lowest ? span.first : span.last) = row;
                    }
                }
            }
        };
        reach(box.bottom, box.top, 1, true);
        reach(box.top - 1, box.bottom - 1, -1, false);
        Bands best{{box}, box.squares()};
        best.cutAlong(columns, inColumns, box.left, false, perBand);
        best.cutAlong(rows, inRows, box.bottom, true, perBand);
        return best.boxes;
    }

    /// The squares of a box count from the first column and row kept.
    Rect rectOf(const Box& box) const {
        return {origin_.x + static_cast<float>(box.left + firstColumn_) * kCutSquare,
                origin_.y + static_cast<float>(box.bottom + firstRow_) * kCutSquare,
                static_cast<float>(box.right - box.left) * kCutSquare,
                static_cast<float>(box.top - box.bottom) * kCutSquare};
    }

private:
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;

    bool isMarked(int column, int row) const {
        return ((marked_[static_cast<std::size_t>(row * words_ + column / kWordBits)] >>
                 (column % kWordBits)) &
                1U) != 0;
    }
    /// Marks the row's squares from column `left` to before `right`.
    void markRun(int row, int left, int right) {
        for (int word = left / kWordBits; word * kWordBits < right; ++word) {
            marked_[static_cast<std::size_t>(row * words_ + word)] |= bitsOf(word, left, right);
        }
    }
    /// The bits of a row's word that stand for the columns from `left` to before `right`.
    static Word bitsOf(int word, int left, int right) {
        const int low = std::max(left - word * kWordBits, 0);
        const int high = std::min(right - word * kWordBits, kWordBits);
        if (high <= low) {
            return 0;
        }
        const Word upTo = high == kWordBits ? ~Word{0} : (Word{1} << high) - 1;
        return upTo & ~((Word{1} << low) - 1);
    }
    Word wordIn(int row, int word, int left, int right) const {
        return marked_[static_cast<std::size_t>(row * words_ + word)] & bitsOf(word, left, right);
    }
    /// The first and last marked column of the row from `left` to before `right`, which holds one.
    int firstMarked(int row, int left, int right) const {
        for (int word = left / kWordBits;; ++word) {
            if (const Word bits = wordIn(row, word, left, right); bits != 0) {
                return word * kWordBits + std::countr_zero(bits);
            }
        }
    }
    int lastMarked(int row, int left, int right) const {
        for (int word = (right - 1) / kWordBits;; --word) {
            if (const Word bits = wordIn(row, word, left, right); bits != 0) {
                return word * kWordBits + kWordBits - 1 - std::countl_zero(bits);
            }
        }
    }
    /// How many squares of the box are marked.
    int count(const Box& box) const {
        return sumBelow(box.right, box.top) - sumBelow(box.left, box.top) -
               sumBelow(box.right, box.bottom) + sumBelow(box.left, box.bottom);
    }
    /// How many squares are marked left of the column and below the row.
    int sumBelow(int column, int row) const {
        return sums_[static_cast<std::size_t>(row * (columns_ + 1) + column)];
    }

    /// The squares that the area touches, of a grid over the bounds.
    Box boxOf(const Rect& area, int allColumns, int allRows) const {
        const auto at = [](float value, float origin, int count) {
            return std::clamp(static_cast<int>(std::floor((value - origin) / kCutSquare)), 0,
                              count);
        };
        const auto past = [](float value, float origin, int count) {
            return std::clamp(static_cast<int>(std::ceil((value - origin) / kCutSquare)), 0, count);
        };
        return {at(area.minX(), origin_.x, allColumns), at(area.minY(), origin_.y, allRows),
                past(area.maxX(), origin_.x, allColumns), past(area.maxY(), origin_.y, allRows)};
    }

    Point origin_;
    int firstColumn_ = 0;
    int firstRow_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    int words_ = 0;
    std::vector<int> sums_;
    /// A bit a square, each row in words of its own.
    std::vector<Word> marked_;
};

/// What drawing the areas costs, each of them a pass.
float costOf(const std::vector<Rect>& areas) {
    float total = 0;
    for (const Rect& area : areas) {
        total += areaOf(area) + kWorthASecondPass;
    }
    return total;
}

/// The areas, on whole points, in at most `most` rectangles that do not overlap: the box of them
/// all, cut again and again where a straight cut spares most, as long as that spares more than a
/// pass costs, each rectangle then taken in to the areas within it. Nothing where that cannot
/// cost less than `toBeat`, as when the squares that the areas touch cost as much.
std::vector<Rect> cutApart(const std::vector<Rect>& areas, const Rect& bounds, std::size_t most,
                           float toBeat) {
    using Box = TouchedSquares::Box;
    const TouchedSquares touched(areas, bounds);
    constexpr float kSquareArea = kCutSquare * kCutSquare;
    if (static_cast<float>(touched.marked()) * kSquareArea + kWorthASecondPass >= toBeat) {
        return {};
    }
    // What a pass costs, in squares.
    const int perBand = static_cast<int>(std::ceil(kWorthASecondPass / kSquareArea));
    struct Cut {
        Box box;
        std::vector<Box> parts;
        int spared;
    };
    const auto cutOf = [&touched, perBand](const Box& box) {
        Cut cut{box, touched.bestCut(box, perBand), box.squares()};
        for (const Box& part : cut.parts) {
            cut.spared -= part.squares();
        }
        cut.spared -= perBand * static_cast<int>(cut.parts.size() - 1);
        return cut;
    };
    std::vector<Cut> boxes;
    if (const Box all = touched.all(); !all.empty()) {
        boxes.push_back(cutOf(all));
    }
    for (;;) {
        const std::size_t room = std::max<std::size_t>(most, 1) - boxes.size();
        const auto best = std::ranges::max_element(boxes, {}, [room](const Cut& each) {
            return each.parts.size() - 1 <= room ? each.spared : 0;
        });
        if (best == boxes.end() || best->spared <= 0 || best->parts.size() - 1 > room) {
            break;
        }
        const std::vector<Box> parts = std::move(best->parts);
        *best = cutOf(parts.front());
        for (std::size_t index = 1; index < parts.size(); ++index) {
            boxes.push_back(cutOf(parts[index]));
        }
    }
    std::vector<Rect> cut;
    for (const Cut& each : boxes) {
        const Rect box = touched.rectOf(each.box);
        std::optional<Rect> within;
        for (const Rect& area : areas) {
            // Most lie wholly beside it; those that meet it have an intersection of some area.
            if (area.maxX() <= box.minX() || area.minX() >= box.maxX() ||
                area.maxY() <= box.minY() || area.minY() >= box.maxY()) {
                continue;
            }
            const Rect inside = area.intersection(box);
            if (!inside.size.isEmpty()) {
                within = within ? within->united(inside) : inside;
            }
        }
        if (within) {
            cut.push_back(*within);
        }
    }
    return cut;
}

float totalArea(const std::vector<Rect>& areas) {
    float total = 0;
    for (const Rect& area : areas) {
        total += areaOf(area);
    }
    return total;
}

} // namespace

std::vector<Rect> joinAreas(std::vector<Rect> areas, const Rect& bounds, std::size_t most) {
    std::vector<Rect> joined;
    for (const Rect& area : areas) {
        if (area.size.isEmpty()) {
            continue;
        }
        const Rect whole = onWholePoints(area, bounds);
        if (!whole.size.isEmpty()) {
            joined.push_back(whole);
        }
    }
    // Joining the closest pair again and again may grow a few boxes over much that did not
    // change, as along a ring of small pieces; cut apart from the box of them all, the areas may
    // cover less. Whichever costs less is drawn.
    const std::vector<Rect> wholes = joined;
    joinNeighbours(joined);
    while (joined.size() > std::max<std::size_t>(most, 1)) {
        joinClosest(joined);
    }
    // A single area covers less than the squares it touches: cut apart, it would cost no less.
    if (std::vector<Rect> cut = wholes.size() > 1 ? cutApart(wholes, bounds, most, costOf(joined))
                                                  : std::vector<Rect>{};
        !cut.empty() && costOf(cut) < costOf(joined)) {
        joined = std::move(cut);
    }
    // Parts that cover most of the bounds between them cost more as passes of their own than the
    // little that drawing the whole saves.
    const float covered = totalArea(joined);
    if (joined.size() > 1 && covered > kMostInParts * areaOf(bounds)) {
        return {bounds};
    }
    return joined;
}

} // namespace grumbleton::engine
