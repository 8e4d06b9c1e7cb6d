/*
 * Keeps which squares of a grid over a rectangle are marked, one bit to a square, and turns the
 * marked ones back into a short list of rectangles. Each row starts on a new word of one shared
 * array, so marking and combining work on whole words. `any_` is updated along with the bits, and
 * strips() reads it to pass over a grid with nothing marked. Combining pairs words by index alone,
 * which matches squares only between grids of equal bounds and side. The functions after the class
 * work on plain lists of rectangles and need no grid.
 */
#include "engine/render/SquareGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace grumbleton::engine {

// The counts are rounded up, so the last column and row may reach past the bounds: a width of 10
// with a side of 4 gives 3 columns. Bounds without width or height give no words at all.
SquareGrid::SquareGrid(const Rect& bounds, float side)
    : bounds_(bounds),
      side_(side),
      columns_(std::max(0, static_cast<int>(std::ceil(bounds.size.width / side)))),
      rows_(std::max(0, static_cast<int>(std::ceil(bounds.size.height / side)))),
      words_((columns_ + kBits - 1) / kBits),
      marked_(static_cast<std::size_t>(words_ * rows_)) {}

namespace {

/// The bits from `first` to `last` of a word of a row whose first bit is `start`, as a mask.
std::uint64_t bitsBetween(int first, int last, int start) {
    // With a `first` of 70 and a `last` of 130, the word that starts at 64 gets bits 6 to 63,
    // while the word that starts at 0 gets none, since 70 lies past its end.
    const int from = std::max(first - start, 0);
    const int to = std::min(last - start, 63);
    if (from > to) {
        return 0;
    }
    // Shifting a 64-bit value by 64 is undefined, so a run that goes up to bit 63 takes the full
    // mask instead.
    const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

} // namespace

void SquareGrid::mark(const Rect& area) {
    // A point around it, as the scissor takes in every pixel that an area touches.
    if (columns_ == 0 || rows_ == 0 || area.maxX() + 1 <= bounds_.minX() ||
        area.minX() - 1 >= bounds_.maxX() || area.maxY() + 1 <= bounds_.minY() ||
        area.minY() - 1 >= bounds_.maxY()) {
        return;
    }
    // Clamping keeps an area that hangs over the bounds within the squares at the edge. With a
    // side of 10 from 0, an area from 12 to 19 is widened to 11 to 20 and marks columns 1 and 2.
    const auto square = [this](float at, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((at - origin) / side_)), 0, count - 1);
    };
    const int left = square(area.minX() - 1, bounds_.minX(), columns_);
    const int right = square(area.maxX() + 1, bounds_.minX(), columns_);
    const int bottom = square(area.minY() - 1, bounds_.minY(), rows_);
    const int top = square(area.maxY() + 1, bounds_.minY(), rows_);
    for (int word = left / kBits; word <= right / kBits; ++word) {
        const std::uint64_t bits = bitsBetween(left, right, word * kBits);
        for (int row = bottom; row <= top; ++row) {
            marked_[static_cast<std::size_t>(row * words_ + word)] |= bits;
        }
    }
    any_ = true;
}

void SquareGrid::markAll() {
    for (int word = 0; word < words_; ++word) {
        // Stopping at the last column leaves the spare bits of a row's last word clear.
        const std::uint64_t bits = bitsBetween(0, columns_ - 1, word * kBits);
        for (int row = 0; row < rows_; ++row) {
            marked_[static_cast<std::size_t>(row * words_ + word)] = bits;
        }
    }
    any_ = !marked_.empty();
}

void SquareGrid::add(const SquareGrid& other) {
    for (std::size_t index = 0; index < marked_.size() && index < other.marked_.size(); ++index) {
        marked_[index] |= other.marked_[index];
    }
    any_ = any_ || other.any_;
}

SquareGrid SquareGrid::within(const SquareGrid& other) const {
    SquareGrid both(bounds_, side_);
    // Gathers the words of the result: both grids may have marks and yet share none, so `any_`
    // cannot be told from theirs.
    std::uint64_t seen = 0;
    for (std::size_t index = 0; index < marked_.size() && index < other.marked_.size(); ++index) {
        both.marked_[index] = marked_[index] & other.marked_[index];
        seen |= both.marked_[index];
    }
    both.any_ = seen != 0;
    return both;
}

SquareGrid SquareGrid::without(const SquareGrid& other) const {
    SquareGrid left = *this;
    std::uint64_t seen = 0;
    for (std::size_t index = 0; index < marked_.size(); ++index) {
        if (index < other.marked_.size()) {
            left.marked_[index] &= ~other.marked_[index];
        }
        seen |= left.marked_[index];
    }
    left.any_ = seen != 0;
    return left;
}

