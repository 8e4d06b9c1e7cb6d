/*
 * Measures how much of what was redrawn or laid fell on squares whose pixels stayed the same. The
 * constructor takes the first picture; each afterFrame compares the new picture with the kept one,
 * rebuilds the grid of changed squares and, for a counted frame, adds to running sums that print
 * later divides by the number of frames. The grid describes the latest frame alone, and so does
 * unchangedWithin. Pictures and grid are in pixels from the top, areas in points from the bottom;
 * over converts between them.
 */
#include "bench/SeenChanges.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/window/Display.h"

namespace grumbleton {

using engine::Director;
using engine::Image;
using engine::Rect;
using engine::winHeight;
using engine::winWidth;

SeenChanges::SeenChanges() : before_(Director::shared().getDisplay()->getShownPicture()) {}

void SeenChanges::afterFrame(const std::vector<Rect>& drawn, const std::vector<Rect>& laid,
                             bool counted) {
    Image now = Director::shared().getDisplay()->getShownPicture();
    const int width = now.width();
    const int height = now.height();
    // Rounds up, so that a strip narrower than a square still gets one: 1366 pixels make (1366 +
    // 15) / 16 = 86 columns, the last 6 pixels wide.
    columns_ = (width + kSquare - 1) / kSquare;
    rows_ = (height + kSquare - 1) / kSquare;
    // Pictures of different sizes cannot be compared, so after a resize all squares start as
    // changed.
    changed_.assign(static_cast<std::size_t>(columns_) * rows_,
                    before_.width() != width || before_.height() != height);
    if (before_.width() == width && before_.height() == height) {
        // Both pictures are read top row first: the squares' rows count from the top.
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const int left = column * kSquare;
                const std::size_t first = static_cast<std::size_t>(row) * width + left;
                // The last square of a row may be cut short; comparing a full one would run into
                // the next row, or past the end of the picture.
                const auto bytes = sizeof(engine::Rgba) *
                                   static_cast<std::size_t>(std::min(kSquare, width - left));
                if (std::memcmp(before_.data() + first, now.data() + first, bytes) != 0) {
                    changed_[static_cast<std::size_t>(row / kSquare) * columns_ + column] = true;
                }
            }
        }
    }
    // Kept even when the frame is not counted, so that the next comparison is with the frame
    // directly before it.
    before_ = std::move(now);
    if (!counted) {
        return;
    }
    squaresChanged_ += static_cast<double>(std::ranges::count(changed_, true)) / changed_.size();
    const Share drawnNow = over(drawn);
    const Share laidNow = over(laid);
    drawn_.unchanged += drawnNow.unchanged;
    drawn_.all += drawnNow.all;
    laid_.unchanged += laidNow.unchanged;
    laid_.all += laidNow.all;
}

// Areas are not merged: where two of them overlap, the shared part counts twice in both sums.
SeenChanges::Share SeenChanges::over(const std::vector<Rect>& areas) const {
    const engine::Size pixels = Director::shared().getDisplay()->getPixelSize();
    const double scaleX = pixels.width / winWidth();
    const double scaleY = pixels.height / winHeight();
    Share share;
    for (const Rect& area : areas) {
        share.all += static_cast<double>(area.size.width) * area.size.height;
        // In pixels, from the top.
        const double left = area.minX() * scaleX;
        const double right = area.maxX() * scaleX;
        // The vertical axis turns over: at one pixel a point and a height of 768, an area from y
        // 700 to 768 spans pixels 0 to 68 from the top, rows 0 to 4.
        const double top = pixels.height - area.maxY() * scaleY;
        const double bottom = pixels.height - area.minY() * scaleY;
        const int firstColumn = std::max(0, static_cast<int>(left) / kSquare);
        // The tiny subtraction keeps an edge lying on a square's border out of the next square: 32
        // gives 31 / 16 = 1, not 2.
        const int lastColumn = std::min(columns_ - 1, static_cast<int>(right - 1e-6) / kSquare);
        const int firstRow = std::max(0, static_cast<int>(top) / kSquare);
        const int lastRow = std::min(rows_ - 1, static_cast<int>(bottom - 1e-6) / kSquare);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (changed_[static_cast<std::size_t>(row) * columns_ + column]) {
                    continue;
                }
                const double across = std::min(right, (column + 1.0) * kSquare) -
                                      std::max(left, static_cast<double>(column) * kSquare);
                const double down = std::min(bottom, (row + 1.0) * kSquare) -
                                    std::max(top, static_cast<double>(row) * kSquare);
                // An area wholly off the left edge still reaches column 0, since -10 / 16 is 0,
                // and has a negative width there. Two negatives would multiply to a positive area.
                if (across > 0 && down > 0) {
                    share.unchanged += across * down / (scaleX * scaleY);
                }
            }
        }
    }
    return share;
}

double SeenChanges::unchangedWithin(const Rect& area) const {
    const Rect inside = area.intersection({{}, {winWidth(), winHeight()}});
    // The grid is empty until the first afterFrame.
    if (changed_.empty() || inside.size.width <= 0 || inside.size.height <= 0) {
        return 0;
    }
    return over({inside}).unchanged;
}

void SeenChanges::print(int frames) const {
    // Uncounted frames add nothing to the sums, so `frames` must be the number of counted ones for
    // the means to hold.
    const double window = static_cast<double>(winWidth()) * winHeight() * frames;
    const auto percent = [](const Share& share) {
        return share.all > 0 ? 100 * share.unchanged / share.all : 0.0;
    };
    std::printf(
        "Where no pixel of the window changed, in squares of %d pixels (%.4f of the window "
        "changed a frame): of the areas drawn again %.4f of %.4f windows a frame (%.1f%%), "
        "of the pictures laid %.4f of %.4f (%.1f%%)\n",
        kSquare, squaresChanged_ / frames, drawn_.unchanged / window, drawn_.all / window,
        percent(drawn_), laid_.unchanged / window, laid_.all / window, percent(laid_));
}

} // namespace grumbleton
