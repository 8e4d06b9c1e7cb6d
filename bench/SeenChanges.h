#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace grumbleton {

/// What of the area drawn again lies where the window's picture did not change at all: the picture
/// kept for the window is read back after every frame shown and compared, square by square of
/// `kSquare` pixels, with the one before (DAMAGE_SEEN in bench/DamageProbe.cpp). The areas are in
/// points, from the bottom left.
class SeenChanges {
public:
    static constexpr int kSquare = 16;

    /// Reads the picture the window shows now.
    SeenChanges();

    /// After a frame shown: `drawn` are the areas the display drew again, `laid` where it laid the
    /// pictures of parts; they count unless `counted` is false.
    void afterFrame(const std::vector<engine::Rect>& drawn, const std::vector<engine::Rect>& laid,
                    bool counted);

    /// One line for `frames` frames.
    void print(int frames) const;

    /// Of `area`, within the window, what lies where the last frame shown changed no pixel, in
    /// square points.
    double unchangedWithin(const engine::Rect& area) const;

private:
    /// Of `areas`, the area over the squares that did not change, and in all, in points.
    struct Share {
        double unchanged = 0;
        double all = 0;
    };
    Share over(const std::vector<engine::Rect>& areas) const;

    engine::Image before_;
    std::vector<bool> changed_;
    int columns_ = 0;
    int rows_ = 0;
    Share drawn_;
    Share laid_;
    double squaresChanged_ = 0;
};

} // namespace grumbleton
