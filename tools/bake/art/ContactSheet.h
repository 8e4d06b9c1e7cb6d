#pragma once

#include "bake/art/Studio.h"

namespace grumbleton::bake {

/// The pictures of content/art whose name, sheet or source file (without its folder) matches one
/// of the shell patterns.
std::vector<Source::Entry> selectPictures(const Content& content,
                                          const std::vector<std::string>& patterns, Plan& plan);

/// Entries that show an emblem, and a style with its defaults.
Source::Entry emblemSample(const std::string& emblem);
Source::Entry styleSample(const std::string& style);

/// The pictures in rows on a table-coloured ground, each above its name; very large ones are
/// reduced. A picture that fails is reported to the plan and left out.
Image drawContactSheet(const std::vector<Source::Entry>& pictures, const Studio& studio,
                       std::string_view language, double zoom, Plan& plan);

} // namespace grumbleton::bake
