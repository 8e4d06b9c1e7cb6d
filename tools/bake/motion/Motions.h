#pragma once

#include <functional>
#include <string_view>

namespace grumbleton::bake {

/// Where a picture stands at one moment: y up, degrees clockwise, opacity from 0 to 1.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double opacity = 1;
};

/// Both at once: offsets and turns add up, scales and opacities multiply.
[[nodiscard]] Pose combine(const Pose& first, const Pose& second);

/// A pose for each time in seconds.
using Motion = std::function<Pose(double seconds)>;

/// Reads a time: seconds, a percentage of `duration`, or "end".
[[nodiscard]] double readTime(std::string_view text, double duration);

/// Reads one word, "name(a,b)*cycles@start-end", for a layer that lasts `duration` seconds.
/// Outside its window a motion holds its first or last pose. Throws std::runtime_error.
[[nodiscard]] Motion readMotion(std::string_view word, double duration);

} // namespace grumbleton::bake