// Only a run with exactly the same begin and end makes a strip taller. Where two rows mark columns
// 2 to 4 and the next marks 2 and 3, this gives one strip two squares high and another of one. The
// strips do not overlap.
std::vector<Rect> SquareGrid::strips() const {
    // Each row's runs of marked squares, taller where the row below has the same run.
    struct Run {
        int begin;
        int end;
        // An index rather than a pointer, since `strips` may move its contents as it grows.
        std::size_t strip;
    };
    std::vector<Rect> strips;
    std::vector<Run> open; // The runs of the row below, in order, with their strips.
    std::vector<Run> reaching;
    for (int row = 0; row < rows_ && any_; ++row) {
        reaching.clear();
        const std::uint64_t* words = marked_.data() + static_cast<std::size_t>(row * words_);
        const auto at = [words](int column) {
            return ((words[column / kBits] >> (column % kBits)) & 1) != 0;
        };
        std::size_t below = 0;
        int column = 0;
        while (column < columns_) {
            // The next marked square, a word at a time.
            const std::uint64_t rest = words[column / kBits] >> (column % kBits);
            if (rest == 0) {
                column = (column / kBits + 1) * kBits;
                continue;
            }
            column += std::countr_zero(rest);
            if (column >= columns_) {
                break;
            }
            int end = column;
            // The column is tested first, so that at() does not read past the row's words.
            while (end < columns_ && at(end)) {
                ++end;
            }
            // The runs of both rows go from left to right, so `below` only ever moves forward
            // within a row.
            while (below < open.size() && open[below].end <= column) {
                ++below;
            }
            if (below < open.size() && open[below].begin == column && open[below].end == end) {
                strips[open[below].strip].size.height += side_;
                reaching.push_back(open[below]);
            } else {
                reaching.push_back({column, end, strips.size()});
                strips.push_back({bounds_.minX() + static_cast<float>(column) * side_,
                                  bounds_.minY() + static_cast<float>(row) * side_,
                                  static_cast<float>(end - column) * side_, side_});
            }
            column = end;
        }
        // A row without runs leaves `open` empty, so nothing above a gap joins a strip beneath it.
        std::swap(open, reaching);
    }
    // Squares of the last column and row can overhang the bounds, and strips grow by whole sides,
    // so the cut comes last.
    for (Rect& strip : strips) {
        strip = strip.intersection(bounds_);
    }
    return strips;
}

// Appends without clearing. `outside` must not be the vector that `rects` views, as its growth
// could move the rectangles being read.
void addOutside(std::span<const Rect> rects, const Rect& cover, std::vector<Rect>& outside) {
    for (const Rect& rect : rects) {
        if (!rect.overlaps(cover)) {
            outside.push_back(rect);
            continue;
        }
        const Rect shared = rect.intersection(cover);
        // The first two bands take the full width and the other two only the shared height, so
        // none overlap. A 10 by 10 rectangle with a 2 by 2 hole in its middle gives two bands of
        // 10 by 4 and two of 4 by 2.
        const Rect bands[] = {
            {rect.minX(), rect.minY(), rect.size.width, shared.minY() - rect.minY()},
            {rect.minX(), shared.maxY(), rect.size.width, rect.maxY() - shared.maxY()},
            {rect.minX(), shared.minY(), shared.minX() - rect.minX(), shared.size.height},
            {shared.maxX(), shared.minY(), rect.maxX() - shared.maxX(), shared.size.height}};
        for (const Rect& band : bands) {
            if (band.size.width > 0 && band.size.height > 0) {
                outside.push_back(band);
            }
        }
    }
}

// Earlier areas stay whole and later ones lose what they share with them, so the order decides the
// cuts. A repeated area adds nothing.
std::vector<Rect> withoutOverlaps(const std::vector<Rect>& areas) {
    std::vector<Rect> apart;
    std::vector<Rect> left;
    for (const Rect& area : areas) {
        // What is left of the area outside each one kept, as up to four bands around it.
        left.assign(1, area);
        for (const Rect& kept : apart) {
            // Most areas come apart already, as the strips of squares do.
            if (std::ranges::none_of(left,
                                     [&kept](const Rect& piece) { return piece.overlaps(kept); })) {
                continue;
            }
            std::vector<Rect> outside;
            addOutside(left, kept, outside);
            left = std::move(outside);
        }
        apart.insert(apart.end(), left.begin(), left.end());
    }
    return apart;
}

// Gives at most one rectangle for each area, where withoutOverlaps() may give several. An overlap
// whose removal would not leave a single rectangle, such as one at a corner, is therefore kept.
std::vector<Rect> trimmedApart(const std::vector<Rect>& areas) {
    std::vector<Rect> kept;
    for (Rect area : areas) {
        bool held = false;
        for (const Rect& before : kept) {
            if (!area.overlaps(before)) {
                continue;
            }
            // Worked out anew for each earlier rectangle, because `area` may have been trimmed by
            // the one before.
            const bool acrossX = before.minX() <= area.minX() && before.maxX() >= area.maxX();
            const bool acrossY = before.minY() <= area.minY() && before.maxY() >= area.maxY();
            if (acrossX && acrossY) {
                held = true;
                break;
            }
            // An earlier rectangle from 0 to 6 across the full height cuts an area from 4 to 10
            // down to 6 to 10. Some width remains, since one that spanned both ways was dealt with
            // above.
            if (acrossY && before.minX() <= area.minX()) {
                area = {before.maxX(), area.minY(), area.maxX() - before.maxX(), area.size.height};
            } else if (acrossY && before.maxX() >= area.maxX()) {
                area = {area.minX(), area.minY(), before.minX() - area.minX(), area.size.height};
            } else if (acrossX && before.minY() <= area.minY()) {
                area = {area.minX(), before.maxY(), area.size.width, area.maxY() - before.maxY()};
            } else if (acrossX && before.maxY() >= area.maxY()) {
                area = {area.minX(), area.minY(), area.size.width, before.minY() - area.minY()};
            }
        }
        if (!held) {
            kept.push_back(area);
        }
    }
    return kept;
}

} // namespace grumbleton::engine
