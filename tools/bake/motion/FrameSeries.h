#pragma once

#include <map>

#include "bake/art/SheetFiles.h"
#include "bake/motion/Movement.h"

namespace grumbleton::bake {

/// A movement shown as numbered pictures.
struct FrameSeries {
    std::vector<std::string> names;
    Pair box{0, 0}; ///< Each picture's size, with the movement's origin in its middle.
    Movement movement;
};

/// The names that a pattern such as "bolt%04d.png" gives for the `count` and `first` of `source`.
[[nodiscard]] std::vector<std::string> numberedNames(const std::string& pattern,
                                                     const Source& source);

[[nodiscard]] FrameSeries readFrameSeries(const std::string& pattern, const Source& source,
                                          const Kinds& kinds);

/// `pictures` holds what the layers show, at `density` pixels per point, as are the frames. A
/// loop's frames start at its beginning; any other series ends on the movement's last pose.
[[nodiscard]] std::vector<NamedImage> renderFrames(const FrameSeries& series,
                                                   const std::map<std::string, Image>& pictures,
                                                   double density);

} // namespace grumbleton::bake
